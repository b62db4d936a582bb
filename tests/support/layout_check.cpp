/*
 * Walks a live widget tree and returns its layout problems as text, one line for each, so an empty
 * list means nothing was found. The entry points take a root widget, look at its descendants and
 * skip what is not shown. Rectangles are compared in global coordinates, which lets widgets with
 * different parents, and controls that a list only paints, be measured against each other. The
 * ring check also moves the keyboard focus from button to button, so unlike the others it changes
 * the state of the widgets it looks at.
 */
#include "support/layout_check.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui.h"
#include "foundation/design/row_controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace layout_check {

namespace {

// Builds the name used in the problem lines from class, object name and visible text, such as:
// QuorButton save "Save". A button with an empty label falls back to its accessible name.
QString describe(const QWidget *widget)
{
    QString what = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        what += QLatin1Char(' ') + widget->objectName();
    if (const auto *button = qobject_cast<const QuorButton *>(widget)) {
        const QString label = button->label().resolve();
        what += QStringLiteral(" \"%1\"").arg(label.isEmpty() ? button->accessibleName() : label);
    } else if (!widget->accessibleName().isEmpty()) {
        what += QStringLiteral(" \"%1\"").arg(widget->accessibleName());
    }
    return what;
}

QRect globalRect(const QWidget *widget)
{
    return {widget->mapToGlobal(QPoint()), widget->size()};
}

// The part of the widget's rectangle its ancestors leave visible, in
// global coordinates.
QRect unclipped(const QWidget *widget)
{
    QRect shown = globalRect(widget);
    // Clipping stops after the widget's own window, since a window is not cut by its parent. Once
    // the parts no longer meet, the rectangle stays empty, which is what shown() tests for.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        shown &= globalRect(up);
        if (up->isWindow())
            break;
    }
    return shown;
}

bool isControl(const QWidget *widget)
{
    // A QScrollBar is also a QAbstractSlider, so it has to be turned away before the slider test
    // below.
    if (qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget);
}

// Shown on the page: visible, and not scrolled wholly out of its views.
bool shown(const QWidget *widget)
{
    return widget->isVisible() && !unclipped(widget).isEmpty();
}

// One control to compare. Either widget or paintedBy is set, never both, and nested() relies on
// that to tell the two kinds apart.
struct Item
{
    QString name;
    QRect rect;                         // global
    const QWidget *widget = nullptr;    // null for a painted control
    const QWidget *paintedBy = nullptr; // the view's viewport of a painted control
};

QList<Item> items(QWidget *root)
{
    QList<Item> list;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        if (isControl(widget) && shown(widget))
            list.append({describe(widget), globalRect(widget), widget, nullptr});
    }
    // What lists paint on their rows.
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        // The model test also guards the row loop below, which uses the model without checking
        // again.
        if (!shown(view) || !row_controls::attached(view) || !view->model())
            continue;
        const QRect visible = view->viewport()->rect();
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            for (const RowControl &control : row_controls::controlsOf(view, index)) {
                // Painted rectangles are in viewport coordinates, so they are tested against the
                // viewport here and mapped to global only when listed.
                if (control.widget || control.rect.isEmpty() || !visible.intersects(control.rect))
                    continue; // a real widget is seen above
                list.append({QStringLiteral("%1 row %2 \"%3\"").arg(view->objectName()).arg(row).arg(control.name),
                             QRect(view->viewport()->mapToGlobal(control.rect.topLeft()), control.rect.size()), nullptr,
                             view->viewport()});
            }
        }
    }
    return list;
}

// Tells whether two overlapping items belong together, so that crowding() does not report them.
bool nested(const Item &a, const Item &b)
{
    if (a.widget && b.widget)
        return a.widget->isAncestorOf(b.widget) || b.widget->isAncestorOf(a.widget);
    // A painted control and the real widgets over its row (the current row's
    // own) are the same control.
    const Item &painted = a.widget ? b : a;
    const Item &real = a.widget ? a : b;
    // With two painted controls real.widget is null, so the answer is false and their overlap is
    // reported.
    return real.widget && painted.paintedBy && painted.paintedBy->isAncestorOf(real.widget);
}

// QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() would
// return -1.
qreal pixelSize(const QFont &font)
{
    return QFontInfo(font).pixelSize();
}

} // namespace

QStringList crowding(QWidget *root)
{
    QStringList problems;
    const QList<Item> all = items(root);
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Starting at i + 1 takes each pair once. Rectangles that only touch do not intersect: x 0
        // to 9 beside x 10 to 19 is no overlap.
        for (qsizetype j = i + 1; j < all.size(); ++j) {
            if (all.at(i).rect.intersects(all.at(j).rect) && !nested(all.at(i), all.at(j)))
                problems << QStringLiteral("overlap: %1 and %2").arg(all.at(i).name, all.at(j).name);
        }
    }
    for (const QuorButton *button : root->findChildren<QuorButton *>()) {
        if (!shown(button) || !button->labelWidget() || !button->labelWidget()->isVisible())
            continue;
        if (button->labelWidget()->isElided())
            problems << QStringLiteral("cut label: %1").arg(describe(button));
    }
    for (const QuorLabel *label : root->findChildren<QuorLabel *>()) {
        // Labels directly inside a button were judged by the loop above, where any elision counts.
        // Other labels may be elided as long as enough text remains.
        if (!shown(label) || !label->isElided() || qobject_cast<const QuorButton *>(label->parentWidget()))
            continue;
        // At least four characters and the ellipsis fit on its one line.
        const QFontMetricsF metrics(label->textFont());
        // For "Settings" the least width is that of "Sett…"; a text under four characters is
        // measured whole.
        const qreal least = metrics.horizontalAdvance(label->text().left(4) + QChar(0x2026));
        if (label->maxLines() == 1 && label->contentsRect().width() < least)
            problems << QStringLiteral("label cut short: %1 \"%2\"").arg(describe(label), label->text());
    }
    return problems;
}

QStringList clippedRings(QWidget *root)
{
    QStringList problems;
    QuorFocusHighlight::instance().setKeyboardMode(true);
    const QList<QuorButton *> buttons = root->findChildren<QuorButton *>();
    for (QuorButton *button : buttons) {
        if (!shown(button) || !button->isEnabled() || button->focusPolicy() == Qt::NoFocus)
            continue;
        // Left out when scrolled partly out of sight: its ring is cut as it is.
        if (unclipped(button) != globalRect(button))
            continue;
        // The ring is looked up only after the focus has moved, so this must come first.
        button->setFocus(Qt::TabFocusReason);
        if (!button->focusHighlight())
            continue;
        const QuorFocusGlow *ring = nullptr;
        // Searched from the window, as the ring need not be a child of the button.
        for (const QuorFocusGlow *glow : button->window()->findChildren<QuorFocusGlow *>()) {
            if (glow->isVisible())
                ring = glow;
        }
        if (!ring) {
            problems << QStringLiteral("no ring: %1").arg(describe(button));
            continue;
        }
        const int spread = QuorMetrics::kFocusGlowSpread;
        // The ring must surround the button by exactly the spread: a button 80 wide needs a ring
        // 80 + 2 * spread wide. Clipping is tested only for a ring in the right place, so a button
        // gives one line at most.
        if (globalRect(ring) != globalRect(button).adjusted(-spread, -spread, spread, spread))
            problems << QStringLiteral("ring elsewhere: %1").arg(describe(button));
        else if (unclipped(ring) != globalRect(ring))
            problems << QStringLiteral("ring cut: %1").arg(describe(button));
    }
    // Leaves no widget focused, so the last button tried does not keep its focus.
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    return problems;
}

QStringList sidewaysScrolling(QWidget *root)
{
    QStringList problems;
    for (const QAbstractScrollArea *area : root->findChildren<QAbstractScrollArea *>()) {
        if (!shown(area))
            continue;
        // A maximum above 0 means the content is wider than the view, even when the bar itself is
        // hidden.
        if (area->horizontalScrollBar()->isVisible() || area->horizontalScrollBar()->maximum() > 0)
            problems << QStringLiteral("scrolls sideways: %1").arg(describe(area));
    }
    return problems;
}

// Picks titles by font size alone, so any shown, non-empty label at or above the sheet title size
// counts.
QStringList titles(QWidget *root)
{
    QStringList found;
    for (const QuorLabel *label : root->findChildren<QuorLabel *>()) {
        if (shown(label) && !label->text().isEmpty() && pixelSize(label->textFont()) >= QuorMetrics::kSheetTitleSize)
            found << label->text();
    }
    return found;
}

} // namespace layout_check
