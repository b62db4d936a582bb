#pragma once

// The AI copilot of one conversation ("Suggest reply"): starts a run on the
// service, follows it while it runs, shows the draft reply with the
// diagnostic analysis and the evidence it relied on (similar resolved
// conversations, the project's articles), and puts the draft into the reply
// or the analysis into an internal note. Nothing is sent to the customer.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/copilot_state.h"

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QVBoxLayout;

class CopilotPanel : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    using OpenConversation = std::function<void(const QString &conversationId)>;

    // close: given only where the panel is a page of its own.
    CopilotPanel(ApiCall api, QString conversationId, CopilotState::Insert insert, OpenConversation openConversation,
                 QuorAction close = {}, QWidget *parent = nullptr);

    CopilotState *state() const { return state_; }
    QPlainTextEdit *draftEditor() const { return draft_; }

protected:
    void retranslate() override { render(); }

private:
    void render();
    void renderResult(QVBoxLayout *column);
    QWidget *sourceCard(const CopilotRecord::Source &source);

    CopilotState *state_;
    OpenConversation openConversation_;
    QuorButton *refresh_;
    QWidget *body_;
    QWidget *reply_;
    QPlainTextEdit *draft_;
    QWidget *footer_;
    QuorButton *insertReply_;
    QuorButton *insertNote_;
};
