// The agent access keys: the key list, a created key and the activity.

#include "fuzz_json.h"
#include "integrations/state/mcp_keys.h"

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
    fuzz_json::run([&] { McpKeysReply::fromJson(*value); });
    fuzz_json::run([&] { McpKeyCreated::fromJson(*value); });
    fuzz_json::run([&] { McpActivityEntry::listFromReply(*value); });
    if (value->isString())
        fuzz_json::run([&] { mcp_keys::timestamp(value->toString()); });
    return 0;
}
