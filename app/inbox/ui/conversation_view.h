#pragma once

// The conversation pane beside the inbox list. With no conversation open it
// is the empty state; with one open it is one column: the header, the
// history, the typing row and the composer. It follows the open
// conversation (OpenConversation), the shell (the message to bring into
// view) and the session (the realtime connection for the typing row).

#include <QPointer>
#include <QWidget>

class ConversationHeader;
class ConversationHistory;
class InboxState;
class MobileComposer;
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
    bool compact() const { return compact_; }

    ConversationHeader *header() const { return header_; }
    ConversationHistory *history() const { return history_; }
    TypingIndicator *typingIndicator() const { return typingIndicator_; }
    VisitorDraftPreview *draftPreview() const { return draftPreview_; }
    MobileComposer *composer() const { return composer_; }
    QWidget *emptyState() const { return empty_; }
    // The typing row (indicator or draft preview) is shown now.
    bool typingShown() const;

private:
    void render();
    void renderThread();
    void renderTyping();
    bool inFront() const;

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
    MobileComposer *composer_;
};
