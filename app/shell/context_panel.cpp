/*
 * Sizes the panel beside the open conversation and decides what it holds. Changes of width by
 * mouse, keyboard or assistive technology go through resizeTo() to apply(), which fixes the
 * frame's width, informs accessibility clients and emits frameWidthChanged(). A change of mode
 * goes through restore() instead, since the requested width is stored per mode. ContextPanel takes
 * no part in the sizing: its render() reads the shell's state and rebuilds the body only when a
 * key made of mode, conversation and session differs. Its tab buttons merely write to ShellState,
 * and the panel follows at the next render().
 */
#include "shell/context_panel.h"

#include "foundation/state/inbox_state.h"
#include "shell/page_slot.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/state/shell_state.h"
#include "shell/shell_log.h"

#include <QAccessibleWidget>
#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace {
namespace PanelMetrics = QuorMetrics::ContextPanel;
} // namespace

// ---------------------------------------------------------------------------
// ResizableCustomerPanel

// The drag handle on the panel's left edge: a vertical line with a grip in
// the middle, in the accent while hovered, dragged or focused.
class ResizableCustomerPanel::Handle : public QWidget, private LocaleUpdates
{
public:
    explicit Handle(ResizableCustomerPanel *panel) : QWidget(panel), panel_(panel)
    {
        // splitterFactory() finds the handle by this name, because a class without Q_OBJECT
        // reports itself as a plain QWidget. Change both together, and keep this ahead of
        // retranslate(), which may already make assistive technology ask for the interface.
        setObjectName(QStringLiteral("customer-panel-splitter"));
        setFixedWidth(kHandleWidth);
        setCursor(Qt::SplitHCursor);
        setFocusPolicy(Qt::StrongFocus);
        // Repaints on enter and leave, which keeps the underMouse() colour in paintEvent()
        // current.
        setAttribute(Qt::WA_Hover);
        retranslate();
    }

protected:
    void retranslate() override { setAccessibleName(i18n::t("Customer information")); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool active = underMouse() || dragging_ || hasFocus();
        const QColor colour = active ? QuorColors::accent() : QuorColors::line();
        const qreal lineWidth = active ? PanelMetrics::kActiveHandleLineWidth : QuorMetrics::kHairline;
        const qreal centre = width() / 2.0;
        painter.fillRect(QRectF(centre - lineWidth / 2, 0, lineWidth, height()), colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const QSizeF grip = PanelMetrics::kGripSize;
        painter.drawRoundedRect(QRectF(QPointF(centre - grip.width() / 2, height() / 2.0 - grip.height() / 2), grip),
                                PanelMetrics::kGripRadius, PanelMetrics::kGripRadius);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mousePressEvent(event);
        setFocus(Qt::MouseFocusReason);
        dragging_ = true;
        // Taken in global coordinates: the handle itself moves as the panel is resized, so local
        // positions would shift under the drag.
        startX_ = event->globalPosition().x();
        startWidth_ = panel_->panelWidth();
        update();
    }

    // Measures from the start of the drag, not from the last event. Started at 400 wide and x
    // 1000, a move to x 950 asks for 400 - (950 - 1000) = 450. Nothing is stored until the
    // release, so a drag costs one write.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!dragging_)
            return QWidget::mouseMoveEvent(event);
        // Moving left widens the panel.
        panel_->resizeTo(startWidth_ - (event->globalPosition().x() - startX_));
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing another button during a drag leaves the drag running.
        if (!dragging_ || event->button() != Qt::LeftButton)
            return QWidget::mouseReleaseEvent(event);
        dragging_ = false;
        panel_->save();
        update();
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return QWidget::mouseDoubleClickEvent(event);
        // The second press of a double click arrives here and not in mousePressEvent(), so the
        // release that follows finds no drag and does not save again.
        dragging_ = false;
        panel_->resizeTo(mode(panel_->isCopilot()).defaultSize, true);
    }

    // The panel lies to the right of its handle, so Left widens: 400 becomes 420, and Right makes
    // it 380. Steps start from the width shown, not the requested one. Other keys go to the base
    // class so that parents can still handle them.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Left) {
            panel_->resizeTo(panel_->panelWidth() + kStep, true);
        } else if (event->key() == Qt::Key_Right) {
            panel_->resizeTo(panel_->panelWidth() - kStep, true);
        } else {
            return QWidget::keyPressEvent(event);
        }
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    // Not owned: the panel is the handle's parent and deletes it.
    ResizableCustomerPanel *panel_;
    bool dragging_ = false;
    qreal startX_ = 0;
    qreal startWidth_ = 0;
};

namespace {

// The handle as assistive technology sees it: a slider labelled "Customer
// information" whose value is the panel's width; increase and decrease
// widen and narrow it by one step and store the width.
class SplitterAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    SplitterAccessible(QWidget *handle, ResizableCustomerPanel *panel)
        : QAccessibleWidget(handle, QAccessible::Slider)
        , panel_(panel)
    {
    }

    // Lets Qt discover the value interface; without this cast the slider would have a role but no
    // readable or settable value.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return QString::number(rounded(panel_->panelWidth()));
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return rounded(panel_->panelWidth()); }
    // Takes the same path as the handle, so the value is clamped and stored; a value that does not
    // convert to a number counts as 0 and ends at the minimum.
    void setCurrentValue(const QVariant &value) override { panel_->resizeTo(value.toDouble(), true); }
    // Varies with the mode and with the room the shell gives, so it is computed at each query.
    QVariant maximumValue() const override { return rounded(panel_->maximum()); }
    QVariant minimumValue() const override { return rounded(ResizableCustomerPanel::kMinimum); }
    QVariant minimumStepSize() const override { return rounded(ResizableCustomerPanel::kStep); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString &name) override
    {
        if (name == increaseAction())
            panel_->resizeTo(panel_->panelWidth() + ResizableCustomerPanel::kStep, true);
        else if (name == decreaseAction())
            panel_->resizeTo(panel_->panelWidth() - ResizableCustomerPanel::kStep, true);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    static int rounded(qreal width) { return int(std::lround(width)); }

    QPointer<ResizableCustomerPanel> panel_;
};

// Called by Qt for objects of many kinds; returning null leaves the object to the other factories
// and Qt's own interfaces. The parent must be the panel itself, since the interface reads and sets
// its width. Qt's accessibility cache owns the result.
QAccessibleInterface *splitterFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || object->objectName() != QLatin1String("customer-panel-splitter"))
        return nullptr;
    auto *panel = qobject_cast<ResizableCustomerPanel *>(object->parent());
    if (!panel)
        return nullptr;
    return new SplitterAccessible(static_cast<QWidget *>(object), panel);
}

} // namespace

// A stored width's default is the mode's start width.
static_assert(preference_keys::kCopilotPanelWidth.fallback == PanelMetrics::kCopilotStartWidth);
static_assert(preference_keys::kCustomerPanelWidth.fallback == PanelMetrics::kCustomerStartWidth);

// The limit here is the mode's own cap; maximum() combines it with the room available.
ResizableCustomerPanel::Mode ResizableCustomerPanel::mode(bool copilot)
{
    if (copilot)
        return {PanelMetrics::kCopilotMaxWidth, PanelMetrics::kCopilotStartWidth, preference_keys::kCopilotPanelWidth};
    return {PanelMetrics::kCustomerMaxWidth, PanelMetrics::kCustomerStartWidth, preference_keys::kCustomerPanelWidth};
}

ResizableCustomerPanel::ResizableCustomerPanel(QWidget *content, QWidget *parent) : QWidget(parent)
{
    // Runs once per process, when the first panel is made, and before the handle exists, so that
    // the handle's interface can come from the factory.
    static const bool accessible = [] {
        QAccessible::installFactory(&splitterFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(QStringLiteral("contextPanelFrame"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    handle_ = new Handle(this);
    row->addWidget(handle_);
    contentHolder_ = new QVBoxLayout;
    contentHolder_->setContentsMargins(0, 0, 0, 0);
    row->addLayout(contentHolder_, 1);
    setContent(content);
    // Must follow the creation of the handle, which apply() names in its accessibility event. The
    // room starts at 300, so a requested 400 shows as 300 until setMaxWidth() grants more.
    restore();
}

QWidget *ResizableCustomerPanel::handle() const
{
    return handle_;
}

// Passing the current widget again must return early, or it would be discarded and then added
// back. Null leaves the handle alone in the frame. Adding the widget to the layout makes the frame
// its parent.
void ResizableCustomerPanel::setContent(QWidget *content)
{
    if (content == content_)
        return;
    quorvia_ui::discard(content_);
    content_ = content;
    if (content)
        contentHolder_->addWidget(content);
}

void ResizableCustomerPanel::setCopilot(bool copilot)
{
    if (copilot == copilot_)
        return;
    // Set before restore(), which reads it to pick the default and the preference. The width of
    // the mode being left is not saved here.
    copilot_ = copilot;
    restore();
}

// Leaves the requested width alone, so a panel squeezed by a small window recovers: with 600
// requested, a room of 450 shows 450, and a room of 900 shows 600 again.
void ResizableCustomerPanel::setMaxWidth(qreal maxWidth)
{
    if (maxWidth == maxWidth_)
        return;
    maxWidth_ = maxWidth;
    apply();
}

// The outer max keeps the range valid for std::clamp, whose lower bound must not exceed the upper:
// a room of 200 gives min(640, 200) = 200, then 300.
qreal ResizableCustomerPanel::maximum() const
{
    return std::max(kMinimum, std::min(mode(copilot_).limit, maxWidth_));
}

qreal ResizableCustomerPanel::panelWidth() const
{
    return std::clamp(requested_, kMinimum, maximum());
}

// Rounds before adding the handle, because widget widths are whole pixels: 419.6 gives 420 + 10 =
// 430.
int ResizableCustomerPanel::frameWidth() const
{
    return int(std::lround(panelWidth())) + kHandleWidth;
}

void ResizableCustomerPanel::resizeTo(qreal width, bool persist)
{
    // A NaN would pass through std::clamp unchanged and reach the layout and the store.
    if (!std::isfinite(width))
        return;
    resized_ = true;
    // Clamps to the room of this moment, so an earlier, wider request is given up: with 600
    // requested and room for 450, a step to 470 leaves 450 requested.
    requested_ = std::clamp(width, kMinimum, maximum());
    apply();
    if (persist)
        save();
}

// Sets the default first, so a missing, non-finite or unreadable stored width leaves it in place.
// The stored value is clamped to the mode's limit and not to maximum(): with room for 450, a
// stored 600 stays requested and appears once there is room, while 700 in customer mode becomes
// 640.
void ResizableCustomerPanel::restore()
{
    const Mode current = mode(copilot_);
    requested_ = current.defaultSize;
    resized_ = false;
    try {
        const std::optional<double> stored = Preferences::shared().find(current.preference);
        if (stored && std::isfinite(*stored))
            requested_ = std::clamp(qreal(*stored), kMinimum, current.limit);
    } catch (const std::exception &error) {
        qCDebug(shellLog).noquote() << "Panel width not read:" << QString::fromUtf8(error.what());
    }
    apply();
}

// Stores the requested width under the current mode's key, not the width shown, which the room may
// have reduced.
void ResizableCustomerPanel::save() const
{
    try {
        Preferences::shared().set(mode(copilot_).preference, requested_);
    } catch (const std::exception &error) {
        // The width on screen stays as set.
        qCDebug(shellLog).noquote() << "Panel width not stored:" << QString::fromUtf8(error.what());
    }
}

// Called after any change of mode, room or request. Only a change in whole pixels is announced:
// going from 400.2 to 400.4 emits nothing. As shownWidth_ starts at -1, the first call counts as a
// change.
void ResizableCustomerPanel::apply()
{
    const int width = frameWidth();
    setFixedWidth(width);
    if (width != shownWidth_) {
        // Updated before the signal, so a listener that calls back into setMaxWidth() is compared
        // with the new width and does not repeat the announcement.
        shownWidth_ = width;
        if (QAccessible::isActive()) {
            // Reports the width without the handle, as currentValue() does.
            QAccessibleValueChangeEvent event(handle_, int(std::lround(panelWidth())));
            QAccessible::updateAccessibility(&event);
        }
        Q_EMIT frameWidthChanged(width);
    }
}

// ---------------------------------------------------------------------------
// ContextPanel

namespace {

// The bar above the panel's content: the surface with a line below.
class TabBar : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QuorColors::surface());
        const int hairline = QuorMetrics::kHairline;
        painter.fillRect(QRect(0, height() - hairline, width(), hairline), QuorColors::line());
    }
};

} // namespace

ContextPanel::ContextPanel(ShellState *shell, QWidget *parent) : QWidget(parent), shell_(shell)
{
    setObjectName(QStringLiteral("contextPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    bar_ = new TabBar(this);
    bar_->setObjectName(QStringLiteral("contextPanelTabs"));
    auto *tabs = new QHBoxLayout(bar_);
    tabs->setContentsMargins(PanelMetrics::kTabsMargins);
    tabs->setSpacing(PanelMetrics::kTabsSpacing);
    // The buttons capture a guarded pointer, so a click after the shell's state is gone does
    // nothing.
    const QPointer<ShellState> guarded = shell_;
    customer_ = new QuorButton("Customer", QuorButtonKind::quiet, [guarded] {
        if (guarded)
            guarded->setCopilotConversationId(QString());
    });
    customer_->setObjectName(QStringLiteral("contextPanelCustomer"));
    // With no conversation selected this stores an empty id, which render() treats as customer
    // mode.
    suggest_ = new QuorButton("Suggest reply", QuorButtonKind::quiet, [guarded] {
        if (guarded)
            guarded->setCopilotConversationId(guarded->selectedId());
    });
    suggest_->setObjectName(QStringLiteral("contextPanelSuggest"));
    suggest_->setLeadingIcon(context_panel::kSuggestIcon);
    for (QuorButton *button : {customer_, suggest_}) {
        button->setExpand(true);
        // Ignoring the size hint, together with the equal stretch, gives both buttons the same
        // width whatever the length of their labels.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        tabs->addWidget(button, 1);
    }
    column->addWidget(bar_);

    titleRow_ = new QWidget(this);
    auto *titleRow = new QHBoxLayout(titleRow_);
    titleRow->setContentsMargins(PanelMetrics::kTitleMargins);
    customerTitle_ = new QuorLabel("Customer information", QuorMetrics::kSectionTitleSize, QFont::DemiBold,
                                   QuorColorRole::ink, titleRow_);
    customerTitle_->setObjectName(QStringLiteral("contextPanelTitle"));
    titleRow->addWidget(customerTitle_);
    column->addWidget(titleRow_);

    bodyHolder_ = new QVBoxLayout;
    bodyHolder_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bodyHolder_, 1);

    render();
}

void ContextPanel::setCopilotFactory(CopilotFactory factory)
{
    copilotFactory_ = std::move(factory);
    // An empty key never matches, so the next render() builds the body with the new factory even
    // if the conversation is unchanged.
    bodyKey_.clear();
    render();
}

void ContextPanel::setDetailsFactory(DetailsFactory factory)
{
    detailsFactory_ = std::move(factory);
    bodyKey_.clear();
    render();
}

void ContextPanel::render()
{
    if (!shell_)
        return;
    const QString id = shell_->selectedId();
    // Copilot mode holds only for the conversation it was opened on: with a copilot id of "a",
    // selecting "b" shows the customer, and returning to "a" shows the copilot again.
    copilot_ = !id.isEmpty() && shell_->copilotConversationId() == id;
    customer_->setSelected(!copilot_);
    suggest_->setSelected(copilot_);
    quorvia_ui::setShown(titleRow_, !copilot_);
    // The old body and its key are kept, so selecting the same conversation again in the same mode
    // reuses the body.
    if (id.isEmpty())
        return; // nothing to show; the shell hides the panel

    const InboxState *state = shell_->inbox();
    const QString generation = state ? QString::number(state->sessionGeneration()) : QString();
    // Both values go into a single arg() call, so a percent sign in the id is not taken for a
    // placeholder. The session generation counts only for the copilot; for example "copilot:a:3"
    // becomes "copilot:a:4" and is rebuilt, while "customer:a" stays.
    const QString key = copilot_ ? QStringLiteral("copilot:%1:%2").arg(id, generation)
                                 : QStringLiteral("customer:%1").arg(id);
    // The guarded pointer is tested too: a body destroyed elsewhere is rebuilt although its key
    // still matches.
    if (key == bodyKey_ && body_)
        return;
    bodyKey_ = key;
    quorvia_ui::discard(body_);
    body_ = makeBody();
    bodyHolder_->addWidget(body_);
}

// Never returns null, which render() relies on: a slot stands in when the factory is missing or
// gives nothing. The copilot is built from the id, the details from the conversation's row, or
// from an empty object if the shell has no row.
QWidget *ContextPanel::makeBody()
{
    const QString id = shell_->selectedId();
    QWidget *body = nullptr;
    if (copilot_ && copilotFactory_)
        body = copilotFactory_(id);
    else if (!copilot_ && detailsFactory_)
        body = detailsFactory_(shell_->selected().value_or(QJsonObject()));
    if (!body) {
        // The details have no title of their own: the panel's title is theirs.
        auto *slot = new PageSlot(copilot_ ? QStringLiteral("AI suggestion") : QString());
        slot->setObjectName(copilot_ ? QStringLiteral("copilotSlot") : QStringLiteral("customerDetailsSlot"));
        if (!copilot_)
            slot->titleLabel()->hide();
        body = slot;
    }
    return body;
}

void ContextPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::canvas());
}
