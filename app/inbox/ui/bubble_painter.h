#pragma once

// Paints one thread entry into the shape its layout gave it (BubbleLayout):
// a system event as a centred caption, an automatic-closure notice as a
// centred card, and a message as a bubble with its time line, caption,
// text (with the selection), toggles, attachments (by their views, or as
// chips), "Retry email", page caption and status row. Texts are drawn as
// plain text. The bubbles' frames (shadow, fill, border) are drawn once per
// look and kept as images.

#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/bubble_layout.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QStyleOptionViewItem>

#include <functional>
#include <optional>

class QPainter;

class BubblePainter
{
public:
    BubblePainter();

    // What the operator's hand and keyboard mark on a row.
    struct Marks
    {
        bool highlighted = false;     // the entry brought into view
        bool forwardSelected = false; // chosen to forward
        // The selected characters of the text: start and length.
        std::optional<std::pair<int, int>> selection;
        // The attachment the keyboard is on (-1: none) and its action.
        int focusedAttachment = -1;
        int focusedAction = 0;
    };
    // The view of attachment `which`; nullptr when it is a chip.
    using AttachmentView = std::function<BubbleAttachment *(qsizetype which)>;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const ThreadEntry &entry,
               const BubbleShape &shape, const BubbleLayout &layout, const Marks &marks,
               const AttachmentView &viewOf) const;

private:
    void paintBubble(QPainter *painter, const QStyleOptionViewItem &option, const ThreadEntry &entry,
                     const BubbleShape &shape, const BubbleLayout &layout, const Marks &marks,
                     const AttachmentView &viewOf) const;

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
};
