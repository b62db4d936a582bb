#pragma once

// The compact operator controls: the navigation tile of the rail and of the
// bottom bar, the bottom bar itself, the filter chip with a count, the header
// of compact screens and the initial avatar, with the three colours they add
// to the palette. They keep no data of their own: the shell passes in which
// items exist, which one is selected and what each does, and rebuilds or
// updates them with new values. Navigation labels arrive as English keys and
// are translated here (and again, in place, on every language change).

#include "foundation/design/quorvia_ui_base.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVariantAnimation;

// Colours of the compact controls under the names those controls use; each
// is a colour of the palette (QuorColors).
class MobileOperatorColors
{
public:
    MobileOperatorColors() = delete;

    // The values of QuorColors::muted: secondary text of compact headers.
    static QColor muted();
    // QuorColors::chip: fill of unselected filter chips and of initial
    // avatars.
    static QColor chip();
    // The values of QuorColors::accentSoft: the selected conversation row.
    static QColor selected();
};

// Icons of the console's navigation (Material Icons glyphs).
namespace OperatorIcons {
inline constexpr QuorIcon conversations{0xe0bf};     // forum: speech bubbles
inline constexpr QuorIcon events{0xe7f5};            // notifications_none: bell, outlined
inline constexpr QuorIcon contacts{0xe7fc};          // people_outline
inline constexpr QuorIcon more{0xe5d3};              // more_horiz
inline constexpr QuorIcon teamChats{0xe0cb};         // chat_bubble_outline
inline constexpr QuorIcon team{0xe7ef};              // group
inline constexpr QuorIcon manageInBrowser{0xe89e};   // open_in_new
inline constexpr QuorIcon serviceMail{0xe0e1};       // mail_outline
inline constexpr QuorIcon analytics{0xe26b};         // insert_chart
inline constexpr QuorIcon billing{0xe870};           // credit_card
inline constexpr QuorIcon workspaceSettings{0xe8b8}; // settings
inline constexpr QuorIcon knowledgeBase{0xe865};     // book
inline constexpr QuorIcon grantReview{0xe862};       // assignment_turned_in
} // namespace OperatorIcons

// One item of the navigation rail or the bottom bar: the English key of its
// label, its icon, its action and whether it is the current one.
struct OperatorNavigationItem
{
    QString label;
    QuorIcon icon;
    QuorAction action;
    bool selected = false;
};

// A navigation tile: as wide as its slot, at least 54 high, radius 16, the
// icon (22 px) above the translated label (11 px, 500, one line cut with an
// ellipsis), 5 px apart. Selected: a brand-blue fill (faded in over 200 ms)
// with white icon and text; otherwise no fill and muted icon and text.
// Announced as a button with its selected state and the translated label.
class OperatorNavigationTile : public QuorButton
{
    Q_OBJECT
public:
    static constexpr int kMinimumHeight = QuorMetrics::MobileControls::kTileMinimumHeight;
    static constexpr int kRadius = QuorMetrics::kButtonRadius;
    static constexpr int kIconSize = int(QuorMetrics::kLargeIconSize);
    static constexpr int kGap = QuorMetrics::MobileControls::kTileGap;

    explicit OperatorNavigationTile(const OperatorNavigationItem &item = {}, QWidget *parent = nullptr);

    // Shows new values in place (focus and hover stay).
    void setItem(const OperatorNavigationItem &item);
    OperatorNavigationItem item() const { return item_; }

    QuorLabel *titleLabel() const { return title_; }
    QuorIconView *iconView() const { return icon_; }
    // 0 = no fill, 1 = the full brand-blue fill (moves while animating).
    qreal fillLevel() const { return fill_; }
    // The fade of the selection fill; zero turns it off (tests, pictures).
    static void setFillDuration(int milliseconds);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void refreshLook() override;
    void retranslate() override;

private:
    // A label too long for the tile's width is set smaller, down to
    // kTileTitleMinSize, before it is cut with an ellipsis.
    void fitTitle();

    OperatorNavigationItem item_;
    QuorIconView *icon_;
    QuorLabel *title_;
    QVariantAnimation *fade_;
    qreal fill_ = 0;
};

// The bottom navigation bar of narrow windows: the surface colour with a 1 px
// line on top, 8 px inside; the tiles side by side in item order, each an
// equal share of the width, 4 px apart. It stays clear of the bottom inset
// it is given (the platform's, where it has one).
class MobileOperatorNavigation : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPadding = QuorMetrics::MobileControls::kBarPadding;
    static constexpr int kSpacing = QuorMetrics::MobileControls::kBarSpacing;

    explicit MobileOperatorNavigation(const QList<OperatorNavigationItem> &items = {}, QWidget *parent = nullptr);

    // Same number of items: the tiles are updated in place (focus stays);
    // otherwise they are made anew.
    void setItems(const QList<OperatorNavigationItem> &items);
    QList<OperatorNavigationTile *> tiles() const { return tiles_; }
    void setBottomInset(int inset);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyMargins();

    QHBoxLayout *row_;
    QList<OperatorNavigationTile *> tiles_;
    int bottomInset_ = 0;
};

// A filter pill without a border: brand blue with a white label when
// selected, the chip colour with an ink label when not (13 px, 500). A count
// above 0 follows 6 px after the label (12 px, 600; up to "999", then
// "999+"), white at 75 % when selected, the accent when not. The label is a
// QuorText: a key (translated in place) or a literal shown unchanged.
class OperatorFilterChip : public QuorButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = QuorMetrics::MobileControls::kChipHeight;
    static constexpr int kCountGap = QuorMetrics::MobileControls::kChipCountGap;

    OperatorFilterChip(const QuorText &label, bool selected = false, QuorAction onTap = {}, int count = 0,
                       QWidget *parent = nullptr);

    void setLabelText(const QuorText &label);
    void setCount(int count);
    int count() const { return count_; }
    // The count as shown ("" for 0).
    QString countText() const;
    QuorLabel *textLabel() const { return labelView_; }
    QuorLabel *countLabel() const { return countView_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void refreshLook() override;
    void retranslate() override;

private:
    int count_ = 0;
    QuorLabel *labelView_ = nullptr;
    QuorLabel *countView_ = nullptr;
};

// The header of compact screens: at least 62 high on the canvas colour; in
// one row the optional leading widget, the title block (the title in 22 px,
// weight 300, one line cut with an ellipsis, and an optional subtitle widget
// under it) taking the free width, then the action widgets in order. The
// title block is one pressable area (radius 6) that runs the title action;
// without one it does nothing. The header owns the widgets it is given.
class MobileScreenHeader : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMinimumHeight = QuorMetrics::kAppBarHeight;

    explicit MobileScreenHeader(const QuorText &title = {}, QWidget *parent = nullptr);

    void setTitle(const QuorText &title);
    void setSubtitle(QWidget *subtitle);
    void setLeading(QWidget *leading);
    void setActions(const QList<QWidget *> &actions);
    void setOnTitleTap(QuorAction onTitleTap);

    QuorLabel *titleLabel() const { return title_; }
    // The pressable title block.
    QuorButton *titleBlock() const;
    QWidget *subtitle() const { return subtitle_; }
    QWidget *leading() const { return leading_; }
    QList<QWidget *> actions() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class TitleBlock;

    QHBoxLayout *row_;
    TitleBlock *block_;
    QuorLabel *title_;
    QPointer<QWidget> subtitle_;
    QPointer<QWidget> leading_;
    QList<QPointer<QWidget>> actions_;
    QHBoxLayout *actionRow_;
};

// A square of the given size (40 everywhere it is used) with radius 16 on
// the chip colour, holding the initial of the name (the first character of
// its first word, upper-cased) in the accent, 14 px, weight 600; "?" when the
// name has nothing but blanks. Hidden from assistive technology: the row
// around it carries the name.
class MobileInitialAvatar : public QWidget
{
    Q_OBJECT
public:
    explicit MobileInitialAvatar(const QString &name = {}, qreal size = QuorMetrics::MobileControls::kAvatarSize,
                                 QWidget *parent = nullptr);

    void setName(const QString &name);
    QString name() const { return name_; }
    // What the square shows.
    QString initial() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    qreal size_;
};

namespace mobile_operator_ui {
// The first user-perceived character (grapheme cluster) of the first word of
// the trimmed name, upper-cased; "" when the name holds only blanks.
QString firstInitial(const QString &name);
// "999" up to 999, "999+" from 1000; "" for 0 and below.
QString countText(int count);
// Installs the accessibility of the controls in this file and the next (the
// More panel); done by the first one made.
void installAccessibility();
} // namespace mobile_operator_ui
