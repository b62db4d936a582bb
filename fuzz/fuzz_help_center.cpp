// The help center's domain record.

#include "fuzz_json.h"
#include "settings/state/help_center_domain.h"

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
    // The whole value goes in first, object or not; the next line then repeats the reader on an
    // outer object, its object members or the items of an array.
    fuzz_json::run([&] { HelpCenterDomain::fromJson(*value); });
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { HelpCenterDomain::fromJson(object); });
    return 0;
}
