#pragma once

// One entry of a conversation's thread as the history list paints it: a
// system event as a centred caption, an automatic-closure notice as a
// centred card, and every message as a bubble (the customer's on the left,
// the operators' on the right) with its time line, internal-note caption,
// text with its links, attachments, the "Retry email" button, the page a
// website customer wrote from, and a status row with the actions button,
// the delivery icon and, when delivery failed, its text in red. Texts are
// painted as plain text, never as rich text. Painted by a delegate, so a
// thread of thousands of entries costs no widget per entry; links, buttons
// and text selection are hit-tested here (attach()).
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
// measure it is kept too (the latest few hundred), with its links, and
// painting draws that layout instead of laying the text out again.
//
// With the attachment views installed (bubble_attachment.h) and the access
// to the service given (setAttachmentAccess), each attachment is drawn by its
// view, kept per message and attachment id while the message stays in the
// thread; a row gets its views only when it is measured or painted, never for
// an estimate. When a view changes, its row is repainted and, if its height
// changed, measured again: once per turn of the event loop.

#include "foundation/net/api_session.h"
#include "inbox/state/message_display.h"
#include "inbox/state/message_links.h"
#include "inbox/ui/bubble_attachment.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QUrl>

#include <optional>
#include <utility>

class QAbstractItemView;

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

    // What lies under a point of a row.
    struct Hit
    {
        enum Kind {
            None,
            Bubble,     // the bubble, nothing particular
            Text,       // the message's text (pos: the character)
            Link,       // a link in the text (url)
            Toggle,     // "Original" / "Translation", or the quote toggle
            Attachment, // an attachment (attachment: its index; action: its
                        // view's action there, 0 for none)
            Retry,      // "Retry email"
            Page,       // "Sent from ..." (url: the page address)
            Menu,       // the actions button
            Mark,       // the forward selection mark
            More,       // "Show more" / "Show less" under a long text
        };
        Kind kind = None;
        int pos = -1;
        int attachment = -1;
        int action = 0;
        QUrl url;
    };

    explicit ChatBubble(QObject *parent = nullptr);
    ~ChatBubble() override;

    // Space left and right of the entries (the history's padding).
    void setPadding(int padding);
    int padding() const { return padding_; }
    // The width of the list the rows are laid out for; 0: the width the view
    // passes in. True when it changed.
    bool setListWidth(int width);
    int listWidth() const { return listWidth_; }
    // Where the per-row sizes of `model` are kept; nothing keeps none.
    void setSizeStore(const QAbstractItemModel *model, const SizeStore *store);

    // The open conversation's channel kind (delivery texts, e-mail folding).
    void setChannelKind(const QString &kind);
    QString channelKind() const { return channelKind_; }
    // Forward-selection mode: a mark on every message, filled when its id
    // is selected.
    void setForwardSelection(bool selecting, const QSet<QString> &selected);
    bool forwardSelecting() const { return forwardSelecting_; }
    // The REST helper and API address the attachments' views ask their links
    // with. Without them, or without installed views, attachments are chips.
    void setAttachmentAccess(ApiCall api, const QString &apiBase);
    // The attachment views (the session's; empty: attachments are chips).
    void setAttachmentViews(bubble_attachment::Services views);
    // The language names and e-mail folding the texts use (the session's).
    void setDisplayServices(message_display::Services services);
    // The view of attachment `which` of a row, made when missing; nullptr
    // when attachments are chips.
    BubbleAttachment *attachmentView(const QModelIndex &index, int which) const;
    // What the attachments of an entry show, for assistive technology (empty
    // when they are chips).
    QStringList attachmentTexts(const QJsonObject &entry) const;
    // Attachment views kept now.
    int attachmentViewCount() const { return int(attachmentViews_.size()); }

    // What an entry shows as its text: a message's "content"; for a system
    // event its caption.
    static QString textOf(const QJsonObject &entry);
    static bool isSystem(const QJsonObject &entry);
    // Operators' entries stand on the right.
    static bool isOwn(const QJsonObject &entry);

    // Handles the mouse and the keyboard of the list: hover cursor, clicks
    // on links and buttons, text selection with Ctrl+C, and the context menu
    // (right button, the menu key, Shift+F10 on the current message).
    void attach(QAbstractItemView *view);

    // What lies under `point` (in the viewport) of a row.
    Hit hitTest(const QModelIndex &index, const QRect &rowRect, const QPoint &point) const;
    // The area of a hit kind of a row (the first attachment for Attachment),
    // relative to the row's top left; empty when the row has none.
    QRect areaOf(const QModelIndex &index, int width, Hit::Kind kind) const;
    // The areas of all the row's attachments, in order, relative to its top
    // left.
    QList<QRect> attachmentAreas(const QModelIndex &index, int width) const;
    // The step from one line of a message's text to the next.
    static int messageLineStep();

    // The text selected in one message; "" when none.
    QString selectedText() const;
    void clearSelection();
    // Selects characters [from, to) of the text a row shows.
    void select(const QModelIndex &index, int from, int to);

    // A translated message shows its original (or its translation again);
    // an e-mail its quote and signature (or folds them again).
    void toggleAlternate(const QModelIndex &index);
    bool showsAlternate(const QJsonObject &entry) const;
    // A very long text shows its first lines and "Show more"; expanded, all
    // of it and "Show less".
    void toggleExpanded(const QModelIndex &index);
    bool isExpanded(const QJsonObject &entry) const;
    bool isCollapsible(const QModelIndex &index) const;

    // Whether rows changed their height since the list last laid them out
    // (an attachment grew, a text was expanded); taking it clears it.
    bool takeStaleLayout() { return std::exchange(layoutStale_, false); }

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
    // Forgets the views of attachments whose message is no longer in the
    // attached list's model.
    void dropStaleAttachmentViews();
    // Brings a measured row's size up to date with what it shows now (its
    // attachments' views changed); true when its height changed.
    bool remeasure(const QModelIndex &index) const;

Q_SIGNALS:
    // A row was painted at a height other than its measured one: the list
    // should lay out again.
    void sizesChanged();
    // A link in a message's text, or the page caption, was clicked.
    void linkActivated(const QUrl &url);
    // The actions of a message were asked for: by the actions button
    // (menu: true, at its place) or by the context menu (right button, menu
    // key; at the pointer or under the message).
    void actionsRequested(const QModelIndex &index, const QPoint &globalPos, bool menu);
    void retryRequested(const QModelIndex &index);
    void attachmentActivated(const QModelIndex &index, int attachment);
    // The forward selection of a message was switched.
    void forwardToggled(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class TextStyle { Message, System, Notice };
    struct Shape;
    // A text wrapped at maxWidth in its style, kept for painting, with its
    // links.
    struct LaidOutText
    {
        QTextLayout layout;
        QSizeF natural; // widest line, height of the lines
        QList<message_links::MessageTextPart> links;
    };
    Shape shapeOf(const QModelIndex &index, int width) const;
    Shape shapeOf(const QModelIndex &index, const QJsonObject &entry, const std::optional<QJsonObject> &previous,
                  int width) const;
    QString shownText(const QJsonObject &entry) const;
    QRect textBounds(const QString &text, TextStyle style, int maxWidth) const;
    const LaidOutText &laidOut(const QString &text, TextStyle style, int maxWidth) const;
    bool isTextMeasured(const QString &text, TextStyle style, int maxWidth) const;
    // The width a text wraps at in a list of `width`.
    int wrapWidth(TextStyle style, int width) const;
    int estimatedHeight(const QJsonObject &entry, int width) const;
    int widthFor(const QStyleOptionViewItem &option) const;
    // The height the row's size hint gives before it is measured; `exact`
    // tells whether it is the measured one (its text was measured before).
    int hintedHeight(const QModelIndex &index, int width, bool *exact) const;
    RowSize *rowSize(const QModelIndex &index) const;
    void forgetSizes();
    void forgetRow(const QModelIndex &index);
    static QString entryKey(const QJsonObject &entry);
    // One attachment's view with what it was last laid out with.
    struct AttachmentSlot
    {
        std::unique_ptr<BubbleAttachment> view;
        QJsonObject record;
        QString message;           // the entry's key
        QPersistentModelIndex row; // where it was last laid out
    };
    bool attachmentViewsOn() const;
    static QString attachmentKey(const QString &message, const QJsonObject &attachment, qsizetype which);
    // The kept view of an attachment, made when `create`; its record is
    // brought up to date.
    AttachmentSlot *attachmentSlot(const QModelIndex &index, const QString &message, const QJsonObject &attachment,
                                   qsizetype which, bool create) const;
    bool hasAttachmentViews(const QJsonObject &entry) const;
    void attachmentUpdated(const QString &key);
    void applyAttachmentUpdates();
    // The attachment actions of a row in reading order, as (attachment,
    // action); a chip is one stop with action 0.
    QList<std::pair<int, int>> attachmentStops(const QModelIndex &index) const;
    // Tab and Shift+Tab among the current message's attachment actions; false
    // when the keyboard leaves them (and the list).
    bool moveAttachmentFocus(bool forward);
    // Enter: the focused attachment action, else the first one of the
    // current message. False when it has none.
    bool activateAttachment();
    void paintBubble(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                     const QJsonObject &entry, const Shape &shape) const;
    // Mouse and keyboard of the attached list.
    bool viewportEvent(QEvent *event);
    bool viewEvent(QEvent *event);
    // Makes a row the current one without scrolling it into view.
    void setCurrentWithoutScrolling(const QModelIndex &index);
    // The newest message (not a system event) shown in the list's viewport.
    QModelIndex newestInView() const;
    void activate(const QModelIndex &index, const Hit &hit);
    QModelIndex indexAt(const QPoint &point, QRect *rowRect) const;

    int padding_;
    int listWidth_ = 0;
    const QAbstractItemModel *storeModel_ = nullptr;
    const SizeStore *store_ = nullptr;
    // Bumped when every kept size goes stale (font, appearance, padding).
    quint32 generation_ = 1;
    QString channelKind_;
    bool forwardSelecting_ = false;
    QSet<QString> forwardSelected_;
    // Entries showing their original text or their unfolded quote, by id.
    QSet<QString> alternates_;
    // Long texts shown whole, by id.
    QSet<QString> expanded_;
    // A row's height changed after the list laid it out.
    mutable bool layoutStale_ = false;
    // Measured text sizes by wrapping width and style, then by text.
    mutable QHash<int, QHash<QString, QSize>> textSizes_;
    mutable qsizetype textSizeCount_ = 0;
    // The latest laid-out texts, by wrapping width and style, then text.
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
    // Bubble frames drawn before, by size and look.
    struct FrameKey
    {
        QSize size;
        qreal ratio;
        QRgb fill;
        QRgb border;
        QRgb shadow;
        bool outgoing;
        friend bool operator==(const FrameKey &a, const FrameKey &b)
        {
            return a.size == b.size && a.ratio == b.ratio && a.fill == b.fill && a.border == b.border
                && a.shadow == b.shadow && a.outgoing == b.outgoing;
        }
        friend size_t qHash(const FrameKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.size.width(), key.size.height(), key.ratio, key.fill, key.border, key.shadow,
                              key.outgoing);
        }
    };
    mutable QCache<FrameKey, QImage> frames_;
    // For estimates: the advance of an average character, the height of one
    // line and the step to each further line (messages).
    struct Estimate
    {
        quint32 generation = 0;
        qreal charWidth = 0;
        int lineStep = 0;
        int header = 0;
        int status = 0;
    };
    mutable Estimate estimate_;
    // The uniform estimate of long lists, for one width.
    mutable RowSize uniform_;

    // The attached list and what the pointer does in it.
    QPointer<QAbstractItemView> view_;
    // The view and its viewport as the event filter sees them (never used
    // to reach them).
    QObject *watchedView_ = nullptr;
    QObject *watchedViewport_ = nullptr;
    QPersistentModelIndex selectionRow_;
    int selectionAnchor_ = -1;
    int selectionCursor_ = -1;
    bool selecting_ = false; // the left button is down in a text
    QPoint pressPoint_;
    QPersistentModelIndex pressRow_;
    Hit pressHit_;

    // The attachments' views, by message and attachment id (the latest few
    // hundred).
    ApiCall attachmentApi_;
    bubble_attachment::Services attachmentViewMaker_;
    message_display::Services displayServices_;
    QString attachmentApiBase_;
    mutable QCache<QString, AttachmentSlot> attachmentViews_;
    QSet<QString> updatedViews_;
    bool updatesScheduled_ = false;
    mutable bool paintedOff_ = false; // a row painted off its size meanwhile
    bool staleSweepScheduled_ = false;
    QMetaObject::Connection modelReset_;
    QMetaObject::Connection rowsRemoved_;
    // The keyboard's place among the current message's attachment actions.
    QPersistentModelIndex focusRow_;
    int focusAttachment_ = -1;
    int focusAction_ = 0;
};
