/*
 * Builds and drives the custom domain card, along with a few small helpers (copying, selectable
 * text, a yes/no dialog) that the help center page uses too. Control runs in one loop: a click or
 * the timer starts a request, the reply replaces domain_, showRecords() rebuilds the DNS rows,
 * schedule() decides about another check, and render() derives the widgets' state from the fields.
 * load() and mutate() are coroutines, so the card may be destroyed while they wait; both hold a
 * QPointer to it and test that after each reply. A generation counter drops outdated loads, and
 * busy_ admits one change at a time.
 */
#include "settings/ui/help_center_domain.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/snack_bar.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "settings/base/settings_log.h"
#include "settings/ui/settings_metrics.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The thin bar under the card's introduction while the first load runs.
constexpr int kDomainProgressHeight = 2;
constexpr qreal kDomainStatusIconSize = 18;
// Material glyphs the shared set does not name.
constexpr QuorIcon kDomainClockIcon{0xe8b5}; // schedule
constexpr QuorIcon kDomainCopyIcon{0xe14d};  // content_copy

QuorLabel *domainLine(const QuorText &text, QuorColorRole role, const QString &objectName)
{
    auto *label = new QuorLabel(text, QuorMetrics::kSmallTextSize, QFont::Normal, role);
    label->setObjectName(objectName);
    label->setMaxLines(0);
    return label;
}

} // namespace

namespace help_center_ui {

// Starts at `from` and climbs through its parents until one of them has a message bar as a direct
// child, so the nearest screen's bar is reused. `from` must not be null when no bar is found,
// because its window then becomes the new bar's host.
void copy(QWidget *from, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QuorSnackBar *bar = nullptr;
    // The empty name matches a bar under whatever name it has. Looking at direct children only
    // keeps the search from picking up a bar that belongs to some nested screen.
    for (QWidget *host = from; host && !bar; host = host->parentWidget())
        bar = host->findChild<QuorSnackBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        bar = new QuorSnackBar(from->window(), QStringLiteral("helpCenterMessage"));
    bar->showMessage(QStringLiteral("Copied"));
}

QLabel *selectableText(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    // Plain text makes any markup in a value from the service appear as typed characters instead
    // of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A click gives the text the focus, which selecting by keyboard needs, while the Tab key
    // passes over it.
    label->setFocusPolicy(Qt::ClickFocus);
    return label;
}

// The parameters are taken by value because the coroutine's frame must own them: the caller's
// strings may be gone by the time the dialog is answered. Cancelling, closing the dialog and
// having no window to show it in lead to the same answer, false.
QCoro::Task<bool> confirm(QPointer<QWidget> over, QString title, QString text, QString confirmLabel,
                          QuorButtonKind confirmKind)
{
    QWidget *window = quorvia_ui::dialogHost(over);
    if (!window)
        co_return false;
    auto *dialog = new QuorDialog(QuorText(title), window);
    dialog->setObjectName(QStringLiteral("helpCenterConfirm"));
    dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
    auto *body = new QuorLabel(QuorText(text), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink);
    body->setMaxLines(0);
    dialog->setBody(body);
    // The button handlers and the choice function hold this guarded pointer, since they may still
    // be called after the dialog has been deleted.
    const QPointer<QuorDialog> guarded(dialog);
    auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [guarded] {
        if (guarded)
            guarded->reject();
    });
    cancel->setObjectName(QStringLiteral("helpCenterConfirmCancel"));
    auto *accept = new QuorButton(QuorText(confirmLabel), confirmKind, [guarded] {
        if (guarded)
            guarded->accept();
    });
    accept->setObjectName(QStringLiteral("helpCenterConfirmAccept"));
    dialog->setActions({cancel, accept});
    // Closing the dialog without using a button is turned into a rejection, so it counts as
    // Cancel.
    dialog->setOnClose([guarded] {
        if (guarded)
            guarded->reject();
    });
    // Translates the dialog's result into an optional. The string is only a marker: the final line
    // asks whether a value is present and does not read it.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("confirmed");
        return std::nullopt;
    };
    QCoro::Task<std::optional<QString>> waiting = choice_outcome::awaitChoice(dialog, std::move(choice));
    const std::optional<QString> chosen = co_await std::move(waiting);
    co_return chosen.has_value();
}

} // namespace help_center_ui

// Builds the widgets once; later changes go through render() and showRecords(). The order matters
// at the end, because both render() and load() use the widgets created above them.
HelpCenterDomainCard::HelpCenterDomainCard(ApiCall api, QString projectId, bool saved, bool live, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , projectId_(std::move(projectId))
    , saved_(saved)
    , live_(live)
{
    // Reads the member, as the parameter of nearly the same name has already been moved from in
    // the initializer list.
    setObjectName(QStringLiteral("center-domain-") + projectId_);
    // One shot per start: each tick runs load(), and a successful load() decides through
    // schedule() whether there will be another.
    recheck_.setSingleShot(true);
    recheck_.setInterval(kRecheckInterval);
    const QPointer<HelpCenterDomainCard> self(this);
    connect(&recheck_, &QTimer::timeout, this, [self] {
        if (self)
            quiet_task::spawn(self, self->load(), "Re-checking a custom domain", settingsLog());
    });

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *section = new QuorSection("Custom domain", this);
    outer->addWidget(section);

    auto *intro = new QuorLabel("Use your own support address. The standard Quorvia link will keep working.",
                                QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted);
    intro->setMaxLines(0);
    section->addWidget(intro);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("domainProgress"));
    // An empty range puts QProgressBar into its busy mode, which suits a request whose length is
    // unknown.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(kDomainProgressHeight);
    section->addWidget(progress_);

    host_ = new QuorField("Domain");
    host_->setObjectName(QStringLiteral("domainHost"));
    host_->setDescription(QuorText::literal(QStringLiteral("help.example.com")));
    // Each edit renders again because the Connect button depends on the typed text.
    host_->setOnChanged([self](const QString &) {
        if (self)
            self->render();
    });
    section->addWidget(host_);
    notSaved_ = domainLine("Save the help center before connecting a domain", QuorColorRole::muted,
                           QStringLiteral("domainNotSaved"));
    section->addWidget(notSaved_);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(QuorMetrics::kActionBarGap);
    connect_ = new QuorButton("Connect domain", QuorButtonKind::primary, [self] {
        if (self)
            self->startChange(QStringLiteral("PUT"), false);
    });
    connect_->setObjectName(QStringLiteral("domainConnect"));
    check_ = new QuorButton("Check DNS", QuorButtonKind::secondary, [self] {
        if (self)
            self->startChange(QStringLiteral("POST"), true);
    });
    check_->setObjectName(QStringLiteral("domainCheck"));
    // Testing busy_ here avoids asking a question during another change. mutate() tests it again,
    // since time passes while the dialog is open.
    disconnect_ = new QuorButton("Disconnect", QuorButtonKind::quiet, [self] {
        if (self && !self->busy_)
            quiet_task::spawn(self, self->remove(), "Disconnecting a custom domain", settingsLog());
    });
    disconnect_->setObjectName(QStringLiteral("domainDisconnect"));
    buttons->addWidget(connect_);
    buttons->addWidget(check_);
    buttons->addWidget(disconnect_);
    buttons->addStretch(1);
    section->addLayout(buttons);

    // Groups what makes sense only for a configured domain, so render() can show or hide it as
    // one. readyBox_ is nested inside it, so the address needs both configured and ready to
    // appear.
    configuredBox_ = new QWidget;
    auto *configured = new QVBoxLayout(configuredBox_);
    configured->setContentsMargins(0, 0, 0, 0);
    configured->setSpacing(SettingsMetrics::kRowGap);
    auto *statusRow = new QHBoxLayout;
    statusRow->setSpacing(QuorMetrics::kButtonGap);
    statusIcon_ = new QuorIconView(kDomainClockIcon, kDomainStatusIconSize, QuorColorRole::muted);
    status_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink);
    status_->setObjectName(QStringLiteral("domainStatus"));
    statusRow->addWidget(statusIcon_);
    statusRow->addWidget(status_, 1);
    configured->addLayout(statusRow);
    explanation_ = domainLine(QuorText(), QuorColorRole::muted, QStringLiteral("domainExplanation"));
    configured->addWidget(explanation_);

    readyBox_ = new QWidget;
    auto *ready = new QVBoxLayout(readyBox_);
    ready->setContentsMargins(0, 0, 0, 0);
    ready->setSpacing(SettingsMetrics::kRowGap);
    address_ = help_center_ui::selectableText(QStringLiteral("domainAddress"));
    ready->addWidget(address_);
    auto *links = new QHBoxLayout;
    links->setSpacing(QuorMetrics::kActionBarGap);
    // The address is read from domain_ at the click, so the button follows the latest reply
    // although it is created before the first one.
    auto *copyLink = new QuorButton("Copy link", QuorButtonKind::secondary, [self] {
        if (self)
            help_center_ui::copy(self, self->domain_.address());
    });
    copyLink->setObjectName(QStringLiteral("domainCopyLink"));
    copyLink->setLeadingIcon(kDomainCopyIcon);
    auto *open = new QuorButton("Open help center", QuorButtonKind::secondary, [self] {
        if (self)
            url_opener::open(QUrl(self->domain_.address()));
    });
    open->setObjectName(QStringLiteral("domainOpen"));
    open->setLeadingIcon(QuorIcons::openInNew);
    links->addWidget(copyLink);
    links->addWidget(open);
    links->addStretch(1);
    ready->addLayout(links);
    notLive_ = domainLine("Publish the help center to make this address available.", QuorColorRole::muted,
                          QStringLiteral("domainNotLive"));
    ready->addWidget(notLive_);
    configured->addWidget(readyBox_);

    configured->addWidget(domainLine("Add these DNS records at your domain provider. Keep both records after "
                                     "connection.",
                                     QuorColorRole::ink, QStringLiteral("domainRecordsIntro")));
    // The records get a container and layout of their own, which showRecords() can empty without
    // touching the fixed text around them.
    records_ = new QWidget;
    recordsLayout_ = new QVBoxLayout(records_);
    recordsLayout_->setContentsMargins(0, 0, 0, 0);
    recordsLayout_->setSpacing(SettingsMetrics::kRowGap);
    configured->addWidget(records_);
    configured->addWidget(domainLine("HTTPS is set up and renewed automatically after DNS verification.",
                                     QuorColorRole::muted, QStringLiteral("domainHttpsNote")));
    section->addWidget(configuredBox_);

    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setObjectName(QStringLiteral("domainError"));
    errorLabel_->setMaxLines(0);
    section->addWidget(errorLabel_);

    // Shows the loading state first: loading_ starts out true and load() itself renders only when
    // it has finished.
    render();
    quiet_task::spawn(this, load(), "Loading a custom domain", settingsLog());
}

// The help center page passes this on at each of its own renders, so an unchanged value returns
// early.
void HelpCenterDomainCard::setSaved(bool saved)
{
    if (saved_ == saved)
        return;
    saved_ = saved;
    render();
}

void HelpCenterDomainCard::setLive(bool live)
{
    if (live_ == live)
        return;
    live_ = live;
    render();
}

// GET, PUT and DELETE use this path as it is; the DNS check appends "/check" to it.
QString HelpCenterDomainCard::path() const
{
    return QStringLiteral("/projects/") + api_transport::pathSegment(projectId_)
        + QStringLiteral("/help-center/domain");
}

// Fetches the domain's state for the first display and for the timed checks. Whichever way the
// request ends, loading_ is cleared, so the progress bar goes away and the form becomes usable.
QCoro::Task<> HelpCenterDomainCard::load()
{
    const QPointer self(this);
    // Each load takes a new number, and mutate() advances the counter too. If load 1 is still
    // waiting when load 2 starts, the reply to load 1 finds 1 against 2 and is dropped, so an old
    // answer cannot overwrite a newer one.
    const quint64 generation = ++generation_;
    try {
        const QJsonValue reply = co_await api_(path(), QStringLiteral("GET"), std::nullopt);
        if (!self || generation != generation_)
            co_return;
        domain_ = HelpCenterDomain::fromJson(reply);
        loading_ = false;
        // Only an empty field is filled in. A timed check that arrives while the user is typing
        // another domain must not replace that text.
        if (host_->text().isEmpty())
            host_->setText(domain_.hostname);
        showRecords();
        schedule();
    } catch (const std::exception &failure) {
        if (!self || generation != generation_)
            co_return;
        loading_ = false;
        error_ = i18n::errorText(failure);
    }
    render();
}

void HelpCenterDomainCard::startChange(const QString &method, bool check)
{
    if (busy_)
        return;
    quiet_task::spawn(this, mutate(method, check), "Changing a custom domain", settingsLog());
}

// Sends one change and takes over the state in the reply. Everything up to the request runs
// without suspending, so busy_ is set before a second click can be handled.
QCoro::Task<> HelpCenterDomainCard::mutate(QString method, bool check)
{
    if (busy_)
        co_return;
    const QPointer self(this);
    // Stopping the timer prevents a new check from starting during the change, and advancing the
    // generation discards the reply to one already on its way. Both are needed.
    recheck_.stop();
    ++generation_;
    busy_ = true;
    error_.clear();
    render();
    // Three requests come out of this: a check posts to ".../check" without a body, PUT carries
    // {"hostname": ...}, and DELETE goes to the plain path without a body.
    QString target = path();
    std::optional<QJsonValue> body;
    if (check) {
        target += QStringLiteral("/check");
    } else if (method == QLatin1String("PUT")) {
        QJsonObject sent;
        // Trimmed in the same way as in render(), so the name sent is the one that was compared to
        // enable the button.
        sent.insert(QStringLiteral("hostname"), host_->text().trimmed());
        body = QJsonValue(sent);
    }
    try {
        const QJsonValue reply = co_await api_(target, method, body);
        if (!self)
            co_return;
        domain_ = HelpCenterDomain::fromJson(reply);
        loading_ = false;
        // Unlike load(), this overwrites the field: the change has been accepted, and showing the
        // service's spelling makes the text equal to domain_.hostname, which disables Connect
        // until the next edit.
        host_->setText(domain_.hostname);
        showRecords();
        schedule();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        // domain_ is left alone on failure, so the last known status and records stay visible
        // beside the error.
        error_ = i18n::errorText(failure);
    }
    busy_ = false;
    render();
}

// Restarting from zero means the wait is counted from the latest reply, and no tick is left over
// once the domain needs no more checks.
void HelpCenterDomainCard::schedule()
{
    recheck_.stop();
    if (domain_.needsRecheck())
        recheck_.start();
}

QCoro::Task<> HelpCenterDomainCard::remove()
{
    const QPointer self(this);
    QCoro::Task<bool> asking = help_center_ui::confirm(
        this, QStringLiteral("Disconnect custom domain?"),
        QStringLiteral("The standard Quorvia address and all articles will remain available."),
        QStringLiteral("Disconnect"), QuorButtonKind::primary);
    const bool confirmed = co_await std::move(asking);
    // The card may have been closed while the question was open, so its survival is tested before
    // anything in it is used.
    if (!self || !confirmed)
        co_return;
    QCoro::Task<> disconnecting = mutate(QStringLiteral("DELETE"));
    co_await std::move(disconnecting);
}

// Rebuilds the rows from domain_.records, so it has to be called after domain_ has been replaced.
void HelpCenterDomainCard::showRecords()
{
    // takeAt() hands over the layout item and returns null once the layout is empty. Deleting the
    // item does not delete its widget, which is why the two are disposed of separately.
    while (QLayoutItem *item = recordsLayout_->takeAt(0)) {
        if (QWidget *widget = item->widget())
            quorvia_ui::discard(widget);
        delete item;
    }
    const QPointer<HelpCenterDomainCard> self(this);
    for (const HelpCenterDnsRecord &record : std::as_const(domain_.records)) {
        auto *box = new QuorSection;
        box->setObjectName(QStringLiteral("domainRecord"));
        auto *type = new QuorLabel(QuorText::literal(record.type), QuorMetrics::kControlTextSize, QFont::Bold,
                                   QuorColorRole::ink);
        box->addWidget(type);
        QLabel *name = help_center_ui::selectableText(QStringLiteral("domainRecordName"));
        name->setText(record.name);
        box->addWidget(name);
        QLabel *value = help_center_ui::selectableText(QStringLiteral("domainRecordValue"));
        value->setText(record.value);
        box->addWidget(value);
        // The button keeps its own copy of the value, because the record in the loop belongs to a
        // list that the next reply replaces.
        const QString copied = record.value;
        auto *copyValue = new QuorButton("Copy value", QuorButtonKind::secondary, [self, copied] {
            if (self)
                help_center_ui::copy(self, copied);
        });
        copyValue->setObjectName(QStringLiteral("domainCopyValue"));
        copyValue->setLeadingIcon(kDomainCopyIcon);
        auto *row = new QHBoxLayout;
        row->addWidget(copyValue);
        row->addStretch(1);
        box->addLayout(row);
        recordsLayout_->addWidget(box);
    }
}

// Derives the whole display from the fields and changes none of them, so it can be called after
// any change and as often as needed.
void HelpCenterDomainCard::render()
{
    quorvia_ui::setShown(progress_, loading_);
    const QString typed = host_->text().trimmed();
    host_->setEnabled(!loading_ && !busy_ && saved_);
    quorvia_ui::setShown(notSaved_, !saved_);
    // Connect needs a name that differs from the connected one. With "help.example.com" connected,
    // the same text plus a trailing space leaves it disabled, and "faq.example.com" enables it.
    connect_->setEnabled(!loading_ && !busy_ && saved_ && !typed.isEmpty() && typed != domain_.hostname);
    quorvia_ui::setShown(check_, domain_.configured);
    quorvia_ui::setShown(disconnect_, domain_.configured);
    check_->setEnabled(!busy_);
    disconnect_->setEnabled(!busy_);

    quorvia_ui::setShown(configuredBox_, domain_.configured);
    statusIcon_->setIcon(domain_.ready ? QuorIcons::check : kDomainClockIcon);
    statusIcon_->setColorRole(domain_.ready ? QuorColorRole::brandBlue : QuorColorRole::muted);
    status_->setText(QuorText(domain_.statusText()));
    const QString explanation = domain_.errorText();
    explanation_->setText(explanation.isEmpty() ? QuorText() : QuorText(explanation));
    quorvia_ui::setShown(explanation_, !explanation.isEmpty());
    quorvia_ui::setShown(readyBox_, domain_.ready);
    address_->setText(domain_.address());
    address_->setAccessibleName(domain_.address());
    // The label sits in readyBox_, so the hint is seen only for a ready domain whose help center
    // is not published.
    quorvia_ui::setShown(notLive_, !live_);

    // Shown literally, since error_ already holds translated text and is not a key.
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
}

void HelpCenterDomainCard::retranslate()
{
    // Every label and button translates itself from its key; a failure's
    // text stays in the language it was shown in.
}
