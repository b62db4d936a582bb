#include "foundation/state/account_switching.h"

#include "foundation/design/choice_outcome.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/base/json_util.h"
#include "foundation/state/region.h"
#include "foundation/store/session_store.h"

#include <QApplication>
#include <QDebug>
#include <QJsonObject>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <memory>

namespace account_switching {

namespace {

bool stillOnScreen(const QPointer<InboxState> &state, const Hooks &hooks)
{
    return state && state->attached() && (!hooks.onScreen || hooks.onScreen());
}

// A reply is being sent, a sign-in or switch runs, or the console is gone.
bool refused(const QPointer<InboxState> &state, const Hooks &hooks)
{
    return !state || !state->attached() || (hooks.sending && hooks.sending()) || state->signingIn();
}

// The text the notice keeps for a failure; the screens translate it when
// they show it.
QString noticeFor(const std::exception &error)
{
    return i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
}

QCoro::Task<> drain(QPointer<InboxState> state, Hooks hooks)
{
    if (!state)
        co_return;
    const std::function<QCoro::Task<>()> run = hooks.drainDeferredPush ? hooks.drainDeferredPush
                                                                        : state->drainDeferredPush;
    if (!run)
        co_return;
    try {
        co_await run();
    } catch (const std::exception &error) {
        qDebug().noquote() << "Opening a deferred notification failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qDebug() << "Opening a deferred notification failed";
    }
}

QCoro::Task<std::optional<QString>> askForAccount(QList<SavedAccount> accounts, std::optional<QString> activeId,
                                                  bool signedIn, Hooks hooks)
{
    if (hooks.showDialog)
        co_return co_await hooks.showDialog(std::move(accounts), std::move(activeId), signedIn);
    QWidget *window = hooks.window ? hooks.window.data() : QApplication::activeWindow();
    co_return co_await showAccountsDialog(window, std::move(accounts), std::move(activeId), signedIn);
}

} // namespace

QString regionLabelKey(const QuorviaRegion &region)
{
    if (region == QuorviaRegion::ru())
        return QStringLiteral("Russia (%1)").arg(QuorviaRegion::ru().domain);
    return QStringLiteral("International (%1)").arg(QuorviaRegion::global().domain);
}

QCoro::Task<> chooseNativeAccount(QPointer<InboxState> self, Hooks hooks)
{
    if (refused(self, hooks))
        co_return;
    if (hooks.leaveInput)
        hooks.leaveInput();

    std::optional<QString> failure;
    try {
        const QList<SavedAccount> accounts = co_await SessionStore::accounts();
        const std::optional<SavedAccount> active = co_await SessionStore::active();
        if (!stillOnScreen(self, hooks))
            co_return;
        const std::optional<QString> activeId = active ? std::optional<QString>(active->id()) : std::nullopt;

        const std::optional<QString> choice = co_await askForAccount(accounts, activeId, self->signedIn(), hooks);
        // A choice that arrives after the shell went is dropped.
        if (!choice || !stillOnScreen(self, hooks))
            co_return;

        if (*choice == kAdd) {
            // Nothing is forgotten: a restart before the next sign-in
            // restores the active account.
            self->clearSession(/*expired=*/false, /*forget=*/false);
            self->setStarting(false);
            co_return;
        }
        if (*choice == kWorkspace) {
            if (hooks.chooseWorkspace)
                co_await hooks.chooseWorkspace();
            co_return;
        }
        for (const SavedAccount &account : accounts) {
            if (account.id() != *choice)
                continue;
            if (self->signedIn() && activeId == account.id())
                co_return;
            co_await switchNativeAccount(self, account, hooks);
            co_return;
        }
    } catch (const std::exception &error) {
        failure = noticeFor(error);
    } catch (...) {
        failure = QString();
    }
    if (failure && stillOnScreen(self, hooks))
        self->setNotice(failure->isEmpty() ? QStringLiteral("Please try again") : *failure);
}

QCoro::Task<> switchNativeAccount(QPointer<InboxState> self, SavedAccount account, Hooks hooks)
{
    if (refused(self, hooks))
        co_return;
    if (hooks.closePagesAboveFirst)
        hooks.closePagesAboveFirst();
    self->setSigningIn(true);
    // The stored token and the saved accounts stay; the outbox's queue and
    // the chat cache stay on disk for this account's next session.
    self->clearSession(/*expired=*/false, /*forget=*/false);

    std::optional<QString> failure;
    try {
        co_await QuorviaRegion::select(account.region());
        co_await SessionStore::save(account);
        if (stillOnScreen(self, hooks)) {
            self->setApiBaseAndToken(account.region().api(), account.token());
            const quint64 generation = self->sessionGeneration();
            const ApiCall api = self->api();
            const QJsonValue reply = co_await api(QStringLiteral("/me"), QStringLiteral("GET"), std::nullopt);
            if (stillOnScreen(self, hooks) && self->sessionGeneration() == generation) {
                const QJsonObject profile = json::requireObject(reply, "profile");
                co_await self->enter(profile);
            }
        }
    } catch (const std::exception &error) {
        failure = noticeFor(error);
    } catch (...) {
        failure = QString();
    }
    if (stillOnScreen(self, hooks)) {
        // Set after the end of the session, so it replaces the
        // session-ended notice of a rejected token.
        if (failure)
            self->setNotice(failure->isEmpty() ? QStringLiteral("Please try again") : *failure);
        self->setSigningIn(false);
    }
    co_await drain(self, hooks);
}

QCoro::Task<std::optional<QString>> showAccountsDialog(QWidget *window, QList<SavedAccount> accounts,
                                                      std::optional<QString> activeId, bool signedIn)
{
    if (!window)
        co_return std::nullopt;
    auto *dialog = new AccountsDialog(std::move(accounts), std::move(activeId), signedIn, window->window());
    std::function<std::optional<QString>()> choice = [dialog] { return dialog->choice(); };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return co_await std::move(chosen);
}

} // namespace account_switching

// ---- AccountsDialog ---------------------------------------------------------

namespace {

// The body's list: scrolls, and is as tall as its content up to the limit.
class CappedScrollArea : public QScrollArea
{
public:
    explicit CappedScrollArea(int maxHeight, QWidget *parent = nullptr) : QScrollArea(parent), maxHeight_(maxHeight)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
        setMaximumHeight(maxHeight_);
    }

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize content = widget()->sizeHint();
        const int width = viewport()->width() > 0 ? viewport()->width() : content.width();
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : content.height();
        return QSize(content.width(), std::min(height, maxHeight_));
    }

    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int maxHeight_;
};

} // namespace

AccountsDialog::AccountsDialog(QList<SavedAccount> accounts, std::optional<QString> activeId, bool signedIn,
                               QWidget *parent)
    : QuorDialog("Accounts and regions", parent)
    , accounts_(std::move(accounts))
{
    setObjectName(QStringLiteral("accounts-dialog"));
    setMaxWidth(account_switching::kMaxWidth);
    setOnClose([this] { reject(); });

    list_ = new CappedScrollArea(account_switching::kBodyMaxHeight);
    list_->setObjectName(QStringLiteral("accounts-list"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    for (const SavedAccount &account : std::as_const(accounts_)) {
        const QString id = account.id();
        auto *row = new QuorNavItem(QuorText::literal(account.email()), [this, id] { choose(id); }, content);
        row->setObjectName(QStringLiteral("account-row"));
        row->setIcon(account_switching::kAccountIcon);
        const bool current = signedIn && activeId == id;
        row->setSelected(current);
        row->setTrailing(new QuorIconView(current ? QuorIcons::check : QuorIcons::chevronRight, 18));
        column->addWidget(row);
        column->addSpacing(8);
        rows_.append(row);
    }
    if (!accounts_.isEmpty())
        column->addSpacing(12);
    if (signedIn) {
        switchWorkspace_ = new QuorButton("Switch workspace", QuorButtonKind::secondary,
                                          [this] { choose(account_switching::kWorkspace); }, content);
        switchWorkspace_->setObjectName(QStringLiteral("switch-workspace"));
        column->addWidget(switchWorkspace_, 0, Qt::AlignLeft);
        column->addSpacing(12);
    }
    addAccount_ = new QuorButton("Add account", QuorButtonKind::primary,
                                 [this] { choose(account_switching::kAdd); }, content);
    addAccount_->setObjectName(QStringLiteral("add-account"));
    column->addWidget(addAccount_, 0, Qt::AlignLeft);
    column->addStretch(1);

    list_->setWidget(content);
    setBody(list_);
    retranslate();
}

QStringList AccountsDialog::rowIds() const
{
    QStringList ids;
    for (const SavedAccount &account : accounts_)
        ids.append(account.id());
    return ids;
}

void AccountsDialog::retranslate()
{
    QuorDialog::retranslate();
    // The region label is translated, the workspace name is the service's.
    for (qsizetype i = 0; i < rows_.size() && i < accounts_.size(); ++i) {
        const SavedAccount &account = accounts_[i];
        rows_[i]->setSubtitle(QuorText::literal(i18n::t(account_switching::regionLabelKey(account.region()))
                                                + QStringLiteral(" · ") + account.workspace()));
    }
}

void AccountsDialog::choose(const QString &result)
{
    if (choice_)
        return;
    choice_ = result;
    accept();
}

