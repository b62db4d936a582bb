#pragma once

// The right-hand context panel beside the open conversation: a frame the
// operator widens or narrows by its left edge, holding the tabs "Customer"
// and "Suggest reply" over the customer's details or the AI copilot.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/store/preference_keys.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QStackedLayout;
class QVBoxLayout;
class ShellState;

// The frame of the right-hand panel: a 10 px handle on the left edge and the
// content beside it. Its width is the requested width clamped to 300 up to
// the larger of 300 and the smaller of the mode's limit (640 customer, 760
// copilot) and the room the shell gives. Each mode remembers the operator's
// width in the preferences; a mode starts from its default (400 customer,
// 640 copilot) and the stored width.
//
// Dragging the handle resizes (the width is stored when the drag ends);
// a double click resets to the mode's default; Left/Right on the focused
// handle widen/narrow by 20 and store.
class ResizableCustomerPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kMinimum = QuorMetrics::ContextPanel::kMinimumWidth;
    static constexpr int kHandleWidth = QuorMetrics::ContextPanel::kHandleWidth;
    static constexpr qreal kStep = QuorMetrics::ContextPanel::kResizeStep;

    struct Mode
    {
        qreal limit;
        qreal defaultSize;
        PreferenceKey<double> preference;
    };
    static Mode mode(bool copilot);

    explicit ResizableCustomerPanel(QWidget *content = nullptr, QWidget *parent = nullptr);

    // The content beside the handle; the frame owns it.
    void setContent(QWidget *content);
    QWidget *content() const { return content_; }

    // Switching the mode starts that mode afresh from its stored width.
    void setCopilot(bool copilot);
    bool isCopilot() const { return copilot_; }
    // The room the shell gives the panel (its width less 854).
    void setMaxWidth(qreal maxWidth);
    qreal maxWidth() const { return maxWidth_; }

    qreal maximum() const;
    qreal requestedWidth() const { return requested_; }
    // The width of the content shown now (the frame adds the handle).
    qreal panelWidth() const;
    int frameWidth() const;

    // Sets the requested width (clamped to 300 up to maximum()); with persist
    // it is stored for the current mode.
    void resizeTo(qreal width, bool persist = false);

    QWidget *handle() const;

Q_SIGNALS:
    // The frame's width changed; the shell lays itself out again.
    void frameWidthChanged(int width);

private:
    class Handle;
    void restore();
    void save() const;
    void apply();

    bool copilot_ = false;
    qreal maxWidth_ = kMinimum;
    qreal requested_ = QuorMetrics::ContextPanel::kCustomerStartWidth;
    bool resized_ = false;
    int shownWidth_ = -1;
    Handle *handle_;
    QPointer<QWidget> content_;
    QVBoxLayout *contentHolder_;
};

// What the right-hand panel shows for the open conversation: a bar on the
// surface colour with "Customer" and "Suggest reply" side by side (quiet,
// equal widths; the current mode's is selected) over the copilot (copilot
// mode) or "Customer information" above the customer's details.
//
// The content is made by the factories given; without one a slot stands in.
// The copilot is made anew for each conversation and session, the details
// for each conversation; switching modes and back keeps neither.
class ContextPanel : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // Builds the copilot for a conversation id.
    using CopilotFactory = std::function<QWidget *(const QString &conversationId)>;
    // Builds the customer details for the open conversation's row.
    using DetailsFactory = std::function<QWidget *(const QJsonObject &conversation)>;

    explicit ContextPanel(ShellState *shell, QWidget *parent = nullptr);

    void setCopilotFactory(CopilotFactory factory);
    void setDetailsFactory(DetailsFactory factory);

    // Follows the shell: the open conversation, the mode, the session.
    void render();

    bool isCopilot() const { return copilot_; }
    QuorButton *customerButton() const { return customer_; }
    QuorButton *suggestButton() const { return suggest_; }
    QuorLabel *customerTitle() const { return customerTitle_; }
    // The copilot or the details shown now.
    QWidget *body() const { return body_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override {}

private:
    QWidget *makeBody();

    QPointer<ShellState> shell_;
    CopilotFactory copilotFactory_;
    DetailsFactory detailsFactory_;
    bool copilot_ = false;
    QString bodyKey_;

    QWidget *bar_;
    QuorButton *customer_;
    QuorButton *suggest_;
    QWidget *titleRow_;
    QuorLabel *customerTitle_;
    QVBoxLayout *bodyHolder_;
    QPointer<QWidget> body_;
};

namespace context_panel {
// The magic wand in front of "Suggest reply" (Material auto_fix_high).
inline constexpr QuorIcon kSuggestIcon{0xe663};
} // namespace context_panel
