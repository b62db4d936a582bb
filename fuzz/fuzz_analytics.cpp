// The analytics records and the chart's scale, labels and summary drawn
// from them.

#include "billing/state/analytics_record.h"
#include "billing/state/analytics_rules.h"
#include "fuzz_json.h"

namespace {

// Runs the rows through the chart's steps with each result dropped, so only a crash, an abort or a
// sanitizer report can come of it.
void chart(const QList<ChartRow> &rows)
{
    const double top = analytics_rules::topValue(analytics_rules::highestValue(rows));
    analytics_rules::scaleLabels(top);
    // A width of 1 takes plotWidth to its narrow end. With no rows the inner loop is skipped, so
    // labelled is not called with a count of zero.
    for (int width : {1, 320, 1200})
        for (int k = 0; k < rows.size(); ++k)
            analytics_rules::labelled(k, int(rows.size()), analytics_rules::plotWidth(width));
    analytics_rules::summary(rows, QStringLiteral("Incoming"), QStringLiteral("Resolved"));
}

} // namespace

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
    fuzz_json::run([&] { AnalyticsProject::listFromJson(*value); });
    fuzz_json::run([&] { TrafficRoutesPage::fromJson(*value); });
    fuzz_json::eachObject(*value, [](const QJsonObject &object) {
        const AnalyticsRecord record = AnalyticsRecord::fromJson(object);
        chart(record.daily);
        // The traffic part is optional; when present, its own daily rows take the same path.
        if (record.traffic)
            chart(record.traffic->daily);
    });
    return 0;
}
