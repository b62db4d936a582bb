#pragma once

// The conversation pane beside the inbox list. With no conversation open it
// is the empty state; with one open it is one column: the header, the
// customer's rating, the reply-language selector, the support status strip,
// the e-mail subject line, the bot scenario card, the blocked-customer
// banner, the history, the typing row and the composer. The rating, the
// selector, the strip, the subject and the card come from later parts through
// conversation_pane_parts; each is made anew whenever its identity key
// changes (see renderParts()). It follows the open
// conversation (OpenConversation), the shell (the message to bring into
// view) and the session (the realtime connection for the typing row).

#include <QJsonObject>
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

    // The pieces between the header and the history, in pane order.
    enum Part { RatingPart, LanguagePart, StatusPart, EmailPart, ScenarioPart, BlockPart, PartCount };
    QWidget *part(Part which) const { return parts_[which].widget; }
    QString partKey(Part which) const { return parts_[which].key; }

private:
    void render();
    void renderThread();
    void renderTyping();
    void renderParts();
    QWidget *makePart(Part which, const QJsonObject &row);
    bool inFront() const;
    bool canTakeOver(const QJsonObject &row) const;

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

    struct PartSlot
    {
        QString key; // "" when absent
        QPointer<QWidget> widget;
    };
    PartSlot parts_[PartCount];
};
