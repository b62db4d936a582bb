#pragma once

// The conversation pane beside the inbox list. With no conversation open it
// is the empty state; with one open it is one column: the header, the
// customer's rating, the reply-language selector, the support status strip,
// the e-mail subject line, the archived-project line, the bot scenario card,
// the blocked-customer banner, the resolved strip, the forward bar (in
// forward-selection mode), the history, the typing row and the composer. The
// rating, the selector, the strip, the subject and the card come from later
// parts through conversation_pane_parts; each piece is made anew whenever its
// identity key changes (see renderParts()). It follows the open
// conversation (OpenConversation), the shell (the message to bring into
// view) and the session (the realtime connection for the typing row).

#include "inbox/state/conversation_row.h"
#include "inbox/state/thread_entry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class ConversationHeader;
class MessageActions;
class QuorButton;
class QuorLabel;
class ConversationHistory;
class InboxState;
class ConversationComposer;
class OpenConversation;
class QStackedLayout;
class ShellState;
class TypingIndicator;
class VisitorDraftPreview;

class ConversationView : public QWidget
{
    Q_OBJECT
public:
    ConversationView(InboxState *state, ShellState *shell, QWidget *parent = nullptr);
    ~ConversationView() override;

    // Narrow layouts: smaller padding around the thread.
    void setCompact(bool compact);
    // A window narrower than the wide layout: the header offers the way
    // back to the inbox.
    void setNarrowWindow(bool narrow);
    bool compact() const { return compact_; }

    ConversationHeader *header() const { return header_; }
    ConversationHistory *history() const { return history_; }
    TypingIndicator *typingIndicator() const { return typingIndicator_; }
    VisitorDraftPreview *draftPreview() const { return draftPreview_; }
    ConversationComposer *composer() const { return composer_; }
    QWidget *emptyState() const { return empty_; }
    // The typing row (indicator or draft preview) is shown now.
    bool typingShown() const;

    // The pieces between the header and the history, in pane order.
    enum Part {
        RatingPart,
        LanguagePart,
        StatusPart,
        EmailPart,
        ArchivedPart,
        ScenarioPart,
        BlockPart,
        ResolvedPart,
        ForwardPart,
        PartCount
    };
    QWidget *part(Part which) const { return parts_[which].widget; }
    QString partKey(Part which) const { return parts_[which].key; }

    MessageActions *actions() const { return actions_; }
    // The entries to forward: the thread's non-system entries whose id is
    // in the forward selection, in thread order.
    QList<ThreadEntry> forwardSelectionEntries() const;

private:
    void render();
    void renderThread();
    void renderTyping();
    void renderParts();
    void renderForwardBar();
    // Puts the parts' controls in the keyboard order where they stand.
    void orderPartsForKeyboard();
    QWidget *makePart(Part which, const ConversationRow &row);
    bool inFront() const;
    bool canTakeOver(const ConversationRow &row) const;

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    QPointer<OpenConversation> conversation_;
    bool compact_ = false;

    QStackedLayout *stack_;
    QWidget *empty_;
    QWidget *open_;
    ConversationHeader *header_;
    ConversationHistory *history_;
    QWidget *typingRow_;
    TypingIndicator *typingIndicator_;
    VisitorDraftPreview *draftPreview_;
    ConversationComposer *composer_;
    MessageActions *actions_ = nullptr;

    struct PartSlot
    {
        QString key; // "" when absent
        QPointer<QWidget> widget;
    };
    PartSlot parts_[PartCount];
};

// The bar of forward-selection mode: a quiet close button (leaves the mode),
// "{count} selected messages" and "Forward" (disabled while nothing is
// selected).
class ForwardSelectionBar : public QWidget
{
    Q_OBJECT
public:
    ForwardSelectionBar(std::function<void()> onClose, std::function<void()> onForward, QWidget *parent = nullptr);

    void setCount(int count);
    QuorButton *closeButton() const { return close_; }
    QuorLabel *countLabel() const { return count_; }
    QuorButton *forwardButton() const { return forward_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> onForward_;
    QuorButton *close_;
    QuorLabel *count_;
    QuorButton *forward_;
    int shownCount_ = -1;
};
