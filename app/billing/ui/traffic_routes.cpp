/*
 * Shows a filterable, paged list of traffic routes through one model and two views: a table for
 * wide layouts and stacked blocks for narrow ones. A filter, page or parameter change first
 * updates the request fields, then calls load(), which drops the old page, renders the busy state,
 * awaits the API and renders the outcome. render() derives what is visible and enabled from
 * loading_, error_, data_, page_ and the applied filters. loadGeneration_ lets only the newest
 * load write its result, so overlapping requests may finish in any order.
 */
#include "billing/ui/traffic_routes.h"

#include "billing/base/billing_log.h"
#include "billing/state/analytics_rules.h"
#include "billing/ui/billing_layouts.h"
#include "billing/ui/billing_metrics.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/locale_format.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

namespace RoutesMetrics = AnalyticsMetrics;

QFont routesFont(qreal size, QFont::Weight weight)
{
    QFont font = quorvia_style::font(size);
    font.setWeight(weight);
    return font;
}

// One route as a stacked block: the source over its type, an arrow, the
// destination, the landing page and both counts, a rule under it.
class RouteBlockDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The whole route comes through kRouteRole because a block shows fields of every column,
        // while the list view hands over an index for a single column.
        const auto route = index.data(TrafficRoutesModel::kRouteRole).value<TrafficRoute>();
        painter->save();
        QRectF line = QRectF(option.rect).adjusted(0, 6, 0, 0);
        // line is captured by reference and its top moves down after each call by the font's
        // height plus 2, so the order of the calls below is the layout from top to bottom. Text
        // wider than the block is cut with an ellipsis instead of wrapping, which keeps the number
        // of lines fixed.
        const auto draw = [&](const QString &text, qreal size, QFont::Weight weight, const QColor &colour) {
            const QFont font = routesFont(size, weight);
            painter->setFont(font);
            painter->setPen(colour);
            const QFontMetricsF metrics(font);
            painter->drawText(line, Qt::AlignLeft | Qt::AlignTop,
                              metrics.elidedText(text, Qt::ElideRight, line.width()));
            line.setTop(line.top() + metrics.height() + 2);
        };
        const QColor ink = QuorColors::ink();
        const QColor muted = QuorColors::muted();
        draw(TrafficRoutesModel::sourceText(route), RoutesMetrics::kCellTextSize, QFont::DemiBold, ink);
        draw(i18n::t(analytics_rules::sourceTypeLabelKey(route.sourceType)), QuorMetrics::kCaptionTextSize,
             QFont::Normal, muted);
        draw(QStringLiteral("↓"), RoutesMetrics::kCellTextSize, QFont::Normal, muted);
        draw(route.project, RoutesMetrics::kCellTextSize, QFont::DemiBold, ink);
        draw(TrafficRoutesModel::destinationLine(route), RoutesMetrics::kCellTextSize, QFont::Normal, muted);
        draw(route.entryPage, RoutesMetrics::kCellTextSize, QFont::Normal, ink);
        draw(i18n::t("Visits") + QStringLiteral(": ") + locale_format::count(route.visits) + QStringLiteral("   ")
                 + i18n::t("Visits with a message") + QStringLiteral(": ")
                 + locale_format::count(route.convertedVisits),
             RoutesMetrics::kCellTextSize, QFont::Normal, ink);
        // The rule sits on the bottom of the item's rectangle, not under the last text line, so it
        // stays at the row boundary whatever the font heights add up to.
        painter->setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The height does not depend on the route, which setUniformItemSizes(true) relies on.
        // fitViews() multiplies the same kBlockHeight + 28 by the row count, so both must change
        // together.
        return {option.rect.width(), RoutesMetrics::kBlockHeight + 28};
    }
};

// Table cells: bold where the column says, a rule under each row.
class RouteCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        const auto route = index.data(TrafficRoutesModel::kRouteRole).value<TrafficRoute>();
        // The 8 pixels taken off the right keep a right-aligned count or a long text from touching
        // the next column.
        const QRectF cell = QRectF(option.rect).adjusted(0, 6, -8, -6);
        // Draws a bold first line with a muted second line under it. The second line's offset
        // comes from the first font's metrics, and cell itself is left unchanged, unlike the
        // moving rectangle in the block delegate.
        const auto two = [&](const QString &first, const QString &second, qreal secondSize) {
            QFont font = routesFont(RoutesMetrics::kCellTextSize, QFont::DemiBold);
            painter->setFont(font);
            painter->setPen(QuorColors::ink());
            const QFontMetricsF metrics(font);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignTop,
                              metrics.elidedText(first, Qt::ElideRight, cell.width()));
            const QFont small = routesFont(secondSize, QFont::Normal);
            painter->setFont(small);
            painter->setPen(QuorColors::muted());
            painter->drawText(cell.adjusted(0, metrics.height() + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                              QFontMetricsF(small).elidedText(second, Qt::ElideRight, cell.width()));
        };
        switch (index.column()) {
        case TrafficRoutesModel::source:
            two(TrafficRoutesModel::sourceText(route), i18n::t(analytics_rules::sourceTypeLabelKey(route.sourceType)),
                QuorMetrics::kCaptionTextSize);
            break;
        case TrafficRoutesModel::destination:
            two(route.project, TrafficRoutesModel::destinationLine(route), RoutesMetrics::kCellTextSize);
            break;
        default: {
            // The landing page and both counts take their text from the model's display role and
            // fit on one centred line. The alignment is decided here, since this painting does not
            // ask for TextAlignmentRole. Eliding in the middle keeps both the start and the end of
            // a long page address readable.
            const bool bold = index.column() == TrafficRoutesModel::visits;
            const QFont font = routesFont(RoutesMetrics::kCellTextSize, bold ? QFont::DemiBold : QFont::Normal);
            painter->setFont(font);
            painter->setPen(QuorColors::ink());
            const Qt::Alignment align = index.column() == TrafficRoutesModel::landingPage ? Qt::AlignLeft
                                                                                          : Qt::AlignRight;
            painter->drawText(cell, align | Qt::AlignVCenter,
                              QFontMetricsF(font).elidedText(index.data().toString(), Qt::ElideMiddle, cell.width()));
        }
        }
        painter->setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }
};

} // namespace

// ---------------------------------------------------------------------------

void TrafficRoutesModel::setRoutes(QList<TrafficRoute> routes)
{
    // The swap must stay between the two reset calls: they tell both views to discard their
    // indexes and ask for the row count again. A selection in either view is lost with each reset.
    beginResetModel();
    routes_ = std::move(routes);
    endResetModel();
}

int TrafficRoutesModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat. Qt asks for the children of a cell by passing a valid parent, and the
    // answer has to be 0 or the rows would appear nested in themselves.
    return parent.isValid() ? 0 : int(routes_.size());
}

int TrafficRoutesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(kColumns);
}

QString TrafficRoutesModel::sourceText(const TrafficRoute &route)
{
    // An empty source is replaced only for display; the route keeps its empty value.
    return route.source.isEmpty() ? i18n::t("Unknown source") : route.source;
}

QString TrafficRoutesModel::destinationLine(const TrafficRoute &route)
{
    // The host is worked out from the entry page, so it can differ from the website named before
    // it.
    return route.website + QStringLiteral(" · ") + analytics_rules::landingHost(route.entryPage);
}

QVariant TrafficRoutesModel::data(const QModelIndex &index, int role) const
{
    // The row is checked against the current list, so an index that outlived a shorter page gives
    // an empty value instead of reading past the end.
    if (!index.isValid() || index.row() >= routes_.size())
        return {};
    const TrafficRoute &route = routes_.at(index.row());
    if (role == kRouteRole)
        return QVariant::fromValue(route);
    // One text serves display, screen readers and tooltips. The tooltip therefore shows in full
    // what the delegates cut short, and the two-line cells are joined into one string with a dot.
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case source:
            return sourceText(route) + QStringLiteral(" · ")
                + i18n::t(analytics_rules::sourceTypeLabelKey(route.sourceType));
        case destination:
            return route.project + QStringLiteral(" · ") + destinationLine(route);
        case landingPage:
            return route.entryPage;
        case visits:
            return locale_format::count(route.visits);
        case converted:
            return locale_format::count(route.convertedVisits);
        default:
            break;
        }
    }
    // The comparison depends on the order of Column: visits is 3 and converted is 4, the last two.
    // A text column added after them would be right-aligned too.
    if (role == Qt::TextAlignmentRole && index.column() >= visits)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TrafficRoutesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The entries follow the order of Column, one for each of its five columns. They stay
    // untranslated here and are translated on every request, so a change of language needs only a
    // headerDataChanged signal.
    static const char *const kHeaders[] = {"Source", "Project / website", "Landing page", "Visits",
                                           "Visits with a message"};
    if (section < 0 || section >= columnCount())
        return {};
    return i18n::t(QString::fromUtf8(kHeaders[section]));
}

void TrafficRoutesModel::retranslate()
{
    // With no rows, the last row would be -1 and the index invalid, so the cell signal is skipped.
    // The header exists without rows and is always announced.
    if (!routes_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(routes_.size()) - 1, columnCount() - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// ---------------------------------------------------------------------------

TrafficRoutesReport::TrafficRoutesReport(ApiCall api, int days, QString projectId, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , days_(days)
    , projectId_(std::move(projectId))
{
    setObjectName(QStringLiteral("trafficRoutes"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kSectionSpacing);

    auto *title = new QuorLabel("Sources and landing pages", this);
    title->setTextStyle(QuorType::title(QuorMetrics::kCardTitleSize), QuorColorRole::ink);
    column->addWidget(title);
    auto *caption = new QuorLabel("Source → project and website → landing page", this);
    caption->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    caption->setMaxLines(0);
    column->addWidget(caption);

    auto *filters = new QWidget(this);
    auto *flow = new QuorFlowLayout(filters, QuorMetrics::kActionBarGap, Qt::AlignLeft);
    searchField_ = new QuorField("Search sources", filters);
    searchField_->setObjectName(QStringLiteral("trafficRoutesSearch"));
    searchField_->setShowLabel(false);
    searchField_->setMaxLength(RoutesMetrics::kSearchMaxLength);
    searchField_->setMaximumWidth(RoutesMetrics::kSearchMaxWidth);
    searchField_->setMinimumWidth(RoutesMetrics::kSearchMaxWidth / 2);
    // render() disables the search button during a load but leaves this field enabled, so the
    // Enter key needs its own check against starting a second request.
    searchField_->setOnSubmitted([this](const QString &) {
        if (!loading_)
            search();
    });
    flow->addWidget(searchField_);
    searchButton_ = new QuorButton(
        "Search", QuorButtonKind::secondary, [this] { search(); }, filters);
    searchButton_->setObjectName(QStringLiteral("trafficRoutesSearchButton"));
    flow->addWidget(searchButton_);
    typeSelect_ = new QuorSelect(filters);
    typeSelect_->setObjectName(QStringLiteral("trafficRoutesType"));
    typeSelect_->setAccessibleLabel("Source type");
    QuorSelect::Options options;
    for (const QString &type : analytics_rules::sourceTypes())
        options.append({type, QuorText(analytics_rules::sourceTypeLabelKey(type))});
    typeSelect_->setOptions(options);
    typeSelect_->setValue(QString());
    typeSelect_->setMaximumWidth(RoutesMetrics::kTypeSelectMaxWidth);
    // The callback is attached after the initial value is set, so building the form cannot start a
    // load through chooseType().
    typeSelect_->setOnChanged([this](const QVariant &value) { chooseType(value.toString()); });
    flow->addWidget(typeSelect_);
    reset_ = new QuorButton(
        "Reset filters", QuorButtonKind::quiet, [this] { resetFilters(); }, filters);
    reset_->setObjectName(QStringLiteral("trafficRoutesReset"));
    flow->addWidget(reset_);
    column->addWidget(filters);

    progress_ = new QProgressBar(this);
    // A range of 0 to 0 makes QProgressBar show a busy animation instead of a percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(BillingMetrics::kProgressHeight);
    column->addWidget(progress_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, this);
    errorLabel_->setObjectName(QStringLiteral("trafficRoutesError"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    retry_ = new QuorButton(
        "Retry", QuorButtonKind::secondary, [this] { quiet_task::spawn(this, load(), "Traffic routes", billingLog()); },
        this);
    retry_->setObjectName(QStringLiteral("trafficRoutesRetry"));
    column->addWidget(retry_, 0, Qt::AlignLeft);

    totals_ = new QuorLabel(QuorText(), this);
    totals_->setObjectName(QStringLiteral("trafficRoutesTotals"));
    totals_->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    column->addWidget(totals_);
    empty_ = new QuorLabel("No visits match these filters.", QuorMetrics::kControlTextSize, QFont::Normal,
                           QuorColorRole::muted, this);
    empty_->setObjectName(QStringLiteral("trafficRoutesEmpty"));
    column->addWidget(empty_);

    model_ = new TrafficRoutesModel(this);
    // Created without a parent, like blocks_ below; both are handed to the WidthSwitch that shows
    // one of them.
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("trafficRoutesTable"));
    table_->setAccessibleName(i18n::t("Sources and landing pages"));
    table_->setModel(model_);
    table_->setItemDelegate(new RouteCellDelegate(table_));
    table_->setShowGrid(false);
    // Tab goes on to the next control of the page; the arrows move between
    // the cells.
    table_->setTabKeyNavigation(false);
    table_->setFrameShape(QFrame::NoFrame);
    table_->verticalHeader()->hide();
    // fitViews() computes the table's height from this same kRowHeight, so the rows have to keep
    // it.
    table_->verticalHeader()->setDefaultSectionSize(RoutesMetrics::kRowHeight);
    // Neither view scrolls by itself: fitViews() makes each as tall as all its rows, and scrolling
    // is left to whatever contains the report.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setWordWrap(false);
    QHeaderView *header = table_->horizontalHeader();
    header->setFont(quorvia_style::font(QuorMetrics::kCaptionTextSize));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    // Columns 2 : 2 : 3 of the table's own width, then the two counts.
    columns_ = new ColumnShares(
        table_, {{2, 0}, {2, 0}, {3, 0}, {0, RoutesMetrics::kCountColumn}, {0, RoutesMetrics::kConvertedColumn}});
    blocks_ = new QListView;
    blocks_->setObjectName(QStringLiteral("trafficRoutesBlocks"));
    blocks_->setAccessibleName(i18n::t("Sources and landing pages"));
    blocks_->setModel(model_);
    blocks_->setItemDelegate(new RouteBlockDelegate(blocks_));
    blocks_->setFrameShape(QFrame::NoFrame);
    blocks_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    blocks_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    blocks_->setUniformItemSizes(true);
    // Both views stay attached to model_, so crossing the width limit needs neither a new request
    // nor a refill.
    rows_ = new WidthSwitch(800, table_, blocks_, this);
    rows_->setObjectName(QStringLiteral("trafficRoutesRows"));
    column->addWidget(rows_);

    pager_ = new QWidget(this);
    auto *pagerRow = new QHBoxLayout(pager_);
    pagerRow->setContentsMargins(0, 0, 0, 0);
    range_ = new QuorLabel(QuorText(), pager_);
    range_->setObjectName(QStringLiteral("trafficRoutesRange"));
    range_->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    // The stretch of 1 gives the range text all the spare width and pushes the two buttons to the
    // right edge.
    pagerRow->addWidget(range_, 1);
    previous_ = new QuorButton(
        "Previous", QuorButtonKind::quiet, [this] { turnPage(-1); }, pager_);
    previous_->setObjectName(QStringLiteral("trafficRoutesPrevious"));
    pagerRow->addWidget(previous_);
    next_ = new QuorButton(
        "Next", QuorButtonKind::quiet, [this] { turnPage(1); }, pager_);
    next_->setObjectName(QStringLiteral("trafficRoutesNext"));
    pagerRow->addWidget(next_);
    column->addWidget(pager_);

    auto *closing = new QuorLabel("Payment and sign-in domains are grouped by hostname. An unknown source may mean a "
                                  "direct visit or a missing referrer.",
                                  this);
    closing->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    closing->setMaxLines(0);
    column->addWidget(closing);

    // render() touches nearly every widget built above, so it cannot run earlier. A QCoro task
    // starts as soon as it is called, so load() also renders once before it first waits.
    render();
    quiet_task::spawn(this, load(), "Traffic routes", billingLog());
}

TrafficRoutesReport::~TrafficRoutesReport()
{
    // A running load applies nothing.
    ++loadGeneration_;
}

void TrafficRoutesReport::setParameters(int days, const QString &projectId)
{
    // An unchanged pair returns early, keeping the user's filters and page and sending no request.
    if (days == days_ && projectId == projectId_)
        return;
    days_ = days;
    projectId_ = projectId;
    // The filters and the page are cleared before load(), which reads them immediately to build
    // its path.
    searchField_->setText(QString());
    source_.clear();
    sourceType_.clear();
    typeSelect_->setValue(QString());
    page_ = 1;
    quiet_task::spawn(this, load(), "Traffic routes", billingLog());
}

QCoro::Task<> TrafficRoutesReport::load()
{
    // Each call takes a new number and thereby retires earlier ones. If load 4 is waiting when
    // load 5 starts, the reply to 4 finds 4 != 5 and leaves without touching anything, even if it
    // arrives last.
    const quint64 generation = ++loadGeneration_;
    const QPointer self(this);
    loading_ = true;
    error_.clear();
    // Dropping the page here empties the rows and hides the totals and pager while loading. It
    // also means that page_ and data_ never describe different pages once a load has begun.
    data_.reset();
    render();
    // The path is fixed before the wait, so later changes to the filters affect only the load they
    // start.
    const QString path = analytics_rules::routesPath(days_, projectId_, source_, sourceType_, page_);
    try {
        const QJsonValue reply = co_await api_(path, QStringLiteral("GET"), std::nullopt);
        // self has to be tested first: if the widget was destroyed during the wait, reading
        // loadGeneration_ would touch freed memory.
        if (!self || generation != loadGeneration_)
            co_return;
        // Reading the reply stays inside the try block, so a std::exception thrown for an
        // unexpected shape ends as a visible error just like a failed request.
        data_ = TrafficRoutesPage::fromJson(reply);
    } catch (const std::exception &e) {
        // The same test guards the failure path, so an outdated request cannot put its error over
        // a newer load's state.
        if (!self || generation != loadGeneration_)
            co_return;
        error_ = i18n::errorText(QString::fromUtf8(e.what()));
    }
    // Reached after success and failure alike. An outdated load returns before this line, which
    // keeps loading_ true for the newer one still running.
    loading_ = false;
    render();
}

void TrafficRoutesReport::search()
{
    // Typed text becomes a filter only here or in chooseType(), not while typing. The page goes
    // back to 1 because the old number may lie beyond the end of the new result.
    source_ = searchField_->text().trimmed();
    page_ = 1;
    quiet_task::spawn(this, load(), "Traffic routes", billingLog());
}

void TrafficRoutesReport::chooseType(const QString &type)
{
    sourceType_ = type;
    // Text typed but not yet submitted is applied along with the type, so the request matches what
    // both controls show.
    source_ = searchField_->text().trimmed();
    page_ = 1;
    quiet_task::spawn(this, load(), "Traffic routes", billingLog());
}

void TrafficRoutesReport::resetFilters()
{
    // The controls are cleared along with the fields because render() never writes the filter
    // values back into them.
    searchField_->setText(QString());
    source_.clear();
    sourceType_.clear();
    typeSelect_->setValue(QString());
    page_ = 1;
    quiet_task::spawn(this, load(), "Traffic routes", billingLog());
}

void TrafficRoutesReport::turnPage(int delta)
{
    // Only the lower bound is held here: from page 1, a step of -1 stays on 1. The upper bound
    // depends on render() disabling Next on the last page.
    page_ = std::max(1, page_ + delta);
    quiet_task::spawn(this, load(), "Traffic routes", billingLog());
}

QString TrafficRoutesReport::rangeText() const
{
    // A total of zero gives no text, in line with render(), which hides the whole pager in that
    // case.
    if (!data_ || data_->totalGroups <= 0)
        return {};
    const auto range = analytics_rules::routesRange(page_, data_->pageSize, data_->totalGroups,
                                                    int(data_->items.size()));
    return i18n::t("{first}–{last} of {total}",
                   {{QStringLiteral("first"), range.first},
                    {QStringLiteral("last"), range.last},
                    {QStringLiteral("total"), data_->totalGroups}});
}

QString TrafficRoutesReport::totalsText() const
{
    if (!data_)
        return {};
    return i18n::t("{visits} visits · {converted} with a message",
                   {{QStringLiteral("visits"), locale_format::count(data_->visits)},
                    {QStringLiteral("converted"), locale_format::count(data_->convertedVisits)}});
}

void TrafficRoutesReport::render()
{
    searchButton_->setEnabled(!loading_);
    typeSelect_->setEnabled(!loading_);
    reset_->setEnabled(!loading_);
    // Visibility follows the applied filters, so text merely typed into the search field does not
    // bring up the reset button.
    quorvia_ui::setShown(reset_, !source_.isEmpty() || !sourceType_.isEmpty());
    quorvia_ui::setShown(progress_, loading_);
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    quorvia_ui::setShown(retry_, !error_.isEmpty());
    // data_ is empty both during a load and after a failure, so this one test hides the totals,
    // rows, empty notice and pager in both cases. The && conditions below also rely on it to avoid
    // reading an empty optional.
    const bool shown = data_.has_value();
    totals_->setText(QuorText::literal(totalsText()));
    quorvia_ui::setShown(totals_, shown);
    quorvia_ui::setShown(empty_, shown && data_->items.isEmpty());
    // The model must be filled before fitViews() at the end, which takes its row count from it.
    model_->setRoutes(shown ? data_->items : QList<TrafficRoute>());
    quorvia_ui::setShown(rows_, shown && !data_->items.isEmpty());
    const bool paged = shown && data_->totalGroups > 0;
    quorvia_ui::setShown(pager_, paged);
    range_->setText(QuorText::literal(rangeText()));
    previous_->setEnabled(paged && page_ >= 2 && !loading_);
    // Next is enabled while the pages up to this one hold fewer routes than the total. With 50 per
    // page and 120 routes, page 2 gives 100 < 120 and enables it, while page 3 gives 150 and
    // disables it. The cast makes the multiplication 64-bit, so a large page number cannot
    // overflow an int.
    next_->setEnabled(paged && qint64(page_) * data_->pageSize < data_->totalGroups && !loading_);
    fitViews();
}

void TrafficRoutesReport::fitViews()
{
    const int rows = model_->rowCount();
    // The header's height plus one kRowHeight per row, with 2 pixels to spare. An empty model
    // leaves just the header and the spare pixels.
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + rows * RoutesMetrics::kRowHeight + 2);
    // Three routes give 3 * (kBlockHeight + 28) + 2. A smaller height would cut off the last
    // blocks, as the scroll bars are switched off.
    blocks_->setFixedHeight(rows * (RoutesMetrics::kBlockHeight + 28) + 2);
    columns_->apply();
    // Tells the surrounding layout to ask for the size again, since the heights of the views
    // inside have just changed.
    rows_->updateGeometry();
}

void TrafficRoutesReport::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The column shares follow the table's width and must be applied again. The heights set there
    // do not depend on the width, so a resize does not set off another one.
    fitViews();
}

void TrafficRoutesReport::retranslate()
{
    // The totals and range were stored as finished text, so they are built again from data_ in the
    // new language, without a request. The accessible names are plain translated strings as well
    // and are set anew for the same reason.
    model_->retranslate();
    totals_->setText(QuorText::literal(totalsText()));
    range_->setText(QuorText::literal(rangeText()));
    errorLabel_->setText(QuorText::literal(error_));
    table_->setAccessibleName(i18n::t("Sources and landing pages"));
    blocks_->setAccessibleName(i18n::t("Sources and landing pages"));
}
