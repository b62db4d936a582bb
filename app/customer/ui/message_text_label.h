#pragma once

// A message's text as the customer or correspondent sent it: plain text
// (never markup), selectable by mouse and keyboard, wrapping, in the given
// size in the ink colour.
//
// A text of any length opens at once: only its first part (kFoldChars
// characters or kFoldLines lines, cut at a line end or a space where one is
// near) is laid out, with a quiet "Show more" under it that adds the next
// part (kMoreChars characters or kMoreLines lines) each time; once all of it
// shows, "Show less" folds it again. The text is laid out by a read-only text
// view sized to what it shows: no work for the rest, and a resize lays out
// only the part shown (a word-wrapped QLabel laid out a whole 1 MB letter on
// every resize, seconds each time).

#include <QList>
#include <QString>
#include <QTextEdit>
#include <QWidget>

class QuorButton;

// The text itself: a read-only text view as tall as its text at its width,
// without frame, scroll bars or background.
class MessageTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit MessageTextView(QWidget *parent = nullptr);

    // Shows the text anew.
    void setText(const QString &text);
    // Adds a part at the end; a part that goes on with the same line starts
    // a paragraph of its own all the same (so that adding it lays out only
    // it), which copying leaves out again.
    void appendPart(const QString &part, bool sameLine);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QMimeData *createMimeDataFromSelection() const override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override; // scrolls the page, never this view
    void focusInEvent(QFocusEvent *event) override;

private:
    void followPalette();

    QList<int> partBreaks_; // the positions of the paragraph ends added between parts of one line
};

class MessageTextLabel : public QWidget
{
    Q_OBJECT
public:
    static constexpr qsizetype kFoldChars = 3000;
    static constexpr int kFoldLines = 40;
    static constexpr qsizetype kMoreChars = 12000;
    static constexpr int kMoreLines = 160;

    explicit MessageTextLabel(QWidget *parent = nullptr, qreal pixelSize = 14, qreal lineHeight = 1.35);

    void setMessageText(const QString &text);
    // The whole text given.
    QString messageText() const { return text_; }
    // The part of it shown now.
    QString shownText() const { return text_.left(shown_); }
    // Whether a part of the text is folded away.
    bool folded() const { return shown_ < text_.size(); }
    // Shows the next part; once all shows, folds back to the first.
    void showMore();
    MessageTextView *view() const { return view_; }
    // "Show more" / "Show less"; hidden while the whole text fits the first part.
    QuorButton *moreButton() const { return more_; }

    // Where a part that starts at `from` ends: at most `chars` characters
    // and `lines` line ends on, before a line end or after a space in the
    // last quarter of it when there is one, never inside a surrogate pair.
    static qsizetype partEnd(const QString &text, qsizetype from, qsizetype chars, int lines);

private:
    void updateMore();

    QString text_;
    qsizetype shown_ = 0;
    MessageTextView *view_;
    QuorButton *more_;
};
