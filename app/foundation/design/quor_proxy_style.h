#pragma once

#include <QProxyStyle>

// The proxy style over Fusion: no dotted focus rectangles (the controls draw
// their own rings in keyboard mode), no press ripple, hand cursor metrics and
// a few sizes of the design system.
class QuorProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    QuorProxyStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
