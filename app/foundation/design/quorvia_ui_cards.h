#pragma once

// The card grid and the overview card, the disclosure, the unread badge, the
// logo tile and the wordmark.

#include "foundation/design/quorvia_ui_base.h"

// A responsive grid of cards: 3 columns from 1000 px of width, 2 from 650,
// otherwise 1; equal cell widths, 16 px gaps, each row as tall as its
// tallest card; the last row's missing cells stay empty.
class QuorCardGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSpacing = QuorMetrics::kCardGridSpacing;
    static int columnsForWidth(qreal width);

    explicit QuorCardGrid(QWidget *parent = nullptr);
    void addCard(QWidget *card);
    QList<QWidget *> cards() const;
    // The columns used at the current width.
    int columnCount() const;

private:
    class Layout;
    Layout *layout_;
};

// An overview card: surface fill, line border, radius 28; a 36 px accent
// tile with the icon, the title (16 px, 600, at most 2 lines), the muted
// description, and at the bottom a secondary button with a forward arrow
// and the action label that runs the open action.
class QuorOverviewCard : public QWidget
{
    Q_OBJECT
public:
    QuorOverviewCard(const QuorText &title, const QuorText &description, const QuorText &actionLabel, QuorIcon icon,
                     QuorAction onOpen, QWidget *parent = nullptr);
    QuorLabel *titleLabel() const { return title_; }
    QuorLabel *descriptionLabel() const { return description_; }
    QuorButton *openButton() const { return open_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuorLabel *title_;
    QuorLabel *description_;
    QuorButton *open_;
};

// An expandable section: a quiet button with the title and a chevron (down
// when expanded, right when not) that shows or hides its content, slightly
// indented. Starts collapsed.
class QuorDisclosure : public QWidget
{
    Q_OBJECT
public:
    QuorDisclosure(const QuorText &title, QWidget *content, QWidget *parent = nullptr);
    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    QuorButton *header() const { return header_; }
    QWidget *content() const { return content_; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

private:
    class Header;
    bool expanded_ = false;
    QuorButton *header_;
    QWidget *content_;
};

// The unread count pill: brand blue, at least 19 px wide, white 10 px
// semi-bold text; the number up to 999, "999+" from 1000. Its accessible
// name is always the exact number. Callers leave it out for 0.
class UnreadBadge : public QWidget
{
    Q_OBJECT
public:
    explicit UnreadBadge(int count = 0, QWidget *parent = nullptr);
    void setCount(int count);
    int count() const { return count_; }
    // The text shown.
    QString text() const;
    static QString textFor(int count);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int count_;
};

// The product's icon tile (the mark of assets/brand/quorvia-icon.png, drawn
// as vectors so it is sharp at every scale) at size by size px. Sizes in use:
// 24, 31.2 and 34.
class QuorLogoTile : public QWidget
{
    Q_OBJECT
public:
    explicit QuorLogoTile(qreal size = QuorMetrics::kLogoTileSize, QWidget *parent = nullptr);
    void setTileSize(qreal size);
    qreal tileSize() const { return size_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal size_;
};

// The wordmark: the logo tile (31.2 px), a 10.4 px gap and "Quorvia" in
// 26 px, weight 800, letter spacing -0.4, centred in its space. Announced
// once as "Quorvia".
class QuorWordmark : public QWidget
{
    Q_OBJECT
public:
    explicit QuorWordmark(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    static QString text();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The size for the text it was measured for.
    mutable QString measuredText_;
    mutable QSize measuredSize_;
};
