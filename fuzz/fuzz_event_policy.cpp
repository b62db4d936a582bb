// An event source's policy and its audit entries.

#include "fuzz_json.h"
#include "integrations/state/event_policy.h"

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
    // Each reader has its own guarded call: a reply refused as a policy is still tried as a list
    // of audit entries.
    fuzz_json::run([&] { EventPolicyRecord::fromReply(*value); });
    fuzz_json::run([&] { EventAuditEntry::listFromJson(*value); });
    return 0;
}
