/*
 * Lets the user pick a saved account, another workspace or a new account, and hands the pick back
 * as an optional string. showAccountsDialog() builds the dialog and waits for it, and dialogOver()
 * wraps that call in a function that can be kept for later. Inside the dialog the rows and buttons
 * go through choose(), which stores the result and then closes, while the close control rejects
 * and leaves the result empty.
 */
#include "foundation/ui/accounts_dialog.h"

#include "foundation/design/choice_outcome.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_region.h"

#include <QApplication>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

namespace account_switching {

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

std::function<QCoro::Task<std::optional<QString>>(QList<SavedAccount>, std::optional<QString>, bool)>
dialogOver(QWidget *window)
{
    // The returned function may be called after the window is gone; the pointer is null then and
    // the active window is used instead. If there is none either, showAccountsDialog() completes
    // with nothing.
    const QPointer<QWidget> over(window);
    return [over](QList<SavedAccount> accounts, std::optional<QString> activeId, bool signedIn) {
        QWidget *shown = over ? over.data() : QApplication::activeWindow();
        return showAccountsDialog(shown, std::move(accounts), std::move(activeId), signedIn);
    };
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

    // Takes the height the content needs at the current viewport width, or at its own preferred
    // width while the viewport has none, and cuts it at the limit. With a limit of 300, content of
    // 120 gives 120 and content of 500 gives 300, the rest being reached by scrolling.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const QSize content = widget()->sizeHint();
        const int width = viewport()->width() > 0 ? viewport()->width() : content.width();
        const int height = widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : content.height();
        return QSize(content.width(), std::min(height, maxHeight_));
    }

    // The minimum equals the preferred size, so a layout does not squeeze a short list into
    // scrolling.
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

    // Reads the member, since the parameter of nearly the same name has been moved from. Each pass
    // appends one row, so rows_[i] belongs to accounts_[i], which retranslate() relies on.
    for (const SavedAccount &account : std::as_const(accounts_)) {
        // Copied into the row's action, which runs long after this loop has ended.
        const QString id = account.id();
        auto *row = new QuorNavItem(
            QuorText::literal(account.email()), [this, id] { choose(id); }, content);
        row->setObjectName(QStringLiteral("account-row"));
        row->setIcon(account_switching::kAccountIcon);
        // An active id alone is not enough: signed out, even the row whose id matches stays
        // unselected and shows the chevron. An empty activeId matches no row.
        const bool current = signedIn && activeId == id;
        row->setSelected(current);
        row->setTrailing(
            new QuorIconView(current ? QuorIcons::check : QuorIcons::chevronRight, QuorMetrics::kIconSize));
        column->addWidget(row);
        column->addSpacing(QuorMetrics::AccountsDialog::kRowGap);
        rows_.append(row);
    }
    if (!accounts_.isEmpty())
        column->addSpacing(QuorMetrics::AccountsDialog::kGroupGap);
    if (signedIn) {
        switchWorkspace_ = new QuorButton(
            "Switch workspace", QuorButtonKind::secondary, [this] { choose(account_switching::kWorkspace); }, content);
        switchWorkspace_->setObjectName(QStringLiteral("switch-workspace"));
        column->addWidget(switchWorkspace_, 0, Qt::AlignLeft);
        column->addSpacing(QuorMetrics::AccountsDialog::kGroupGap);
    }
    addAccount_ = new QuorButton(
        "Add account", QuorButtonKind::primary, [this] { choose(account_switching::kAdd); }, content);
    addAccount_->setObjectName(QStringLiteral("add-account"));
    column->addWidget(addAccount_, 0, Qt::AlignLeft);
    column->addStretch(1);

    list_->setWidget(content);
    setBody(list_);
    // The rows get their subtitles here for the first time, so this has to follow the loop that
    // makes them.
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
    // The first choice wins: a second press that arrives before the dialog is gone neither changes
    // the result nor accepts again.
    if (choice_)
        return;
    // Set before accept(), so that code reacting to the closing already finds the result.
    choice_ = result;
    accept();
}
