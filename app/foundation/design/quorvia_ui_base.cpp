// Texts, labels, icons, the button, the flow layout, the spinner and the
// accessibility of the controls.
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/row_actions.h"
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_ui_forms.h"

#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/row_controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTextEdit>
#include <QDialog>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <cmath>
#include <mutex>

// ---------------------------------------------------------------------------
// QuorText

QuorText::QuorText(const char *key) : source_(QString::fromUtf8(key)) {}

QuorText::QuorText(const QString &key) : source_(key) {}

QuorText::QuorText(const QString &key, const i18n::Params &params) : source_(key), params_(params) {}

// Marks the text as final: resolve() hands it back as it is, so names or other data are not looked
// up as translation keys.
QuorText QuorText::literal(const QString &text)
{
    QuorText result;
    result.source_ = text;
    result.literal_ = true;
    return result;
}

QString QuorText::resolve() const
{
    // An empty source skips the lookup, so a default-made text resolves to nothing. Callers rely
    // on that when they treat an empty text as absent.
    if (literal_ || source_.isEmpty())
        return source_;
    return i18n::t(source_, params_);
}

// ---------------------------------------------------------------------------
// Accessibility

namespace {

// A control that is one button to assistive technology: its own name, role
// and states, a press action and no children (its texts are its name) but
// the menu it has open.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QuorButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    // The cast holds because controlsFactory() makes this interface only for a QuorButton and the
    // constructor passes that same widget to the base.
    QuorButton *button() const { return static_cast<QuorButton *>(widget()); }

    QAccessible::Role role() const override { return button()->accessibleRole(); }

    // A button on a list's row is one of the row's children.
    QAccessibleInterface *parent() const override
    {
        // Mirrors the tree seen from the row: an interface that is listed as the row's child must
        // also name the row as its parent.
        if (QAccessibleInterface *row = row_controls::rowInterfaceOf(button()))
            return row;
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        // The base supplies the general widget states, such as focus and disabled; the button then
        // adds what only it knows, for instance selected.
        QAccessible::State state = QAccessibleWidget::state();
        button()->addAccessibleState(state);
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        // An explicit accessible name wins. The label is the fallback for a button whose
        // retranslate() has not run yet, as after the constructor that takes a kind first.
        if (type == QAccessible::Name) {
            const QString name = button()->accessibleName();
            return name.isEmpty() ? button()->label().resolve() : name;
        }
        return QAccessibleWidget::text(type);
    }

    // Popup windows are not children of the application to assistive
    // technology: an open menu is reached through its opener.
    int childCount() const override { return QuorMenuPopup::openMenuOf(button()) ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        // The open menu is the single child, at index 0. It is looked up on each call, so the
        // child vanishes as soon as the menu is no longer open.
        QuorMenuPopup *menu = QuorMenuPopup::openMenuOf(button());
        return menu && index == 0 ? QAccessible::queryAccessibleInterface(menu) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QuorMenuPopup *menu = QuorMenuPopup::openMenuOf(button());
        // Compared by the object behind the interface. Without an open menu, or for a foreign
        // interface, the answer is -1.
        return menu && child && child->object() == menu ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Assistive technology passes screen coordinates, so the menu's rectangle is mapped to the
        // screen before the test. The button itself is not a child and gives null.
        QuorMenuPopup *menu = QuorMenuPopup::openMenuOf(button());
        if (menu && QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(menu);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        // A disabled button offers no press, in line with press(), which does nothing then. The
        // base adds its own actions after it.
        QStringList names;
        if (button()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        // A toggle request is handled as a press, since both end in the same action. press()
        // checks the enabled state itself, so a late request on a disabled button has no effect.
        if (actionName == pressAction() || actionName == toggleAction())
            button()->press();
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // Must agree with keyPressEvent(), which is where these keys take effect.
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

// An open menu: a pop-up menu (or a list) whose children are its entries in
// order; named by its own accessible name, else by its opener's.
class MenuAccessible : public QAccessibleWidget
{
public:
    explicit MenuAccessible(QuorMenuPopup *menu) : QAccessibleWidget(menu, menu->accessibleRole()) {}

    QuorMenuPopup *menu() const { return static_cast<QuorMenuPopup *>(widget()); }

    QString text(QAccessible::Text type) const override
    {
        // The menu borrows the opener's name only while it has none of its own. Without an opener,
        // or without an interface for it, the base answers.
        if (type == QAccessible::Name && menu()->accessibleName().isEmpty() && menu()->opener()) {
            if (QAccessibleInterface *opener = QAccessible::queryAccessibleInterface(menu()->opener()))
                return opener->text(QAccessible::Name);
        }
        return QAccessibleWidget::text(type);
    }

    QAccessibleInterface *parent() const override
    {
        // The counterpart of ButtonAccessible::child(): the opener lists the menu and the menu
        // names the opener, so the tree can be walked both ways.
        if (QWidget *opener = menu()->opener())
            return QAccessible::queryAccessibleInterface(opener);
        return QAccessibleWidget::parent();
    }

    int childCount() const override { return int(menu()->items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QuorNavItem *> items = menu()->items();
        // Indices come from outside the program and may be stale after the entries changed, so
        // they are checked before the list is read.
        if (index < 0 || index >= items.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(items[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // An object that is no QuorNavItem casts to null, which is not among the entries, and so
        // yields -1 like an entry of another menu.
        return int(menu()->items().indexOf(qobject_cast<QuorNavItem *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QuorNavItem *item : menu()->items()) {
            // A hidden entry keeps its last geometry and could otherwise answer for a point where
            // another entry is now shown.
            if (item->isVisible() && QRect(item->mapToGlobal(QPoint(0, 0)), item->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        for (QuorNavItem *item : menu()->items()) {
            if (item->hasFocus())
                return QAccessible::queryAccessibleInterface(item);
        }
        return nullptr;
    }
};

// A self-drawn text or picture: static text (or a graphic) with a name.
class StaticAccessible : public QAccessibleWidget
{
public:
    // The name is a function, not a string: it is called for every query, so a changed text, count
    // or language is reported without telling this interface.
    StaticAccessible(QWidget *widget, QAccessible::Role role, std::function<QString()> name)
        : QAccessibleWidget(widget, role)
        , name_(std::move(name))
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return name_();
        return QAccessibleWidget::text(type);
    }
    // The four overrides below agree on having no children, so widgets inside a text or picture
    // are not announced separately.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

private:
    std::function<QString()> name_;
};

// Matches by the object's type, not by the class name Qt passes, so subclasses are covered as
// well. Null for other objects lets Qt try further factories.
QAccessibleInterface *controlsFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<QuorButton *>(object))
        return new ButtonAccessible(button);
    if (auto *menu = qobject_cast<QuorMenuPopup *>(object))
        return new MenuAccessible(menu);
    if (auto *label = qobject_cast<QuorLabel *>(object)) {
        // The guard lets the name function outlive the label: once the label is gone it returns an
        // empty string instead of reading freed memory.
        QPointer<QuorLabel> guard(label);
        return new StaticAccessible(label, QAccessible::StaticText,
                                    [guard] { return guard ? guard->text() : QString(); });
    }
    if (auto *badge = qobject_cast<UnreadBadge *>(object)) {
        QPointer<UnreadBadge> guard(badge);
        return new StaticAccessible(badge, QAccessible::StaticText,
                                    [guard] { return guard ? QString::number(guard->count()) : QString(); });
    }
    if (auto *wordmark = qobject_cast<QuorWordmark *>(object))
        return new StaticAccessible(wordmark, QAccessible::StaticText, [] { return QuorWordmark::text(); });
    if (auto *tile = qobject_cast<QuorLogoTile *>(object))
        return new StaticAccessible(tile, QAccessible::Graphic, [] { return QuorWordmark::text(); });
    return nullptr;
}

} // namespace

namespace quorvia_ui {
// Builds a centred column of icon, title and hint. The parts belong to the returned widget, which
// belongs to the given parent; with a null parent the caller has to own it.
QWidget *emptyState(const QString &objectName, QuorIcon icon, const QuorText &title, const QuorText &hint,
                    QWidget *parent)
{
    auto *empty = new QWidget(parent);
    empty->setObjectName(objectName);
    auto *column = new QVBoxLayout(empty);
    const int margin = QuorMetrics::kEmptyStateMargin;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(QuorMetrics::kEmptyStateSpacing);
    // This stretch and its twin at the end share the spare height equally and so keep the group in
    // the vertical middle.
    column->addStretch(1);
    column->addWidget(new QuorIconView(icon, QuorMetrics::kEmptyStateIconSize, QuorColorRole::accent, empty), 0,
                      Qt::AlignHCenter);
    auto *heading = new QuorLabel(title, QuorMetrics::kEmptyStateTitleSize, QFont::DemiBold, QuorColorRole::ink, empty);
    // The title can be found by name: an object name of "results" gives "resultsTitle".
    heading->setObjectName(objectName + QStringLiteral("Title"));
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Zero lifts the line limit, so a long translation wraps instead of being cut.
    heading->setMaxLines(0);
    column->addWidget(heading);
    auto *line = new QuorLabel(hint, QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::muted, empty);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    line->setMaxLines(0);
    column->addWidget(line);
    column->addStretch(1);
    return empty;
}
} // namespace quorvia_ui

namespace quorvia_ui {
void installAccessibility()
{
    static std::once_flag once;
    // QuorLabel and QuorButton constructors call this each time. The flag lets the first call do
    // the work and the later ones pass.
    std::call_once(once, [] {
        QAccessible::installFactory(controlsFactory);
        // Every control makes this call: the focus is followed from the first.
        focus_order::followFocus();
    });
}

void setShown(QWidget *child, bool shown)
{
    if (!child)
        return;
    if (!shown) {
        child->hide();
        return;
    }
    // Inside a parent that is not visible yet, a child that is not hidden itself will appear with
    // the parent, so show() is skipped. A child that was hidden explicitly still needs the call to
    // clear that state.
    const QWidget *parent = child->parentWidget();
    if (!child->isWindow() && parent && !parent->isVisible() && !child->isHidden())
        return;
    child->show();
}

// Picks the window a dialog belongs to: the window of the given widget, else the active one, else
// the first visible top-level window that is no dialog. The result can be null when no window is
// up.
QWidget *dialogHost(QWidget *over)
{
    if (over)
        return over->window();
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *top : windows) {
        // Another dialog is passed over in this last step, because a child dialog would be
        // destroyed together with it.
        if (top->isVisible() && top->isWindow() && !qobject_cast<QDialog *>(top))
            return top;
    }
    return nullptr;
}

void discard(QWidget *widget)
{
    if (!widget)
        return;
    // Hidden at once, deleted by the event loop. That lets a widget be discarded from one of its
    // own handlers, where an immediate delete would free the object still running.
    widget->hide();
    widget->deleteLater();
}
} // namespace quorvia_ui

// ---------------------------------------------------------------------------
// QuorLabel

QuorLabel::QuorLabel(const QuorText &text, QWidget *parent) : QWidget(parent)
{
    quorvia_ui::installAccessibility();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setText(text);
}

QuorLabel::QuorLabel(const QuorText &text, qreal pixelSize, QFont::Weight weight, QuorColorRole role, QWidget *parent)
    : QuorLabel(text, parent)
{
    role_ = role;
    setTextSize(pixelSize, weight);
}

void QuorLabel::setText(const QuorText &text)
{
    text_ = text;
    textChanged();
}

void QuorLabel::textChanged()
{
    // Compared after translation, so neither setting the same text nor retranslate() in an
    // unchanged language causes a new layout or an announcement.
    const QString resolved = text_.resolve();
    if (resolved == resolved_)
        return;
    resolved_ = resolved;
    metricsChanged();
    // The event is built only while assistive technology listens, as texts can change often.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void QuorLabel::retranslate()
{
    textChanged();
}

void QuorLabel::setTextSize(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    pixelSize_ = pixelSize;
    weight_ = weight;
    letterSpacing_ = letterSpacing;
    // A size of zero or less leaves the label without a font of its own; textFont() then derives
    // one from the widget's inherited font and the weight.
    ownFont_.reset();
    if (pixelSize > 0)
        ownFont_ = quorvia_style::font(pixelSize, weight, letterSpacing);
    metricsChanged();
}

void QuorLabel::setTextStyle(const QuorTextStyle &style, QuorColorRole role)
{
    role_ = role;
    lineHeight_ = style.lineHeight;
    // Built before weight_ is overwritten, since textFont() supplies what the style leaves unset
    // and may itself depend on the old weight.
    ownFont_ = quorvia_style::font(style, textFont());
    pixelSize_ = style.pixelSize;
    weight_ = style.weight.value_or(weight_);
    letterSpacing_ = style.letterSpacing.value_or(0);
    metricsChanged();
}

void QuorLabel::setWeight(QFont::Weight weight)
{
    // Both the requested weight and the weight of the font in effect must match before the call
    // can be skipped, as a text style may have brought its own font.
    if (weight == weight_ && textFont().weight() == quorvia_style::faceWeight(weight))
        return;
    weight_ = weight;
    QFont f = textFont();
    f.setWeight(quorvia_style::faceWeight(weight));
    // From here on the label has a font of its own, even if it inherited one before, and later
    // changes of the widget's font no longer alter it.
    ownFont_ = f;
    metricsChanged();
}

QFont QuorLabel::textFont() const
{
    // The label keeps its own font: style sheets re-resolve widget fonts
    // from their parents, which would undo the design system's sizes.
    if (ownFont_)
        return *ownFont_;
    QFont inherited = font();
    inherited.setWeight(quorvia_style::faceWeight(weight_));
    return inherited;
}

void QuorLabel::setLineHeight(qreal factor)
{
    lineHeight_ = factor;
    metricsChanged();
}

void QuorLabel::setColorRole(QuorColorRole role)
{
    role_ = role;
    update();
}

void QuorLabel::setMaxLines(int lines)
{
    // Negative values count as 0, which means no limit. Exactly 1 selects the single-line mode.
    maxLines_ = std::max(0, lines);
    QSizePolicy policy = sizePolicy();
    // A single line has the same height at any width. In the other modes the layout must ask
    // heightForWidth(), or wrapped lines would be cut off.
    policy.setHeightForWidth(maxLines_ != 1);
    setSizePolicy(policy);
    metricsChanged();
}

void QuorLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

QColor QuorLabel::textColor() const
{
    return quorvia_style::color(role_, this);
}

void QuorLabel::metricsChanged()
{
    // Line height, widths, lines and line counts are cached here. A change to the text, font, line
    // height or line limit has to pass through this method, or old lines stay on screen; colour
    // and alignment need only a repaint.
    measures_ = {};
    updateGeometry();
    update();
}

qreal QuorLabel::lineHeight() const
{
    if (!measures_.lineHeight) {
        const QFontMetricsF metrics(textFont());
        // A factor of zero or less asks for the font's own height.
        if (lineHeight_ <= 0) {
            measures_.lineHeight = std::ceil(metrics.height());
        } else {
            // Without an explicit size it is estimated from the font: a height of 23.4 gives 20.
            // With factor 1.2 that makes 24, and the font's own height stays the lower bound so
            // that glyphs are not clipped.
            const qreal size = pixelSize_ > 0 ? pixelSize_ : metrics.height() / 1.17;
            measures_.lineHeight = std::ceil(std::max(size * lineHeight_, metrics.height()));
        }
    }
    return *measures_.lineHeight;
}

qreal QuorLabel::naturalWidth() const
{
    if (!measures_.naturalWidth)
        measures_.naturalWidth = QFontMetricsF(textFont()).horizontalAdvance(resolved_);
    return *measures_.naturalWidth;
}

const QList<QuorLabel::Line> &QuorLabel::linesFor(qreal width, bool *elided) const
{
    // Lines are kept for one width only. The returned reference changes its content with the next
    // call for another width or after metricsChanged().
    if (!measures_.linesWidth || *measures_.linesWidth != width) {
        measures_.lines = layoutLines(width, &measures_.elided);
        measures_.linesWidth = width;
    }
    if (elided)
        *elided = measures_.elided;
    return measures_.lines;
}

QList<QuorLabel::Line> QuorLabel::layoutLines(qreal width, bool *elided) const
{
    QList<Line> lines;
    if (elided)
        *elided = false;
    const QFontMetricsF metrics(textFont());
    if (resolved_.isEmpty())
        return lines;
    // A label that has not been laid out can be asked with width 0 or less; at least one pixel
    // keeps the text layout well defined.
    width = std::max<qreal>(width, 1);
    if (maxLines_ == 1) {
        // The whole text goes into one line. If eliding returned something different, part of the
        // text was cut.
        const QString shown = metrics.elidedText(resolved_, Qt::ElideRight, width);
        if (elided)
            *elided = shown != resolved_;
        lines.append({shown, metrics.horizontalAdvance(shown)});
        return lines;
    }

    QTextLayout layout(resolved_, textFont());
    QTextOption option;
    // Breaks between words where possible and inside a word only when that word alone is wider
    // than the label.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int start = line.textStart();
        // With a limit of 3 this holds once two lines are stored: the third takes the remaining
        // text in one piece, and the layout loop ends there.
        if (maxLines_ > 1 && lines.size() == maxLines_ - 1) {
            // The last line allowed takes the rest of the text, cut.
            const QString rest = resolved_.mid(start).simplified();
            // simplified() has turned line breaks and runs of spaces into single spaces, so the
            // remainder can be drawn as one line. Elision is judged against that form, not against
            // the raw text.
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
            if (elided)
                *elided = shown != rest;
            lines.append({shown, metrics.horizontalAdvance(shown)});
            break;
        }
        QString text = resolved_.mid(start, line.textLength());
        // A wrapped line still carries the space it broke at. Drawn with it, centred or
        // right-aligned text would sit slightly to the left.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        lines.append({text, line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

bool QuorLabel::isElided() const
{
    bool elided = false;
    // Judged for the current width, so the answer means something only after the label was laid
    // out. It fills the same cache that painting reads.
    linesFor(width(), &elided);
    return elided;
}

QSize QuorLabel::sizeHint() const
{
    // Rounded up with one pixel to spare, so that a label given exactly its hint does not elide
    // through rounding: 80.3 becomes 82.
    const qreal natural = std::ceil(naturalWidth()) + 1;
    if (maxLines_ == 1)
        return QSize(int(natural), int(lineHeight()));
    // Wrapping text asks for a comfortable width; the layout then gives the
    // height for the width it has.
    const int width = int(std::min<qreal>(natural, 360));
    // A text 200 wide asks for about its own width. One 900 wide asks for 360 and, without a line
    // limit, the height of at least three lines.
    return QSize(width, heightForWidth(width));
}

QSize QuorLabel::minimumSizeHint() const
{
    // Room for one wide letter and the ellipsis is the least a label accepts, so layouts may
    // shrink it far below its text.
    if (!measures_.ellipsisWidth)
        measures_.ellipsisWidth = std::ceil(QFontMetricsF(textFont()).horizontalAdvance(QStringLiteral("W…")));
    const qreal ellipsis = *measures_.ellipsisWidth;
    if (maxLines_ == 1) {
        const qreal natural = std::ceil(naturalWidth()) + 1;
        // A text shorter than that needs no more than its own width, hence the smaller of the two.
        return QSize(int(std::min(natural, ellipsis)), int(lineHeight()));
    }
    return QSize(int(ellipsis), int(lineHeight()));
}

bool QuorLabel::hasHeightForWidth() const
{
    return maxLines_ != 1;
}

int QuorLabel::heightForWidth(int width) const
{
    if (maxLines_ == 1)
        return int(lineHeight());
    // Layouts try several widths in one pass, so the counts for the last four different widths are
    // kept and the oldest is dropped first.
    QList<QPair<int, int>> &counts = measures_.lineCounts;
    auto known = std::find_if(counts.cbegin(), counts.cend(),
                              [width](const auto &entry) { return entry.first == width; });
    int lines = 0;
    if (known != counts.cend()) {
        lines = known->second;
    } else {
        // Calls layoutLines() directly, not linesFor(), so that a trial width does not push out
        // the lines cached for painting. An empty text still counts as one line and keeps its
        // height.
        lines = std::max<int>(1, int(layoutLines(width).size()));
        if (counts.size() >= 4)
            counts.removeFirst();
        counts.append({width, lines});
    }
    return int(lines * lineHeight());
}

void QuorLabel::changeEvent(QEvent *event)
{
    // A label without its own font takes the widget's, so its measurements are out of date after
    // such a change.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        metricsChanged();
    QWidget::changeEvent(event);
}

void QuorLabel::paintEvent(QPaintEvent *)
{
    if (resolved_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont());
    painter.setPen(textColor());
    const QList<Line> lines = linesFor(width());
    const qreal step = lineHeight();
    // The lines are placed as one block. Three lines of 20 in a height of 100 start at 20 when
    // centred and at 40 at the bottom; a block too tall gets a negative start and loses its
    // beginning.
    qreal top = 0;
    const qreal total = step * lines.size();
    if (alignment_ & Qt::AlignVCenter)
        top = (height() - total) / 2;
    else if (alignment_ & Qt::AlignBottom)
        top = height() - total;
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    for (const Line &line : lines) {
        // Each line is centred vertically in its own step, so extra line height is split above and
        // below the glyphs.
        painter.drawText(QRectF(0, top, width(), step), int(horizontal | Qt::AlignVCenter), line.text);
        top += step;
    }
}

// ---------------------------------------------------------------------------
// QuorIconView

QuorIconView::QuorIconView(QuorIcon icon, qreal pixelSize, QuorColorRole role, QWidget *parent)
    : QWidget(parent)
    , icon_(icon)
    , pixelSize_(pixelSize)
    , role_(role)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse events pass through to the widget behind, so an icon laid over a control does not
    // block clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QuorIconView::setIcon(QuorIcon icon)
{
    icon_ = icon;
    update();
}

void QuorIconView::setPixelSize(qreal pixelSize)
{
    pixelSize_ = pixelSize;
    updateGeometry();
    update();
}

void QuorIconView::setColorRole(QuorColorRole role)
{
    role_ = role;
    update();
}

QColor QuorIconView::iconColor() const
{
    return quorvia_style::color(role_, this);
}

QSize QuorIconView::sizeHint() const
{
    // Rounded up, so a fractional size such as 16.5 gets 17 pixels and is not clipped.
    const int side = int(std::ceil(pixelSize_));
    return QSize(side, side);
}

void QuorIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    quorvia_style::paintIcon(painter, QRectF(rect()), icon_, pixelSize_, iconColor());
}

// ---------------------------------------------------------------------------
// QuorButton

QuorButton::QuorButton(QuorButtonKind kind, QWidget *parent) : QuorButton(kind, QuorText(), parent) {}

// The label is known before the first arrangement, so a labelled button never
// hides its text column only to show it again.
QuorButton::QuorButton(QuorButtonKind kind, const QuorText &label, QWidget *parent)
    : QAbstractButton(parent)
    , kind_(kind)
    , label_(label)
{
    quorvia_ui::installAccessibility();
    QuorFocusHighlight::instance();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    row_ = new QHBoxLayout(this);
    row_->setSpacing(0);
    column_ = new QWidget(this);
    auto *column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kButtonLineGap);
    labelView_ = new QuorLabel(label_, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::foreground,
                               column_);
    if (label_.isEmpty())
        labelView_->hide();
    column->addWidget(labelView_);
    adopt(column_);

    // The subtitle and the focus glow are made when first needed: most
    // buttons never show either.
    connect(&QuorFocusHighlight::instance(), &QuorFocusHighlight::changed, this, [this] {
        // Only the focused button (or one still showing its glow) changes.
        if (hasFocus() || (glow_ && glow_->isVisible()))
            refreshFocus();
    });
    // Mouse, keyboard and press() all end in clicked(), which makes runAction() the single place
    // where the action starts.
    connect(this, &QAbstractButton::clicked, this, &QuorButton::runAction);

    // The button starts disabled because it has no action yet; setOnPressed() enables it. This
    // comes after the children are built, as the state change refreshes the look.
    setEnabled(false);
    arrange();
    refreshLook();
}

QuorButton::QuorButton(const QuorText &label, QuorButtonKind kind, QuorAction onPressed, QWidget *parent)
    : QuorButton(kind, label, parent)
{
    retranslate();
    setOnPressed(std::move(onPressed));
}

QuorButton::~QuorButton()
{
    delete glow_;
}

// Takes ownership of the widget and makes it and its present descendants ignore mouse and focus,
// so the button as a whole reacts. Descendants made later are not covered, which is why
// subtitleWidget() sets the same on its own.
void QuorButton::adopt(QWidget *widget)
{
    if (!widget)
        return;
    widget->setParent(this);
    widget->setFocusPolicy(Qt::NoFocus);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QWidget *child : widget->findChildren<QWidget *>()) {
        child->setFocusPolicy(Qt::NoFocus);
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    quorvia_ui::setShown(widget, true);
}

void QuorButton::arrange()
{
    // Rebuilds the row from nothing on each call. Deleting a layout item removes only the
    // placement; the widgets remain children of the button and are placed again below.
    while (QLayoutItem *item = row_->takeAt(0))
        delete item;
    row_->setContentsMargins(padding_);
    // An expanded button centres its content between two equal stretches, unless the content
    // itself is meant to fill the width.
    const bool centred = expand_ && !stretchContent_;
    if (centred)
        row_->addStretch(1);
    // A visible icon takes precedence over a leading widget. setLeadingWidget() clears the icon
    // for this reason.
    QWidget *leading = iconView_ && !iconView_->icon().isNull() ? iconView_ : leading_.data();
    QWidget *main = content_ ? content_.data() : column_;
    // Custom content replaces the label column. With neither content nor text the column is hidden
    // and left out, so an icon-only button has no gap beside its icon.
    const bool hasText = content_ || !label_.isEmpty() || !subtitle_.isEmpty();
    quorvia_ui::setShown(column_, !content_ && hasText);
    if (leading) {
        row_->addWidget(leading, 0, topAligned_ ? Qt::AlignTop : Qt::AlignVCenter);
        if (hasText)
            row_->addSpacing(leadingGap_);
    }
    if (hasText)
        row_->addWidget(main, stretchContent_ ? 1 : 0);
    if (trailing_) {
        // The gap separates the trailing widget from something before it; a button with only a
        // trailing widget gets none.
        if (hasText || leading)
            row_->addSpacing(trailingGap_);
        row_->addWidget(trailing_, 0, topAligned_ ? Qt::AlignTop : Qt::AlignVCenter);
    }
    if (centred)
        row_->addStretch(1);
    updateGeometry();
}

void QuorButton::setOnPressed(QuorAction onPressed)
{
    onPressed_ = std::move(onPressed);
    // Having an action and being enabled go together: an empty function disables the button, and
    // setting one overrides an earlier setEnabled(false).
    setEnabled(bool(onPressed_));
}

void QuorButton::runAction()
{
    if (!isEnabled() || !onPressed_)
        return;
    // The action may replace itself or delete the button: run a copy.
    const QuorAction action = onPressed_;
    // No member may be used after this call, as the button may no longer exist.
    action();
}

void QuorButton::press()
{
    if (!isEnabled())
        return;
    // Focus comes first, so that a dialog opened by the action finds this button as the focused
    // widget and can return the focus to it on closing.
    setFocus(Qt::OtherFocusReason);
    click();
}

void QuorButton::setKind(QuorButtonKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    refreshLook();
}

void QuorButton::setSelected(bool selected)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    refreshLook();
    QAccessible::State changed;
    // The bits name which states changed, not their new values, so this is true for selecting and
    // deselecting alike.
    changed.selected = true;
    notifyAccessibleState(changed);
}

void QuorButton::setExpand(bool expand)
{
    expand_ = expand;
    QSizePolicy policy = sizePolicy();
    // Maximum keeps the button at the width of its content even when the row has room; Expanding
    // claims the spare width.
    policy.setHorizontalPolicy(expand ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    setSizePolicy(policy);
    arrange();
}

void QuorButton::setPadding(const QMargins &padding)
{
    padding_ = padding;
    arrange();
}

void QuorButton::setMinimumButtonHeight(int height)
{
    minimumHeight_ = height;
    updateGeometry();
}

void QuorButton::setLabel(const QuorText &label)
{
    // Stored before the calls below, since arrange() reads it to decide about the text column and
    // retranslate() to find the name.
    label_ = label;
    labelView_->setText(label);
    quorvia_ui::setShown(labelView_, !label.isEmpty());
    arrange();
    retranslate();
}

QuorLabel *QuorButton::subtitleWidget() const
{
    // Made on first request from a const method, hence hidden at first and given the focus and
    // mouse settings that adopt() handed to the earlier children.
    if (!subtitleView_) {
        subtitleView_ = new QuorLabel({}, QuorMetrics::kCaptionTextSize, QFont::Normal, QuorColorRole::muted, column_);
        subtitleView_->setFocusPolicy(Qt::NoFocus);
        subtitleView_->setAttribute(Qt::WA_TransparentForMouseEvents);
        subtitleView_->hide();
        static_cast<QBoxLayout *>(column_->layout())->addWidget(subtitleView_);
    }
    return subtitleView_;
}

void QuorButton::setSubtitle(const QuorText &subtitle)
{
    subtitle_ = subtitle;
    // Clearing a subtitle that was never set does not create the widget; an existing one is
    // emptied and hidden.
    if (!subtitle.isEmpty() || subtitleView_) {
        subtitleWidget()->setText(subtitle);
        quorvia_ui::setShown(subtitleView_, !subtitle.isEmpty());
    }
    arrange();
}

void QuorButton::setLeadingIcon(QuorIcon icon, qreal pixelSize)
{
    // The view is created once and reused, so later calls change only its icon and size. A null
    // icon hides it and lets arrange() fall back to the leading widget.
    if (!iconView_) {
        iconView_ = new QuorIconView(icon, pixelSize, QuorColorRole::foreground, this);
        adopt(iconView_);
    }
    iconView_->setIcon(icon);
    iconView_->setPixelSize(pixelSize);
    quorvia_ui::setShown(iconView_, !icon.isNull());
    arrange();
}

QuorIcon QuorButton::leadingIcon() const
{
    return iconView_ ? iconView_->icon() : QuorIcon{};
}

void QuorButton::setLeadingWidget(QWidget *widget)
{
    // The button owns the widget it was given, so the replaced one is deleted, deferred in case it
    // is still in use. Passing the same widget again keeps it.
    if (leading_ && leading_ != widget)
        leading_->deleteLater();
    leading_ = widget;
    adopt(widget);
    // Without this arrange() would still prefer the icon, and the new widget would not be placed.
    if (iconView_)
        iconView_->setIcon({});
    arrange();
}

void QuorButton::setLeadingGap(int gap)
{
    leadingGap_ = gap;
    arrange();
}

void QuorButton::setTrailingWidget(QWidget *widget, int gap)
{
    if (trailing_ && trailing_ != widget)
        trailing_->deleteLater();
    trailing_ = widget;
    trailingGap_ = gap;
    adopt(widget);
    arrange();
}

void QuorButton::setContent(QWidget *content)
{
    // Passing null removes the present content, and arrange() then shows the label column again.
    if (content_ && content_ != content)
        content_->deleteLater();
    content_ = content;
    adopt(content);
    arrange();
}

void QuorButton::setStretchContent(bool stretch)
{
    stretchContent_ = stretch;
    arrange();
}

void QuorButton::setTopAligned(bool top)
{
    topAligned_ = top;
    arrange();
}

void QuorButton::setAccessibleLabel(const QuorText &label)
{
    accessibleLabel_ = label;
    retranslate();
}

void QuorButton::setTooltip(const QuorText &tooltip)
{
    tooltip_ = tooltip;
    retranslate();
}

void QuorButton::retranslate()
{
    // The name comes from the accessible label, then the visible label, then the tooltip. An
    // icon-only button with a tooltip is thus still announced by name.
    QString name = accessibleLabel_.resolve();
    if (name.isEmpty())
        name = label_.resolve();
    if (name.isEmpty())
        name = tooltip_.resolve();
    if (name != accessibleName())
        setAccessibleName(name);
    const QString tip = tooltip_.resolve();
    // Escaped so that markup characters in the tip, as in "<b>", are not read as tags.
    setToolTip(tip.isEmpty() ? QString() : tip.toHtmlEscaped());
}

void QuorButton::restyle()
{
    refreshLook();
}

QuorButtonColors QuorButton::colors() const
{
    return quorvia_style::buttonColors(kind_, isEnabled(), selected_, hovered_, focusHighlight());
}

bool QuorButton::focusHighlight() const
{
    // Focus gained with the mouse shows no ring; the ring is for operators moving with the
    // keyboard.
    return hasFocus() && QuorFocusHighlight::instance().keyboardMode();
}

void QuorButton::refreshLook()
{
    // Text colour and frame come from one set of colours for the current kind, selection, hover
    // and focus. A change to one of these states has to lead here, or the two drift apart.
    const QuorButtonColors look = colors();
    if (property(quorvia_style::kForegroundProperty).value<QColor>() != look.foreground)
        setProperty(quorvia_style::kForegroundProperty, look.foreground);
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void QuorButton::refreshFocus()
{
    const bool ring = focusHighlight();
    // The first keyboard focus creates the glow. Afterwards the same object is switched on and
    // off, so leaving the button must also pass here.
    if (ring && !glow_)
        glow_ = new QuorFocusGlow(this, QuorMetrics::kButtonRadius);
    if (glow_)
        glow_->setActive(ring);
    update();
}

void QuorButton::notifyAccessibleState(QAccessible::State changed)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

QAccessible::Role QuorButton::accessibleRole() const
{
    return QAccessible::Button;
}

void QuorButton::addAccessibleState(QAccessible::State &state) const
{
    // Only a selected button reports these states, so ordinary buttons are not announced as
    // something that can be selected.
    if (selected_) {
        state.selectable = true;
        state.selected = true;
    }
}

QSize QuorButton::sizeHint() const
{
    QSize hint = QAbstractButton::sizeHint();
    if (row_)
        hint = row_->sizeHint();
    // The minimum applies to the width too, which keeps a button with a single icon at least
    // square: content 20 by 20 with a minimum of 36 becomes 36 by 36.
    return hint.expandedTo(QSize(minimumHeight_, minimumHeight_));
}

QSize QuorButton::minimumSizeHint() const
{
    QSize hint = row_ ? row_->minimumSize() : QAbstractButton::minimumSizeHint();
    // Only the height is held here; the width may shrink to what the row allows, so labels can
    // elide.
    hint.setHeight(std::max(hint.height(), minimumHeight_));
    return hint;
}

void QuorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    quorvia_style::paintButtonFrame(painter, QRectF(rect()), colors(), QuorMetrics::kButtonRadius);
}

void QuorButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    refreshLook();
    QAbstractButton::enterEvent(event);
}

void QuorButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    refreshLook();
    QAbstractButton::leaveEvent(event);
}

void QuorButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Combinations such as Ctrl+Return are passed on to the parent, where they may be
        // shortcuts. The keypad modifier is let through because the keypad's Enter carries it.
        if (event->modifiers() & ~Qt::KeypadModifier) {
            event->ignore();
            return;
        }
        event->accept();
        // Repeats of a held key are swallowed but do not click, so one press runs the action once.
        if (!event->isAutoRepeat() && isEnabled())
            click();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

void QuorButton::keyReleaseEvent(QKeyEvent *event)
{
    // Enter and Space act on press; the release has nothing left to do.
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QAbstractButton::keyReleaseEvent(event);
    }
}

void QuorButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    refreshFocus();
}

void QuorButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    refreshFocus();
}

void QuorButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // Arrives also when a parent is enabled or disabled, so the look and the announced state
    // follow the effective state of the button.
    if (event->type() == QEvent::EnabledChange) {
        refreshLook();
        QAccessible::State changed;
        changed.disabled = true;
        notifyAccessibleState(changed);
    }
}

// ---------------------------------------------------------------------------
// QuorFlowLayout

QuorFlowLayout::QuorFlowLayout(QWidget *parent, int spacing, Qt::Alignment alignment)
    : QLayout(parent)
    , spacing_(spacing)
    , alignment_(alignment)
{
    setContentsMargins(0, 0, 0, 0);
}

QuorFlowLayout::~QuorFlowLayout()
{
    // The layout owns its items and must free them. Their widgets are not deleted here, as they
    // belong to the parent widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void QuorFlowLayout::addItem(QLayoutItem *item)
{
    items_.append(item);
}

int QuorFlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem *QuorFlowLayout::itemAt(int index) const
{
    // Gives null outside the range, which is how Qt's layout code recognises the end while it
    // iterates.
    return items_.value(index);
}

QLayoutItem *QuorFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    return items_.takeAt(index);
}

Qt::Orientations QuorFlowLayout::expandingDirections() const
{
    return {};
}

bool QuorFlowLayout::hasHeightForWidth() const
{
    return true;
}

int QuorFlowLayout::heightForWidth(int width) const
{
    // A dry run of the placement: nothing is moved and only the width matters, so the height of
    // the rectangle can be 0.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize QuorFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items_) {
        // The narrowest useful layout has one item per line, so the largest single item decides.
        // Hidden items do not count.
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize QuorFlowLayout::sizeHint() const
{
    // The preferred size puts all visible items on one line: widths 40 and 60 with spacing 8 give
    // 108. Wrapping is left to heightForWidth().
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += (width > 0 ? spacing_ : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void QuorFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Serves both measuring and placing, so the height a parent reserves always matches the lines that
// are laid out. The result includes the margins.
int QuorFlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    // Lines break where the painted rows' buttons break; then each line is
    // placed aligned.
    QList<QLayoutItem *> shown;
    QList<int> widths;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        // shown, widths and the cells computed from them share one index. Skipping hidden items in
        // both lists keeps them aligned and leaves no gap.
        shown.append(item);
        widths.append(item->sizeHint().width());
    }
    const QList<row_actions::Slot> cells = row_actions::place(widths, area.width(), spacing_);
    int y = area.y();
    const int lines = row_actions::lineCount(cells);
    qsizetype first = 0;
    for (int line = 0; line < lines; ++line) {
        qsizetype end = first;
        int lineHeight = 0;
        int lineWidth = 0;
        // The cells of one line follow each other, so the last one read fixes the line's width: at
        // x 68 with width 40 it is 108. The tallest item sets the height.
        while (end < cells.size() && cells.at(end).line == line) {
            lineHeight = std::max(lineHeight, shown.at(end)->sizeHint().height());
            lineWidth = cells.at(end).x + cells.at(end).width;
            ++end;
        }
        int x = area.x();
        // A line wider than the area starts at the left edge, as the offset is not allowed to
        // become negative.
        if (alignment_ & Qt::AlignRight)
            x = area.x() + std::max(0, area.width() - lineWidth);
        else if (alignment_ & Qt::AlignHCenter)
            x = area.x() + std::max(0, (area.width() - lineWidth) / 2);
        for (qsizetype i = first; i < end; ++i) {
            const int h = shown.at(i)->sizeHint().height();
            // Lower items are centred in their line: an item 20 high in a line of 32 sits 6 pixels
            // down.
            if (apply)
                shown.at(i)->setGeometry(QRect(x + cells.at(i).x, y + (lineHeight - h) / 2, cells.at(i).width, h));
        }
        // Spacing goes between lines and not below the last, which would make the reported height
        // too large.
        y += lineHeight + (line + 1 < lines ? spacing_ : 0);
        first = end;
    }
    return y - area.y() + m.top() + m.bottom();
}

// ---------------------------------------------------------------------------
// QuorSpinner

QuorSpinner::QuorSpinner(int size, QWidget *parent) : QWidget(parent), size_(size)
{
    setAccessibleName(i18n::t(QStringLiteral("Please wait…")));
    setFixedSize(sizeHint());
}

QSize QuorSpinner::sizeHint() const
{
    return QSize(size_, size_);
}

void QuorSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A tenth of the size, but at least 3 pixels: a size of 20 is drawn with 3, one of 48 with
    // 4.8.
    const qreal stroke = std::max(3.0, size_ / 10.0);
    // The pen is centred on the outline, so the ring is moved inwards by a full stroke to keep its
    // edge and the round caps inside the widget.
    const QRectF ring = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    QColor track = QuorColors::line();
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(QuorColors::brandBlue(), stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree and anticlockwise; the minus sign makes the 100
    // degree arc turn clockwise.
    painter.drawArc(ring, -angle_ * 16, 100 * 16);
}

void QuorSpinner::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The timer runs only while the spinner is shown, so hidden ones cost nothing. The check
    // avoids a second timer, which would double the speed and lose the first id.
    if (!timerId_)
        timerId_ = startTimer(16);
}

void QuorSpinner::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

void QuorSpinner::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId_)
        return QWidget::timerEvent(event);
    // Six degrees per tick make a full turn in 60 ticks, just under a second at 16 ms.
    angle_ = (angle_ + 6) % 360;
    update();
}

// ---------------------------------------------------------------------------
// Focus order

namespace {

// Follows the application's keyboard focus and keeps the last widget that had
// it, also while the focus is on nothing.
class FocusMemory : public QObject
{
public:
    static FocusMemory *instance()
    {
        // The memory is a child of the application and goes with it. The pointer then becomes
        // null, and without an application the function returns null, so callers have to check.
        static QPointer<FocusMemory> memory;
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (!memory && app) {
            memory = new FocusMemory(app);
            connect(app, &QApplication::focusChanged, memory.data(), [](QWidget *, QWidget *now) {
                // Moves to nothing are ignored; this is what preserves the last widget while the
                // window is inactive or a control has just gone.
                if (now && memory)
                    memory->last_ = now;
            });
            // The signal reports later changes only, so the widget focused at this moment is taken
            // over by hand.
            memory->last_ = QApplication::focusWidget();
        }
        return memory;
    }

    QWidget *last() const { return last_; }

private:
    explicit FocusMemory(QObject *parent) : QObject(parent) {}

    QPointer<QWidget> last_;
};

bool takesTabFocus(const QWidget *widget)
{
    // Enabled takes the ancestors into account, but hidden means only this widget's own state.
    // Visibility within a root is tested separately in isReadingStop().
    return widget && widget->isEnabled() && !widget->isHidden() && (widget->focusPolicy() & Qt::TabFocus);
}

// A widget the operator types into or chooses a value with.
bool isFormField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QuorSelect *>(widget);
}

constexpr char kScrollStopProperty[] = "quorviaScrollStop";

// A plain scroll area only holds controls; it is no stop of its own, unless
// it was made one (focus_order::makeScrollStop).
bool isPlainScrollArea(const QWidget *widget)
{
    // Compares the exact class: a subclass with its own meta-object is not treated as a plain
    // container and can remain a stop.
    return widget && widget->metaObject() == &QScrollArea::staticMetaObject
        && !widget->property(kScrollStopProperty).toBool();
}

bool isReadingStop(const QWidget *widget, const QWidget *root)
{
    // Visibility is judged relative to the root, so the order can be found before a dialog is on
    // screen. A widget with a focus proxy is skipped, because the focus would land on the proxy.
    return takesTabFocus(widget) && widget->isVisibleTo(root) && !widget->focusProxy() && !isPlainScrollArea(widget);
}

// Declared ahead because the two functions call each other: layouts lead to widgets, and widgets
// to their own layouts.
void collectReadingOrder(QWidget *widget, QWidget *root, QList<QWidget *> &into, const QWidget *also);

void collectLayout(QLayout *layout, QWidget *root, QList<QWidget *> &into, QList<QWidget *> &seen, const QWidget *also)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (!item)
            continue;
        if (QWidget *child = item->widget()) {
            // Recorded even if it is no stop, so that the caller does not visit this child a
            // second time among the unplaced ones.
            seen.append(child);
            collectReadingOrder(child, root, into, also);
        } else if (QLayout *inner = item->layout()) {
            // Nested layouts belong to the same parent widget and share its seen list. Spacers
            // have neither widget nor layout and drop out.
            collectLayout(inner, root, into, seen, also);
        }
    }
}

// `also` (when not null) is listed where it stands even when it is no stop.
void collectReadingOrder(QWidget *widget, QWidget *root, QList<QWidget *> &into, const QWidget *also)
{
    // A hidden widget takes its whole subtree out of the order, and a window has an order of its
    // own. The root is exempt, so a page can be examined while hidden.
    if (widget != root && (widget->isHidden() || widget->isWindow()))
        return;
    // A parent is listed before its children; the root itself is never a stop.
    if (widget != root && (widget == also || isReadingStop(widget, root)))
        into.append(widget);
    QList<QWidget *> seen;
    if (QLayout *layout = widget->layout())
        collectLayout(layout, root, into, seen, also);
    // Then the children no layout places (a scroll area's viewport among
    // them), in the order Tab met them so far.
    QList<QWidget *> loose;
    const QObjectList &children = widget->children();
    for (QObject *object : children) {
        auto *child = qobject_cast<QWidget *>(object);
        if (child && !child->isWindow() && !seen.contains(child) && !into.contains(child))
            loose.append(child);
    }
    auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
    // The viewport of an item view holds row widgets in the order of their creation, which need
    // not be the order on screen.
    if (loose.size() > 1 && view && view->viewport() == widget) {
        // The widgets on a list's rows: in the order of the rows, then from
        // left to right.
        std::stable_sort(loose.begin(), loose.end(), [](const QWidget *a, const QWidget *b) {
            const QRect ra = a->geometry();
            const QRect rb = b->geometry();
            return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
        });
    } else if (loose.size() > 1) {
        // Their order in the focus chain.
        QHash<QWidget *, int> rank;
        int at = 0;
        QWidget *start = widget->window();
        // The focus chain is a ring through the window, so the walk ends on returning to its
        // start. The upper bound ends it should the start not come round again.
        for (QWidget *step = start->nextInFocusChain(); step && step != start && at < 100000;
             step = step->nextInFocusChain())
            rank.insert(step, at++);
        // Widgets absent from the chain rank -1 and come first; the stable sort leaves those in
        // their order as children.
        std::stable_sort(loose.begin(), loose.end(),
                         [&rank](QWidget *a, QWidget *b) { return rank.value(a, -1) < rank.value(b, -1); });
    }
    for (QWidget *child : std::as_const(loose))
        collectReadingOrder(child, root, into, also);
}

// Keeps the dialog's focus: where it opens, where it goes back to.
class DialogFocus : public QObject
{
public:
    static constexpr const char *kName = "quorviaDialogFocus";

    explicit DialogFocus(QDialog *dialog) : QObject(dialog), dialog_(dialog)
    {
        setObjectName(QString::fromLatin1(kName));
        // Being the dialog's child, the filter lives exactly as long as the dialog needs it.
        dialog->installEventFilter(this);
    }

    void setTarget(QWidget *target)
    {
        target_ = target;
        // Tells a target set from outside, which may be null, from one still to be found. A later
        // Show then does not replace it.
        given_ = true;
    }
    QWidget *target() const { return target_; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While the dialog is destroyed it is no longer a QDialog: then it is
        // left alone (and the pointer not read as one).
        if (watched != parent() || !qobject_cast<QDialog *>(watched))
            return false;
        if (event->type() == QEvent::Show) {
            if (!given_) {
                // The opener is normally the focused widget. If the focus is on nothing or already
                // inside the dialog, the remembered one is used; should that be inside as well,
                // there is no target.
                QWidget *focused = QApplication::focusWidget();
                if (!focused || focused == dialog_ || dialog_->isAncestorOf(focused))
                    focused = focus_order::lastFocus();
                target_ = focused && focused != dialog_ && !dialog_->isAncestorOf(focused) ? focused : nullptr;
            }
            // A page may build its controls again while the dialog is open:
            // then the control in the opener's place takes the focus back.
            targetWindow_ = target_ ? target_->window() : nullptr;
            targetKey_ = focus_keep::keyOf(target_, targetWindow_);
            targetAncestors_ = focus_keep::ancestorsOf(target_);
            // Before QDialog's own choice, which keeps a focus it finds.
            start();
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            // Only a hide made by the program arrives here; one from the window system, such as
            // minimising, leaves the focus alone. Clearing the flag lets the next opening choose a
            // first control again.
            started_ = false;
            giveBack();
            // Once the window system has seen the dialog go, in case it left
            // the focus on nothing (or on the first control of the window).
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [target = target_, window = targetWindow_, key = targetKey_,
                                ancestors = targetAncestors_] {
                                   // Works on copies, as the dialog and this filter may be deleted
                                   // before the timer fires. It acts when the focus is on nothing,
                                   // or when the opener is gone but its key is known.
                                   if (!QApplication::focusWidget() || (!target && !key.isEmpty()))
                                       focus_keep::restore(target, window, key, ancestors);
                               });
        }
        // The events are only watched; the dialog still handles them itself.
        return false;
    }

private:
    void giveBack()
    {
        // With neither an opener nor a key to find its successor by, the focus stays where it is.
        if (!target_ && targetKey_.isEmpty())
            return;
        focus_keep::restore(target_, targetWindow_, targetKey_, targetAncestors_);
    }

    void start()
    {
        if (!dialog_ || started_)
            return;
        auto *dialog = qobject_cast<QuorDialog *>(dialog_.data());
        // Only a QuorDialog exposes its parts. Other dialogs get no first control here and keep
        // the choice Qt makes.
        QWidget *first = dialog
            ? focus_order::dialogInitialFocus(dialog->body(), dialog->actionBar(), dialog->closeButton())
            : nullptr;
        if (!first)
            return;
        // Set only after a control was found, and checked above, so a dialog that is already open
        // does not have its focus moved again.
        started_ = true;
        first->setFocus(Qt::OtherFocusReason);
        // Without a window manager nothing else makes the dialog the window
        // that takes the keys (Escape included).
        if (!dialog_->isActiveWindow())
            dialog_->activateWindow();
    }

    QPointer<QDialog> dialog_;
    QPointer<QWidget> target_;
    QPointer<QWidget> targetWindow_;
    focus_keep::ControlKey targetKey_;
    QList<QPointer<QWidget>> targetAncestors_;
    bool given_ = false;
    bool started_ = false;
};

} // namespace

namespace focus_order {

void followFocus()
{
    FocusMemory::instance();
}

QWidget *lastFocus()
{
    FocusMemory *memory = FocusMemory::instance();
    return memory ? memory->last() : nullptr;
}

bool returnFocus(QWidget *target)
{
    // A target that could not take the focus is refused, so the caller learns from the result that
    // nothing was moved.
    if (!target || !target->isVisible() || !target->isEnabled() || target->focusPolicy() == Qt::NoFocus)
        return false;
    QWidget *window = target->window();
    if (!window->isVisible())
        return false;
    target->setFocus(Qt::OtherFocusReason);
    if (!window->isActiveWindow())
        window->activateWindow();
    return true;
}

namespace {
// The dialog's focus keeper (it has no meta-object of its own: found by name).
DialogFocus *dialogFocusOf(const QDialog *dialog)
{
    // Only direct children are searched, so the keeper of a dialog nested inside this one is not
    // mistaken for its own. The cast below relies on no other child using this name.
    QObject *found = dialog
        ? dialog->findChild<QObject *>(QString::fromLatin1(DialogFocus::kName), Qt::FindDirectChildrenOnly)
        : nullptr;
    return static_cast<DialogFocus *>(found);
}
} // namespace

void manageDialogFocus(QDialog *dialog)
{
    // Safe to call repeatedly: a second keeper would filter the same events and move the focus
    // twice.
    if (dialog && !dialogFocusOf(dialog))
        new DialogFocus(dialog);
}

void setDialogReturnFocus(QDialog *dialog, QWidget *target)
{
    // Creates the keeper if the dialog has none, so this may be called in any order with
    // manageDialogFocus(). A null dialog is ignored by both steps.
    manageDialogFocus(dialog);
    if (DialogFocus *focus = dialogFocusOf(dialog))
        focus->setTarget(target);
}

QWidget *dialogReturnFocus(const QDialog *dialog)
{
    DialogFocus *focus = dialogFocusOf(dialog);
    return focus ? focus->target() : nullptr;
}

// Chooses in this order: a form field, the primary button, the safe button beside a destructive
// one, the first control of the body, the last button, the close button. Null is possible, and the
// dialog is then left to Qt.
QWidget *dialogInitialFocus(QWidget *body, QWidget *actions, QWidget *close)
{
    const QList<QWidget *> controls = body ? readingOrder(body) : QList<QWidget *>();
    for (QWidget *control : controls) {
        if (isFormField(control))
            return control;
    }
    const QList<QWidget *> buttons = actions && !actions->isHidden() ? readingOrder(actions) : QList<QWidget *>();
    const auto destructive = [](const QWidget *button) {
        const auto *action = qobject_cast<const QuorButton *>(button);
        return action && (action->kind() == QuorButtonKind::danger || action->kind() == QuorButtonKind::dangerFilled);
    };
    for (QWidget *button : buttons) {
        const auto *action = qobject_cast<const QuorButton *>(button);
        if (action && action->kind() == QuorButtonKind::primary)
            return button;
    }
    // A destructive choice is never the default: Enter or Space right after
    // opening must not destroy. The safe way out (Cancel) is.
    if (std::any_of(buttons.cbegin(), buttons.cend(), destructive)) {
        for (QWidget *button : buttons) {
            if (!destructive(button))
                return button;
        }
        // With nothing but destructive buttons the close button comes before the controls of the
        // body.
        if (takesTabFocus(close))
            return close;
    }
    if (!controls.isEmpty())
        return controls.first();
    if (!buttons.isEmpty())
        return buttons.last();
    return takesTabFocus(close) ? close : nullptr;
}

void makeScrollStop(QWidget *scrollArea)
{
    if (scrollArea)
        scrollArea->setProperty(kScrollStopProperty, true);
}

QList<QWidget *> readingOrder(QWidget *root)
{
    QList<QWidget *> order;
    if (root)
        collectReadingOrder(root, root, order, nullptr);
    return order;
}

bool focusNextInReadingOrder(QWidget *root, bool next)
{
    QWidget *focused = QApplication::focusWidget();
    // False means the focus was not moved, so the caller can leave the key to the usual handling.
    if (!root || !focused || !root->isAncestorOf(focused))
        return false;
    // The stops, with the focused widget where it stands (it may be none).
    QList<QWidget *> order;
    collectReadingOrder(root, root, order, focused);
    qsizetype at = order.indexOf(focused);
    // For the order A, X, B with the focus on X, which is no stop, removing X leaves A and B with
    // at = 1. Forward it becomes 0 and leads to B; backward it stays 1 and leads to A.
    if (at >= 0 && !isReadingStop(focused, root)) {
        order.removeAt(at);
        // Between two stops: the one before it counts as the current one.
        at = next ? at - 1 : at;
    }
    if (order.isEmpty())
        return false;
    const qsizetype count = order.size();
    // Wraps at both ends. Adding count - 1 instead of subtracting 1 keeps the operand positive: of
    // three stops, backward from 0 gives 2 % 3 = 2. A focused widget not in the order starts at
    // the first or last stop.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    QWidget *target = order.at(to);
    // Leaving a row of a list that keeps only its current row's controls:
    // on to the next row's controls first.
    // A list that keeps only its current row's controls is entered at its
    // first row by Tab and at its last by Shift+Tab.
    QModelIndex row;
    QAbstractItemView *list = row_controls::viewOf(focused, &row);
    QAbstractItemView *entered = nullptr;
    // Tab enters a list when the list itself has the focus; Shift+Tab enters it when the target
    // found lies in a list other than the current one.
    if (next)
        entered = qobject_cast<QAbstractItemView *>(focused);
    else if (QAbstractItemView *into = row_controls::viewOf(target); into && into != list)
        entered = into;
    // A target still inside the same list is an ordinary move between the controls of a row. The
    // row functions set the focus themselves, which is why the real target is read back
    // afterwards.
    if (list && !list->viewport()->isAncestorOf(target) && row_controls::stepRow(focused, next))
        target = QApplication::focusWidget();
    else if (entered && row_controls::enterRows(entered, next))
        target = QApplication::focusWidget();
    else
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The move was made, but no widget holds the focus now, so there is nothing to scroll to.
    if (!target)
        return true;
    // Goes through every scroll area up to the root, so that with nested areas the inner one and
    // the outer one both reveal the target.
    for (QWidget *up = target->parentWidget(); up && up != root; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up))
            scroll->ensureWidgetVisible(target);
    }
    // A row's control: its row is scrolled into view too.
    if (QAbstractItemView *rows = row_controls::viewOf(target, &row))
        rows->scrollTo(row);
    return true;
}

} // namespace focus_order
