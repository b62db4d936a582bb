/*
 * Shows a long plain text part by part. The label cuts the text with partEnd, hands the first part
 * to the view with setText, and each press of the button appends the next one through appendPart.
 * A cut inside a line gives the view a paragraph end that the text does not have; its position is
 * kept in partBreaks_ so that copying can drop it. The view's height follows from its width, so a
 * change of text has to be followed by updateGeometry.
 */
#include "customer/ui/message_text_label.h"

#include "customer/base/email_conversation.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// ---- MessageTextView ---------------------------------------------------------

MessageTextView::MessageTextView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setForegroundRole(QPalette::WindowText);
    followPalette();
}

void MessageTextView::setText(const QString &text)
{
    // These positions belong to the old document; left in place they would make a later copy
    // swallow real line ends.
    partBreaks_.clear();
    setPlainText(text);
}

void MessageTextView::appendPart(const QString &part, bool sameLine)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (sameLine) {
        // Taken before the block is inserted, this is the position of the new paragraph end
        // itself: "abc" continued with "def" records 3. Parts are added only at the end, so the
        // list stays in ascending order, which the binary search in createMimeDataFromSelection
        // needs.
        partBreaks_.append(cursor.position());
        cursor.insertBlock();
    }
    cursor.insertText(part);
}

// Rebuilds the selection as plain text, without the paragraph ends that appendPart added. With
// "abc" and "def" joined at break 3 and all selected, the separator at index 3 matches the break
// and is dropped, giving "abcdef"; any other separator becomes a newline.
QMimeData *MessageTextView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QString selected = cursor.selectedText();
    const int start = cursor.selectionStart();
    QString text;
    text.reserve(selected.size());
    // Breaks before the selection are skipped at once; the index i counts from the selection's
    // start, so start + i is the position in the document.
    auto nextBreak = std::lower_bound(partBreaks_.cbegin(), partBreaks_.cend(), start);
    for (qsizetype i = 0; i < selected.size(); ++i) {
        const QChar c = selected.at(i);
        if (c != QChar::ParagraphSeparator && c != QChar::LineSeparator) {
            text.append(c);
            continue;
        }
        // Both the breaks and i only grow, so one pass over each is enough.
        while (nextBreak != partBreaks_.cend() && *nextBreak < start + int(i))
            ++nextBreak;
        if (nextBreak == partBreaks_.cend() || *nextBreak != start + int(i))
            text.append(u'\n');
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

int MessageTextView::heightForWidth(int width) const
{
    // The document is laid out at the width it will have; the resize that
    // follows then finds it laid out already.
    QTextDocument *text = document();
    // At least 1, because a negative text width would turn wrapping off in QTextDocument.
    const qreal textWidth = std::max(1, width);
    if (text->textWidth() != textWidth)
        text->setTextWidth(textWidth);
    // Rounded up so that the last line is not clipped by a fraction of a pixel; an empty text
    // still takes the height of one line.
    return std::max(fontMetrics().height(), int(std::ceil(text->documentLayout()->documentSize().height())));
}

QSize MessageTextView::sizeHint() const
{
    const int width = this->width() > 1 ? this->width() : QTextEdit::sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize MessageTextView::minimumSizeHint() const
{
    // Small on purpose: the base class's larger minimum would keep the surrounding layout from
    // narrowing the view.
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()};
}

void MessageTextView::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // Taller or shorter at the new width: the layout around asks again.
    const int wanted = heightForWidth(width());
    // Asking only when the height is wrong lets the exchange with the layout come to rest.
    if (wanted != height())
        updateGeometry();
}

void MessageTextView::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void MessageTextView::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

void MessageTextView::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    // Reached by Tab, the text shows where the keyboard is.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        ensureCursorVisible();
}

// The text in the ink colour (the window text role, as a label has it) on
// no background of its own.
void MessageTextView::followPalette()
{
    // Setting the palette raises another PaletteChange, which leads back here through changeEvent;
    // the early return below ends that loop once the colours are right.
    QPalette wanted = palette();
    const QColor ink = wanted.color(QPalette::WindowText);
    if (wanted.color(QPalette::Text) == ink && wanted.color(QPalette::Base) == Qt::transparent)
        return;
    // Each group takes its own window text colour, so disabled text keeps its disabled look.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        wanted.setColor(group, QPalette::Text, wanted.color(group, QPalette::WindowText));
        wanted.setColor(group, QPalette::Base, Qt::transparent);
    }
    setPalette(wanted);
}

// ---- MessageTextLabel --------------------------------------------------------

MessageTextLabel::MessageTextLabel(QWidget *parent, qreal pixelSize, qreal lineHeight) : QWidget(parent)
{
    Q_UNUSED(lineHeight)
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    view_ = new MessageTextView(this);
    view_->setObjectName(QStringLiteral("messageTextView"));
    view_->setFont(quorvia_style::font(pixelSize));
    column->addWidget(view_);
    more_ = new QuorButton(
        QuorText("Show more"), QuorButtonKind::quiet, [this] { showMore(); }, this);
    more_->setObjectName(QStringLiteral("messageTextMore"));
    more_->labelWidget()->setTextSize(email_conversation::toggleTextSize(pixelSize));
    more_->hide();
    column->addWidget(more_, 0, Qt::AlignLeft);
    setFocusProxy(view_);
}

// Looks for a good cut in the last quarter of the reach. From 0 with 3000 characters the search
// covers 2251 to 2999: a line end at 2900 gives 2900, so the next part begins with that line end,
// while a space at 2900 gives 2901 and stays in this part. With neither, the cut is at 3000.
qsizetype MessageTextLabel::partEnd(const QString &text, qsizetype from, qsizetype chars, int lines)
{
    // At least one character, so that each part moves forward even when chars is zero or negative.
    qsizetype limit = std::min(text.size(), from + std::max<qsizetype>(chars, 1));
    // The line ends within reach; a part holds `lines` lines at most.
    int seen = 0;
    // Starts after the first character because a part may begin with the line end where the
    // previous one stopped; counting it could end the part where it starts.
    for (qsizetype at = from + 1; at < limit; ++at) {
        if (text.at(at) == u'\n' && ++seen == lines) {
            limit = at;
            break;
        }
    }
    if (limit >= text.size())
        return text.size();
    if (text.at(limit) != u'\n') {
        // Before a line end, else after a space, near the limit.
        const qsizetype floor = from + (limit - from) * 3 / 4;
        qsizetype cut = -1;
        // Line ends are searched first over the whole range, so one wins even over a space nearer
        // the limit.
        for (qsizetype at = limit - 1; at > floor && cut < 0; --at)
            if (text.at(at) == u'\n')
                cut = at;
        for (qsizetype at = limit - 1; at > floor && cut < 0; --at)
            if (text.at(at) == u' ')
                cut = at + 1;
        if (cut > from)
            limit = cut;
    }
    // A high surrogate at the end moves to the next part together with its other half. The first
    // test keeps a part of one character from becoming empty.
    if (limit > from + 1 && text.at(limit - 1).isHighSurrogate())
        --limit;
    return limit;
}

void MessageTextLabel::setMessageText(const QString &text)
{
    text_ = text;
    // Set before the calls below, since shownText() reads it.
    shown_ = partEnd(text_, 0, kFoldChars, kFoldLines);
    view_->setText(shownText());
    view_->setAccessibleName(shownText().left(kFoldChars));
    updateMore();
    view_->updateGeometry();
}

void MessageTextLabel::showMore()
{
    // Nothing is left to add, so the text is laid out again from its first part.
    if (!folded()) {
        setMessageText(text_);
        return;
    }
    // Some text is shown and some is left here, so the characters on both sides of the cut exist.
    // An unbroken text of 10000 characters shows 3000 first, then the other 7000, with sameLine
    // true.
    const qsizetype end = partEnd(text_, shown_, kMoreChars, kMoreLines);
    // Added at the end: only the new part is laid out.
    const bool sameLine = text_.at(shown_) != u'\n' && text_.at(shown_ - 1) != u'\n';
    view_->appendPart(text_.mid(shown_, end - shown_), sameLine);
    shown_ = end;
    updateMore();
    view_->updateGeometry();
}

void MessageTextLabel::updateMore()
{
    // Measured against the first part and not against shown_, so the button stays to fold the text
    // once all of it shows.
    const bool cut = text_.size() > partEnd(text_, 0, kFoldChars, kFoldLines);
    more_->setLabel(QuorText(folded() ? "Show more" : "Show less"));
    more_->setVisible(cut);
}
