// The team chats and their messages as the chat view reads them.

#include "fuzz_json.h"
#include "inbox/state/thread_entry.h"
#include "team/state/team_chat.h"
#include "team/state/team_chat_message.h"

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
    fuzz_json::run([&] { TeamChat::listFromJson(*value); });
    // All four helpers work on one parsed message and are skipped when fromJson refuses the
    // object.
    fuzz_json::eachObject(*value, [](const QJsonObject &object) {
        const ThreadEntry message = ThreadEntry::fromJson(object);
        team_chat_message::numericId(message);
        // The user's id is fixed at 7 here and in display, so the outcome for a message depends on
        // the input alone and a finding can be repeated.
        team_chat_message::isOwn(message, QStringLiteral("7"));
        team_chat_message::source(message);
        team_chat_message::display(message, QStringLiteral("7"));
    });
    return 0;
}
