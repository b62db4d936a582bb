#pragma once

// The conversation list pane, the left pane of the signed-in console: the
// list header (or, in search mode, the search header), the inline search
// field, the folder chips, the search's progress and failure, and the rows
// in a list view painted by ConversationTileDelegate, or the loading, empty
// and failure texts.
//
// Keyboard: Tab reaches the header's controls, the search field, the chips
// and the list; Up and Down move through the rows, Enter opens the current
// one; F5 (and the list's "Refresh" context action) refreshes the list. In a
// search field Escape clears the search, a second Escape leaves the field
// (and the search mode), and Down moves into the rows at the first one.

#include "foundation/design/quorvia_ui_base.h"

#include <QListView>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>

class InboxList;
class InboxState;
class MobileScreenHeader;
class OperatorFilterChip;
class QLineEdit;
class QProgressBar;
class QStackedWidget;
class QuorField;
class ShellState;
class ConversationTileDelegate;
class FolderChipRow;

// The list of rows: Enter and Space open the current row, a click opens
// the row under the pointer.
//
// The open conversation's card changes colour over kSelectionFadeMs (the card
// left fades back at the same time); assistive technology hears each row as
// a button, the open one selected (conversation_list_accessible.h).
class ConversationListView : public QListView
{
    Q_OBJECT
public:
    static constexpr int kSelectionFadeMs = 200;

    explicit ConversationListView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // How far a row is drawn as the open one: 0 not, 1 fully; in between
    // while its colour fades.
    qreal selectionLevel(const QModelIndex &index) const;
    bool fading() const;

Q_SIGNALS:
    void openRequested(const QModelIndex &index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void followSelection();
    void repaintFading();

    QString selectedId_;
    QString fadingOutId_;
    QVariantAnimation *fade_;
};

class InboxListPane : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // What the pane's controls reach beyond the list.
    struct Actions
    {
        // The header's actions of later parts, made anew for every workspace
        // and session: the contact reminders and the notification bell.
        std::function<QWidget *(QWidget *parent)> contactReminders;
        std::function<QWidget *(QWidget *parent)> notificationBell;
        // The title and subtitle: the workspace switch.
        QuorAction chooseWorkspace;
        // "Manage in browser" under an owner's empty list.
        QuorAction manageInBrowser;
    };

    InboxListPane(InboxList *list, Actions actions, QWidget *parent = nullptr);
    ~InboxListPane() override;

    ConversationListView *listView() const { return view_; }
    MobileScreenHeader *header() const { return header_; }
    QWidget *searchHeader() const { return searchHeader_; }
    QLineEdit *headerSearchField() const { return headerField_; }
    QuorField *inlineSearchField() const { return inlineField_; }
    QList<OperatorFilterChip *> chips() const { return chips_; }
    // The chips wrap onto lines (windows from 850 wide) instead of scrolling
    // sideways in one row.
    bool chipsWrap() const;
    // The centred texts shown instead of rows ("" lines left out).
    QStringList messageTexts() const;
    QAction *refreshAction() const { return refreshAction_; }

    // Opens a row as a tap would.
    void open(const QModelIndex &index);

protected:
    void retranslate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void render();
    void renderHeaderActions();
    void enterSearch();
    void leaveSearch();
    void setSearchText(const QString &text);
    // A key in a search field; true when it was used.
    bool searchKey(QLineEdit *field, const QKeyEvent *key);

    QPointer<InboxList> list_;
    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    Actions actions_;
    QString actionsKey_;

    MobileScreenHeader *header_;
    QuorLabel *workspaceLabel_;
    QWidget *searchHeader_;
    QLineEdit *headerField_;
    QuorButton *clearButton_;
    QuorField *inlineField_;
    FolderChipRow *chipRow_;
    QList<OperatorFilterChip *> chips_;
    QProgressBar *progress_;
    QuorLabel *searchFailure_;
    QStackedWidget *body_;
    ConversationListView *view_;
    ConversationTileDelegate *delegate_;
    QWidget *messagePage_;
    QuorLabel *messageTitle_;
    QuorLabel *messageHint_;
    QuorButton *manageButton_;
    QWidget *blankPage_;
    QAction *refreshAction_;
    QAction *contextRefresh_;
};
