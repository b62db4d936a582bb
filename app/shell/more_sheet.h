#pragma once

#include "foundation/design/quorvia_ui_base.h"

#include <QRect>
#include <QSize>
#include <QWidget>

class OperatorMorePanel;

// The modal "More" sheet inside the window: a barrier of ink at 14 % over
// the whole console (a press on it closes the sheet; it is named "Close")
// and the More panel in a frame with two shadows and a 1 px line border.
// Wide: bottom left beside the rail, 92 from the left and 14 from the other
// edges, at most 288 wide, radius 20. Compact: bottom centre above the
// bottom bar, 8 from the sides, 14 from the top, 78 from the bottom, at
// most 420 wide, radius 28. Escape closes it; Tab stays inside it.
class MoreSheet : public QWidget
{
    Q_OBJECT
public:
    MoreSheet(OperatorMorePanel *panel, bool compact, QuorAction onClose, QWidget *parent);

    bool isCompact() const { return compact_; }
    OperatorMorePanel *panel() const { return panel_; }
    QWidget *frame() const;
    // Where the frame stands in a sheet of this size.
    static QRect frameGeometry(const QSize &host, bool compact);
    static int radius(bool compact) { return compact ? QuorMetrics::kDialogRadius : QuorMetrics::kCardRadius; }

    // Closes as a press on the barrier does.
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    class Frame;
    void place();

    bool compact_;
    QuorAction onClose_;
    OperatorMorePanel *panel_;
    Frame *frame_;
};
