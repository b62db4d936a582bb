/*
 * Shows traffic, conversation and team figures for a chosen period and project. The two selects
 * and the refresh button lead to load(), which fetches the project list and then the record, and
 * hands over to render(). render() discards the old body and has buildBody() make a new one from
 * the record, so the cards are not updated in place. Loads may overlap: loadGeneration_ decides
 * which one may write the results to projects_, data_ and load_. A language change refills the
 * project select and tells the team table's model to refresh.
 */
#include "billing/ui/analytics_page.h"

#include "billing/base/billing_log.h"
#include "billing/state/analytics_rules.h"
#include "billing/ui/analytics_chart.h"
#include "billing/ui/billing_layouts.h"
#include "billing/ui/billing_metrics.h"
#include "billing/ui/traffic_routes.h"
#include "customer/ui/customer_ratings.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/i18n/locale_format.h"
#include "inbox/ui/channel_icon.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

namespace PageMetrics = AnalyticsMetrics;

constexpr QuorIcon kAnalyticsEyeIcon{0xe8f4};
constexpr QuorIcon kAnalyticsGlobeIcon{0xe80b};
constexpr QuorIcon kAnalyticsPeopleIcon{0xe7fb};
constexpr QuorIcon kAnalyticsChatIcon{0xe0b7};
constexpr QuorIcon kAnalyticsEnvelopeIcon{0xe158};
constexpr QuorIcon kAnalyticsPercentIcon{0xeb58};
constexpr QuorIcon kAnalyticsClockIcon{0xe8b5};
constexpr QuorIcon kAnalyticsCheckIcon{0xe5ca};
constexpr QuorIcon kAnalyticsBoltIcon{0xea0b};

// A metric tile's frame: the card colour with a thin border.
class AnalyticsTileCard : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
        painter.setBrush(QuorColors::surface());
        // The outline is centred on the path, so the rectangle is moved in by half a pixel to keep
        // a one-pixel line from being cut in half at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), PageMetrics::kTileRadius,
                                PageMetrics::kTileRadius);
    }
};

// The round badge of a tile: its icon in the tile's colour on a 9 % tint.
class AnalyticsBadge : public QWidget
{
public:
    AnalyticsBadge(QuorIcon icon, QColor colour, QWidget *parent) : QWidget(parent), icon_(icon), colour_(colour)
    {
        setFixedSize(PageMetrics::kBadgeSize, PageMetrics::kBadgeSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor tint = colour_;
        tint.setAlphaF(float(PageMetrics::kBadgeTint));
        painter.setPen(Qt::NoPen);
        painter.setBrush(tint);
        painter.drawEllipse(QRectF(rect()));
        quorvia_style::paintIcon(painter, QRectF(rect()), icon_, PageMetrics::kTileIconSize, colour_);
    }

private:
    QuorIcon icon_;
    QColor colour_;
};

// A legend entry: "● " and the label in the series colour.
QLabel *legendEntry(const QString &key, QRgb colour, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("● ") + i18n::t(key), parent);
    // Keeps QLabel from guessing the format and reading a translated label as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(quorvia_style::font(QuorMetrics::kSmallTextSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    label->setPalette(palette);
    return label;
}

QuorLabel *mutedNote(const QuorText &text, QWidget *parent)
{
    auto *label = new QuorLabel(text, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, parent);
    label->setMaxLines(0);
    return label;
}

} // namespace

// ---------------------------------------------------------------------------

void OperatorFiguresModel::setRows(QList<OperatorFigures> rows)
{
    // The two reset calls have to enclose the assignment: views drop their indexes and read the
    // row count anew once the reset ends.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int OperatorFiguresModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows; columnCount() follows the
    // same rule.
    return parent.isValid() ? 0 : int(rows_.size());
}

int OperatorFiguresModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant OperatorFiguresModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const OperatorFigures &row = rows_.at(index.row());
    // Text is formatted at each request and not stored, which is why retranslate() need only
    // announce a change for the new language to appear.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        switch (index.column()) {
        case 0:
            return row.name;
        case 1:
            return locale_format::duration(row.firstResponseSeconds);
        default:
            return locale_format::count(row.resolved);
        }
    }
    if (role == Qt::TextAlignmentRole)
        return int((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    // Must stand before the general font case below, which would otherwise give the resolved
    // column the normal weight too.
    if (role == Qt::FontRole && index.column() == 2)
        return quorvia_style::font(QuorMetrics::kControlTextSize, QFont::DemiBold);
    if (role == Qt::FontRole)
        return quorvia_style::font(QuorMetrics::kControlTextSize);
    return {};
}

QVariant OperatorFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole)
        return int((section == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    static const char *const kHeaders[] = {"Operator", "First reply · median", "Resolved in period"};
    return section >= 0 && section < 3 ? i18n::t(QString::fromUtf8(kHeaders[section])) : QVariant();
}

void OperatorFiguresModel::retranslate()
{
    // With no rows the last index would be built from row -1 and be invalid, so the cells are
    // announced when there are some; the column headers exist either way.
    if (!rows_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(rows_.size()) - 1, 2));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 2);
}

// ---------------------------------------------------------------------------

AnalyticsPage::AnalyticsPage(ApiCall api, OpenConversation onOpenConversation, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , onOpenConversation_(std::move(onOpenConversation))
{
    setObjectName(QStringLiteral("analyticsPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *canvas = new QWidget;
    scroll->setWidget(canvas);
    auto *centre = new QHBoxLayout(canvas);
    centre->setContentsMargins(PageMetrics::kPagePadding, PageMetrics::kPagePadding, PageMetrics::kPagePadding,
                               PageMetrics::kPagePadding);
    auto *content = new QWidget(canvas);
    content->setMaximumWidth(PageMetrics::kPageMaxWidth);
    // Centred, as wide as the window allows up to the maximum.
    centre->setSpacing(0);
    centre->addStretch(0);
    // Stretch 1 against the spacers' 0 gives the content the whole width until it reaches its
    // maximum; what is left then goes to the spacers on both sides.
    centre->addWidget(content, 1);
    centre->addStretch(0);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(QuorMetrics::kPageSectionGap);

    auto *header = new QWidget(content);
    auto *headerFlow = new QuorFlowLayout(header, QuorMetrics::kSectionSpacing, Qt::AlignLeft);
    auto *titles = new QWidget(header);
    auto *titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    title_ = new QuorLabel("Analytics", titles);
    title_->setTextStyle(QuorType::title(QuorMetrics::kPageTitleSize), QuorColorRole::ink);
    titleColumn->addWidget(title_);
    auto *caption = new QuorLabel("Website traffic, conversations and team performance", titles);
    caption->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    titleColumn->addWidget(caption);
    headerFlow->addWidget(titles);
    period_ = new QuorSelect(
        {{7, QuorText("Last 7 days")}, {30, QuorText("Last 30 days")}, {90, QuorText("Last 90 days")}}, 7,
        [this](const QVariant &value) { choosePeriod(value.toInt()); }, header);
    period_->setObjectName(QStringLiteral("analyticsPeriod"));
    period_->setAccessibleLabel("Period");
    headerFlow->addWidget(period_);
    project_ = new QuorSelect(header);
    project_->setObjectName(QStringLiteral("analyticsProject"));
    project_->setAccessibleLabel("Project");
    project_->setOnChanged([this](const QVariant &value) { chooseProject(value.toString()); });
    headerFlow->addWidget(project_);
    refresh_ = new QuorButton(
        "Refresh", QuorButtonKind::quiet, [this] { quiet_task::spawn(this, load(), "Analytics", billingLog()); },
        header);
    refresh_->setObjectName(QStringLiteral("analyticsRefresh"));
    refresh_->setLeadingIcon(QuorIcons::refresh);
    headerFlow->addWidget(refresh_);
    column_->addWidget(header);

    // No figures shown: loading, or why they are not.
    pageState_ = new QuorPageState(
        QuorText(), [this] { quiet_task::spawn(this, load(), "Analytics", billingLog()); }, content);
    pageState_->setObjectName(QStringLiteral("analyticsState"));
    column_->addWidget(pageState_);
    // This stretch stays the last item of the column: render() inserts the body just before it,
    // and it takes the height left over.
    column_->addStretch(1);

    renderProjects();
    render();
    quiet_task::spawn(this, load(), "Analytics", billingLog());
}

void AnalyticsPage::setTitleShown(bool shown)
{
    quorvia_ui::setShown(title_, shown);
}

void AnalyticsPage::choosePeriod(int days)
{
    // Set before load() runs, which reads days_ for the request path. The new load outdates one
    // still waiting, so the reply for the old period is dropped.
    days_ = days;
    quiet_task::spawn(this, load(), "Analytics", billingLog());
}

void AnalyticsPage::chooseProject(const QString &projectId)
{
    // An empty id stands for all projects: it is the value of the first option that
    // renderProjects() adds.
    projectId_ = projectId;
    quiet_task::spawn(this, load(), "Analytics", billingLog());
}

QCoro::Task<> AnalyticsPage::load()
{
    // Numbers this load so that it can tell after a wait whether a newer one has begun. If load 1
    // is waiting when load 2 starts, the member becomes 2; load 1 then finds 1 != 2 and returns
    // without touching the page, in whatever order the replies arrive.
    const quint64 generation = ++loadGeneration_;
    // The page can be destroyed while a request is out. The pointer lives in the coroutine, not in
    // the page, so it can still be asked afterwards.
    const QPointer self(this);
    load_.start();
    data_.reset();
    // render() reads load_ and data_, so both are set first. With data_ empty it takes the old
    // body away, and figures of the previous choice do not stay on view.
    render();
    try {
        const QJsonValue projects = co_await api_(QStringLiteral("/projects"), QStringLiteral("GET"), std::nullopt);
        // self is tested first, since loadGeneration_ is a member of the page and must not be read
        // once the page is gone.
        if (!self || generation != loadGeneration_)
            co_return;
        // Kept in a local until the record has been read too: if the second request fails,
        // projects_ keeps the list of the last complete load.
        QList<AnalyticsProject> list = AnalyticsProject::listFromJson(projects);
        // days_ and projectId_ are read after a wait and still belong to this load: a change of
        // either starts another load, which the test above would have noticed.
        const QJsonValue record = co_await api_(analytics_rules::analyticsPath(days_, projectId_),
                                                QStringLiteral("GET"), std::nullopt);
        if (!self || generation != loadGeneration_)
            co_return;
        // Checked before data_ is written, so a reply of another shape leaves the page without
        // figures instead of with an empty record.
        if (!record.isObject())
            throw FormatException(QStringLiteral("Could not load analytics"));
        AnalyticsRecord read = AnalyticsRecord::fromJson(record.toObject());
        // Both replies are read by now, and nothing from here to render() waits, so the list and
        // the record change together.
        projects_ = std::move(list);
        data_ = std::move(read);
        load_.succeed();
    } catch (const std::exception &e) {
        // A failure of an outdated load is dropped as well; otherwise it would put its error over
        // the newer load's state.
        if (!self || generation != loadGeneration_)
            co_return;
        load_.fail(e);
    }
    // Reached after success and after failure. After a failed request data_ is still empty, so
    // render() builds no body and leaves it to the page state to tell why.
    renderProjects();
    render();
}

void AnalyticsPage::renderProjects()
{
    QuorSelect::Options options{{QString(), QuorText("All projects")}};
    for (const AnalyticsProject &project : std::as_const(projects_)) {
        // The translated word becomes part of a literal label, so the label does not follow a
        // language change by itself; retranslate() calls this method again for that.
        const QString label = project.archived ? project.name + QStringLiteral(" · ") + i18n::t("Archived")
                                               : project.name;
        // The id is the option's value, which chooseProject() receives. Names go in as literal
        // text because they are data and not translation keys.
        options.append({project.id, QuorText::literal(label)});
    }
    project_->setOptions(options);
    project_->setValue(projectId_);
}

void AnalyticsPage::render()
{
    period_->setValue(days_);
    period_->setEnabled(!load_.loading);
    project_->setEnabled(!load_.loading);
    refresh_->setEnabled(!load_.loading);
    pageState_->show(load_, data_.has_value());
    if (body_) {
        column_->removeWidget(body_);
        quorvia_ui::discard(body_);
        body_ = nullptr;
        // These point to objects inside the old body and must be cleared with it: retranslate()
        // would otherwise call a team_ model that is gone.
        routes_ = nullptr;
        ratings_ = nullptr;
        team_ = nullptr;
    }
    if (!data_)
        return;
    body_ = buildBody(*data_);
    // The item count includes the trailing stretch: with header, page state and stretch it is 3,
    // so the body goes in at 2, before the stretch.
    column_->insertWidget(column_->count() - 1, body_);
}

QWidget *AnalyticsPage::buildBody(const AnalyticsRecord &record)
{
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("analyticsBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kPageSectionGap);

    auto *zone = new QuorLabel(QuorText::literal(i18n::t("Time zone") + QStringLiteral(": ") + record.timezone),
                               QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, body);
    zone->setObjectName(QStringLiteral("analyticsTimezone"));
    column->addWidget(zone);
    // traffic is optional: a record without it gets no traffic card, and routes_ stays null.
    if (record.traffic)
        column->addWidget(trafficCard(*record.traffic));

    auto *tiles = new QWidget(body);
    auto *tileGrid = new AdaptiveGrid(AdaptiveGrid::equal(analytics_rules::conversationTileColumns),
                                      PageMetrics::kTileGap, tiles);
    tileGrid->setStretchRows(true);
    tileGrid->addWidget(tile(i18n::key("New conversations"), locale_format::count(record.newCount), kAnalyticsChatIcon,
                             PageMetrics::kBlue, {}));
    tileGrid->addWidget(tile(i18n::key("Open now"), locale_format::count(record.openCount), kAnalyticsClockIcon,
                             PageMetrics::kAmber, QuorText("Current queue, regardless of period")));
    tileGrid->addWidget(tile(i18n::key("Resolved in period"), locale_format::count(record.resolvedCount),
                             kAnalyticsCheckIcon, PageMetrics::kGreen, {}));
    tileGrid->addWidget(tile(i18n::key("First reply · median"), locale_format::duration(record.firstResponseSeconds),
                             kAnalyticsBoltIcon, PageMetrics::kViolet,
                             QuorText("{count} replies", {{QStringLiteral("count"), record.responseSamples}})));
    column->addWidget(tiles);

    auto *pair = new QWidget(body);
    auto *pairGrid = new AdaptiveGrid(
        [](int width) {
            // Where the width allows it, the chart gets two shares and the channels one; else a
            // single column puts the channels below the chart.
            return analytics_rules::chartBesideChannels(width) ? QList<qreal>{2, 1} : QList<qreal>{1};
        },
        PageMetrics::kChartGap, pair);
    pairGrid->setStretchRows(true);
    auto *chartSection = new QuorSection("Conversations by day", pair);
    chartSection->addWidget(new AnalyticsChart(i18n::key("New conversations"), i18n::key("Resolved in period"),
                                               record.daily, chartSection));
    chartSection->addWidget(legend(i18n::key("New conversations"), i18n::key("Resolved in period")));
    pairGrid->addWidget(chartSection);
    pairGrid->addWidget(channelCard(record.channels));
    column->addWidget(pair);

    ratings_ = new CustomerRatings(api_, projectId_, days_, onOpenConversation_, body);
    // The name tells which load the ratings belong to: with no project chosen, 7 days and the
    // third load it is "ratings::7:3". A refresh with the same choice still gives a new name.
    ratings_->setObjectName(QStringLiteral("ratings:%1:%2:%3").arg(projectId_).arg(days_).arg(loadGeneration_));
    column->addWidget(ratings_);
    column->addWidget(teamCard(record));
    return body;
}

QWidget *AnalyticsPage::trafficCard(const TrafficRecord &traffic)
{
    auto *section = new QuorSection("Website traffic");
    section->setObjectName(QStringLiteral("analyticsTraffic"));
    section->addWidget(mutedNote("Visits end after 30 minutes without a tracked event. Visitors are approximate and "
                                 "counted separately for each website.",
                                 section));
    auto *tiles = new QWidget(section);
    auto *grid = new AdaptiveGrid(AdaptiveGrid::equal(analytics_rules::trafficTileColumns), PageMetrics::kTileGap,
                                  tiles);
    grid->setStretchRows(true);
    grid->addWidget(tile(i18n::key("Page views"), locale_format::count(traffic.pageviews), kAnalyticsEyeIcon,
                         PageMetrics::kBlue, {}));
    // Visits can be fractional and are rounded for display, halves away from zero: 12.5 shows as
    // 13.
    grid->addWidget(tile(i18n::key("Visits"), locale_format::number(std::round(traffic.visits)), kAnalyticsGlobeIcon,
                         PageMetrics::kBlue, {}));
    grid->addWidget(tile(i18n::key("Website visitors"), locale_format::count(traffic.visitors), kAnalyticsPeopleIcon,
                         PageMetrics::kBlue, {}));
    grid->addWidget(tile(i18n::key("Visits with chat opened"), locale_format::count(traffic.openedVisits),
                         kAnalyticsChatIcon, PageMetrics::kBlue, {}));
    grid->addWidget(tile(i18n::key("Visits with a message"), locale_format::number(std::round(traffic.convertedVisits)),
                         kAnalyticsEnvelopeIcon, PageMetrics::kBlue, {}));
    // Takes the unrounded figures, so the result can differ from what the tiles beside it suggest:
    // 2.4 of 9.6 visits is 25 %, while the rounded 2 of 10 would give 20 %.
    grid->addWidget(tile(i18n::key("Visit-to-message conversion"),
                         locale_format::conversion(traffic.convertedVisits, traffic.visits), kAnalyticsPercentIcon,
                         PageMetrics::kBlue, {}));
    section->addWidget(tiles);
    section->addWidget(mutedNote(QuorText("New visitors: {new}; returning: {returning}. Based on "
                                          "retained history.",
                                          {{QStringLiteral("new"), traffic.newVisitors},
                                           {QStringLiteral("returning"), traffic.returningVisitors}}),
                                 section));
    // The fields of the chart's rows are named for conversations; here incoming carries the page
    // views and resolved the visits, in the order of the two label keys.
    auto *chart = new AnalyticsChart(i18n::key("Page views"), i18n::key("Visits"), traffic.daily, section);
    chart->setObjectName(QStringLiteral("analyticsTrafficChart"));
    section->addWidget(chart);
    section->addWidget(legend(i18n::key("Page views"), i18n::key("Visits")));
    routes_ = new TrafficRoutesReport(api_, days_, projectId_, section);
    section->addWidget(routes_);

    auto *details = new QWidget;
    // One column per 260 pixels by integer division, held between 1 and 3 because there are three
    // rankings: 200 gives 0 and so 1 column, 519 gives 1, 520 gives 2, and 1300 gives 5 and so 3.
    auto *detailGrid = new AdaptiveGrid(AdaptiveGrid::equal([](int width) { return std::clamp(width / 260, 1, 3); }),
                                        QuorMetrics::kSectionSpacing, details);
    detailGrid->addWidget(ranking(i18n::key("Popular pages · views"), traffic.pages));
    detailGrid->addWidget(ranking(i18n::key("Campaigns · visits"), traffic.campaigns));
    detailGrid->addWidget(ranking(i18n::key("Websites · views"), traffic.websites));
    auto *disclosure = new QuorDisclosure("More traffic details", details, section);
    disclosure->setObjectName(QStringLiteral("analyticsTrafficDetails"));
    section->addWidget(disclosure);
    section->addWidget(mutedNote("Collection starts with the updated widget. Blocked widgets and privacy opt-outs are "
                                 "excluded. Traffic details are retained for 100 days.",
                                 section));
    return section;
}

QWidget *AnalyticsPage::tile(const QString &labelKey, const QString &value, QuorIcon icon, QRgb colour,
                             const QuorText &hint)
{
    auto *card = new AnalyticsTileCard;
    card->setObjectName(QStringLiteral("analyticsTile"));
    card->setMinimumHeight(PageMetrics::kTileMinHeight);
    card->setAccessibleName(i18n::t(labelKey) + QStringLiteral(": ") + value);
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(PageMetrics::kTilePadding, PageMetrics::kTilePadding, PageMetrics::kTilePadding,
                            PageMetrics::kTilePadding);
    row->setSpacing(QuorMetrics::kSectionSpacing);
    row->addWidget(new AnalyticsBadge(icon, QColor::fromRgba(colour), card), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(QuorMetrics::kButtonLineGap);
    auto *label = new QuorLabel(QuorText(labelKey), PageMetrics::kTileLabelSize, QFont::Normal, QuorColorRole::muted,
                                card);
    label->setMaxLines(2);
    texts->addWidget(label);
    auto *valueLabel = new QuorLabel(QuorText::literal(value), PageMetrics::kTileValueSize, QFont::Bold,
                                     QuorColorRole::ink, card);
    valueLabel->setObjectName(QStringLiteral("analyticsTileValue"));
    texts->addWidget(valueLabel);
    if (!hint.isEmpty()) {
        auto *hintLabel = new QuorLabel(hint, PageMetrics::kTileHintSize, QFont::Normal, QuorColorRole::muted, card);
        hintLabel->setMaxLines(2);
        texts->addWidget(hintLabel);
    }
    // The grid stretches the tiles of a row to one height; this takes the extra space, so a tile
    // without a hint keeps its label and value at the top.
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return card;
}

QWidget *AnalyticsPage::legend(const QString &firstKey, const QString &secondKey)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(QuorMetrics::kSectionSpacing);
    // The legend takes its colours from the page's metrics while the chart uses firstColor() and
    // secondColor(), so a change of one has to be made in the other as well.
    layout->addWidget(legendEntry(firstKey, PageMetrics::kBlue, row));
    layout->addWidget(legendEntry(secondKey, PageMetrics::kGreen, row));
    layout->addStretch(1);
    return row;
}

QWidget *AnalyticsPage::ranking(const QString &titleKey, const QList<NamedCount> &items)
{
    auto *section = new QuorSection(QuorText(titleKey));
    if (items.isEmpty())
        section->addWidget(mutedNote("No website visits in this period.", section));
    for (const NamedCount &item : items) {
        auto *line = new QHBoxLayout;
        auto *name = new QLabel(item.name, section);
        // Names come from the record; as plain text, a name with angle brackets shows as written
        // rather than as markup.
        name->setTextFormat(Qt::PlainText);
        name->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        name->setFont(quorvia_style::font(QuorMetrics::kControlTextSize));
        name->setWordWrap(true);
        line->addWidget(name, 1);
        line->addWidget(new QuorLabel(QuorText::literal(locale_format::count(item.count)),
                                      QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink, section));
        section->addLayout(line);
    }
    return section;
}

QWidget *AnalyticsPage::channelCard(const QList<ChannelCount> &channels)
{
    auto *section = new QuorSection("By channel");
    section->setObjectName(QStringLiteral("analyticsChannels"));
    if (channels.isEmpty())
        section->addWidget(mutedNote("No conversations in this period.", section));
    for (const ChannelCount &channel : channels) {
        auto *line = new QHBoxLayout;
        line->setSpacing(QuorMetrics::kButtonGap);
        line->addWidget(new ChannelIcon(channel.kind, PageMetrics::kChannelIconSize, section));
        line->addWidget(new QuorLabel(QuorText(analytics_rules::channelLabelKey(channel.kind)),
                                      QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, section),
                        1);
        line->addWidget(new QuorLabel(QuorText::literal(locale_format::count(channel.count)),
                                      QuorMetrics::kControlTextSize, QFont::Bold, QuorColorRole::ink, section));
        section->addLayout(line);
    }
    // The card is stretched to the height of the chart beside it, and this keeps a short list of
    // channels together at the top.
    section->contentLayout()->addStretch(1);
    return section;
}

QWidget *AnalyticsPage::teamCard(const AnalyticsRecord &record)
{
    auto *section = new QuorSection("Team");
    section->setObjectName(QStringLiteral("analyticsTeam"));
    team_ = new OperatorFiguresModel(section);
    team_->setRows(record.team);
    auto *table = new QTableView(section);
    table->setObjectName(QStringLiteral("analyticsTeamTable"));
    table->setAccessibleName(i18n::t("Team"));
    table->setModel(team_);
    table->setShowGrid(false);
    // Tab goes on to the next control of the page; the arrows move between
    // the cells.
    table->setTabKeyNavigation(false);
    table->setFrameShape(QFrame::NoFrame);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(PageMetrics::kTeamRowHeight);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setStyleSheet(
        QStringLiteral("QTableView::item { border-bottom: 1px solid %1; }").arg(QuorColors::line().name()));
    QHeaderView *header = table->horizontalHeader();
    header->setFont(quorvia_style::font(QuorMetrics::kSmallTextSize));
    header->setHighlightSections(false);
    // "Operator" takes two shares of the width, the two figures one each.
    new ColumnShares(table, {{2, 0}, {1, 0}, {1, 0}});
    // With both scroll bars off, a row beyond this height could not be reached by scrolling, so
    // the table is made as tall as its content: for 4 operators, the header plus 4 times
    // kTeamRowHeight plus 2. The row height must be the one given to the vertical header above,
    // and the header's font has to be set before its size hint is read.
    table->setFixedHeight(header->sizeHint().height() + int(record.team.size()) * PageMetrics::kTeamRowHeight + 2);
    section->addWidget(table);
    section->addWidget(mutedNote("Automatic messages and internal notes are excluded from first reply time.", section));
    section->addWidget(mutedNote("Each conversation is counted once per period when resolved. Response time includes "
                                 "non-working hours.",
                                 section));
    if (record.unattributedResolutions > 0) {
        auto *note = mutedNote(QuorText("{count} resolutions have no operator attribution.",
                                        {{QStringLiteral("count"), record.unattributedResolutions}}),
                               section);
        note->setObjectName(QStringLiteral("analyticsUnattributed"));
        section->addWidget(note);
    }
    return section;
}

QStringList AnalyticsPage::texts() const
{
    QStringList texts;
    if (!body_)
        return texts;
    // Collects the texts of the body, not of the header or the page state. isVisibleTo() asks
    // whether a label would show if the body did, so the result does not depend on the page being
    // on screen, while labels inside a hidden part are left out. Legend entries and ranking names
    // are plain QLabels and therefore do not appear.
    for (const QuorLabel *label : body_->findChildren<QuorLabel *>()) {
        if (label->isVisibleTo(body_) && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

void AnalyticsPage::retranslate()
{
    // The project options hold words translated when they were built, so they are built again.
    // team_ is null while no body is shown, during a load or after a failed one, hence the test.
    renderProjects();
    if (team_)
        team_->retranslate();
}
