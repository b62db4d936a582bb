#pragma once

// One entry of a conversation's thread as the history list paints it: the
// customer's messages on the left, the operators' on the right, system
// events as a centred line. Texts are painted as plain text, never as rich
// text. Painted by a delegate, so a thread of thousands of entries costs no
// widget per entry.
//
// A message still in the outbox keeps room under its bubble for its status
// (OutboxStatus), which the list shows as the row's index widget.
//
// Measuring a wrapped text is the expensive part of a long list, so the
// delegate measures lazily: a row's size hint is exact once the row was
// measured (measure(), or painting it) and an estimate from the text's length
// before. The list measures the rows that come into view. Exact sizes are
// kept per row (in the model's size store) and per text and wrapping width,
// so switching back to a thread measures nothing again. The text laid out to
// measure it is kept too (the latest few hundred), and painting draws that
// layout instead of laying the text out again.

#include <QCache>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTextLayout>

class ChatBubble : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The roles the delegate reads from the thread's model.
    enum Role {
        EntryRole = Qt::UserRole + 1, // the entry (QJsonObject)
        HighlightRole,                // bool: the entry to highlight
    };

    // What the delegate knows of one row's size, kept next to the row.
    struct RowSize
    {
        int width = -1;         // the list's width it holds for
        quint32 generation = 0; // the delegate's font generation it holds for
        bool exact = false;     // measured, or else estimated
        int height = 0;         // the row's height
    };
    // Keeps one RowSize per row of a model, following its rows as they are
    // inserted, removed and reset.
    class SizeStore
    {
    public:
        virtual ChatBubble::RowSize *rowSize(int row) const = 0;

    protected:
        ~SizeStore() = default;
    };

    explicit ChatBubble(QObject *parent = nullptr);

    // Space left and right of the entries (the history's padding).
    void setPadding(int padding);
    int padding() const { return padding_; }
    // The width of the list the rows are laid out for; 0: the width the view
    // passes in. True when it changed.
    bool setListWidth(int width);
    int listWidth() const { return listWidth_; }
    // Where the per-row sizes of `model` are kept; nothing keeps none.
    void setSizeStore(const QAbstractItemModel *model, const SizeStore *store);

    // What an entry shows as its text: a message's "content"; for a system
    // event its "reason", else its "kind".
    static QString textOf(const QJsonObject &entry);
    static bool isSystem(const QJsonObject &entry);
    // Operators' entries stand on the right.
    static bool isOwn(const QJsonObject &entry);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The list's widget of a row (the outbox status of a message not yet
    // sent) stands under the bubble, in the room the row keeps for it.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Measures the row exactly at the list's width (if it was not yet). True
    // when its height differs from the one its size hint gave before.
    bool measure(const QModelIndex &index);
    // Whether the row's size hint is exact at the list's width.
    bool isMeasured(const QModelIndex &index) const;

    // Forgets the measured sizes (the font or the appearance changed).
    void clearSizes();

Q_SIGNALS:
    // A row was painted at a height other than its measured one: the list
    // should lay out again.
    void sizesChanged();

private:
    struct Shape
    {
        QRect bubble; // relative to the row's top left
        QRect text;
        QRect status; // the outbox status under the bubble; empty when none
        QSize row;
    };
    Shape shapeOf(const QJsonObject &entry, int width) const;
    QRect textBounds(const QString &text, bool system, int maxWidth) const;
    // A text wrapped at maxWidth in its kind's font, laid out as a painter's
    // drawText(rect, Qt::TextWordWrap, text) lays it out; kept for painting.
    struct LaidOutText
    {
        QTextLayout layout;
        QSizeF natural; // widest line, height of the lines
    };
    const LaidOutText &laidOut(const QString &text, bool system, int maxWidth) const;
    // Draws a laid-out text in rect as drawText(rect, Qt::TextWordWrap |
    // alignment, text) would.
    static void drawLaidOut(QPainter *painter, const QRect &rect, const LaidOutText &text, bool centred);
    bool isTextMeasured(const QString &text, bool system, int maxWidth) const;
    // The width a text wraps at in a list of `width`.
    int wrapWidth(bool system, int width) const;
    int estimatedHeight(const QString &text, bool system, int width) const;
    int widthFor(const QStyleOptionViewItem &option) const;
    // The height the row's size hint gives before it is measured; `exact`
    // tells whether it is the measured one (its text was measured before).
    int hintedHeight(const QModelIndex &index, int width, bool *exact) const;
    RowSize *rowSize(const QModelIndex &index) const;
    void forgetSizes();

    int padding_;
    int listWidth_ = 0;
    const QAbstractItemModel *storeModel_ = nullptr;
    const SizeStore *store_ = nullptr;
    // Bumped when every kept size goes stale (font, appearance, padding).
    quint32 generation_ = 1;
    // Measured text sizes by wrapping width and kind, then by text.
    mutable QHash<int, QHash<QString, QSize>> textSizes_;
    mutable qsizetype textSizeCount_ = 0;
    // The latest laid-out texts, by wrapping width and kind, then text.
    struct LayoutKey
    {
        int bucket;
        QString text;
        friend bool operator==(const LayoutKey &a, const LayoutKey &b)
        {
            return a.bucket == b.bucket && a.text == b.text;
        }
        friend size_t qHash(const LayoutKey &key, size_t seed = 0) { return qHashMulti(seed, key.bucket, key.text); }
    };
    mutable QCache<LayoutKey, LaidOutText> layouts_;
    // For estimates: the advance of an average character, the height of one
    // line and the step to each further line, per kind (message, system).
    struct Estimate
    {
        quint32 generation = 0;
        qreal charWidth = 0;
        int firstLine = 0;
        int lineStep = 0;
    };
    mutable Estimate estimates_[2];
    // The uniform estimate of long lists, for one width.
    mutable RowSize uniform_;
};
