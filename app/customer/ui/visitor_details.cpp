/*
 * Lays the customer details out as one scrolled column of slots and fills the slots from the state
 * object. The constructor decides once which long-lived widgets exist: the header, the contact
 * card and, for an "api" conversation, the integration card. After that, the state's change signal
 * leads to render(), where each section empties its own slot and builds its rows anew from the
 * current record. Row widgets are therefore short-lived, and callbacks that may outlive them hold
 * guarded pointers and copied values. The section methods choose what to show, and the row
 * builders below them give it the side panel or full-page look.
 */
#include "customer/ui/visitor_details.h"
#include "foundation/design/on_screen.h"

#include "customer/ui/customer_metrics.h"
#include "customer/ui/integration_customer.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/snack_bar.h"
#include "foundation/platform/url_opener.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "inbox/ui/avatars.h"
#include "inbox/ui/channel_icon.h"

#include "customer/ui/panel_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using panel_rows::box;
using panel_rows::cleared;

namespace {

// Selectable plain text from the service or the visitor.
QLabel *valueLabel(const QString &text, qreal size)
{
    auto *label = new QLabel;
    // QLabel guesses the format by default, so a value such as <b>x</b> would be rendered as
    // markup. Plain text shows the tags as characters.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFont(quorvia_style::font(size));
    label->setText(text);
    return label;
}

// An ISO 8601 time in the interface language; a text that does not parse as
// it was sent.
QString shownDate(const QString &iso)
{
    // The parse is only a test, and its result is dropped: "yesterday" comes back unchanged, while
    // "2024-05-01T10:00:00Z" goes on to be localized.
    if (!QDateTime::fromString(iso, Qt::ISODateWithMs).isValid())
        return iso;
    return i18n::localizedDate(iso);
}

// Pushes a page nobody waits for.
QCoro::Task<> pushPage(QPointer<PageStack> pages, QWidget *page)
{
    // The pointer is a by-value parameter, so the coroutine frame keeps its own guarded copy. If
    // the stack is gone by the time the body runs, nothing is pushed.
    if (pages)
        co_await pages->push(page);
}

} // namespace

// Widgets appear in the order they are added to the column, so moving an addWidget() call moves
// that section on screen. The arguments are moved into args_ first; the body must read args_,
// since the parameter has been emptied by the move.
VisitorDetails::VisitorDetails(Args args, QWidget *parent) : QWidget(parent), args_(std::move(args))
{
    setObjectName(QStringLiteral("visitorDetails"));
    // The state has to exist before the rest of the constructor: the contact card's key, the
    // header and the channel check below read from it.
    state_ = new VisitorDetailsState(args_.api, args_.conversation, this);
    on_screen::follow(this, state_->poller());

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("visitorDetailsScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is capped at kContentMaxWidth, so in a wider viewport this centres the column
    // instead of leaving it at the left edge.
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    outer->addWidget(scroll_);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("visitorDetailsContent"));
    content->setMaximumWidth(CustomerMetrics::kContentMaxWidth);
    auto *column = new QVBoxLayout(content);
    const int inset = args_.compact ? CustomerMetrics::kCompactInset : CustomerMetrics::kPanelInset;
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(0);

    // The slot is added even though it may have no rows yet. It reserves the top place, so events
    // that arrive later appear here without disturbing the widgets below.
    events_ = box(content);
    column->addWidget(events_);
    const auto &hooks = args_.services;
    // Gives null both when no hook is set and when the hook makes no card, so callers test a
    // single result. It captures a local reference and must not be kept beyond the constructor.
    // For conversation id "42" the card's key becomes "crm:42".
    const auto makeContactCard = [this, &hooks]() -> QWidget * {
        if (!hooks.contactCard)
            return nullptr;
        QWidget *card = hooks.contactCard(args_.api, args_.conversation, args_.onOpenConversation);
        if (card)
            card->setProperty("key", QStringLiteral("crm:") + state_->conversationId());
        return card;
    };
    // The side panel wants the card above the header and the full page wants it after the contact
    // rows. The two branches exclude each other, so the hook runs at most once per view.
    if (!args_.compact) {
        contactCard_ = makeContactCard();
        if (contactCard_)
            column->addWidget(contactCard_);
    }
    buildHeader(column);
    if (args_.compact) {
        // Created for the full page only. In the side panel the pointer stays null, which is what
        // renderCompactRows() tests.
        compactRows_ = box(content);
        column->addWidget(compactRows_);
        contactCard_ = makeContactCard();
        if (contactCard_)
            column->addWidget(contactCard_);
    }
    status_ = box(content);
    column->addWidget(status_);
    email_ = box(content);
    column->addWidget(email_);
    // Decided here and not in render(), so the card survives state changes with whatever it is
    // showing. renderVisit() leaves its own slot empty for this channel kind.
    if (state_->channelKind() == QLatin1String("api")) {
        integration_ = new IntegrationCustomerCard(args_.api, state_->conversationId(), args_.onInsert,
                                                   args_.onOpenConversation, args_.services.linkCards, content);
        column->addWidget(integration_);
    }
    visit_ = box(content);
    column->addWidget(visit_);
    // Takes up the spare height, so that a short column keeps its rows together at the top.
    column->addStretch(1);
    scroll_->setWidget(content);

    // Connected once every slot exists, because render() writes into them. The direct call then
    // draws what the state already holds, without waiting for a signal.
    connect(state_, &VisitorDetailsState::changed, this, &VisitorDetails::render);
    render();
}

// Runs once. The two labels are created empty and filled by renderHeader() at the end, so a
// language change can rewrite their texts without rebuilding the avatar and the layout.
void VisitorDetails::buildHeader(QVBoxLayout *column)
{
    const ConversationRow &row = state_->conversation();
    auto *header = new QHBoxLayout;
    header->setSpacing(CustomerMetrics::kHeaderGap);
    const QString name = row.name();
    if (args_.compact) {
        header->addWidget(new MobileInitialAvatar(i18n::visitorName(name), CustomerMetrics::kCompactAvatarSize), 0,
                          Qt::AlignTop);
    } else {
        auto *fallback = new VisitorAvatar(state_->conversationId(), CustomerMetrics::kAvatarRadius);
        header->addWidget(new CustomerAvatar(row.avatarUrl(), args_.apiBase, CustomerMetrics::kAvatarSize,
                                             CustomerMetrics::kAvatarRadius, fallback),
                          0, Qt::AlignTop);
    }
    auto *text = new QVBoxLayout;
    text->setSpacing(CustomerMetrics::kNameGap);
    name_ = new QuorLabel(QuorText(), QuorMetrics::kBodyTextSize, QFont::DemiBold, QuorColorRole::ink);
    name_->setObjectName(QStringLiteral("visitorName"));
    name_->setMaxLines(0);
    text->addWidget(name_);
    auto *channel = new QHBoxLayout;
    channel->setSpacing(CustomerMetrics::kChannelGap);
    channel->addWidget(new ChannelIcon(state_->channelKind(), CustomerMetrics::kChannelIconSize));
    source_ = new QuorLabel(QuorText(), CustomerMetrics::kNoteSize, QFont::Normal, QuorColorRole::muted);
    source_->setObjectName(QStringLiteral("visitorSource"));
    source_->setMaxLines(0);
    channel->addWidget(source_, 1);
    text->addLayout(channel);
    header->addLayout(text, 1);
    column->addLayout(header);
    renderHeader();
}

void VisitorDetails::retranslate()
{
    // render() does not touch the header, so its labels need this separate call.
    renderHeader();
    // Dates and "Not available" are made into texts: build them again.
    render();
}

void VisitorDetails::renderHeader()
{
    const ConversationRow &row = state_->conversation();
    if (name_)
        name_->setText(QuorText::literal(i18n::visitorName(row.name())));
    if (source_) {
        // A conversation without a channel name reads as the website: project "Shop" gives "Shop ·
        // Website". The fallback is translated on each call, so it follows the interface language.
        const QString channelName = row.channel().value_or(i18n::t("Website"));
        source_->setText(QuorText::literal(row.project() + QStringLiteral(" · ") + channelName));
    }
}

// Each section clears its own slot before adding rows, so repeated calls do not duplicate anything
// and no section depends on another having run. The header, contact card and integration card lie
// outside these slots and are kept.
void VisitorDetails::render()
{
    renderEvents();
    renderCompactRows();
    renderStatus();
    renderEmail();
    renderVisit();
}

// ---- Row builders ---------------------------------------------------------------------

void VisitorDetails::heading(QVBoxLayout *into, const QString &key) const
{
    into->addSpacing(CustomerMetrics::kHeadingAbove);
    QuorLabel *label = nullptr;
    if (args_.compact) {
        // The upper case is applied to the translated text. The key itself must reach i18n::t()
        // unchanged, or the lookup would miss.
        label = new QuorLabel(QuorText::literal(i18n::t(key).toUpper()), CustomerMetrics::kCompactHeadingSize,
                              QFont::DemiBold, QuorColorRole::muted);
    } else {
        label = new QuorLabel(QuorText::literal(i18n::t(key)), CustomerMetrics::kHeadingSize, QFont::DemiBold,
                              QuorColorRole::ink);
    }
    label->setObjectName(QStringLiteral("visitorHeading"));
    label->setMaxLines(0);
    into->addWidget(label);
    into->addSpacing(CustomerMetrics::kHeadingBelow);
}

// Translates the label and leaves the row to literalDetail(). The new row is then found as the
// last item of the layout in order to name it, so literalDetail() must keep adding the row widget
// as its final step, with no spacing after it.
void VisitorDetails::detail(QVBoxLayout *into, const QString &labelKey, const QString &value, const QString &name) const
{
    literalDetail(into, i18n::t(labelKey), value);
    if (!name.isEmpty())
        into->itemAt(into->count() - 1)->widget()->setObjectName(name);
}

// Takes the label as it stands, for names that must not be translated. An empty value does not
// drop the row but reads "Not available"; callers that want no row at all check the value first.
void VisitorDetails::literalDetail(QVBoxLayout *into, const QString &label, const QString &value) const
{
    auto *row = new QWidget;
    row->setProperty("detailLabel", label);
    QLabel *shown = valueLabel(value.isEmpty() ? i18n::t("Not available") : value, CustomerMetrics::kValueSize);
    shown->setObjectName(QStringLiteral("detailValue"));
    auto *caption = new QuorLabel(QuorText::literal(label), CustomerMetrics::kLabelSize, QFont::Normal,
                                  QuorColorRole::muted);
    caption->setMaxLines(0);
    // The full page puts caption and value side by side, with a fixed caption width so that values
    // line up from row to row. Top alignment keeps the caption beside the first line of a value
    // that wraps. The side panel stacks the two instead.
    if (args_.compact) {
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, CustomerMetrics::kCompactRowPadding, 0, CustomerMetrics::kCompactRowPadding);
        line->setSpacing(CustomerMetrics::kCompactLabelGap);
        caption->setFixedWidth(CustomerMetrics::kCompactLabelWidth);
        line->addWidget(caption, 0, Qt::AlignTop);
        shown->setAlignment(Qt::AlignRight | Qt::AlignTop);
        line->addWidget(shown, 1);
    } else {
        auto *column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, CustomerMetrics::kDetailBelow);
        column->setSpacing(CustomerMetrics::kLabelGap);
        column->addWidget(caption);
        column->addWidget(shown);
    }
    into->addWidget(row);
}

void VisitorDetails::link(QVBoxLayout *into, const QString &address, const QString &title, const QString &name) const
{
    // An address becomes clickable only if webAddress() yields a URL for it. Otherwise a "Not
    // available" note takes the same object name, and the title is left out as well.
    const std::optional<QUrl> url = VisitorDetailsState::webAddress(address);
    if (!url) {
        note(into, "Not available", CustomerMetrics::kNoteSize, name);
        return;
    }
    const QUrl &target = *url;
    // The button shows the address without its scheme but opens the full URL. The closure copies
    // that URL, because the local it refers to ends with this call.
    auto *button = new QuorButton(QuorText::literal(VisitorDetailsState::withoutScheme(address)), QuorButtonKind::quiet,
                                  [target] { url_opener::open(target); });
    button->setObjectName(name);
    button->setPadding(QMargins());
    button->setStretchContent(true);
    button->labelWidget()->setMaxLines(0);
    button->labelWidget()->setTextSize(CustomerMetrics::kValueSize);
    button->labelWidget()->setColorRole(QuorColorRole::accent);
    into->addWidget(button);
    // The title's object name is derived from the link's: "visitorPage" gives "visitorPageTitle".
    if (!title.isEmpty())
        note(into, QuorText::literal(title), CustomerMetrics::kNoteSize, name + QStringLiteral("Title"));
}

void VisitorDetails::ip(QVBoxLayout *into, const QString &labelKey, const QString &address, const QString &name)
{
    auto *holder = new QWidget;
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    // The detail row gets a column of its own, separate from the button. This also keeps it the
    // last item of the layout that detail() looks into when it sets the name.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    detail(column, labelKey, address, name);
    line->addLayout(column, 1);
    // With no address the row still reads "Not available", but there is nothing to copy, so the
    // button is left out.
    if (!address.isEmpty()) {
        const QPointer<VisitorDetails> self(this);
        auto *copyButton = new QuorButton(QuorButtonKind::quiet);
        copyButton->setObjectName(name + QStringLiteral("Copy"));
        copyButton->setLeadingIcon(QuorIcon{0xe14d}, CustomerMetrics::kCopyIconSize); // content_copy
        copyButton->setPadding(QuorMetrics::kIconButtonPadding);
        copyButton->setTooltip("Copy IP address");
        // The address is copied into the closure, since the caller's string belongs to the state's
        // record, which can change while the button exists.
        copyButton->setOnPressed([self, address] {
            if (self)
                self->copy(address);
        });
        line->addWidget(copyButton, 0, Qt::AlignTop);
    }
    into->addWidget(holder);
}

void VisitorDetails::note(QVBoxLayout *into, const QuorText &text, qreal size, const QString &name) const
{
    auto *label = new QuorLabel(text, size, QFont::Normal, QuorColorRole::muted);
    label->setMaxLines(0);
    if (!name.isEmpty())
        label->setObjectName(name);
    into->addWidget(label);
}

void VisitorDetails::divider(QVBoxLayout *into, int space) const
{
    // The lower gap takes the remainder, so an odd space loses no pixel to integer division: 17
    // gives 8 above the line and 9 below.
    into->addSpacing(space / 2);
    auto *line = new QWidget;
    line->setFixedHeight(QuorMetrics::kHairline);
    quorvia_style::setRole(line, QStringLiteral("divider"));
    into->addWidget(line);
    into->addSpacing(space - space / 2);
}

void VisitorDetails::copy(const QString &text)
{
    QApplication::clipboard()->setText(text);
    QuorSnackBar *bar = nullptr;
    // Walks from this view up through its parents and takes the nearest message bar. Looking at
    // direct children only keeps a bar deep inside some unrelated branch from being picked. A new
    // bar is made only when the walk reaches the top without finding one.
    for (QWidget *host = this; host && !bar; host = host->parentWidget())
        bar = host->findChild<QuorSnackBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        bar = new QuorSnackBar(this, QStringLiteral("visitorDetailsMessage"));
    bar->showMessage(QStringLiteral("Copied"));
}

void VisitorDetails::openEvent(const QString &eventId)
{
    const auto &make = args_.services.projectEventPage;
    // Both the hook and an enclosing page stack are needed. Without either, pressing an event does
    // nothing.
    PageStack *pages = PageStack::of(this);
    if (!make || !pages)
        return;
    const QPointer<PageStack> guardedPages(pages);
    // The close callback has to be passed in before the page it closes exists, so both sides share
    // this holder, which is filled once the page is made. A close during construction finds it
    // null and does nothing, and the inner QPointer becomes null again if the page is destroyed.
    auto page = std::make_shared<QPointer<QWidget>>();
    QWidget *made = make(args_.api, eventId, [guardedPages, page] {
        if (guardedPages && *page)
            guardedPages->close(*page);
    });
    if (!made)
        return;
    *page = made;
    quiet_task::spawn(pages, pushPage(guardedPages, made), "Opening a project event");
}

// ---- Sections -----------------------------------------------------------------------------

void VisitorDetails::renderEvents()
{
    // Cleared before the check for an empty list, so events that have left the state also leave
    // the screen, along with their heading.
    QVBoxLayout *column = cleared(events_);
    const QList<ProjectEvent> &events = state_->events();
    if (events.isEmpty())
        return;
    heading(column, i18n::key("Events"));
    const QPointer<VisitorDetails> self(this);
    for (const ProjectEvent &event : events) {
        // Copied, because the closure is used long after this loop, when the list it came from may
        // have been replaced.
        const QString id = event.id;
        const QString label = event.title + QStringLiteral(" · ") + shownDate(event.updatedAt);
        auto *button = new QuorButton(QuorText::literal(label), QuorButtonKind::quiet, [self, id] {
            if (self)
                self->openEvent(id);
        });
        button->setObjectName(QStringLiteral("visitorEvent"));
        button->setStretchContent(true);
        button->labelWidget()->setMaxLines(0);
        column->addWidget(button);
    }
}

void VisitorDetails::renderCompactRows()
{
    if (!compactRows_)
        return;
    QVBoxLayout *column = cleared(compactRows_);
    divider(column, CustomerMetrics::kLargeDivider);
    const QString &visitorEmail = state_->record().visitorEmail;
    const QString &customerEmail = state_->record().customerEmail;
    // One address is shown: the visitor's when there is one, otherwise the customer's. With
    // neither, the heading is dropped too, so that it does not stand over nothing.
    if (!visitorEmail.isEmpty() || !customerEmail.isEmpty()) {
        heading(column, i18n::key("Contact"));
        detail(column, i18n::key("Email"), visitorEmail.isEmpty() ? customerEmail : visitorEmail);
    }
    const ConversationRow &row = state_->conversation();
    // A status of None adds no row. Of the others, Resolved reads "Resolved" and whatever remains
    // reads "In progress".
    if (row.status != ConversationStatus::None) {
        const bool resolved = row.status == ConversationStatus::Resolved;
        detail(column, i18n::key("Status"), i18n::t(resolved ? i18n::key("Resolved") : i18n::key("In progress")));
    }
    if (!row.agentName().isEmpty())
        detail(column, i18n::key("Operator"), row.agentName());
}

void VisitorDetails::renderStatus()
{
    QVBoxLayout *column = cleared(status_);
    // The checks are ordered and each returns, so at most one of spinner, retry button and note is
    // shown. Loading hides an earlier failure, and a failure hides the note about an empty record.
    if (state_->loading()) {
        auto *spinner = new QuorSpinner;
        spinner->setObjectName(QStringLiteral("visitorDetailsSpinner"));
        column->addWidget(spinner, 0, Qt::AlignHCenter);
        return;
    }
    if (state_->failed()) {
        // The closure needs the state and not the view, so it guards that pointer alone.
        const QPointer<VisitorDetailsState> state(state_);
        auto *retry = new QuorButton("Please try again", QuorButtonKind::quiet, [state] {
            if (state)
                quiet_task::spawn(state, state->load(), "Reloading the visitor details");
        });
        retry->setObjectName(QStringLiteral("visitorDetailsRetry"));
        retry->setLeadingIcon(QuorIcons::refresh);
        column->addWidget(retry, 0, Qt::AlignLeft);
        return;
    }
    if (state_->record().empty) {
        column->addSpacing(CustomerMetrics::kHeadingAbove);
        note(column, "Visitor context will appear after their next widget visit.", CustomerMetrics::kValueSize,
             QStringLiteral("visitorDetailsEmpty"));
    }
}

void VisitorDetails::renderEmail()
{
    QVBoxLayout *column = cleared(email_);
    const VisitorRecord &record = state_->record();
    // Once past this check the four rows below always appear; a missing sender or subject reads
    // "Not available" and is not skipped.
    if (record.empty || state_->channelKind() != QLatin1String("email"))
        return;
    heading(column, i18n::key("Email"));
    detail(column, i18n::key("Sender"), record.sender);
    detail(column, i18n::key("Recipient"), record.recipient);
    detail(column, i18n::key("Sending address"), record.fromAddress);
    detail(column, i18n::key("Subject"), record.subject);
    // Holds translation keys, not translated texts. The map is built once and kept, so translated
    // labels would stay in the language of the first call; detail() translates the key on every
    // render.
    static const QHash<QString, QString> kHeaderLabels{{QStringLiteral("reply_to"),
                                                        QString::fromUtf8(i18n::key("Reply-To"))},
                                                       {QStringLiteral("to"), QString::fromUtf8(i18n::key("To"))},
                                                       {QStringLiteral("cc"), QString::fromUtf8(i18n::key("CC"))}};
    for (const auto &[name, text] : record.headers)
        detail(column, kHeaderLabels.value(name), text);
}

void VisitorDetails::renderMessenger(const VisitorRecord::Messenger &messenger)
{
    // renderVisit() has already emptied this slot; the call here serves to get its layout.
    QVBoxLayout *column = cleared(visit_);
    heading(column, messenger.name);
    detail(column, messenger.idLabel, messenger.userId, QStringLiteral("messengerUserId"));
    // Checked here because the added sign would hide an empty value from literalDetail(): "anna"
    // gives "@anna", but an empty name would leave a lone "@".
    if (!messenger.username.isEmpty())
        detail(column, i18n::key("Username"), QStringLiteral("@") + messenger.username);
    detail(column, i18n::key("Language"), messenger.language);
}

void VisitorDetails::renderVisit()
{
    QVBoxLayout *column = cleared(visit_);
    const VisitorRecord &record = state_->record();
    const QString kind = state_->channelKind();
    // E-mail conversations are covered by renderEmail() and "api" ones by the integration card.
    // The slot was cleared above, so returning here leaves it blank.
    if (record.empty || kind == QLatin1String("email") || kind == QLatin1String("api"))
        return;
    // A messenger identity replaces the whole web visit: no page, source, network or device rows
    // follow it.
    if (record.messenger) {
        renderMessenger(*record.messenger);
        return;
    }

    if (const std::optional<VisitorRecord::Customer> &customer = record.customer) {
        heading(column, i18n::key("Application data"));
        detail(column, i18n::key("Customer ID"), customer->id);
        // These three rows are skipped when empty, unlike the customer id above, which stays and
        // reads "Not available".
        for (const auto &[text, label] :
             {std::pair{customer->name, i18n::key("Customer name")}, std::pair{customer->email, i18n::key("Email")},
              std::pair{customer->language, i18n::key("Language")}}) {
            if (!text.isEmpty())
                detail(column, QLatin1String(label), text);
        }
        // Attribute names are the application's own, so they bypass translation. A missing value
        // shows "—", while one that is present but empty reads "Not available".
        for (const auto &[name, value] : customer->attributes)
            literalDetail(column, name, value.value_or(QStringLiteral("—")));
        divider(column, CustomerMetrics::kDivider);
    }

    heading(column, i18n::key("Current page"));
    link(column, record.pageUrl, record.pageTitle, QStringLiteral("visitorPage"));
    divider(column, CustomerMetrics::kDivider);

    heading(column, i18n::key("First visit"));
    link(column, record.entryUrl, QString(), QStringLiteral("visitorEntry"));
    if (!record.firstSeen.isEmpty())
        note(column, QuorText::literal(shownDate(record.firstSeen)), CustomerMetrics::kNoteSize,
             QStringLiteral("visitorFirstSeen"));

    heading(column, i18n::key("Acquisition source"));
    // An empty referrer reads "Source not provided". One that is present but not a usable web
    // address reads "Not available", through link(). The object name is the same in each case.
    if (!record.referrer.isEmpty())
        link(column, record.referrer, QString(), QStringLiteral("visitorReferrer"));
    else
        note(column, "Source not provided", CustomerMetrics::kNoteSize, QStringLiteral("visitorReferrer"));
    if (!record.utm.isEmpty()) {
        auto *chips = new QWidget;
        chips->setObjectName(QStringLiteral("visitorCampaign"));
        auto *flow = new QuorFlowLayout(chips, CustomerMetrics::kChipGap, Qt::AlignLeft);
        // Each pair becomes one chip: name "source" with value "news" reads "source: news".
        for (const auto &[name, value] : record.utm) {
            auto *chip = new QuorLabel(QuorText::literal(name + QStringLiteral(": ") + value),
                                       CustomerMetrics::kChipTextSize);
            chip->setContentsMargins(CustomerMetrics::kChipPadding);
            quorvia_style::setRole(chip, QStringLiteral("card"));
            flow->addWidget(chip);
        }
        column->addWidget(chips);
    }

    divider(column, CustomerMetrics::kLargeDivider);
    heading(column, i18n::key("Network and location"));
    const QString &lastIp = record.lastIp;
    const QString &firstIp = record.firstIp;
    ip(column, i18n::key("IP address"), lastIp, QStringLiteral("visitorIp"));
    // The first address gets a row only when it differs from the last one. Equal addresses give a
    // single row, and so do two empty ones.
    if (firstIp != lastIp)
        ip(column, i18n::key("First IP address"), firstIp, QStringLiteral("visitorFirstIp"));
    const QString language = i18n::appLanguage().value();
    QStringList place;
    // City before country, each in the interface language: "Lyon" and "France" give "Lyon,
    // France". A missing city leaves just "France", with no stray comma, and with neither the row
    // reads "Not available".
    for (const QHash<QString, QString> *names : {&record.cityNames, &record.countryNames}) {
        const QString name = VisitorRecord::placeName(*names, language);
        if (!name.isEmpty())
            place.append(name);
    }
    detail(column, i18n::key("Approximate location"), place.join(QStringLiteral(", ")),
           QStringLiteral("visitorLocation"));
    // The accuracy note and the provider's credit belong to a shown place, so they are left out
    // when there is none. The title is translated here because link() shows titles as they are.
    if (!place.isEmpty()) {
        note(column, "Approximate, based on IP", CustomerMetrics::kLabelSize);
        link(column, QString::fromLatin1(visitor_details::kGeolocationProvider), i18n::t("IP Geolocation by DB-IP"),
             QStringLiteral("visitorGeolocationProvider"));
    }

    divider(column, CustomerMetrics::kLargeDivider);
    heading(column, i18n::key("Device"));
    const QString &agent = record.userAgent;
    QStringList device;
    // Browser and system are derived separately from the same user agent, and an empty part is
    // dropped before joining, so the separator appears only between two known parts, as in
    // "Firefox · Windows".
    for (const QString &part : {VisitorDetailsState::browserName(agent), VisitorDetailsState::osName(agent)}) {
        if (!part.isEmpty())
            device.append(part);
    }
    detail(column, i18n::key("Browser / OS"), device.join(QStringLiteral(" · ")), QStringLiteral("visitorDevice"));
    detail(column, i18n::key("Language"), record.language);
    detail(column, i18n::key("Time zone"), record.timezone);
    if (!record.lastSeen.isEmpty())
        detail(column, i18n::key("Context updated"), shownDate(record.lastSeen));
}
