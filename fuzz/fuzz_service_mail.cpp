// The service-mail folder's records: connections, thread pages, details,
// messages and mail rules, and the time format of its rows.

#include "fuzz_json.h"
#include "settings/state/service_mail_records.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz_json::makeApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto value = fuzz_json::read(data, size);
    if (!value)
        return 0;
    fuzz_json::run([&] { MailConnection::listFromJson(*value); });
    // The times are formatted inside the same guarded call, so a refused page ends it before any
    // row is visited. A page without rows formats nothing.
    fuzz_json::run([&] {
        const MailThreadPage page = MailThreadPage::fromJson(*value);
        for (const MailThreadRow &row : page.items)
            service_mail::formatTime(row.updatedAt);
    });
    fuzz_json::run([&] { MailDetails::fromJson(*value); });
    fuzz_json::run([&] {
        for (const MailMessage &message : MailMessage::listFromJson(*value))
            service_mail::formatTime(message.createdAt);
    });
    fuzz_json::run([&] { MailRule::listFromJson(*value); });
    // Rows are read on their own too, which reaches the row reader without a valid page around it.
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { MailThreadRow::fromJson(object); });
    return 0;
}
