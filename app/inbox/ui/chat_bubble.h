#pragma once

// One entry of a conversation's thread as the history list paints it: a
// system event as a centred caption, an automatic-closure notice as a
// centred card, and every message as a bubble (the customer's on the left,
// the operators' on the right) with its time line, internal-note caption,
// text with its links, attachments, the "Retry email" button, the page a
// website customer wrote from, and a status row with the actions button,
// the delivery icon and, when delivery failed, its text in red. Texts are
// painted as plain text, never as rich text. Painted by a delegate, so a
// thread of thousands of entries costs no widget per entry. The delegate
// keeps the rows' sizes and the attachments' views; where things stand is
// BubbleLayout's, drawing them BubblePainter's, and the list's mouse and
// keyboard (links, buttons, text selection) BubbleInteraction's (attach()).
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
#include "inbox/state/thread_entry.h"
#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/bubble_interaction.h"
#include "inbox/ui/bubble_layout.h"
#include "inbox/ui/bubble_painter.h"

#include <QCache>
#include <QHash>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QStyledItemDelegate>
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
        EntryRole = Qt::UserRole + 1, // the entry (ThreadEntry)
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
    using Hit = BubbleHit;

    explicit ChatBubble(QObject *parent = nullptr);
    ~ChatBubble() override;

    // Space left and right of the entries (the history's padding).
    void setPadding(int padding);
    int padding() const { return layout_.padding(); }
    // The width of the list the rows are laid out for; 0: the width the view
    // passes in. True when it changed.
    bool setListWidth(int width);
    int listWidth() const { return listWidth_; }
    // Where the per-row sizes of `model` are kept; nothing keeps none.
    void setSizeStore(const QAbstractItemModel *model, const SizeStore *store);

    // The open conversation's channel kind (delivery texts, e-mail folding).
    void setChannelKind(const QString &kind);
    QString channelKind() const { return layout_.channelKind(); }
    // Forward-selection mode: a mark on every message, filled when its id
    // is selected.
    void setForwardSelection(bool selecting, const QSet<QString> &selected);
    bool forwardSelecting() const { return layout_.forwardSelecting(); }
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
    QStringList attachmentTexts(const ThreadEntry &entry) const;
    // Attachment views kept now.
    int attachmentViewCount() const { return int(attachmentViews_.size()); }

    // What an entry shows as its text: a message's "content"; for a system
    // event its caption.
    static QString textOf(const ThreadEntry &entry);
    static bool isSystem(const ThreadEntry &entry);
    // The entry of a row of the thread's model.
    static ThreadEntry entryOf(const QModelIndex &index);
    // Operators' entries stand on the right.
    static bool isOwn(const ThreadEntry &entry);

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
    static int messageLineStep() { return BubbleLayout::messageLineStep(); }

    // The text selected in one message; "" when none.
    QString selectedText() const;
    void clearSelection();
    // Selects characters [from, to) of the text a row shows.
    void select(const QModelIndex &index, int from, int to);

    // A translated message shows its original (or its translation again);
    // an e-mail its quote and signature (or folds them again).
    void toggleAlternate(const QModelIndex &index);
    bool showsAlternate(const ThreadEntry &entry) const;
    // A very long text shows its first lines and "Show more"; expanded, all
    // of it and "Show less".
    void toggleExpanded(const QModelIndex &index);
    bool isExpanded(const ThreadEntry &entry) const;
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

private:
    friend class BubbleInteraction;
    BubbleShape shapeOf(const QModelIndex &index, int width) const;
    int widthFor(const QStyleOptionViewItem &option) const;
    // The height the row's size hint gives before it is measured; `exact`
    // tells whether it is the measured one (its text was measured before).
    int hintedHeight(const QModelIndex &index, int width, bool *exact) const;
    RowSize *rowSize(const QModelIndex &index) const;
    void forgetSizes();
    void forgetRow(const QModelIndex &index);
    // One attachment's view with what it was last laid out with.
    struct AttachmentSlot
    {
        std::unique_ptr<BubbleAttachment> view;
        ThreadAttachment record;
        QString message;           // the entry's key
        QPersistentModelIndex row; // where it was last laid out
    };
    bool attachmentViewsOn() const;
    static QString attachmentKey(const QString &message, const ThreadAttachment &attachment, qsizetype which);
    // The kept view of an attachment, made when `create`; its record is
    // brought up to date.
    AttachmentSlot *attachmentSlot(const QModelIndex &index, const QString &message, const ThreadAttachment &attachment,
                                   qsizetype which, bool create) const;
    bool hasAttachmentViews(const ThreadEntry &entry) const;
    void attachmentUpdated(const QString &key);
    void applyAttachmentUpdates();
    QAbstractItemView *view() const { return interaction_->view(); }

    BubbleLayout layout_;
    BubblePainter painter_;
    BubbleInteraction *interaction_;
    int listWidth_ = 0;
    const QAbstractItemModel *storeModel_ = nullptr;
    const SizeStore *store_ = nullptr;
    // Bumped when every kept size goes stale (font, appearance, padding).
    quint32 generation_ = 1;
    QSet<QString> forwardSelected_;
    // A row's height changed after the list laid it out.
    mutable bool layoutStale_ = false;
    // The uniform estimate of long lists, for one width.
    mutable RowSize uniform_;

    // The attachments' views, by message and attachment id (the latest few
    // hundred).
    ApiCall attachmentApi_;
    bubble_attachment::Services attachmentViewMaker_;
    QString attachmentApiBase_;
    mutable QCache<QString, AttachmentSlot> attachmentViews_;
    QSet<QString> updatedViews_;
    bool updatesScheduled_ = false;
    mutable bool paintedOff_ = false; // a row painted off its size meanwhile
    bool staleSweepScheduled_ = false;
    QMetaObject::Connection modelReset_;
    QMetaObject::Connection rowsRemoved_;
};
