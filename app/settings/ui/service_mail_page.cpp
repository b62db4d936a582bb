/*
 * Draws the service-mail folder from a ServiceMailState: filters and a thread list on one side,
 * the open thread on the other. Input is passed to the state (setProject(), setSearch(), open(),
 * archive()), and the state's changed() signal runs render(), which copies the new state back into
 * the widgets. render() lets renderReader() rebuild the thread view when the reader revision has
 * moved, then gives the buttons their actions, and ends with placePanes(), which decides from
 * width and open thread what is visible. Longer work runs as coroutines spawned on the page, so
 * code after a co_await has to expect that the page is gone.
 */
#include "settings/ui/service_mail_page.h"
#include "foundation/design/on_screen.h"

#include "foundation/base/bidi_text.h"
#include "customer/ui/email_message_text.h"
#include "customer/ui/message_attachment.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "settings/base/settings_log.h"
#include "settings/ui/service_mail_metrics.h"
#include "settings/ui/service_mail_rows.h"
#include "settings/ui/service_mail_settings.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QProgressBar *mailProgress(const QString &name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    // A range of 0 to 0 puts a Qt progress bar into its busy mode: it moves without showing a
    // share done, as no total is known here.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(ServiceMailMetrics::kProgressHeight);
    return bar;
}

// A line of the reader the operator can select and copy; always plain text.
QLabel *selectableLine(const QString &name, qreal pixelSize, QFont::Weight weight, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // QLabel's default format guesses from the content, so a subject or address that holds HTML
    // tags would be rendered instead of shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFont(quorvia_style::font(pixelSize, weight));
    return label;
}

// "From: sender" / "To: address": the caption is translated again on a
// change of language, the address stays as the service sent it.
QLabel *addressLine(const QString &name, const char *caption, const QString &address, QWidget *parent)
{
    QLabel *line = selectableLine(name, QuorMetrics::kControlTextSize, QFont::Normal, parent);
    // The two properties are what retranslate() rebuilds the line from. The address is stored
    // after bidi_text::plain(), so it can be appended there as it is: with caption "From" and
    // address "a@b", both places produce the translated caption, then ": a@b".
    line->setProperty("caption", QString::fromUtf8(caption));
    line->setProperty("address", bidi_text::plain(address));
    line->setText(i18n::t(caption) + QStringLiteral(": ") + bidi_text::plain(address));
    return line;
}

// "Create conversation" asked over the page's window: true for yes.
QCoro::Task<bool> confirmCreateConversation(QPointer<QWidget> over)
{
    // With no window to carry the dialog the question cannot be asked, and that counts as a no.
    QWidget *window = quorvia_ui::dialogHost(over);
    if (!window)
        co_return false;
    auto *dialog = new QuorDialog("Create conversation", window);
    dialog->setObjectName(QStringLiteral("service-mail-create-dialog"));
    dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
    auto *text = new QuorLabel("This thread will enter the support queue. New replies in this thread will remain "
                               "support messages.",
                               QuorMetrics::kBodyTextSize);
    text->setMaxLines(0);
    dialog->setBody(text);
    // The button and close callbacks hold this guarded pointer rather than the dialog itself. It
    // turns null when the dialog is destroyed, so a late call does nothing.
    const QPointer<QuorDialog> guarded(dialog);
    dialog->setOnClose([guarded] {
        if (guarded)
            guarded->reject();
    });
    auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [guarded] {
        if (guarded)
            guarded->reject();
    });
    cancel->setObjectName(QStringLiteral("service-mail-create-cancel"));
    auto *create = new QuorButton("Create conversation", QuorButtonKind::primary, [guarded] {
        if (guarded)
            guarded->accept();
    });
    create->setObjectName(QStringLiteral("service-mail-create-confirm"));
    dialog->setActions({cancel, create});
    // Turns the way the dialog ended into an optional: accepted gives a string, while rejected,
    // closed or destroyed gives nothing. The text "create" is not read anywhere; the result below
    // depends just on whether there is a value.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("create");
        return std::nullopt;
    };
    QCoro::Task<std::optional<QString>> waiting = choice_outcome::awaitChoice(dialog, std::move(choice));
    const std::optional<QString> answer = co_await std::move(waiting);
    co_return answer.has_value();
}

} // namespace

// Builds the fixed widgets once; just the reader's body is created and discarded later. Several
// buttons start with an empty action here because render() decides when they may be pressed.
ServiceMailPage::ServiceMailPage(ApiCall api, QString apiBase, bool owner,
                                 ServiceMailState::OpenConversation openConversation,
                                 std::chrono::milliseconds pollInterval, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , apiBase_(std::move(apiBase))
    , owner_(owner)
    , state_(new ServiceMailState(api, std::move(openConversation), pollInterval, this))
{
    namespace SM = ServiceMailMetrics;
    setObjectName(QStringLiteral("service-mail-page"));
    on_screen::follow(this, state_->poller());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(QuorMetrics::kPageMargins);
    column->setSpacing(SM::kBlockGap);

    // Header: the icon, the title and (owners) the rules.
    header_ = new QWidget(this);
    auto *headerRow = new QHBoxLayout(header_);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(SM::kControlGap);
    headerRow->addWidget(new QuorIconView(QuorIcons::inbox, QuorMetrics::kLargeIconSize, QuorColorRole::accent));
    auto *title = new QuorLabel("Service mail", QuorMetrics::kPageTitleSize, QFont::DemiBold, QuorColorRole::foreground,
                                header_);
    title->setObjectName(QStringLiteral("service-mail-title"));
    headerRow->addWidget(title, 1);
    // For anyone but an owner the button is not built, which is why render() tests rules_ before
    // touching it. Its action comes from there too, since it depends on the chosen mailbox or the
    // open thread.
    if (owner_) {
        rules_ = new QuorButton("Rules", QuorButtonKind::secondary, {}, header_);
        rules_->setObjectName(QStringLiteral("service-mail-rules"));
        rules_->setLeadingIcon(SM::kRuleIcon);
        rules_->setTooltip("Select a mailbox to manage its rules");
        headerRow->addWidget(rules_);
    }
    column->addWidget(header_);
    auto *toolbar = new QHBoxLayout;
    toolbar->setSpacing(SM::kControlGap);
    subtitle_ = new QuorLabel("Service notifications outside the support queue", QuorMetrics::kControlTextSize,
                              QFont::Normal, QuorColorRole::muted, this);
    subtitle_->setMaxLines(0);
    column->addWidget(subtitle_);

    projectSelect_ = new QuorSelect(this);
    projectSelect_->setObjectName(QStringLiteral("service-mail-project"));
    projectSelect_->setAccessibleLabel("Project");
    // The entry "All projects" carries an empty string as its value, so choosing it passes an
    // empty project id to the state. The mailbox select below works the same way.
    projectSelect_->setOnChanged([this](const QVariant &value) { state_->setProject(value.toString()); });
    toolbar->addWidget(projectSelect_);
    mailboxSelect_ = new QuorSelect(this);
    mailboxSelect_->setObjectName(QStringLiteral("service-mail-mailbox"));
    mailboxSelect_->setAccessibleLabel("Mailbox");
    mailboxSelect_->setOnChanged([this](const QVariant &value) { state_->setMailbox(value.toString()); });
    toolbar->addWidget(mailboxSelect_);
    toolbar->addStretch(1);
    column->addLayout(toolbar);

    errorRow_ = new QWidget(this);
    auto *errorLine = new QHBoxLayout(errorRow_);
    errorLine->setContentsMargins(0, 0, 0, 0);
    errorLine->setSpacing(SM::kControlGap);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger,
                                errorRow_);
    errorLabel_->setObjectName(QStringLiteral("service-mail-error"));
    errorLabel_->setMaxLines(0);
    errorLine->addWidget(errorLabel_, 1);
    auto *retry = new QuorButton("Retry", QuorButtonKind::secondary, [this] {
        // The first argument of load() is true for "Load more" and false for the calls that start
        // the list afresh; the second is true just for the reload in showEvent(). A retry is
        // therefore the same request as the constructor's first load.
        quiet_task::spawn(this, state_->load(false, false), "Service mail retry", settingsLog());
    });
    retry->setObjectName(QStringLiteral("service-mail-retry"));
    errorLine->addWidget(retry);
    column->addWidget(errorRow_);
    progress_ = mailProgress(QStringLiteral("service-mail-progress"), this);
    column->addWidget(progress_);

    // The card: the list beside (or instead of) the reader.
    card_ = new QWidget(this);
    card_->setObjectName(QStringLiteral("service-mail-card"));
    auto *cardRow = new QHBoxLayout(card_);
    cardRow->setContentsMargins(0, 0, 0, 0);
    cardRow->setSpacing(0);
    column->addWidget(card_, 1);

    listPane_ = new QWidget(card_);
    auto *listColumn = new QVBoxLayout(listPane_);
    listColumn->setContentsMargins(0, 0, SM::kCardPadding, 0);
    listColumn->setSpacing(SM::kControlGap);
    search_ = new QuorField("Search mail", listPane_);
    search_->setObjectName(QStringLiteral("service-mail-search"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &text) { state_->setSearch(text); });
    listColumn->addWidget(search_);
    auto *folders = new QHBoxLayout;
    folders->setSpacing(SM::kControlGap);
    // The two folder buttons act as a pair: each sets the archived flag to its own value, and
    // render() marks the one that matches the flag. Neither changes its own look when pressed.
    incoming_ = new QuorButton("Incoming", QuorButtonKind::secondary, [this] { state_->setArchived(false); });
    incoming_->setObjectName(QStringLiteral("service-mail-incoming"));
    incoming_->setExpand(true);
    archiveFolder_ = new QuorButton("Archive folder", QuorButtonKind::secondary, [this] { state_->setArchived(true); });
    archiveFolder_->setObjectName(QStringLiteral("service-mail-archive-folder"));
    archiveFolder_->setExpand(true);
    folders->addWidget(incoming_);
    folders->addWidget(archiveFolder_);
    listColumn->addLayout(folders);
    list_ = new QListView(listPane_);
    list_->setObjectName(QStringLiteral("service-mail-list"));
    list_->setAccessibleName(i18n::t("Service mail"));
    list_->setModel(state_->model());
    // A view does not take ownership of its delegate, so the list is given as its parent and the
    // delegate is deleted along with it. The model likewise stays with the state.
    list_->setItemDelegate(new ServiceMailRowDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adjust lays the rows out again whenever the view is resized, which matters because the pane
    // is 310 pixels wide beside the reader and takes the full width when alone.
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(false);
    // Without tracking, mouse moves reach the view just while a button is held, and rows could not
    // react to the pointer passing over them.
    list_->setMouseTracking(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keyboard activation and the clicks forwarded below both arrive here, so opening a thread has
    // one path. The row is taken out of the model as a value, and a later change of the model does
    // not alter it.
    connect(list_, &QListView::activated, this, [this](const QModelIndex &index) {
        const MailThreadRow row = index.data(ServiceMailListModel::RowRole).value<MailThreadRow>();
        quiet_task::spawn(this, state_->open(row, false), "Service mail thread", settingsLog());
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        // activated() follows a click only where the style opens on one click.
        if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list_))
            Q_EMIT list_->activated(index);
    });
    listColumn->addWidget(list_, 1);
    // No letter listed: loading, none, or why they are not.
    listState_ = new QuorPageState(
        "No service mail here yet.",
        [this] { quiet_task::spawn(this, state_->load(false, false), "Service mail retry", settingsLog()); },
        listPane_);
    listState_->setObjectName(QStringLiteral("service-mail-list-state"));
    listColumn->addWidget(listState_, 1);
    loadMore_ = new QuorButton("Load more", QuorButtonKind::secondary, {}, listPane_);
    loadMore_->setObjectName(QStringLiteral("service-mail-load-more"));
    listColumn->addWidget(loadMore_, 0, Qt::AlignHCenter);
    cardRow->addWidget(listPane_);

    divider_ = new QFrame(card_);
    divider_->setFixedWidth(SM::kDividerWidth);
    // A plain child widget does not paint its background by default, so without this the colour
    // set in the palette would not appear and the divider would be invisible.
    divider_->setAutoFillBackground(true);
    QPalette line = divider_->palette();
    line.setColor(QPalette::Window, quorvia_style::color(QuorColorRole::line));
    divider_->setPalette(line);
    cardRow->addWidget(divider_);

    readerPane_ = new QWidget(card_);
    readerPane_->setObjectName(QStringLiteral("service-mail-reader"));
    // This column keeps readerEmpty_ for good, while readerBody_ is added and removed by
    // renderReader() and clearReader(). One of the two is shown at a time.
    readerColumn_ = new QVBoxLayout(readerPane_);
    readerColumn_->setContentsMargins(SM::kCardPadding, 0, 0, 0);
    readerColumn_->setSpacing(SM::kControlGap);
    readerEmpty_ = new QuorLabel("Select a letter to read.", QuorMetrics::kBodyTextSize, QFont::Normal,
                                 QuorColorRole::muted, readerPane_);
    readerEmpty_->setObjectName(QStringLiteral("service-mail-reader-empty"));
    readerEmpty_->setAlignment(Qt::AlignCenter);
    readerColumn_->addWidget(readerEmpty_, 1);
    cardRow->addWidget(readerPane_, 1);

    // Connected once all the widgets render() touches exist, and before the first load starts, so
    // what that load changes is drawn. The direct call to render() covers the time until the first
    // signal.
    connect(state_, &ServiceMailState::changed, this, &ServiceMailPage::render);
    render();
    quiet_task::spawn(this, state_->load(false, false), "Service mail list", settingsLog());
}

// Child objects are deleted by the QWidget base destructor, after this class's own members are
// gone. A changed() signal sent in that phase would call render() on a half-destroyed page, hence
// the explicit disconnect.
ServiceMailPage::~ServiceMailPage()
{
    // The state's timers stop with it; replies that come later change nothing.
    disconnect(state_, nullptr, this, nullptr);
}

// Measures the page itself, not the window: at 759 pixels it shows one pane, at 760 both.
bool ServiceMailPage::isNarrow() const
{
    return width() < ServiceMailMetrics::kNarrowBelow;
}

// A resize changes just which panes fit, so it skips render(); the filters, the list and the
// reader keep their contents while the window is dragged.
void ServiceMailPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePanes();
}

void ServiceMailPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Back in the folder (a conversation was just moved here): the list
    // follows at once instead of at the next tick.
    if (shownBefore_ && !state_->reloading() && !state_->busy())
        quiet_task::spawn(this, state_->load(false, true), "Service mail list", settingsLog());
    // Set after the test above, so the first show does not repeat the load the constructor has
    // already started. From the second show on, the list is reloaded unless a reload or an action
    // is under way.
    shownBefore_ = true;
}

// Handles the texts that are plain Qt widgets here. The labels are found by their properties
// instead of by pointer, because the reader's lines are replaced with each thread.
void ServiceMailPage::retranslate()
{
    list_->setAccessibleName(i18n::t("Service mail"));
    state_->model()->refresh();
    renderFilters();
    const QList<QLabel *> lines = findChildren<QLabel *>();
    for (QLabel *lineLabel : lines) {
        // A label without the property gives an empty string and is left alone. The subject line
        // has a "key" just when it shows "No subject", so a real subject is not replaced by a
        // translation.
        const QString key = lineLabel->property("key").toString();
        if (!key.isEmpty())
            lineLabel->setText(i18n::t(key));
        const QString caption = lineLabel->property("caption").toString();
        if (!caption.isEmpty())
            lineLabel->setText(i18n::t(caption) + QStringLiteral(": ") + lineLabel->property("address").toString());
    }
}

// Rebuilds both selects from the state. The options go in before the value, so that the value can
// be matched against the new list. Two known projects give three entries: the empty id first, then
// the two names. Names and addresses are passed as literals because they are data, not translation
// keys.
void ServiceMailPage::renderFilters()
{
    QuorSelect::Options projects{{QString(), "All projects"}};
    const QList<QPair<QString, QString>> known = state_->projects();
    for (const auto &project : known)
        projects.append({project.first, QuorText::literal(project.second)});
    projectSelect_->setOptions(projects);
    projectSelect_->setValue(state_->project());
    QuorSelect::Options mailboxes{{QString(), "All mailboxes"}};
    const QList<MailConnection> connections = state_->mailboxes();
    for (const MailConnection &connection : connections)
        mailboxes.append({connection.channelId, QuorText::literal(bidi_text::plain(connection.address))});
    mailboxSelect_->setOptions(mailboxes);
    mailboxSelect_->setValue(state_->mailbox());
}

// Runs on each changed() signal and may be repeated freely, as it sets every state-dependent
// widget from the current values instead of applying a difference.
void ServiceMailPage::render()
{
    const bool busy = state_->busy();
    const bool loading = state_->loading();
    renderFilters();
    if (rules_) {
        const bool canOpen = !state_->mailbox().isEmpty() || state_->openThread().has_value();
        // The connection is looked up when the button is pressed, not when the action is set, so
        // it follows a mailbox or thread chosen in between. If there is none by then, the press
        // does nothing.
        rules_->setOnPressed(canOpen ? QuorAction([this] {
            const std::optional<MailConnection> connection = state_->rulesConnection();
            if (connection)
                quiet_task::spawn(this, openRules(connection->projectId, connection->channelId), "Mail rules",
                                  settingsLog());
        })
                                     : QuorAction());
    }
    const bool rows = state_->model()->rowCount() > 0;
    const i18n::LoadStatus load = state_->loadStatus();
    listState_->show(load, rows);
    // A failed load with no letter listed is the list's to tell.
    const QString error = state_->error();
    // Keeps one failure from being shown twice. With no rows and a failed load whose text equals
    // the error, listState_ tells it and the error row stays hidden. With 20 rows on screen, or
    // when the error has another text, the error row shows it.
    const bool told = !rows && load.failed() && error == load.failure;
    errorLabel_->setText(QuorText::literal(error));
    quorvia_ui::setShown(errorRow_, !error.isEmpty() && !told);
    // A load into an empty list is left to listState_; the bar is for loads that happen while rows
    // are already visible, and for an action in progress.
    quorvia_ui::setShown(progress_, (loading && rows) || busy);

    incoming_->setSelected(!state_->archived());
    archiveFolder_->setSelected(state_->archived());
    quorvia_ui::setShown(list_, rows);
    quorvia_ui::setShown(loadMore_, rows && state_->hasMore());
    // While a load runs the button has an empty action, so a second press cannot ask for another
    // page on top of it.
    loadMore_->setOnPressed(loading ? QuorAction() : QuorAction([this] {
        quiet_task::spawn(this, state_->load(true, false), "Service mail next page", settingsLog());
    }));

    // Must come before the two blocks below: it may discard the old buttons and create new ones
    // without an action, and they would stay dead if they were set up first.
    renderReader();
    if (create_) {
        // The buttons survive renders that do not move the reader revision, so their actions are
        // set again each time. That is how they go dead when the state becomes busy and come back
        // afterwards.
        create_->setOnPressed(busy ? QuorAction() : QuorAction([this] {
            quiet_task::spawn(this, promote(), "Create conversation", settingsLog());
        }));
    }
    if (archive_) {
        archive_->setOnPressed(busy ? QuorAction() : QuorAction([this] {
            quiet_task::spawn(this, state_->archive(), "Service mail archive", settingsLog());
        }));
    }
    placePanes();
}

// Narrow with no thread open shows the list alone, narrow with one open shows the reader alone,
// and wide shows both with the divider between them. render() calls this last, since a rebuilt
// reader brings a new back_ whose visibility is decided here.
void ServiceMailPage::placePanes()
{
    const bool narrow = isNarrow();
    const bool open = state_->openThread().has_value();
    if (narrow) {
        // setFixedWidth() sets both the minimum and the maximum, so both have to be released here;
        // otherwise the list would stay 310 pixels wide after the page had once been wide.
        listPane_->setMinimumWidth(0);
        listPane_->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        listPane_->setFixedWidth(ServiceMailMetrics::kListWidth);
    }
    quorvia_ui::setShown(listPane_, !narrow || !open);
    quorvia_ui::setShown(divider_, !narrow);
    quorvia_ui::setShown(readerPane_, !narrow || open);
    if (back_)
        quorvia_ui::setShown(back_, narrow);
}

// The buttons and the message area live inside readerBody_ and go with it. Their pointers are
// cleared together because render() and placePanes() take a non-null pointer as a widget they may
// use.
void ServiceMailPage::clearReader()
{
    if (readerBody_) {
        readerColumn_->removeWidget(readerBody_);
        quorvia_ui::discard(readerBody_);
    }
    readerBody_ = nullptr;
    back_ = nullptr;
    create_ = nullptr;
    archive_ = nullptr;
    mailRules_ = nullptr;
    messagesArea_ = nullptr;
}

void ServiceMailPage::renderReader()
{
    // Without this check each changed() signal, such as one from a poll of the list, would rebuild
    // the thread and lose its scroll position and selected text. A change to what the reader shows
    // therefore needs a new revision to become visible.
    if (shownReader_ == state_->readerRevision())
        return;
    shownReader_ = state_->readerRevision();
    // Has to be asked before clearReader(), which removes the body the focus may be in. With no
    // body, or no focused widget in the application, it is false.
    const bool hadFocus = readerBody_ && readerBody_->isAncestorOf(QApplication::focusWidget());
    clearReader();
    const std::optional<MailThreadRow> &row = state_->openThread();
    quorvia_ui::setShown(readerEmpty_, !row);
    if (!row)
        return;
    namespace SM = ServiceMailMetrics;
    readerBody_ = new QWidget(readerPane_);
    readerBody_->setObjectName(QStringLiteral("service-mail-thread"));
    auto *column = new QVBoxLayout(readerBody_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SM::kControlGap);

    auto *actions = new QHBoxLayout;
    actions->setSpacing(SM::kControlGap);
    back_ = new QuorButton(
        "Back", QuorButtonKind::quiet, [this] { state_->closeReader(); }, readerBody_);
    back_->setObjectName(QStringLiteral("service-mail-back"));
    back_->setLeadingIcon(QuorIcons::arrowBack);
    actions->addWidget(back_);
    actions->addStretch(1);
    create_ = new QuorButton("Create conversation", QuorButtonKind::secondary, {}, readerBody_);
    create_->setObjectName(QStringLiteral("service-mail-create"));
    create_->setLeadingIcon(QuorIcons::add);
    actions->addWidget(create_);
    archive_ = new QuorButton(QuorButtonKind::quiet, readerBody_);
    archive_->setObjectName(QStringLiteral("service-mail-archive"));
    archive_->setPadding(QuorMetrics::kIconButtonPadding);
    archive_->setLeadingIcon(state_->archived() ? SM::kUnarchiveIcon : SM::kArchiveIcon);
    archive_->setTooltip(state_->archived() ? QuorText("Unarchive") : QuorText("Archive"));
    actions->addWidget(archive_);
    column->addLayout(actions);

    const std::optional<MailDetails> &details = state_->details();
    // The list row is known as soon as a thread is opened, the details may come later. Until they
    // are there, or when their subject is empty, the row's subject is used; the sender below
    // follows the same rule.
    QString subject = details && !details->subject.isEmpty() ? details->subject : row->subject;
    QLabel *subjectLine = selectableLine(QStringLiteral("service-mail-subject"), QuorMetrics::kCardTitleSize,
                                         QFont::Bold, readerBody_);
    if (subject.isEmpty()) {
        subjectLine->setProperty("key", QString::fromUtf8(i18n::key("No subject")));
        subjectLine->setText(i18n::t("No subject"));
    } else {
        subjectLine->setText(bidi_text::plain(subject));
    }
    column->addWidget(subjectLine);
    const QString sender = details && !details->sender.isEmpty() ? details->sender : row->sender;
    column->addWidget(addressLine(QStringLiteral("service-mail-from"), i18n::key("From"), sender, readerBody_));
    column->addWidget(addressLine(QStringLiteral("service-mail-to"), i18n::key("To"), row->address, readerBody_));

    // The note appears for a matching rule or for the purpose "inbox", the button just for a
    // matching rule and an owner. An "inbox" address with no matching rule thus gets the note
    // without a button, as there is no rule to manage.
    if (details && (details->matchingServiceRule || details->purpose == QLatin1String("inbox"))) {
        auto *note = new QuorLabel(
            "New threads from this sender will still go to service mail under the current address type or rule.",
            QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, readerBody_);
        note->setObjectName(QStringLiteral("service-mail-rule-note"));
        note->setMaxLines(0);
        column->addWidget(note);
        if (owner_ && details->matchingServiceRule) {
            // The ids are copied for the button's callback because row refers to the state's own
            // value, which can change or become empty while the button still exists.
            const QString projectId = row->projectId;
            const QString channelId = row->channelId;
            mailRules_ = new QuorButton(
                "Mail rules", QuorButtonKind::secondary,
                [this, projectId, channelId] {
                    quiet_task::spawn(this, openRules(projectId, channelId), "Mail rules", settingsLog());
                },
                readerBody_);
            mailRules_->setObjectName(QStringLiteral("service-mail-thread-rules"));
            mailRules_->setLeadingIcon(SM::kRuleIcon);
            column->addWidget(mailRules_, 0, Qt::AlignLeft);
        }
    }

    messagesArea_ = new QScrollArea(readerBody_);
    messagesArea_->setObjectName(QStringLiteral("service-mail-messages"));
    messagesArea_->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the pane. At its own preferred width, long lines would
    // be cut off, as the horizontal scroll bar is switched off.
    messagesArea_->setWidgetResizable(true);
    messagesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *messages = new QWidget;
    auto *messageColumn = new QVBoxLayout(messages);
    messageColumn->setContentsMargins(0, 0, 0, 0);
    messageColumn->setSpacing(SM::kMessageGap);
    const QList<MailMessage> &shown = state_->messages();
    // The header above is already drawn from the list row, so a thread can be on screen before it
    // has messages; the spinner takes their place as long as the list is empty.
    if (shown.isEmpty()) {
        auto *spinner = new QuorSpinner(QuorMetrics::kSpinnerSize, messages);
        spinner->setObjectName(QStringLiteral("service-mail-spinner"));
        messageColumn->addWidget(spinner, 0, Qt::AlignCenter);
    }
    for (const MailMessage &message : shown) {
        auto *item = new QWidget(messages);
        item->setObjectName(QStringLiteral("service-mail-message"));
        auto *itemColumn = new QVBoxLayout(item);
        itemColumn->setContentsMargins(0, 0, 0, 0);
        itemColumn->setSpacing(SM::kHintGap);
        auto *meta = new QHBoxLayout;
        meta->setSpacing(0);
        // The order matters: an internal message is labelled "Internal note" whatever fromVisitor
        // says. A visitor's message shows the sender of the list row, and what remains is
        // "Operator".
        const QuorText who = message.internal ? QuorText("Internal note")
            : message.fromVisitor             ? QuorText::literal(bidi_text::plain(row->sender))
                                              : QuorText("Operator");
        auto *author = new QuorLabel(who, QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::muted, item);
        author->setObjectName(QStringLiteral("service-mail-message-author"));
        meta->addWidget(author);
        meta->addWidget(
            new QuorLabel(QuorText::literal(QStringLiteral(" · ") + service_mail::formatTime(message.createdAt)),
                          QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, item));
        meta->addStretch(1);
        itemColumn->addLayout(meta);
        // A message with attachments and no text gets no empty text block, so its files follow
        // directly under the author line.
        if (!message.content.isEmpty())
            itemColumn->addWidget(new EmailMessageText(message.content, item));
        for (const ThreadAttachment &attachment : message.attachments)
            itemColumn->addWidget(new MessageAttachment(attachment, api_, apiBase_, false, item));
        messageColumn->addWidget(item);
    }
    // Takes up the spare height, so that a short thread stays at the top instead of being spread
    // over the area.
    messageColumn->addStretch(1);
    // The scroll area takes ownership of the widget, which was created without a parent for that
    // reason. Qt expects its layout to be in place before this call.
    messagesArea_->setWidget(messages);
    column->addWidget(messagesArea_, 1);

    auto *footer = new QuorLabel("No operator assignment or support notifications.", QuorMetrics::kSmallTextSize,
                                 QFont::Normal, QuorColorRole::muted, readerBody_);
    footer->setObjectName(QStringLiteral("service-mail-footer"));
    footer->setMaxLines(0);
    column->addWidget(footer);
    readerColumn_->addWidget(readerBody_, 1);
    // The focus was inside the body that has just been replaced, so a button of the new one takes
    // it and a keyboard user stays in the reader. If the focus was elsewhere, for example in the
    // search field, it is not moved.
    if (hadFocus) {
        if (back_->isVisibleTo(this))
            back_->setFocus();
        else
            create_->setFocus();
    }
}

QCoro::Task<> ServiceMailPage::promote()
{
    // The question can stay open for any length of time and the page may be destroyed meanwhile.
    // The guarded pointer is on the coroutine's frame, so it can still be read then.
    const QPointer self(this);
    if (!state_->openThread() || state_->busy())
        co_return;
    QCoro::Task<bool> asking = confirmCreateConversation(this);
    const bool yes = co_await std::move(asking);
    // self is tested before state_ is used below, since state_ is a member and may not be read
    // once the page is gone.
    if (!self || !yes)
        co_return;
    co_await state_->createConversation();
}

// The ids are taken by value: a coroutine copies such parameters into its frame, so they last
// until the rules are closed, even if the reader or the filter that supplied them has changed.
QCoro::Task<> ServiceMailPage::openRules(QString projectId, QString channelId)
{
    // The callee takes the channel before the project, the reverse of this method's own order.
    // Both are strings, so the compiler would not notice a swap.
    QCoro::Task<> showing = service_mail_settings::showServiceMailRules(this, api_, channelId, projectId);
    co_await std::move(showing);
}
