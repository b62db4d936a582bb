/*
 * Wraps Qt's Fusion style and answers a few requests itself: it leaves out the focus frame and
 * fixes some icon sizes, the tooltip delay and two menu effects. Requests it does not handle go on
 * to Fusion unchanged.
 */
#include "foundation/design/quor_proxy_style.h"

#include <QStyleFactory>
#include <QStyleOption>

// QProxyStyle takes ownership of the style it is given.
QuorProxyStyle::QuorProxyStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void QuorProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // Focus is shown by the controls' own rings, only in keyboard mode.
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int QuorProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
        return 18;
    case PM_ToolBarIconSize:
        return 22;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int QuorProxyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                              QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        // The delay is in milliseconds.
        return 500;
    case SH_Menu_FlashTriggeredItem:
    case SH_Menu_FadeOutOnHide:
        // Zero switches both effects off, so a menu closes without flashing the chosen item or
        // fading.
        return 0;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
