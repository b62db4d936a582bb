/*
 * Shows a workspace's billing in three tabs: plans, usage by month and the free programme's
 * application. load() fetches the billing record, then the applications, marks the built tab
 * bodies stale and calls render(), which drops stale bodies and builds the one in view from
 * `billing_`. Switches such as currency or period set a member and call render() as well, which
 * then just rewrites texts in the bodies that exist. The application form is made once and moved
 * between the page and the programme body, so typed text survives a rebuild. Requests are
 * coroutines, and `loadGeneration_` tells an outdated answer from the current one.
 */
#include "billing/ui/billing_page.h"
#include "foundation/design/on_screen.h"

#include "billing/base/billing_log.h"
#include "billing/ui/billing_layouts.h"
#include "billing/ui/billing_metrics.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/request_id.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/locale_format.h"
#include "foundation/net/page_request.h"

#include <QAccessible>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

namespace BM = BillingMetrics;
using billing_rules::PlanPill;

constexpr QuorIcon kBillingPersonIcon{0xe7fd};
constexpr QuorIcon kBillingFolderIcon{0xe2c7};
constexpr QuorIcon kBillingStorageIcon{0xe1db};
constexpr QuorIcon kBillingSparkleIcon{0xe65f};
constexpr QuorIcon kBillingBubbleIcon{0xe0b7};
constexpr QuorIcon kBillingCalendarIcon{0xe935};
constexpr QuorIcon kBillingRenewIcon{0xe863};
constexpr QuorIcon kBillingCheckCircleIcon{0xe86c};
constexpr QuorIcon kBillingReceiptIcon{0xe8b0};
constexpr QuorIcon kBillingClockIcon{0xe8b5};
constexpr QuorIcon kBillingGiftIcon{0xe8f6};
constexpr QuorIcon kBillingCheckIcon{0xe5ca};

enum class PillTone { green, blue, purple };

// A small rounded pill with its text in semibold 12 px.
class BillingPill : public QWidget
{
public:
    BillingPill(const QString &text, PillTone tone, QWidget *parent = nullptr) : QWidget(parent), tone_(tone)
    {
        setObjectName(QStringLiteral("billingPill"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(BM::kPillPaddingX, BM::kPillPaddingY, BM::kPillPaddingX, BM::kPillPaddingY);
        label_ = new QLabel(text, this);
        label_->setTextFormat(Qt::PlainText);
        label_->setFont(quorvia_style::font(BM::kMutedTextSize, QFont::DemiBold));
        row->addWidget(label_);
        setAccessibleName(text);
        // Fixed both ways, so a layout gives the pill the size of its text and padding instead of
        // stretching it.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Green is the starting choice and the other tones replace all four colours. A new tone
        // needs its own branch, or it is drawn green.
        QRgb fillLight = BM::kPillGreenLight, fillDark = BM::kPillGreenDark;
        QRgb inkLight = BM::kPillGreenInkLight, inkDark = BM::kPillGreenInkDark;
        if (tone_ == PillTone::blue) {
            fillLight = BM::kPillBlueLight, fillDark = BM::kPillBlueDark;
            inkLight = BM::kPillBlueInkLight, inkDark = BM::kPillBlueInkDark;
        } else if (tone_ == PillTone::purple) {
            fillLight = BM::kPillPurpleLight, fillDark = BM::kPillPurpleDark;
            inkLight = BM::kPillPurpleInkLight, inkDark = BM::kPillPurpleInkDark;
        }
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, QuorColors::adaptive(inkLight, inkDark));
        label_->setPalette(palette);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QuorColors::adaptive(fillLight, fillDark));
        // Half the height rounds the ends completely: a pill 24 high gets a radius of 12.
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }

private:
    PillTone tone_;
    QLabel *label_;
};

// A rounded frame: fill and border, for cards, notes and the summary.
class BillingFrame : public QWidget
{
public:
    // Colours come as functions, not values, so that each repaint asks for the current one. An
    // empty `fill` leaves the frame transparent and an empty `border` draws no line.
    BillingFrame(std::function<QColor()> fill, std::function<QColor()> border, int radius, QWidget *parent = nullptr)
        : QWidget(parent)
        , fill_(std::move(fill))
        , border_(std::move(border))
        , radius_(radius)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor border = border_ ? border_() : QColor();
        painter.setPen(border.isValid() ? QPen(border, QuorMetrics::kHairline) : QPen(Qt::NoPen));
        painter.setBrush(fill_ ? fill_() : QColor(Qt::transparent));
        // The half-pixel inset keeps a one-pixel border inside the widget; drawn on the very edge,
        // half of its width would be cut off.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    }

private:
    std::function<QColor()> fill_;
    std::function<QColor()> border_;
    int radius_;
};

// The usage bar: a light track and the fraction's fill, red above 1.
class UsageBar : public QWidget
{
public:
    UsageBar(double fraction, const QString &label, QWidget *parent) : QWidget(parent), fraction_(fraction)
    {
        setObjectName(QStringLiteral("billingUsageBar"));
        setFixedHeight(BM::kBarHeight);
        setAccessibleName(label);
        // The spoken percentage is not clamped, unlike the drawn bar: a fraction of 1.25 is read
        // as 125%, while the bar is just full.
        setAccessibleDescription(QString::number(std::lround(fraction * 100)) + u'%');
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const qreal radius = height() / 2.0;
        painter.setBrush(QuorColors::adaptive(BM::kTrackLight, BM::kTrackDark));
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        // The width is clamped for drawing, but the colour goes by the raw fraction. Exactly 1
        // keeps the accent colour; 1.2 fills the same width in the danger colour.
        const double shown = std::clamp(fraction_, 0.0, 1.0);
        painter.setBrush(fraction_ > 1 ? QuorColors::danger() : QuorColors::accent());
        painter.drawRoundedRect(QRectF(0, 0, width() * shown, height()), radius, radius);
    }

private:
    double fraction_;
};

// Takes text that is already translated and sets it as a literal, so the label does not follow a
// language change by itself. retranslate() therefore has the bodies built again.
QuorLabel *billingLabel(const QString &text, qreal size, QFont::Weight weight = QFont::Normal,
                        QuorColorRole role = QuorColorRole::ink, QWidget *parent = nullptr)
{
    auto *label = new QuorLabel(QuorText::literal(text), size, weight, role, parent);
    label->setMaxLines(0);
    return label;
}

// Looks the key up at the moment of the call. Pass a key here and finished text to billingLabel(),
// or the text is translated twice.
QuorLabel *billingText(const QString &key, bool muted = false)
{
    return billingLabel(i18n::t(key), QuorMetrics::kControlTextSize, QFont::Normal,
                        muted ? QuorColorRole::muted : QuorColorRole::ink);
}

QuorLabel *billingTitle(const QString &text, qreal size = BM::kTitleSize)
{
    return billingLabel(text, size, QFont::Bold);
}

// A note in a rounded box: green with dark-green text on success, a light
// blue-grey box otherwise.
QWidget *billingNote(const QString &text, bool success = false)
{
    // `success` is captured by value, because the fill function runs at later repaints, long after
    // this call has returned.
    auto *box = new BillingFrame(
        [success] { return success ? QuorColors::success() : QuorColors::adaptive(BM::kNoteLight, BM::kNoteDark); }, {},
        BM::kCardRadius);
    box->setObjectName(QStringLiteral("billingNote"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(BM::kNotePadding, BM::kNotePadding, BM::kNotePadding, BM::kNotePadding);
    column->addWidget(billingLabel(text, QuorMetrics::kControlTextSize, QFont::Normal,
                                   success ? QuorColorRole::successInk : QuorColorRole::ink));
    return box;
}

// `count` goes to billing_rules::columns() together with the current width, so the number of
// columns is worked out again at each layout. The grid belongs to the holder, and adding the
// children makes them the holder's too.
QWidget *billingColumns(const QList<QWidget *> &children, int count)
{
    auto *holder = new QWidget;
    auto *grid = new AdaptiveGrid(
        AdaptiveGrid::equal([count](int width) { return billing_rules::columns(width, count); }), BM::kGap, holder);
    for (QWidget *child : children)
        grid->addWidget(child);
    return holder;
}

// The icon is aligned to the top so that it stays beside the first line when the text wraps. The
// text takes the remaining width through its stretch of 1.
QWidget *billingDetail(QuorIcon icon, const QString &text, bool muted = false)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(QuorMetrics::kNavItemIconGap);
    layout->addWidget(new QuorIconView(icon, BM::kDetailIconSize, QuorColorRole::muted, row), 0, Qt::AlignTop);
    layout->addWidget(billingLabel(text, BM::kDetailTextSize, QFont::Normal,
                                   muted ? QuorColorRole::muted : QuorColorRole::ink, row),
                      1);
    return row;
}

QFrame *billingDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(QuorMetrics::kHairline);
    QPalette palette = line->palette();
    // A plain line frame is drawn in the WindowText colour, so that palette role is the one to
    // set.
    palette.setColor(QPalette::WindowText, QuorColors::line());
    line->setPalette(palette);
    return line;
}

// Gives null for PlanPill::none, which the caller must test before adding it to a layout.
// `paidUntil` is used for the first case alone and may be empty in the others. The switch has no
// default, so a compiler can point out a pill that is added without a case.
QWidget *pillFor(PlanPill pill, const QString &paidUntil)
{
    switch (pill) {
    case PlanPill::paidUntil:
        return new BillingPill(i18n::t("Paid until {date}", {{QStringLiteral("date"), paidUntil}}), PillTone::green);
    case PlanPill::transition:
        return new BillingPill(i18n::t("Transition period"), PillTone::purple);
    case PlanPill::throughProgramme:
        return new BillingPill(i18n::t("Available through programme"), PillTone::purple);
    case PlanPill::baseWorkspace:
        return new BillingPill(i18n::t("Base workspace plan"), PillTone::blue);
    case PlanPill::current:
        return new BillingPill(i18n::t("Current plan"), PillTone::green);
    case PlanPill::none:
        break;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------

BillingPage::BillingPage(ApiCall api, QWidget *parent) : QWidget(parent), api_(api.boundTo(this))
{
    setObjectName(QStringLiteral("billingPage"));
    // The starting currency follows the app's language: roubles for Russian, dollars otherwise.
    // After this setCurrency() alone changes it, so a later switch of language keeps the choice.
    currency_ = i18n::appLanguage().value() == QLatin1String("ru") ? QStringLiteral("RUB") : QStringLiteral("USD");

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *canvas = new QWidget;
    scroll->setWidget(canvas);
    auto *centre = new QHBoxLayout(canvas);
    centre->setContentsMargins(BM::kPagePadding, BM::kPageTopPadding, BM::kPagePadding, BM::kPagePadding);
    auto *content = new QWidget(canvas);
    content->setMaximumWidth(BM::kPageMaxWidth);
    // Centred, as wide as the window allows up to the maximum.
    centre->setSpacing(0);
    centre->addStretch(0);
    centre->addWidget(content, 1);
    centre->addStretch(0);
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    auto *tabs = new QWidget(content);
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(BM::kSmallGap);
    // A label's position is its tab index, the same index that setTab(), `bodies_` and buildBody()
    // use. Reordering the labels alone would open the wrong tab.
    const char *const labels[] = {"Plans", "Usage", "Free programme"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QuorButton(
            labels[i], QuorButtonKind::quiet, [this, i] { setTab(i); }, tabs);
        button->setObjectName(QStringLiteral("billingTab%1").arg(i));
        tabButtons_.append(button);
        tabRow->addWidget(button);
    }
    tabRow->addStretch(1);
    column_->addWidget(tabs);
    column_->addWidget(billingDivider());
    column_->addSpacing(BM::kWideGap);

    errorSection_ = new QuorSection(QuorText(), content);
    errorSection_->setObjectName(QStringLiteral("billingError"));
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setMaxLines(0);
    errorSection_->addWidget(errorLabel_);
    // Runs the full load again; load() clears the old error itself, so the section disappears as
    // soon as the attempt starts.
    retry_ = new QuorButton("Retry", QuorButtonKind::secondary,
                            [this] { quiet_task::spawn(this, load(), "Billing", billingLog()); });
    retry_->setObjectName(QStringLiteral("billingRetry"));
    auto *retryRow = new QHBoxLayout;
    retryRow->addWidget(retry_);
    retryRow->addStretch(1);
    errorSection_->addLayout(retryRow);
    column_->addWidget(errorSection_);
    progress_ = new QProgressBar(content);
    // An empty range turns the bar into a busy indicator, since the length of a load is not known.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(BM::kProgressHeight);
    column_->addWidget(progress_);
    // This stretch must stay the last item: render() inserts a tab body at `count() - 1`, directly
    // above it.
    column_->addStretch(1);

    // The form has to exist before a load can finish, because programmeBody() places it without
    // creating it.
    buildForm();
    render();
    quiet_task::spawn(this, load(), "Billing", billingLog());
}

BillingPage::~BillingPage()
{
    // The poller's callback holds `this`, so it is stopped before the members it would use are
    // destroyed.
    if (receiptPoller_)
        receiptPoller_->cancel();
}

// ---- Loading --------------------------------------------------------------------

QCoro::Task<> BillingPage::load()
{
    // Numbers this load. If the operator picks two months quickly, the loads are, say, 4 and 5;
    // when the answer to 4 arrives, the counter stands at 5 and that answer is dropped.
    const quint64 generation = ++loadGeneration_;
    // The page may be destroyed while a request is under way. After each wait `self` has to be
    // tested before any member is read.
    const QPointer self(this);
    loading_ = true;
    error_.clear();
    render();
    // With no month chosen the server decides which one to send, and the month in its answer is
    // stored below, so later requests name it.
    const QString path = month_.isEmpty() ? QStringLiteral("/billing") : QStringLiteral("/billing?month=") + month_;
    try {
        const QJsonValue billing = co_await api_(path, QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        // The second request starts after the first has succeeded. A failure of either one leaves
        // the earlier record and applications in place, since nothing has been stored yet.
        const QJsonValue applications = co_await api_(QStringLiteral("/billing/applications"), QStringLiteral("GET"),
                                                      std::nullopt);
        if (!self)
            co_return;
        if (generation == loadGeneration_) {
            if (!billing.isObject())
                throw FormatException(QStringLiteral("Could not load billing"));
            // Both answers are parsed before `billing_` is replaced, and a parsing error in the
            // applications leaves both members as they were. The page thus does not mix a new
            // record with old applications.
            BillingRecord record = BillingRecord::fromJson(billing.toObject());
            applications_ = ProgrammeApplication::listFromJson(applications);
            billing_ = std::move(record);
            month_ = billing_->month;
            const QList<BillingProject> eligible = billing_->eligibleProjects();
            // The chosen project survives a reload while it is still eligible. Otherwise the first
            // eligible one takes its place, or none when the list is empty.
            const bool kept = std::any_of(eligible.begin(), eligible.end(),
                                          [this](const BillingProject &p) { return p.id == projectId_; });
            if (!kept)
                projectId_ = eligible.isEmpty() ? QString() : eligible.first().id;
            // The bodies must be marked before render(), which would otherwise keep showing what
            // was built from the previous record.
            invalidate();
            render();
            syncReceiptRefresh();
        }
    } catch (const std::exception &e) {
        // `self` is tested first, because the counter belongs to the page. A failed load that a
        // newer one has overtaken stays silent, so its error does not appear over the newer
        // result.
        if (!self || generation != loadGeneration_)
            co_return;
        error_ = i18n::errorText(QString::fromUtf8(e.what()));
    }
    // An overtaken load also gets here after its successful answer. It must leave `loading_`
    // alone, as the newer load still needs the progress bar.
    if (generation != loadGeneration_)
        co_return;
    loading_ = false;
    // Hides the progress bar. After a failure this also shows the error, above the figures of the
    // last successful load if there are any.
    render();
}

void BillingPage::syncReceiptRefresh()
{
    // Can be called after any change of `billing_`: the presence of `receiptPoller_` tells whether
    // polling is on, so repeated calls neither start a second poller nor restart the running one.
    // Without a subscription nothing is pending.
    const bool pending = billing_ && billing_->subscription
        && billing_rules::receiptPending(billing_->subscription->receiptState);
    if (pending && !receiptPoller_) {
        // Asks once every 60 seconds for as long as the receipt is pending. The callback is a full
        // request for the record, as the receipt's state comes inside it.
        receiptPoller_ = std::make_unique<ForegroundPoller>(std::chrono::seconds(60),
                                                            [this] { return refreshReceipt(); });
        on_screen::follow(this, *receiptPoller_);
    } else if (!pending && receiptPoller_) {
        receiptPoller_->cancel();
        receiptPoller_.reset();
    }
}

QCoro::Task<> BillingPage::refreshReceipt()
{
    // Reads the counter without raising it. A load started meanwhile makes this answer outdated,
    // while this quiet refresh does not make a load outdated.
    const quint64 generation = loadGeneration_;
    const QPointer self(this);
    const QString path = month_.isEmpty() ? QStringLiteral("/billing") : QStringLiteral("/billing?month=") + month_;
    try {
        const QJsonValue billing = co_await api_(path, QStringLiteral("GET"), std::nullopt);
        if (!self || generation != loadGeneration_)
            co_return;
        // Replaces the record alone. The applications, the month and the chosen project stay, and
        // neither `loading_` nor `error_` is touched, so the operator sees no progress bar or
        // error from it.
        billing_ = BillingRecord::fromJson(json::requireObject(billing, "billing"));
    } catch (const std::exception &e) {
        // The next tick tries again; the page shows nothing of it.
        qCDebug(billingLog) << "Receipt refresh failed:" << e.what();
        co_return;
    }
    invalidate();
    render();
    // Run again with the new state, which ends the polling once the receipt is no longer pending.
    syncReceiptRefresh();
}

// ---- Simple state changes -----------------------------------------------------------

void BillingPage::setTab(int tab)
{
    // Keeps the index within `bodies_`, which render() reads without a check of its own: 7 becomes
    // 2 and -1 becomes 0.
    tab_ = std::clamp(tab, 0, 2);
    render();
}

// Does not invalidate anything. The plans body stays as built and updatePlans() rewrites its
// prices, so scrolling and focus are not disturbed; setCurrency() works the same way.
void BillingPage::setYearly(bool yearly)
{
    yearly_ = yearly;
    render();
}

void BillingPage::setCurrency(const QString &currency)
{
    currency_ = currency;
    render();
}

void BillingPage::chooseMonth(const QString &month)
{
    // Set before the request so that load() puts it into the path. The old figures stay on screen
    // until the answer arrives, and the month named in the answer then becomes the chosen one.
    month_ = month;
    quiet_task::spawn(this, load(), "Billing", billingLog());
}

void BillingPage::chooseProject(const QString &projectId)
{
    projectId_ = projectId;
    // The confirmations were given for the previous project, so they must be given again. The
    // texts typed into the form are kept.
    confirmEligible_ = false;
    confirmChanges_ = false;
    // The grant, the pending application and the history are the project's.
    invalidate(programmeTab);
    render();
}

void BillingPage::chooseKind(const QString &kind)
{
    kind_ = kind;
    // The wording of this confirmation depends on the kind, so a tick given to the other wording
    // does not count. The promise to report changes reads the same for both kinds and stays
    // ticked.
    confirmEligible_ = false;
    render();
}

// A price per month even when yearly payment is chosen; the yearly sum is worked out from it in
// updatePlans(). The chosen currency selects the plan's own price, so nothing is converted here.
double BillingPage::planPrice(const BillingPlan &plan) const
{
    return locale_format::discountedMonthly(plan.monthlyPrice(currency_), yearly_);
}

// Puts the sign of the chosen currency on the amount and does not convert it, so it fits prices
// taken in `currency_`. A past payment has its own currency and is formatted apart from this in
// paidSummary().
QString BillingPage::money(double minorUnits) const
{
    return locale_format::money(minorUnits, billing_rules::currencySign(currency_));
}

// Shared by the project's summary card and the note in the programme tab, so both state a grant's
// limits in the same words.
QString BillingPage::grantedLimits(const ProgrammeGrant &grant) const
{
    return i18n::t("Granted limits") + QStringLiteral(": ")
        + i18n::t("{count} agents", {{QStringLiteral("count"), grant.operators.text}}) + QStringLiteral(", ")
        + locale_format::bytes(grant.storageBytes) + QStringLiteral(", ")
        + i18n::t("{count} AI credits", {{QStringLiteral("count"), grant.monthlyAiCredits.text}});
}

// ---- Rendering ------------------------------------------------------------------------

void BillingPage::render()
{
    // A body built again from new data hands the focus to the same control
    // in it; the switches only change what the built bodies show.
    const focus_keep::KeepFocus keepFocus(this);
    for (int i = 0; i < tabButtons_.size(); ++i)
        tabButtons_.at(i)->setSelected(i == tab_);
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorSection_, !error_.isEmpty());
    quorvia_ui::setShown(progress_, loading_);
    // Goes over all three bodies, not just the one in view: a hidden tab with old data is dropped
    // now and built again when it is opened.
    for (int tab = 0; tab < 3; ++tab) {
        TabBody &built = bodies_[tab];
        if (!built.widget || (!built.stale && billing_))
            continue;
        // The form's parent differs from the page just while a programme body holds it. It has to
        // be moved out before that body is discarded, or it would be destroyed along with its
        // parent.
        if (tab == programmeTab && form_ && form_->parent() != this) {
            // The form is made once: it outlives the body that shows it.
            form_->hide();
            form_->setParent(this);
        }
        column_->removeWidget(built.widget);
        quorvia_ui::discard(built.widget);
        // Marks the tab as not built, which is what the build step below tests.
        built.widget = nullptr;
    }
    // Stays null until the first record arrives, and texts() then gives an empty list.
    body_ = nullptr;
    // Until the first record arrives there is nothing to show; a reload keeps
    // the figures (and the scroll position) under the progress bar.
    if (!billing_)
        return;
    TabBody &current = bodies_[tab_];
    // Builds the tab in view and no other. A fresh body from an earlier visit is reused, so
    // switching back and forth keeps its widgets.
    if (!current.widget) {
        current.widget = buildBody(tab_);
        current.stale = false;
        // Placed directly above the closing stretch that the constructor added last.
        column_->insertWidget(column_->count() - 1, current.widget);
    }
    // Both updates run whichever tab is shown, so a body that is hidden but still built is up to
    // date when it comes back. They must follow the build, which creates the labels without their
    // prices or term.
    updatePlans();
    updateProgramme();
    // Built bodies share one column, so those of the other tabs have to be hidden or they would
    // stack up under the current one.
    for (int tab = 0; tab < 3; ++tab)
        quorvia_ui::setShown(bodies_[tab].widget, tab == tab_);
    body_ = current.widget;
}

void BillingPage::invalidate(int tab)
{
    // A negative `tab` marks all three. This only sets flags; the old bodies stay on screen until
    // render() is called.
    for (int i = 0; i < 3; ++i) {
        if (tab < 0 || tab == i)
            bodies_[i].stale = true;
    }
}

QWidget *BillingPage::buildBody(int tab)
{
    QWidget *body = nullptr;
    switch (tab) {
    case usageTab:
        body = usageBody();
        break;
    case programmeTab:
        body = programmeBody();
        break;
    // Plans is the fallback, so the name set below has a body to go to for any index. A new tab
    // needs its own case, or it shows the plans.
    default:
        body = plansBody();
        break;
    }
    body->setObjectName(QStringLiteral("billingBody"));
    return body;
}

void BillingPage::updatePlans()
{
    // The position in the list carries the meaning: 0 is monthly, 1 is yearly. The entries are
    // tested because the plans tab may not have been built, or may have been dropped again.
    for (int i = 0; i < periodButtons_.size(); ++i) {
        if (periodButtons_.at(i))
            periodButtons_.at(i)->setSelected(i == (yearly_ ? 1 : 0));
    }
    if (currencySelect_)
        currencySelect_->setValue(currency_);
    if (agentPrice_) {
        agentPrice_->setText(QuorText::literal(
            i18n::t("Additional agent: {price}/month",
                    {{QStringLiteral("price"), money(billing_rules::additionalAgentPrice(currency_))}})));
    }
    for (const PlanPriceLines &lines : std::as_const(planPrices_)) {
        // Worked out once for both lines, so the monthly price and the yearly sum come from the
        // same figure.
        const double price = planPrice(lines.plan);
        if (lines.price)
            lines.price->setText(QuorText::literal(money(price)));
        if (lines.billed) {
            // yearlyTotal() is given the price after the discount, so the discount must not be
            // applied a second time here.
            lines.billed->setText(QuorText::literal(i18n::t(
                "Billed yearly: {price}", {{QStringLiteral("price"), money(locale_format::yearlyTotal(price))}})));
            // Hidden for monthly payment and for the free plan, which has no sum to bill.
            quorvia_ui::setShown(lines.billed, yearly_ && !lines.plan.isFree());
        }
    }
}

void BillingPage::updateProgramme()
{
    // While an application is being sent or withdrawn the project cannot be changed and a second
    // withdrawal cannot be started. Both controls are missing in some states of the tab, hence the
    // tests.
    if (projectSelect_)
        projectSelect_->setEnabled(!busy_);
    if (withdrawButton_)
        withdrawButton_->setEnabled(!busy_);
    if (programmeTerm_) {
        // The term depends on the kind picked in the form, so it is written here at each render
        // instead of when the body is built.
        programmeTerm_->setText(
            QuorText::literal(i18n::t(kind_ == QLatin1String("startup") ? i18n::key("6 months · Renewable")
                                                                        : i18n::key("One year · Renewable"))));
    }
    // The form exists even when no programme body does, so it is refreshed in either case.
    refreshForm();
}

QStringList BillingPage::texts() const
{
    QStringList texts;
    if (!body_)
        return texts;
    for (QWidget *widget : body_->findChildren<QWidget *>()) {
        // Visibility is judged relative to the body, so the result is right even while the window
        // itself is not on screen; isVisible() would then be false for every label.
        if (!widget->isVisibleTo(body_))
            continue;
        if (auto *label = qobject_cast<QuorLabel *>(widget); label && !label->text().isEmpty())
            texts.append(label->text());
        else if (auto *plain = qobject_cast<QLabel *>(widget); plain && !plain->text().isEmpty())
            texts.append(plain->text());
    }
    return texts;
}

void BillingPage::retranslate()
{
    // Composed texts (dates, amounts, counts) are rebuilt in the new language;
    // the currency stays as chosen, typed text stays in the kept form.
    invalidate();
    render();
    // render() returns early while there is no record and would not get as far as the form, so the
    // form is refreshed separately.
    refreshForm();
}

// ---- Plans tab ------------------------------------------------------------------------

QWidget *BillingPage::plansBody()
{
    // Builds the widgets and stores pointers to those that change with the period and the
    // currency. Their texts are still empty here; updatePlans() fills them in the same render().
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(billingSummary());
    column->addSpacing(BM::kSectionGap);

    auto *choices = new QWidget(body);
    auto *choiceRow = new QHBoxLayout(choices);
    choiceRow->setContentsMargins(0, 0, 0, 0);
    choiceRow->setSpacing(BM::kSmallGap);
    auto *monthly = new QuorButton(
        "Monthly", QuorButtonKind::secondary, [this] { setYearly(false); }, choices);
    monthly->setObjectName(QStringLiteral("billingMonthly"));
    auto *yearly = new QuorButton(
        "Yearly −15%", QuorButtonKind::secondary, [this] { setYearly(true); }, choices);
    yearly->setObjectName(QStringLiteral("billingYearly"));
    // updatePlans() reads this list by position, so monthly has to come first.
    periodButtons_ = {monthly, yearly};
    choiceRow->addWidget(monthly);
    choiceRow->addWidget(yearly);
    choiceRow->addStretch(1);
    // The values are the currency codes that the price rules receive; the texts beside them are
    // literal and are the same in every language.
    auto *currency = new QuorSelect(
        {{QStringLiteral("RUB"), QuorText::literal(QStringLiteral("₽ RUB"))},
         {QStringLiteral("USD"), QuorText::literal(QStringLiteral("$ USD"))}},
        currency_, [this](const QVariant &value) { setCurrency(value.toString()); }, choices);
    currency->setObjectName(QStringLiteral("billingCurrency"));
    currency->setAccessibleLabel("Currency");
    currencySelect_ = currency;
    choiceRow->addWidget(currency);
    column->addWidget(choices);
    column->addSpacing(BM::kWideGap);

    auto *grid = new QWidget(body);
    auto *plans = new AdaptiveGrid(AdaptiveGrid::equal(billing_rules::planColumns), BM::kGap, grid);
    // Its entries belong to the previous body's labels. Without this they would pile up with each
    // rebuild, as planCard() appends one entry for each plan.
    planPrices_.clear();
    plans->setStretchRows(true);
    for (const BillingPlan &plan : billing_->plans)
        plans->addWidget(planCard(plan));
    column->addWidget(grid);
    column->addSpacing(18);
    column->addWidget(billingText(i18n::key("Free: website, Telegram, WWChat and email forwarding.")));
    column->addSpacing(BM::kTinyGap);
    column->addWidget(
        billingText(i18n::key("All core features are included in paid plans. AI packages are provisional."), true));
    column->addSpacing(QuorMetrics::kSectionSpacing);
    column->addWidget(billingDivider());
    column->addSpacing(QuorMetrics::kSectionSpacing);
    // Its price follows the currency (updatePlans()).
    auto *agent = billingLabel(QString(), QuorMetrics::kControlTextSize, QFont::DemiBold);
    agent->setObjectName(QStringLiteral("billingAdditionalAgent"));
    agentPrice_ = agent;
    column->addWidget(agent);
    column->addSpacing(BM::kSectionGap);

    QList<QWidget *> offers;
    for (const QString &kind : {QStringLiteral("startup"), QStringLiteral("nonprofit")}) {
        const bool startup = kind == QLatin1String("startup");
        auto *offer = new QuorSection;
        offer->addWidget(billingLabel(i18n::t(startup ? i18n::key("Project without monetization")
                                                      : i18n::key("Noncommercial project")),
                                      BM::kOfferTitleSize, QFont::Bold));
        offer->addWidget(billingText(startup ? i18n::key("All Business features free for 6 months")
                                             : i18n::key("All Business features free for one year")));
        offer->addWidget(billingText(i18n::key("By application · For the selected project"), true));
        auto *apply = new QuorButton(QuorText::literal(i18n::t("Apply") + QStringLiteral(" →")), QuorButtonKind::quiet,
                                     [this, kind] {
                                         // Set before setTab(), which renders at once: the form's
                                         // selected kind and the term are read from `kind_` during
                                         // that render.
                                         kind_ = kind;
                                         setTab(programmeTab);
                                     });
        apply->setObjectName(QStringLiteral("billingApply-") + kind);
        auto *applyRow = new QHBoxLayout;
        applyRow->addStretch(1);
        applyRow->addWidget(apply);
        offer->addLayout(applyRow);
        offers.append(offer);
    }
    // The two offers are laid out by the same width rule as the other paired blocks, so they can
    // stand one above the other on a narrow page.
    column->addWidget(billingColumns(offers, 2));
    return body;
}

// Makes the card and also enters its price labels in `planPrices_`, so a card must be made after
// that list is cleared. The pill, the highlight and the kind of button all come from
// planSituation(), judged against the whole record.
QWidget *BillingPage::planCard(const BillingPlan &plan)
{
    const billing_rules::PlanSituation situation = billing_rules::planSituation(plan, *billing_);
    // Copied into a plain bool for the border function, which is called at repaints when
    // `situation` no longer exists.
    const bool highlighted = situation.highlighted;
    auto *card = new BillingFrame([] { return QuorColors::surface(); },
                                  [highlighted] { return highlighted ? QuorColors::accent() : QuorColors::line(); },
                                  BM::kCardRadius);
    card->setObjectName(QStringLiteral("billingPlan-") + plan.code);
    card->setFixedHeight(BM::kPlanCardHeight);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(BM::kCardPadding, BM::kCardPadding, BM::kCardPadding, BM::kCardPadding);
    column->setSpacing(BM::kSmallGap);
    column->addWidget(billingLabel(billing_rules::planName(plan.code), BM::kPlanTitleSize, QFont::Bold));
    auto *status = new QWidget(card);
    // The line keeps its height without a pill, so the prices below it stay level across the
    // cards.
    status->setFixedHeight(BM::kStatusLineHeight);
    auto *statusRow = new QHBoxLayout(status);
    statusRow->setContentsMargins(0, 0, 0, 0);
    // The same form as the subscription's other dates on the page.
    const QString paidUntil = billing_->subscription ? billing_rules::longDate(billing_->subscription->endsAt)
                                                     : QString();
    // A plan without a status gets a null pill, and the line then holds just the stretch.
    if (QWidget *pill = pillFor(situation.pill, paidUntil))
        statusRow->addWidget(pill, 0, Qt::AlignLeft | Qt::AlignVCenter);
    statusRow->addStretch(1);
    column->addWidget(status);
    // The prices follow the period and the currency (updatePlans()).
    auto *priceLabel = billingLabel(QString(), BM::kPriceSize, QFont::Bold);
    priceLabel->setObjectName(QStringLiteral("billingPlanPrice"));
    column->addWidget(priceLabel);
    column->addWidget(billingLabel(i18n::t("per month"), BM::kMutedTextSize, QFont::Normal, QuorColorRole::muted));
    auto *billed = billingLabel(QString(), BM::kFineTextSize, QFont::Normal, QuorColorRole::muted);
    billed->setObjectName(QStringLiteral("billingBilledYearly"));
    // Hidden from the start, since whether it applies depends on the period; updatePlans() decides
    // that after the build.
    billed->hide();
    column->addWidget(billed);
    // Ties the two labels to their plan, so updatePlans() can price them again without rebuilding
    // the card.
    planPrices_.append({plan, priceLabel, billed});
    column->addWidget(billingDivider());
    // Captures by reference, which is fine because it is used during this call alone. Each row
    // puts an icon before a text that takes the remaining width.
    const auto feature = [&](QuorIcon icon, const QString &text) {
        auto *row = new QHBoxLayout;
        row->setSpacing(BM::kSmallGap);
        row->addWidget(new QuorIconView(icon, BM::kFeatureIconSize, QuorColorRole::muted, card));
        row->addWidget(billingLabel(text, BM::kFeatureTextSize), 1);
        column->addLayout(row);
    };
    feature(kBillingPersonIcon, i18n::t("{count} agents", {{QStringLiteral("count"), plan.operators.text}}));
    feature(kBillingFolderIcon, i18n::t("{count} projects", {{QStringLiteral("count"), plan.projects.text}}));
    feature(kBillingStorageIcon, locale_format::bytes(plan.storageBytes));
    // The free plan names its trial package here instead of a number of credits.
    feature(kBillingSparkleIcon,
            plan.isFree() ? i18n::t("AI: trial package")
                          : i18n::t("{count} AI credits",
                                    {{QStringLiteral("count"), locale_format::number(plan.monthlyAiCredits)}}));
    feature(kBillingBubbleIcon,
            i18n::t(plan.isFree() ? i18n::key("Unlimited conversations") : i18n::key("All available channels")));
    column->addStretch(1);
    // The button's callback outlives the `plan` reference, whose record is replaced at the next
    // load, so it needs a copy of its own.
    const BillingPlan copy = plan;
    // The price is worked out on the click, not now, so the dialog shows the period and the
    // currency that are chosen at that moment.
    auto *action = new QuorButton(
        situation.paid ? QuorText("Renew") : QuorText("About this plan"),
        situation.paid ? QuorButtonKind::primary : QuorButtonKind::secondary,
        [this, copy] { planDetails(copy, planPrice(copy)); }, card);
    action->setObjectName(QStringLiteral("billingPlanAction"));
    action->setExpand(true);
    column->addWidget(action);
    return card;
}

// ---- Summary and dialog ------------------------------------------------------------------

QWidget *BillingPage::billingSummary()
{
    const BillingRecord &record = *billing_;
    const QList<BillingProject> granted = record.programmeProjects();
    // The free card appears when there is no subscription, no programme for the workspace and no
    // project with a programme. Any one of them leads to the cards below.
    if (!record.subscription && !record.workspaceProgramme && granted.isEmpty()) {
        auto *section = new QuorSection;
        section->setObjectName(QStringLiteral("billingSummaryFree"));
        auto *row = new QHBoxLayout;
        row->setSpacing(14);
        row->addWidget(billingLabel(QStringLiteral("Free"), BM::kFreeTitleSize, QFont::Bold));
        row->addWidget(new BillingPill(i18n::t("Current plan"), PillTone::green), 0, Qt::AlignVCenter);
        row->addStretch(1);
        section->addLayout(row);
        section->addWidget(billingText(i18n::key("Free plan · 3 agents")));
        return section;
    }
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("billingSummary"));
    if (record.subscription && record.workspaceProgramme) {
        // Side by side from 900, then without the project cards.
        auto *wide = new QWidget;
        // The paid plan gets three fifths: in a width of 920 the gap of 20 leaves 900, shared as
        // 540 and 360.
        auto *grid = new AdaptiveGrid([](int) { return QList<qreal>{3, 2}; }, BM::kWideGap, wide);
        grid->setStretchRows(true);
        grid->addWidget(paidSummary(*record.subscription));
        grid->addWidget(programmeSummary(*record.workspaceProgramme));
        auto *narrow = new QWidget;
        auto *column = new QVBoxLayout(narrow);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(BM::kGap);
        // Both cards are made a second time because a widget can sit in one place only, and
        // WidthSwitch needs two complete forms to choose from.
        column->addWidget(paidSummary(*record.subscription));
        column->addWidget(programmeSummary(*record.workspaceProgramme));
        for (const BillingProject &project : granted)
            column->addWidget(projectProgrammeSummary(project));
        auto *layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new WidthSwitch(billing_rules::kSideBySideFrom, wide, narrow));
        return holder;
    }
    // From here on at most one of the subscription and the workspace programme exists, so the
    // cards are simply stacked and no width switch is needed.
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(BM::kGap);
    if (record.subscription)
        column->addWidget(paidSummary(*record.subscription));
    if (record.workspaceProgramme)
        column->addWidget(programmeSummary(*record.workspaceProgramme));
    for (const BillingProject &project : granted)
        column->addWidget(projectProgrammeSummary(project));
    return holder;
}

QWidget *BillingPage::paidSummary(const BillingSubscription &subscription)
{
    auto *card = new BillingFrame([] { return QuorColors::surface(); }, [] { return QuorColors::line(); },
                                  BM::kCardRadius);
    card->setObjectName(QStringLiteral("billingPaidSummary"));
    // Used just when the programme card stands beside this one, and programmeSummary() has the
    // matching test. A card on its own takes the height of its content.
    if (billing_->workspaceProgramme)
        card->setMinimumHeight(BM::kSummaryMinHeight);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(BM::kSummaryPadding, BM::kSummaryPadding, BM::kSummaryPadding, BM::kSummaryPadding);
    column->setSpacing(BM::kSmallGap + 2);
    column->addWidget(billingText(i18n::key("YOUR PAID PLAN"), true));
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(14);
    titleRow->addWidget(billingLabel(billing_rules::planName(subscription.plan), BM::kPaidTitleSize, QFont::Bold));
    titleRow->addWidget(new BillingPill(i18n::t("Paid"), PillTone::green), 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    column->addWidget(billingDetail(kBillingCalendarIcon,
                                    billing_rules::longDate(subscription.startsAt) + QStringLiteral(" — ")
                                        + billing_rules::longDate(subscription.endsAt)));
    column->addWidget(billingDetail(kBillingRenewIcon, i18n::t("Manual renewal · No automatic charges"), true));
    column->addWidget(billingDivider());
    auto *payment = new QHBoxLayout;
    payment->setSpacing(QuorMetrics::kNavItemIconGap);
    payment->addWidget(new QuorIconView(kBillingCheckCircleIcon, BM::kDetailIconSize, QuorColorRole::successInk, card));
    QString last = i18n::t("Last payment");
    // Amount and date are added together or not at all. If either is missing, the line reads "Last
    // payment" alone.
    if (subscription.amountKopecks && !subscription.paidAt.isEmpty()) {
        last += QStringLiteral(" ")
            + locale_format::money(*subscription.amountKopecks, billing_rules::paidCurrencySign(subscription.currency))
            + QStringLiteral(" · ") + billing_rules::longDate(subscription.paidAt);
    }
    auto *lastLabel = billingLabel(last, BM::kDetailTextSize, QFont::DemiBold);
    lastLabel->setObjectName(QStringLiteral("billingLastPayment"));
    payment->addWidget(lastLabel, 1);
    column->addLayout(payment);
    // Takes the spare height when the card is taller than its content, so the buttons sit at the
    // bottom edge.
    column->addStretch(1);
    auto *actions = new QWidget(card);
    auto *flow = new QuorFlowLayout(actions, QuorMetrics::kSectionSpacing, Qt::AlignLeft);
    auto *renew = new QuorButton(
        QuorText::literal(
            i18n::t("Renew {plan}", {{QStringLiteral("plan"), billing_rules::planName(subscription.plan)}})),
        QuorButtonKind::primary, [this] { renewCurrentPlan(); }, actions);
    renew->setObjectName(QStringLiteral("billingRenew"));
    flow->addWidget(renew);
    auto *receipt = new QWidget(actions);
    auto *receiptRow = new QHBoxLayout(receipt);
    receiptRow->setContentsMargins(0, 0, 0, 0);
    receiptRow->setSpacing(BM::kTinyGap);
    // Picks the icon and its object name. The text beside it comes from the state itself, so every
    // state that does not count as issued shares the clock but can have its own wording.
    const bool issued = billing_rules::receiptIssued(subscription.receiptState);
    auto *receiptIcon = new QuorIconView(issued ? kBillingReceiptIcon : kBillingClockIcon, BM::kReceiptIconSize,
                                         QuorColorRole::muted, receipt);
    receiptIcon->setObjectName(issued ? QStringLiteral("billingReceiptIssued") : QStringLiteral("billingReceiptClock"));
    receiptRow->addWidget(receiptIcon);
    auto *receiptText = billingLabel(i18n::t(billing_rules::receiptTextKey(subscription.receiptState)),
                                     QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, receipt);
    receiptText->setObjectName(QStringLiteral("billingReceipt"));
    receiptRow->addWidget(receiptText);
    flow->addWidget(receipt);
    column->addWidget(actions);
    return card;
}

QWidget *BillingPage::programmeSummary(const WorkspaceProgramme &programme)
{
    auto *card = new BillingFrame([] { return QuorColors::surface(); }, [] { return QuorColors::line(); },
                                  BM::kCardRadius);
    card->setObjectName(QStringLiteral("billingProgrammeSummary"));
    // The counterpart of the test in paidSummary(), so both cards get the same minimum height when
    // they appear together.
    if (billing_->subscription)
        card->setMinimumHeight(BM::kSummaryMinHeight);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(BM::kSummaryPadding, BM::kSummaryPadding, BM::kSummaryPadding, BM::kSummaryPadding);
    column->setSpacing(BM::kSmallGap + 2);
    column->addWidget(billingDetail(kBillingGiftIcon, i18n::t("Free programme")));
    column->addWidget(billingTitle(i18n::t("Business features")));
    // During the transition period the date that matters is `graceUntil`; before it, the
    // programme's own end is shown.
    column->addWidget(billingDetail(
        kBillingCalendarIcon,
        programme.inGrace() ? i18n::t("Transition until {date}",
                                      {{QStringLiteral("date"), billing_rules::longDate(programme.graceUntil)}})
                            : i18n::t("Available until {date}",
                                      {{QStringLiteral("date"), billing_rules::longDate(programme.endsAt)}})));
    // The order of the tests matters: a paid plan comes first, so a workspace in transition that
    // already pays is not told to choose a plan.
    QString note;
    if (billing_->subscription)
        note = i18n::key("Programme benefits remain available alongside your paid plan.");
    else if (programme.inGrace())
        note = i18n::key("Choose a paid plan before the transition period ends.");
    else
        note = i18n::key("All Business features are included in your free programme.");
    column->addWidget(billingText(note, true));
    column->addStretch(1);
    return card;
}

QWidget *BillingPage::projectProgrammeSummary(const BillingProject &project)
{
    auto *card = new BillingFrame([] { return QuorColors::surface(); }, [] { return QuorColors::line(); },
                                  BM::kCardRadius);
    card->setObjectName(QStringLiteral("billingProjectSummary"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(BM::kSummaryPadding, BM::kSummaryPadding, BM::kSummaryPadding, BM::kSummaryPadding);
    column->setSpacing(BM::kSmallGap + 2);
    column->addWidget(billingDetail(kBillingGiftIcon, i18n::t("Free programme")));
    column->addWidget(billingTitle(i18n::t("Business through the free programme")));
    column->addWidget(billingLabel(project.name, BM::kOfferTitleSize, QFont::DemiBold));
    // A project without a grant falls back to a default one, so the lines below can read the grant
    // without testing it.
    const ProgrammeGrant grant = project.grant.value_or(ProgrammeGrant());
    column->addWidget(billingDetail(kBillingCalendarIcon,
                                    i18n::t("Available until {date}",
                                            {{QStringLiteral("date"), billing_rules::longDate(grant.endsAt)}})));
    column->addWidget(billingLabel(grantedLimits(grant), QuorMetrics::kControlTextSize));
    column->addWidget(billingText(i18n::key("All Business features are included in your free programme."), true));
    column->addWidget(billingText(i18n::key("Business features apply only to the approved project."), true));
    return card;
}

// Looks the plan up at the moment of the click, so it uses the record and the prices then in
// force. If the list holds no plan with the subscription's code, nothing opens.
void BillingPage::renewCurrentPlan()
{
    if (!billing_ || !billing_->subscription)
        return;
    for (const BillingPlan &plan : billing_->plans) {
        if (plan.code == billing_->subscription->plan) {
            planDetails(plan, planPrice(plan));
            return;
        }
    }
}

// Tells the price and that payments are not available yet; it sends no request. `price` is the
// monthly figure in the chosen currency, as planPrice() gives it.
void BillingPage::planDetails(const BillingPlan &plan, double price)
{
    auto *dialog = new QuorDialog(QuorText::literal(billing_rules::planName(plan.code)), window());
    dialog->setObjectName(QStringLiteral("billingPlanDialog"));
    // open() returns at once and nobody here keeps the pointer, so the dialog has to delete itself
    // when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMaxWidth(BM::kDialogWidth);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(
        billingLabel(money(price) + QStringLiteral(" / ") + i18n::t("per month"), BM::kDialogPriceSize, QFont::Bold));
    column->addWidget(billingText(i18n::key("Payments are not available yet. Your current access will not change.")));
    dialog->setBody(body);
    auto *close = new QuorButton("Close", QuorButtonKind::secondary, [dialog] { dialog->reject(); });
    close->setObjectName(QStringLiteral("billingPlanDialogClose"));
    dialog->setActions({close});
    dialog->open();
}

// ---- Usage tab ----------------------------------------------------------------------------

QWidget *BillingPage::metric(const QString &labelKey, const QString &value, std::optional<double> fraction)
{
    auto *card = new BillingFrame([] { return QuorColors::surface(); }, [] { return QuorColors::line(); },
                                  BM::kCardRadius);
    card->setObjectName(QStringLiteral("billingMetric"));
    // The same height with and without a bar, so the four figures form an even row.
    card->setFixedHeight(BM::kMetricCardHeight);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(BM::kCardPadding, BM::kCardPadding, BM::kCardPadding, BM::kCardPadding);
    column->setSpacing(0);
    column->addWidget(
        billingLabel(i18n::t(labelKey), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted));
    column->addSpacing(QuorMetrics::kSectionSpacing);
    auto *valueLabel = new QuorLabel(QuorText::literal(value), BM::kMetricValueSize, QFont::Bold, QuorColorRole::ink);
    valueLabel->setObjectName(QStringLiteral("billingMetricValue"));
    column->addWidget(valueLabel);
    column->addStretch(1);
    // Without a fraction there is no bar. A fraction of 0 still gives an empty track, which tells
    // "nothing used" from "no limit to measure".
    if (fraction)
        column->addWidget(new UsageBar(*fraction, i18n::t(labelKey), card));
    return card;
}

QWidget *BillingPage::usageBody()
{
    const BillingRecord &record = *billing_;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *monthRow = new QHBoxLayout;
    QuorSelect::Options months;
    // The months are counted from the current time in UTC, in line with the "UTC" shown at the end
    // of the plan line. A local clock could be in another month around midnight on the first.
    for (const auto &[value, first] : billing_rules::usageMonths(QDateTime::currentDateTimeUtc()))
        months.append({value, QuorText::literal(locale_format::date(first, locale_format::Skeleton::yMMMM))});
    auto *month = new QuorSelect(months, month_, [this](const QVariant &value) { chooseMonth(value.toString()); });
    month->setObjectName(QStringLiteral("billingMonth"));
    month->setAccessibleLabel("Month");
    monthRow->addWidget(month);
    monthRow->addStretch(1);
    // The code "startup" is shown as the name of the programme; the other codes go through the
    // plan names.
    const QString planLine = (record.currentPlan == QLatin1String("startup")
                                  ? i18n::t("Startup programme")
                                  : billing_rules::planName(record.currentPlan))
        + QStringLiteral(" · UTC");
    monthRow->addWidget(billingLabel(planLine, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted));
    column->addLayout(monthRow);
    column->addSpacing(BM::kWideGap);

    // `used` is a double, so the division keeps its fraction: 3 of 5 gives 0.6. Going over the
    // limit is passed on as it is, so 6 of 5 gives 1.2 and the bar turns to the danger colour.
    const auto fractionOf = [](double used, const BillingCount &limit) -> std::optional<double> {
        if (!limit.present || limit.value <= 0)
            return std::nullopt; // no limit to measure against: no bar
        return used / limit.value;
    };
    const BillingCount agents = billing_rules::agentsInUse(record);
    const BillingCount projects = billing_rules::projectsInUse(record);
    const double storage = billing_rules::storageInUse(record);
    // The figures before the slash are what is in use and those after it are the limits. AI
    // credits have neither here, so they show a dash and no bar.
    QList<QWidget *> metrics{
        metric(i18n::key("Agents"), agents.text + QStringLiteral(" / ") + record.limitOperators.text,
               fractionOf(agents.value, record.limitOperators)),
        metric(i18n::key("Projects"), projects.text + QStringLiteral(" / ") + record.limitProjects.text,
               fractionOf(projects.value, record.limitProjects)),
        metric(i18n::key("Files"),
               locale_format::bytes(storage) + QStringLiteral(" / ")
                   + locale_format::bytes(record.limitStorageBytes.value),
               fractionOf(storage, record.limitStorageBytes)),
        metric(i18n::key("AI credits"), QStringLiteral("—"), std::nullopt),
    };
    column->addWidget(billingColumns(metrics, 4));
    column->addSpacing(BM::kGap);
    column->addWidget(billingNote(i18n::t(
        QStringLiteral("Plan limits apply to new resources. AI credits are provisional and are not charged."))));

    auto *projectsSection = new QuorSection("Usage by project");
    projectsSection->addWidget(billingText(i18n::key("Free project packages are accounted for separately."), true));
    projectsSection->addWidget(projectsUsage());
    projectsSection->addWidget(billingText(
        i18n::key("Team chat files are included in workspace storage. Forwarded files are counted once."), true));
    column->addWidget(projectsSection);

    auto *ai = new QuorSection("AI requests during the period");
    // One row for each kind of request, with the count taken from the loaded record by its
    // operation. The operation is part of the label's object name, so renaming it renames the
    // widget.
    for (const auto &[label, operation] : billing_rules::aiRequestKinds()) {
        auto *row = new QHBoxLayout;
        row->addWidget(billingText(label), 1);
        auto *count = billingLabel(locale_format::number(double(billing_rules::aiRequests(record, operation))),
                                   QuorMetrics::kControlTextSize, QFont::DemiBold);
        count->setObjectName(QStringLiteral("billingAi-") + operation);
        row->addWidget(count);
        ai->addLayout(row);
    }
    ai->addWidget(
        billingText(i18n::key("These are provider requests, including retries, not billable credits."), true));
    auto *extra = new QuorSection("Additional resources");
    extra->addWidget(billingText(i18n::key("AI packages and extra storage will be available when billing launches.")));
    extra->addWidget(billingText(i18n::key("Auto top-up is off"), true));
    extra->addWidget(billingText(i18n::key("Regular replies work without AI credits."), true));
    // These two sections share one grid, so they go from two columns to one together.
    column->addWidget(billingColumns({ai, extra}, 2));
    return body;
}

QWidget *BillingPage::projectsUsage()
{
    // Fills two forms of the same list in one pass, a table and a stack of entries, and leaves the
    // choice between them to WidthSwitch. A new field has to be added to both.
    const BillingRecord &record = *billing_;
    // The table form: four columns sharing the width 1.2 : 1.6 : 1.0 : 0.7.
    auto *table = new QWidget;
    table->setObjectName(QStringLiteral("billingUsageTable"));
    auto *rows = new QVBoxLayout(table);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // Shared by every row, header included, which keeps the columns aligned although each row is a
    // grid of its own. With three gaps of 16, a width of 498 leaves 450, shared as about 120, 160,
    // 100 and 70.
    const QList<qreal> shares{1.2, 1.6, 1.0, 0.7};
    const auto tableRow = [&](const QStringList &cells, bool header, bool granted) {
        // `granted` is captured by value, since the fill is asked for at repaints. Rows without an
        // active grant are transparent and show the background.
        auto *row = new BillingFrame(
            [granted] {
                return granted ? QuorColors::adaptive(BM::kGrantRowLight, BM::kGrantRowDark) : QColor(Qt::transparent);
            },
            {}, 0);
        auto *grid = new AdaptiveGrid([shares](int) { return shares; }, BM::kGap, row);
        grid->setContentsMargins(BM::kSmallGap, BM::kSmallGap, BM::kSmallGap, BM::kSmallGap);
        for (const QString &cell : cells) {
            grid->addWidget(billingLabel(cell, header ? BM::kMutedTextSize : QuorMetrics::kControlTextSize,
                                         QFont::Normal, header ? QuorColorRole::muted : QuorColorRole::ink));
        }
        rows->addWidget(row);
    };
    // The header goes in first, because rows are stacked in the order of these calls. Its four
    // cells set the order that the project rows below have to follow.
    tableRow({i18n::t("Project"), i18n::t("Terms"), i18n::t("Files"), i18n::t("Requests")}, true, false);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("billingUsageList"));
    auto *entries = new QVBoxLayout(list);
    entries->setContentsMargins(0, 0, 0, 0);
    entries->setSpacing(QuorMetrics::kSectionSpacing);
    for (const BillingProject &project : record.projects) {
        QString files = locale_format::bytes(project.storageBytes);
        const bool active = project.grantState() == QLatin1String("active");
        // The active state has to imply a grant, as the grant is read here without a test of its
        // own. Other projects show the used size alone.
        if (active)
            files += QStringLiteral(" / ") + locale_format::bytes(project.grant->storageBytes);
        const QString label = billing_rules::grantLabel(project, record.currentPlan);
        tableRow({project.name, label, files, locale_format::number(project.intakes)}, false, active);
        auto *entry = new QWidget;
        auto *entryColumn = new QVBoxLayout(entry);
        entryColumn->setContentsMargins(0, 0, 0, 0);
        entryColumn->addWidget(billingLabel(project.name, BM::kProjectTitleSize, QFont::DemiBold));
        entryColumn->addWidget(billingLabel(label, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted));
        // The stacked form gives the used size without the granted limit that the table adds.
        entryColumn->addWidget(billingLabel(locale_format::bytes(project.storageBytes) + QStringLiteral(" · ")
                                                + locale_format::number(project.intakes) + u' ' + i18n::t("Requests"),
                                            QuorMetrics::kControlTextSize));
        entries->addWidget(entry);
    }
    // The table is the wide form and the list the narrow one; the holder takes both as children
    // and hides the one that does not fit the width.
    return new WidthSwitch(billing_rules::kUsageTableFrom, table, list);
}

// ---- Programme tab -------------------------------------------------------------------------

void BillingPage::buildForm()
{
    // Starts as a hidden child of the page. programmeBody() moves it into view and render() takes
    // it back before that body goes, so its fields keep their text between rebuilds.
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("billingApplicationForm"));
    form_->hide();
    auto *column = new QVBoxLayout(form_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kSectionSpacing);

    QList<QWidget *> kinds;
    for (const QString &kind : {QStringLiteral("startup"), QStringLiteral("nonprofit")}) {
        const bool startup = kind == QLatin1String("startup");
        auto *button = new QuorButton(startup ? QuorText("Without monetization") : QuorText("Noncommercial"),
                                      QuorButtonKind::secondary, [this, kind] { chooseKind(kind); });
        // The name does work here: refreshForm() compares it with `kind_` to find the selected
        // button, so the prefix and the kind must stay the same in both places.
        button->setObjectName(QStringLiteral("billingKind-") + kind);
        button->setSubtitle(startup ? QuorText("No sales or payment collection yet")
                                    : QuorText("No commercial activity"));
        button->setExpand(true);
        kindButtons_.append(button);
        kinds.append(button);
    }
    column->addWidget(billingColumns(kinds, 2));
    linkColumn_ = new QVBoxLayout;
    linkColumn_->setSpacing(QuorMetrics::kSectionSpacing);
    column->addLayout(linkColumn_);
    // Captures `this` alone, so the copy kept in the button's callback below still works after
    // buildForm() returns.
    const auto addLinkField = [this] {
        auto *field = new QuorField("Website, bot or app", form_);
        field->setObjectName(QStringLiteral("billingLink"));
        field->setMaxLength(2048);
        links_.append(field);
        linkColumn_->addWidget(field);
    };
    // The form starts with one link field, and fields are added but not taken away, so `links_` is
    // not empty from here on.
    addLinkField();
    addLink_ = new QuorButton(
        "Add link", QuorButtonKind::quiet,
        [this, addLinkField] {
            // Five fields are the most. The refresh after it hides the button once the fifth is
            // there, and this test holds the limit by itself as well.
            if (links_.size() < 5)
                addLinkField();
            refreshForm();
        },
        form_);
    addLink_->setObjectName(QStringLiteral("billingAddLink"));
    auto *addRow = new QHBoxLayout;
    addRow->addStretch(1);
    addRow->addWidget(addLink_);
    column->addLayout(addRow);
    description_ = new QuorField("About the project", form_);
    description_->setObjectName(QStringLiteral("billingDescription"));
    description_->setLines(2, 4);
    description_->setMaxLength(4000);
    column->addWidget(description_);
    monetization_ = new QuorField("Monetization plans", form_);
    monetization_->setObjectName(QStringLiteral("billingMonetization"));
    monetization_->setLines(2, 3);
    monetization_->setMaxLength(2000);
    column->addWidget(monetization_);
    operators_ = new QuorField("Agents", form_);
    operators_->setObjectName(QStringLiteral("billingOperators"));
    operators_->setKeyboardType(QuorKeyboardType::number);
    // A starting value that the operator can change, like the 100 requests below. submit() does
    // not reset these two after sending.
    operators_->setText(QStringLiteral("2"));
    intakes_ = new QuorField("Requests per month", form_);
    intakes_->setObjectName(QStringLiteral("billingIntakes"));
    intakes_->setKeyboardType(QuorKeyboardType::number);
    intakes_->setText(QStringLiteral("100"));
    column->addWidget(billingColumns({operators_, intakes_}, 2));
    // Made without a label, because its wording depends on the kind; refreshForm() sets it before
    // the form is first seen.
    confirmEligibleBox_ = new QuorCheck(
        QuorText(), false,
        [this](bool value) {
            // The refresh is what enables or disables the submit button after a tick.
            confirmEligible_ = value;
            refreshForm();
        },
        form_);
    confirmEligibleBox_->setObjectName(QStringLiteral("billingConfirmEligible"));
    column->addWidget(confirmEligibleBox_);
    confirmChangesBox_ = new QuorCheck(
        "I will report any start of monetization.", false,
        [this](bool value) {
            confirmChanges_ = value;
            refreshForm();
        },
        form_);
    confirmChangesBox_->setObjectName(QStringLiteral("billingConfirmChanges"));
    column->addWidget(confirmChangesBox_);
    formErrorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger,
                                    form_);
    formErrorLabel_->setObjectName(QStringLiteral("billingFormError"));
    formErrorLabel_->setMaxLines(0);
    column->addWidget(formErrorLabel_);
    auto *submitRow = new QHBoxLayout;
    submitRow->setSpacing(QuorMetrics::kSectionSpacing);
    submit_ = new QuorButton(
        "Submit application", QuorButtonKind::primary,
        [this] { quiet_task::spawn(this, submit(), "Programme application", billingLog()); }, form_);
    submit_->setObjectName(QStringLiteral("billingSubmit"));
    submitRow->addWidget(submit_);
    submitRow->addWidget(new QuorLabel("The decision will appear here after review.", BM::kMutedTextSize, QFont::Normal,
                                       QuorColorRole::muted, form_),
                         1);
    column->addLayout(submitRow);
    // Brings the new widgets in line with the members: the selected kind, the wording of the
    // confirmation, and the submit button, which waits for both ticks.
    refreshForm();
}

void BillingPage::refreshForm()
{
    // Guards calls made before buildForm() has created the form. The other widgets used below are
    // made in that same function, so this one test covers them.
    if (!form_)
        return;
    for (QuorButton *button : std::as_const(kindButtons_)) {
        button->setSelected(button->objectName() == QStringLiteral("billingKind-") + kind_);
        button->setEnabled(!busy_);
    }
    for (QuorField *field : std::as_const(links_))
        field->setEnabled(!busy_);
    // Gone at five links, the same limit that the button's own callback holds.
    quorvia_ui::setShown(addLink_, links_.size() < 5);
    addLink_->setEnabled(!busy_);
    for (QuorField *field : {description_, monetization_, operators_, intakes_})
        field->setEnabled(!busy_);
    confirmEligibleBox_->setLabel(kind_ == QLatin1String("startup")
                                      ? QuorText("This project has no sales, paid plans or payment collection.")
                                      : QuorText("This project has no commercial activity."));
    // The members are the truth and the boxes follow them. chooseKind(), chooseProject() and
    // submit() clear the members, and the ticks disappear through this.
    confirmEligibleBox_->setValue(confirmEligible_);
    confirmChangesBox_->setValue(confirmChanges_);
    confirmEligibleBox_->setEnabled(!busy_);
    confirmChangesBox_->setEnabled(!busy_);
    // Compared before the text is set. The form is refreshed often, and without this the same
    // error would be announced again each time.
    const bool changed = formErrorLabel_->text() != formError_;
    formErrorLabel_->setText(QuorText::literal(formError_));
    quorvia_ui::setShown(formErrorLabel_, !formError_.isEmpty());
    if (changed && !formError_.isEmpty()) {
        // Announced as a live region.
        QAccessibleEvent event(formErrorLabel_, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
    submit_->setLabel(busy_ ? QuorText("Sending…") : QuorText("Submit application"));
    // The ticks and `busy_` alone decide this. What is typed into the fields is checked when the
    // button is pressed, so that a missing entry can be explained by an error text.
    submit_->setEnabled(!busy_ && confirmEligible_ && confirmChanges_);
}

// Copies the fields as typed, empty links and the two numbers as text included. Checking and
// converting them is left to applicationError() and applicationBody(), which submit() calls on the
// result.
billing_rules::ApplicationForm BillingPage::form() const
{
    billing_rules::ApplicationForm form;
    form.projectId = projectId_;
    form.kind = kind_;
    for (QuorField *field : links_)
        form.links.append(field->text());
    form.description = description_->text();
    form.monetization = monetization_->text();
    form.operators = operators_->text();
    form.intakes = intakes_->text();
    form.confirmEligible = confirmEligible_;
    form.confirmChanges = confirmChanges_;
    return form;
}

QWidget *BillingPage::programmeBody()
{
    const BillingRecord &record = *billing_;
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(BM::kGap);
    // These pointed into the previous body. They are cleared before anything else because some
    // paths below do not create them again, and updateProgramme() tests them for null.
    projectSelect_ = nullptr;
    withdrawButton_ = nullptr;
    programmeTerm_ = nullptr;
    const QList<BillingProject> eligible = record.eligibleProjects();
    // Without an eligible project there is nothing to apply for. The form stays hidden on the
    // page, and the body is just this note.
    if (eligible.isEmpty()) {
        column->addWidget(billingNote(i18n::t("Create a project before applying.")));
        return body;
    }
    std::optional<BillingProject> selected;
    // Searches all of the record's projects, while the select below offers the eligible ones
    // alone.
    for (const BillingProject &project : record.projects) {
        if (project.id == projectId_) {
            selected = project;
            break;
        }
    }
    QList<ProgrammeApplication> history;
    std::optional<ProgrammeApplication> pending;
    for (const ProgrammeApplication &application : std::as_const(applications_)) {
        if (application.projectId != projectId_)
            continue;
        history.append(application);
        // The first pending application in the list is the one shown and offered for withdrawal.
        if (!pending && application.status == QLatin1String("pending"))
            pending = application;
    }
    if (selected && selected->grant) {
        // The note names the grant and its limits. It is green for an active grant and neutral for
        // a grant in another state, such as one in transition.
        column->addWidget(billingNote(billing_rules::grantLabel(*selected, record.currentPlan) + u'\n'
                                          + grantedLimits(*selected->grant),
                                      selected->grant->state == QLatin1String("active")));
    }

    auto *application = new QuorSection("Application");
    application->setObjectName(QStringLiteral("billingApplication"));
    application->addWidget(billingLabel(i18n::t("Project"), BM::kMutedTextSize, QFont::Normal, QuorColorRole::muted));
    QuorSelect::Options projects;
    for (const BillingProject &project : eligible)
        projects.append({project.id, QuorText::literal(project.name)});
    auto *projectSelect = new QuorSelect(projects, projectId_,
                                         [this](const QVariant &value) { chooseProject(value.toString()); });
    projectSelect->setObjectName(QStringLiteral("billingProject"));
    projectSelect->setAccessibleLabel("Project");
    projectSelect->setExpand(true);
    projectSelect_ = projectSelect;
    application->addWidget(projectSelect);
    auto *review = new QuorLabel("Review takes up to 72 hours. We will email you the result.");
    review->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    review->setMaxLines(0);
    application->addWidget(review);
    // A waiting application takes the place of the form, so a second one for the same project
    // cannot be entered here. The form then stays on the page, hidden and with its text intact.
    if (pending) {
        application->addWidget(
            billingNote(i18n::t("Your application is awaiting review. The decision will appear here.")));
        application->addWidget(billingLabel(pending->description, QuorMetrics::kControlTextSize));
        // Copied for the callback, which runs when `pending` is long gone.
        const QString id = pending->id;
        // `this->` is needed: inside its own initialiser the name `withdraw` already means the
        // local button, not the method.
        auto *withdraw = new QuorButton("Withdraw application", QuorButtonKind::secondary, [this, id] {
            quiet_task::spawn(this, this->withdraw(id), "Programme application withdrawal", billingLog());
        });
        withdraw->setObjectName(QStringLiteral("billingWithdraw"));
        withdrawButton_ = withdraw;
        auto *row = new QHBoxLayout;
        row->addWidget(withdraw);
        row->addStretch(1);
        application->addLayout(row);
    } else {
        // Refreshed before it is placed, so the form appears with the current kind, ticks and
        // error.
        refreshForm();
        application->addWidget(form_);
        // The form was hidden explicitly, and a widget hidden that way does not reappear together
        // with its new parent.
        form_->show();
    }

    auto *info = new QWidget;
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(0, 0, 0, 0);
    infoColumn->setSpacing(BM::kGap);
    auto *get = new QuorSection("What you get");
    for (const char *line : {"All Business features", "Up to 15 agents", "Separate file and AI limits"})
        get->addWidget(billingDetail(kBillingCheckIcon, i18n::t(QString::fromLatin1(line))));
    // Its term follows the kind (updateProgramme()).
    QWidget *term = billingNote(QString());
    // Finds the label inside the note. This relies on billingNote() making a single QuorLabel;
    // with a second one the term could land in the wrong place.
    programmeTerm_ = term->findChild<QuorLabel *>();
    get->addWidget(term);
    get->addWidget(billingText(i18n::key("The programme applies only to the selected project."), true));
    infoColumn->addWidget(get);
    auto *after = new QuorSection("After sales begin");
    after->addWidget(billingText(i18n::key("30 days to choose a paid plan. Conversation history is preserved.")));
    after->addWidget(
        billingText(i18n::key("Donations without paid benefits are allowed for noncommercial projects."), true));
    infoColumn->addWidget(after);
    infoColumn->addStretch(1);

    auto *pair = new QWidget;
    // From the limit on, the application takes three fifths beside the information; below it, a
    // single weight puts one under the other. The form is the same widget in both cases, so
    // resizing does not disturb typing.
    auto *grid = new AdaptiveGrid(
        [](int width) {
            return width >= billing_rules::kSideBySideFrom ? QList<qreal>{3, 2} : QList<qreal>{1};
        },
        BM::kWideGap, pair);
    grid->addWidget(application);
    grid->addWidget(info);
    column->addWidget(pair);

    // Holds every application of the chosen project, the pending one included, in the order in
    // which the server listed them.
    if (!history.isEmpty()) {
        auto *section = new QuorSection("Application history");
        section->setObjectName(QStringLiteral("billingHistory"));
        for (const ProgrammeApplication &entry : history) {
            const QString when = locale_format::dateTime(QDateTime::fromString(entry.createdAt, Qt::ISODateWithMs));
            section->addWidget(billingLabel(billing_rules::kindWord(entry.kind) + QStringLiteral(" · ")
                                                + i18n::t(billing_rules::statusLabelKey(entry.status))
                                                + QStringLiteral(" · ") + when,
                                            QuorMetrics::kControlTextSize, QFont::DemiBold));
            // A reason is shown when there is one, so an undecided application takes a single
            // line.
            if (!entry.decisionReason.isEmpty())
                section->addWidget(billingLabel(entry.decisionReason, QuorMetrics::kControlTextSize));
        }
        column->addWidget(section);
    }
    return body;
}

QCoro::Task<> BillingPage::submit()
{
    // A snapshot: the check and the body both use it, so they cannot disagree about what was
    // typed.
    const billing_rules::ApplicationForm form = this->form();
    QJsonObject body = billing_rules::applicationBody(form);
    formError_ = billing_rules::applicationError(form);
    // With an error nothing is sent and `busy_` stays off, so the operator can correct the form at
    // once.
    if (!formError_.isEmpty()) {
        refreshForm();
        co_return;
    }
    const QString text = billing_rules::bodyText(body);
    // A retry with the same content keeps its id, so the server can tell that it is the same
    // application. Any change to the content gets a new id. The comparison comes before the id is
    // inserted, or the texts would differ by the id itself.
    if (text != applicationRequestBody_ || applicationRequestId_.isEmpty()) {
        applicationRequestId_ = request_id::hex(24);
        applicationRequestBody_ = text;
    }
    body.insert(QStringLiteral("request_id"), applicationRequestId_);
    formError_.clear();
    error_.clear();
    // Set before the request, and the refresh after it disables the form, so a second press cannot
    // send the application twice.
    busy_ = true;
    render();
    // render() stops early when there is no record, so the form is refreshed directly too.
    refreshForm();
    const auto sent = co_await page_request::run(
        this, error_, api_(QStringLiteral("/billing/applications"), QStringLiteral("POST"), QJsonValue(body)));
    // The fields are emptied after success alone. A failed attempt keeps the text and the request
    // id, ready for another try.
    if (sent) {
        description_->setText(QString());
        monetization_->setText(QString());
        for (QuorField *field : std::as_const(links_))
            field->setText(QString());
        confirmEligible_ = false;
        confirmChanges_ = false;
        // Fetches the new application, after which the programme body shows it as pending in place
        // of the form. The controls stay disabled during this reload, since `busy_` is still set.
        co_await page_request::run(this, error_, load());
    }
    // Reached after success and failure alike. The render that follows shows the outcome,
    // including any text left in `error_`.
    busy_ = false;
    render();
    refreshForm();
}

// The id is taken by value because the coroutine goes on after its caller has returned; a
// reference could point to a string that no longer exists.
QCoro::Task<> BillingPage::withdraw(QString applicationId)
{
    // Disables the withdraw button, the project select and the form until the answer is in.
    busy_ = true;
    render();
    refreshForm();
    // Encoded so that the id stays one segment of the path: "a/b" becomes "a%2Fb".
    const QString path = QStringLiteral("/billing/applications/")
        + QString::fromLatin1(QUrl::toPercentEncoding(applicationId)) + QStringLiteral("/withdraw");
    const auto withdrawn = co_await page_request::run(this, error_, api_(path, QStringLiteral("POST"), std::nullopt));
    // Reloads after success alone. The form comes back through this reload, once the application
    // is no longer listed as pending; after a failure the application stays shown as waiting.
    if (withdrawn)
        co_await page_request::run(this, error_, load());
    busy_ = false;
    render();
    refreshForm();
}
