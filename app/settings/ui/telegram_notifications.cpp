/*
 * Runs one messenger's notification card: it reads the link status, starts, confirms or removes a
 * link, and shows the controls that fit. load() stores the service's answer in status_ and act()
 * sends a change, then calls load() for the result; both end in render(), which derives visibility
 * and handlers from the fields. generation_ numbers these operations so that an answer overtaken
 * by a newer one is dropped, while busy_ marks a running action and loadRunning_ a running load. A
 * change signal, or the application becoming active again, also leads to a load.
 */
#include "settings/ui/telegram_notifications.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/platform/url_opener.h"
#include "settings/base/settings_log.h"
#include "settings/ui/settings_metrics.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The label starts empty: retranslate() fills the fixed texts and render() those that depend on
// the status. It has no parent until the constructor adds it to section_.
QuorLabel *cardLine(qreal size, QuorColorRole role, const char *name)
{
    auto *label = new QuorLabel(QuorText(), size, QFont::Normal, role);
    label->setObjectName(QString::fromLatin1(name));
    label->setMaxLines(0);
    return label;
}

} // namespace

// Builds every control the card can need, then leaves their visibility to render(). The kind names
// the card and its address: "telegram" gives the object name "messengerCard-telegram" and the path
// "/me/telegram".
TelegramNotificationSettings::TelegramNotificationSettings(const QString &kind, ApiCall api,
                                                           TelegramNotificationChanges *changes, QWidget *parent)
    : QWidget(parent)
    , kind_(kind)
    , api_(api.boundTo(this))
{
    setObjectName(QStringLiteral("messengerCard-") + kind_);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    section_ = new QuorSection(QuorText(), this);
    outer->addWidget(section_);

    description_ = cardLine(QuorMetrics::kSmallTextSize, QuorColorRole::muted, "messengerDescription");
    loadingLabel_ = cardLine(QuorMetrics::kControlTextSize, QuorColorRole::muted, "messengerLoading");
    unavailable_ = cardLine(QuorMetrics::kControlTextSize, QuorColorRole::muted, "messengerUnavailable");
    linkedLine_ = cardLine(QuorMetrics::kControlTextSize, QuorColorRole::ink, "messengerLinked");
    pendingHint_ = cardLine(QuorMetrics::kControlTextSize, QuorColorRole::ink, "messengerPendingHint");
    pendingAccount_ = cardLine(QuorMetrics::kControlTextSize, QuorColorRole::ink, "messengerPendingAccount");
    footnote_ = cardLine(QuorMetrics::kCaptionTextSize, QuorColorRole::muted, "messengerFootnote");
    messageLabel_ = cardLine(QuorMetrics::kControlTextSize, QuorColorRole::danger, "messengerMessage");

    const QPointer<TelegramNotificationSettings> self(this);
    const auto button = [this](QuorButtonKind kindOfButton, const char *name) {
        auto *made = new QuorButton(kindOfButton);
        made->setObjectName(QString::fromLatin1(name));
        Q_UNUSED(this);
        return made;
    };
    disconnect_ = button(QuorButtonKind::secondary, "messengerDisconnect");
    connect_ = button(QuorButtonKind::primary, "messengerConnect");
    confirm_ = button(QuorButtonKind::primary, "messengerConfirm");
    openBot_ = button(QuorButtonKind::primary, "messengerOpen");
    check_ = button(QuorButtonKind::quiet, "messengerCheck");

    section_->addWidget(description_);
    section_->addWidget(loadingLabel_);
    section_->addWidget(unavailable_);
    section_->addWidget(linkedLine_);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(SettingsMetrics::kRowGap);
    for (QuorButton *made : {disconnect_, connect_})
        actions->addWidget(made);
    actions->addStretch(1);
    section_->addLayout(actions);
    section_->addWidget(pendingHint_);
    section_->addWidget(pendingAccount_);
    auto *pendingActions = new QHBoxLayout;
    pendingActions->setSpacing(SettingsMetrics::kRowGap);
    for (QuorButton *made : {confirm_, openBot_, check_})
        pendingActions->addWidget(made);
    pendingActions->addStretch(1);
    section_->addLayout(pendingActions);
    section_->addWidget(footnote_);
    section_->addWidget(messageLabel_);

    // The notifier is optional. Without it the card still reloads when the application becomes
    // active. The signal's number is ignored, as any change leads to the same full load.
    if (changes)
        connect(changes, &TelegramNotificationChanges::changed, this, [this](int) { changed(); });
    if (auto *application = qGuiApp) {
        // Linking takes the user to another application, so the status may have changed by the
        // time this one is active again.
        lifecycle_ = connect(application, &QGuiApplication::applicationStateChanged, this,
                             [this](Qt::ApplicationState state) {
                                 if (state == Qt::ApplicationActive)
                                     changed();
                             });
    }
    // Sets the texts and, through render(), the first visibility. It needs all widgets to exist
    // and comes before the load, so the card is complete while the request runs.
    retranslate();
    quiet_task::spawn(this, load(), "Loading the messenger alerts", settingsLog());
}

TelegramNotificationSettings::~TelegramNotificationSettings()
{
    // Late results of a load or an action are dropped.
    ++generation_;
    // The application object outlives the card. Cutting the connection here keeps a state change
    // from calling changed() while the card is being taken apart.
    disconnect(lifecycle_);
}

// The base of all the card's requests: GET reads the status and DELETE unlinks, while "/link" and
// "/confirm" are appended for the two steps of linking.
QString TelegramNotificationSettings::settingsPath() const
{
    return QStringLiteral("/me/") + kind_;
}

// Looks the text up for this card's kind. What comes back is final text, which is why callers wrap
// it in QuorText::literal().
QString TelegramNotificationSettings::mt(const QString &key) const
{
    return telegram_notifications::messengerText(kind_, key);
}

// Reads the status and redraws. It does nothing during an action, because act() finishes with a
// load of its own.
QCoro::Task<> TelegramNotificationSettings::load()
{
    if (busy_)
        co_return;
    // Asked while a load runs ("Check connection", a sync, the return to
    // the foreground): that load may already hold the old answer, so one
    // more runs once it ends; several asks make one.
    if (loadRunning_) {
        reloadWanted_ = true;
        co_return;
    }
    const QPointer<TelegramNotificationSettings> self(this);
    bool again = true;
    while (again) {
        reloadWanted_ = false;
        // Marks this pass as the newest. If it takes 5 and an action then raises the counter to 6,
        // its reply finds 5 != 6 and changes neither the status nor the message.
        const quint64 generation = ++generation_;
        loadRunning_ = true;
        try {
            const QJsonValue reply = co_await api_(settingsPath(), QStringLiteral("GET"), std::nullopt);
            if (!self)
                co_return;
            if (generation == generation_ && !busy_) {
                status_ = MessengerStatus::fromJson(reply);
                // A stored address is good only for the pending link it came with. Once the
                // service reports another link or none, it is forgotten, and openLink() will ask
                // for a new one.
                if (!status_.pending || status_.pending->id != linkId_) {
                    linkAddress_.reset();
                    linkId_.clear();
                }
                // A successful load clears the message. act() relies on knowing this and keeps its
                // own copy across the reload.
                message_ = QuorText();
                messageIsKey_ = false;
            }
        } catch (const std::exception &failure) {
            if (!self)
                co_return;
            // Only the message changes here; status_ keeps the last good answer, so the card's
            // controls stay as they were beside the error text.
            if (generation == generation_ && !busy_) {
                message_ = QuorText::literal(i18n::errorText(failure));
                messageIsKey_ = false;
            }
        }
        // An action that started meanwhile owns the card and its reload.
        const bool current = generation == generation_;
        // An overtaken load must leave these flags alone, since loadRunning_ may by now belong to
        // a newer load.
        if (current) {
            loadRunning_ = false;
            loading_ = false;
        }
        render();
        // Another pass runs only if this one is still the newest, somebody asked meanwhile and no
        // action has begun. Three asks during one request still give a single extra pass.
        again = current && reloadWanted_ && !busy_;
    }
}

// Sends one change, then reloads. The arguments are taken by value because the coroutine goes on
// using them after the caller's temporaries are gone.
QCoro::Task<> TelegramNotificationSettings::act(QString path, QString method, QJsonObject body)
{
    const QPointer<TelegramNotificationSettings> self(this);
    // Only the reply to a link request is read, for its address and id. For the other actions the
    // reload shows the result.
    const bool linkRequest = path.endsWith(QLatin1String("/link"));
    ++generation_;
    // The raised number makes a load still in flight outdated, and an outdated load does not clear
    // this flag. Left set, it would make the load() at the end only note a wish and return.
    loadRunning_ = false;
    // The reload that ends the action covers what was asked for meanwhile.
    reloadWanted_ = false;
    busy_ = true;
    message_ = QuorText();
    messageIsKey_ = false;
    // Takes the handlers off the buttons while the request runs and removes the previous message.
    render();
    try {
        const QJsonValue reply = co_await api_(path, method, QJsonValue(body));
        if (!self)
            co_return;
        if (linkRequest) {
            const MessengerLinkReply link = MessengerLinkReply::fromJson(reply);
            // The address from the reply is used only if acceptedLink() returns one for this kind.
            // Otherwise nothing is stored or opened and the card shows an error.
            const std::optional<QUrl> accepted = telegram_notifications::acceptedLink(kind_, link.url);
            if (!accepted) {
                message_ = QuorText("Invalid authorization address");
                messageIsKey_ = true;
            } else {
                linkAddress_ = accepted;
                // Kept with the address so that load() can tell whether the pending link it reads
                // is still this one.
                linkId_ = link.id;
                // The hint is set first and taken back if the address opens. When opening fails it
                // stays and points to the button that tries again with the stored address.
                message_ = QuorText("Press Open Telegram below to continue.");
                messageIsKey_ = true;
                if (url_opener::open(*accepted)) {
                    message_ = QuorText();
                    messageIsKey_ = false;
                }
            }
        }
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        message_ = QuorText::literal(i18n::errorText(failure));
        messageIsKey_ = false;
    }
    // Must be cleared before load(), which returns at once while it is set.
    busy_ = false;
    // The reload below clears message_ when it succeeds, so an error or hint from the action would
    // vanish before it could be read.
    const QuorText remembered = message_;
    const bool rememberedIsKey = messageIsKey_;
    render();
    co_await load();
    if (!self)
        co_return;
    // With nothing remembered, whatever load() left stays, including its own error. Otherwise the
    // action's message takes precedence.
    if (!remembered.isEmpty()) {
        message_ = remembered;
        messageIsKey_ = rememberedIsKey;
        render();
    }
}

// Shared by the change signal and the return to the foreground. Skipping during an action loses
// nothing, as its closing reload comes later.
void TelegramNotificationSettings::changed()
{
    if (busy_)
        return;
    quiet_task::spawn(this, load(), "Reloading the messenger alerts", settingsLog());
}

// Reuses the address already received, so a repeated press does not create a new link. Without
// one, it requests a link through act(), which also opens it.
void TelegramNotificationSettings::openLink()
{
    if (linkAddress_) {
        url_opener::open(*linkAddress_);
        return;
    }
    quiet_task::spawn(this, act(settingsPath() + QStringLiteral("/link")), "Linking a messenger", settingsLog());
}

// Derives the whole card from the fields and requests nothing itself. A handler is set again on
// each call, so it must run after every change of the status, the message or busy_.
void TelegramNotificationSettings::render()
{
    const QPointer<TelegramNotificationSettings> self(this);
    const bool available = status_.available;
    const bool linked = status_.linked;
    const bool pending = status_.pending.has_value();
    // Apart from the message, the loading line, the unavailable line and the description, what the
    // card shows requires a finished load and an available service.
    const bool ready = !loading_ && available;

    quorvia_ui::setShown(loadingLabel_, loading_);
    quorvia_ui::setShown(unavailable_, !loading_ && !available);
    quorvia_ui::setShown(linkedLine_, ready && linked);
    // Passed as a literal because it contains the account's name; only the state word is
    // translated.
    linkedLine_->setText(
        QuorText::literal(status_.displayName + QStringLiteral(" · ")
                          + i18n::t(status_.enabled ? i18n::key("Connected") : i18n::key("Disabled"))));
    quorvia_ui::setShown(disconnect_, ready && linked);
    // Linked but disabled counts as needing a connection: with no pending link, such an account
    // shows both the disconnect and the connect button.
    quorvia_ui::setShown(connect_, ready && !pending && (!linked || !status_.enabled));
    quorvia_ui::setShown(pendingHint_, ready && pending);
    // A pending link has two phases. In the state "confirm" the account and the confirm button
    // show; in any other state the buttons to open the bot and to check show instead.
    const bool confirming = pending && status_.pending->state == QLatin1String("confirm");
    quorvia_ui::setShown(pendingAccount_, ready && confirming);
    if (confirming)
        pendingAccount_->setText(
            QuorText::literal(mt(i18n::key("Telegram account")) + QStringLiteral(": ") + status_.pending->displayName));
    quorvia_ui::setShown(confirm_, ready && confirming);
    quorvia_ui::setShown(openBot_, ready && pending && !confirming);
    quorvia_ui::setShown(check_, ready && pending && !confirming);
    quorvia_ui::setShown(footnote_, ready);

    // A key is looked up for the messenger's kind at each render, so it follows the language. An
    // error's text is already final and only resolved.
    const QString message = messageIsKey_ ? mt(message_.source()) : message_.resolve();
    messageLabel_->setText(QuorText::literal(message));
    quorvia_ui::setShown(messageLabel_, !message.isEmpty());

    // The early return matters: the code below would give the buttons their handlers back in the
    // middle of an action.
    if (busy_) {
        for (QuorButton *made : {disconnect_, connect_, confirm_, openBot_, check_})
            made->setOnPressed({});
        return;
    }
    disconnect_->setOnPressed([self] {
        if (self)
            quiet_task::spawn(self, self->act(self->settingsPath(), QStringLiteral("DELETE")), "Unlinking a messenger",
                              settingsLog());
    });
    connect_->setOnPressed([self] {
        if (self)
            quiet_task::spawn(self, self->act(self->settingsPath() + QStringLiteral("/link")), "Linking a messenger",
                              settingsLog());
    });
    // Copied into the handler, so a press confirms the link that was on the card when it was
    // drawn, even if status_ has changed since.
    const QString pendingId = pending ? status_.pending->id : QString();
    confirm_->setOnPressed([self, pendingId] {
        if (self)
            quiet_task::spawn(self,
                              self->act(self->settingsPath() + QStringLiteral("/confirm"), QStringLiteral("POST"),
                                        QJsonObject{{QStringLiteral("id"), pendingId}}),
                              "Confirming a messenger account", settingsLog());
    });
    openBot_->setOnPressed([self] {
        if (self)
            self->openLink();
    });
    // Goes through load() and not act(), since it changes nothing on the service. Pressed during a
    // running load, it leads to one more pass.
    check_->setOnPressed([self] {
        if (self)
            quiet_task::spawn(self, self->load(), "Checking the messenger link", settingsLog());
    });
}

// Sets again the texts that do not depend on the status; they are literals and would not follow a
// language change by themselves.
void TelegramNotificationSettings::retranslate()
{
    section_->setTitle(QuorText::literal(mt(i18n::key("Telegram notifications"))));
    description_->setText(QuorText::literal(
        mt(i18n::key("Receive notifications in Telegram without installing the Quorvia app. Read customer messages "
                     "and attachments, and reply directly in Telegram."))));
    loadingLabel_->setText(QuorText::literal(mt(i18n::key("Loading…"))));
    unavailable_->setText(QuorText::literal(mt(i18n::key("Telegram notifications are not configured"))));
    pendingHint_->setText(QuorText::literal(
        mt(i18n::key("Open the bot, press Start, then return here to confirm your Telegram account."))));
    footnote_->setText(QuorText::literal(mt(i18n::key("Your project access and notification hours apply. Use "
                                                      "/stop in the bot or disconnect here to stop notifications."))));
    disconnect_->setLabel(QuorText::literal(mt(i18n::key("Disconnect Telegram"))));
    connect_->setLabel(QuorText::literal(mt(i18n::key("Connect Telegram"))));
    confirm_->setLabel(QuorText::literal(mt(i18n::key("Confirm this Telegram account"))));
    openBot_->setLabel(QuorText::literal(mt(i18n::key("Open Telegram"))));
    check_->setLabel(QuorText::literal(mt(i18n::key("Check connection"))));
    // The linked account, the pending account and the message are built in render(), so it has to
    // follow for them to change language too.
    render();
}
