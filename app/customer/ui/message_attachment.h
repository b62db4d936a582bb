#pragma once

// One attachment of a message: a photo as a thumbnail that opens the image
// viewer, a voice note as a player with its transcript, any other file as a
// card with its size and Download, and a file still staged in the outbox as
// a local preview.
//
// MessageAttachmentPresenter holds the state and draws it; it is used by the
// MessageAttachment widget (outside the thread: the scenario card, dialogs)
// and by a painting delegate (the thread), which calls sizeHint(width),
// paint(), hitTest() and activate(), and repaints on updated(). A photo's
// link is asked when it is first painted, so measuring a long thread asks
// nothing.

#include "customer/platform/audio_media.h"
#include "foundation/net/api_session.h"
#include "inbox/ui/bubble_attachment.h"

#include <QImage>
#include "inbox/state/thread_attachment.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWidget>

#include <QCoroTask>

#include <memory>

class QPainter;

class MessageAttachmentPresenter : public QObject
{
    Q_OBJECT
public:
    // What a click or a key press can do.
    enum class Action { None, OpenImage, Retry, Download, Play, ToggleTranscript, RetryTranscription };
    Q_ENUM(Action)

    // context: the widget the viewer and messages open over (the list view
    // for a delegate).
    MessageAttachmentPresenter(ThreadAttachment record, ApiCall api, QString apiBase, bool inBubble,
                               QWidget *context = nullptr, QObject *parent = nullptr);
    ~MessageAttachmentPresenter() override;

    // A newer record of the same attachment: a ready image keeps its photo
    // when the previous record was ready with the same id, mime and kind;
    // otherwise it loads again. Anything else drops a running load.
    void setRecord(const ThreadAttachment &record);
    const ThreadAttachment &record() const { return record_; }
    void setContext(QWidget *context) { context_ = context; }

    // Height at a width; the width used is at most width.
    QSize sizeHint(int width) const;
    void paint(QPainter *painter, const QRect &rect, Action focused = Action::None) const;
    Action hitTest(const QRect &rect, const QPoint &point) const;
    // The actions offered now, in reading order (keyboard focus).
    QList<Action> actions() const;
    QRect actionRect(const QRect &rect, Action action) const;
    // The label read for an action (accessibility, tooltips).
    QString actionLabel(Action action) const;
    void activate(Action action);

    // The texts drawn now, in order, names whole (accessibility, tests).
    QStringList texts() const;
    // The texts as drawn at a width: a long name cut in the middle.
    QStringList shownTexts(int width) const;
    // What a pointer resting at point reads: an action's label, or the whole
    // name of a name cut in the middle; empty for nothing.
    QString toolTip(const QRect &rect, const QPoint &point) const;

    // State.
    bool ready() const;
    bool image() const;
    bool busy() const { return busy_; }
    bool playing() const { return playing_; }
    bool loading() const { return loading_; }
    bool transcriptOpen() const { return transcriptOpen_; }
    QString error() const { return error_; }
    QUrl photoUrl() const { return photoUrl_; }
    QImage thumbnail() const;

    // The operations behind the actions.
    QCoro::Task<> loadPhoto();
    QCoro::Task<> download();
    QCoro::Task<> play();
    QCoro::Task<> openImage();
    QCoro::Task<> retryTranscription();

Q_SIGNALS:
    // Something drawn changed (a decoded image, a state); sizes may change.
    void updated();

private:
    enum class Shape { LocalPhoto, LocalFile, Photo, Thumbnail, FileCard };
    struct Layout;
    Shape shape() const;
    void startWhenShown() const;
    Layout layout(const QRect &rect) const;
    QString name(const char *fallback) const;
    void setError(const QString &text);
    void loadLocal();
    static QCoro::Task<> readLocal(QPointer<MessageAttachmentPresenter> self, QString blob);
    void onImage(const QUrl &url, int width, bool ok);

    ThreadAttachment record_;
    ApiCall api_;
    QString apiBase_;
    bool inBubble_ = true;
    QPointer<QWidget> context_;

    bool playing_ = false;
    bool busy_ = false;
    bool transcriptOpen_ = false;
    QUrl photoUrl_;
    quint64 generation_ = 0;
    bool loading_ = false;
    QString error_;
    QImage local_;
    bool localRead_ = false;
    mutable bool shown_ = false; // painted at least once
    mutable QImage drawn_;       // the picture at its drawn size, corners rounded
    mutable qint64 drawnKey_ = 0;
    std::unique_ptr<audio_media::Player> player_;
};

// The presenter as a widget, for places outside the thread. Tab and
// Shift+Tab move between its actions, Enter and Space run the focused one.
class MessageAttachment : public QWidget
{
    Q_OBJECT
public:
    MessageAttachment(ThreadAttachment record, ApiCall api, QString apiBase, bool inBubble, QWidget *parent = nullptr);

    MessageAttachmentPresenter *presenter() const { return presenter_; }
    void setRecord(const ThreadAttachment &record) { presenter_->setRecord(record); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    MessageAttachmentPresenter *presenter_;
    MessageAttachmentPresenter::Action focused_ = MessageAttachmentPresenter::Action::None;
};

namespace message_attachment {

// Opens an attachment from a place that shows only its chip (the thread):
// a ready image in the viewer, anything else in a dialog with its view.
void openAttachment(QWidget *parent, const ThreadAttachment &record, ApiCall api, const QString &apiBase);

// The presenter as the view of an attachment inside a thread's bubble; the
// viewer and messages open over `context`.
std::unique_ptr<BubbleAttachment> bubbleAttachment(const ThreadAttachment &record, ApiCall api, const QString &apiBase,
                                                   QWidget *context);

} // namespace message_attachment
