// The project events' records: sources, projects, events (with their
// attachments and access links), members, history and issued secrets.

#include "fuzz_json.h"
#include "integrations/state/event_attachment.h"
#include "integrations/state/event_records.h"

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
    // The list readers get the whole value whatever its shape, so an object, a number or null
    // reaches them as well as an array.
    fuzz_json::run([&] { EventSourceRecord::listFromJson(*value); });
    fuzz_json::run([&] { EventProjectRecord::listFromJson(*value); });
    fuzz_json::run([&] { EventRecord::listFromJson(*value); });
    fuzz_json::run([&] { EventMemberRecord::listFromJson(*value); });
    fuzz_json::run([&] { EventHistoryEntry::listFromJson(*value); });
    fuzz_json::run([&] { IssuedSecret::fromJson(*value); });
    fuzz_json::run([&] { EventAttachment::listFromJson(*value); });
    fuzz_json::run([&] { AttachmentAccess::fromJson(*value); });
    // The single-record readers run once per object. For [1, {"id": 2}] that is two calls: the 1
    // arrives as an empty object, because toObject() gives one for anything else, and then the
    // real object follows.
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { EventRecord::fromJson(object); });
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { EventSourceRecord::fromJson(object); });
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { EventAttachment::fromJson(object); });
    return 0;
}
