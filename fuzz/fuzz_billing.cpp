// The billing page's records and what the page derives from them.

#include "billing/state/billing_record.h"
#include "billing/state/billing_rules.h"
#include "fuzz_json.h"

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
    fuzz_json::run([&] { ProgrammeApplication::listFromJson(*value); });
    // The rules share one guarded call with the reader: when fromJson refuses an object, none of
    // them runs for it, and the next object still gets its turn.
    fuzz_json::eachObject(*value, [](const QJsonObject &object) {
        const BillingRecord record = BillingRecord::fromJson(object);
        billing_rules::agentsInUse(record);
        billing_rules::projectsInUse(record);
        billing_rules::storageInUse(record);
        for (const auto &kind : billing_rules::aiRequestKinds())
            billing_rules::aiRequests(record, kind.first);
        for (const BillingPlan &plan : record.plans)
            billing_rules::planSituation(plan, record);
        // A record without a subscription is labelled against an empty plan name.
        for (const BillingProject &project : record.projects)
            billing_rules::grantLabel(project, record.subscription ? record.subscription->plan : QString());
    });
    // The parts are also read straight from the objects, so they are reached even where
    // BillingRecord refuses the whole.
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { BillingPlan::fromJson(object); });
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { BillingSubscription::fromJson(object); });
    fuzz_json::eachObject(*value, [](const QJsonObject &object) { ProgrammeGrant::fromJson(object); });
    // These two take the raw text and run outside fuzz_json::run, so even a FormatException from
    // them would be a finding.
    if (value->isString()) {
        billing_rules::longDate(value->toString());
        billing_rules::writtenDate(value->toString());
    }
    return 0;
}
