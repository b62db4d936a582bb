#pragma once

// The typing row under an open conversation's thread: three pulsing dots
// with "Customer is typing…", or, when the customer's unsent text came with
// the event, a live preview of that draft.

#include "foundation/i18n/i18n.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QScrollArea;
class QuorLabel;

// Three dots whose opacity runs as a wave from the first to the third every
// 1.2 seconds, and "Customer is typing…". One accessible text for assistive
// technology; it animates only while shown.
class TypingIndicator : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit TypingIndicator(QWidget *parent = nullptr);

    // Animation off (every dot fully opaque), for reduced motion.
    void setAnimated(bool animated);
    bool animated() const { return animated_; }
    bool animating() const { return frames_.isActive(); }
    // The opacity of dot i (0, 1, 2) at animation value t (0 to 1).
    static qreal dotOpacity(qreal t, int i);
    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void retranslate() override;

private:
    void follow();

    QString text_;
    bool animated_ = true;
    QTimer frames_;
    QElapsedTimer clock_;
};

// The customer's unsent text in a tinted box: "Visitor is typing…", the
// draft (plain text, scrolling when taller than the box allows) and "Not
// sent yet".
class VisitorDraftPreview : public QWidget
{
    Q_OBJECT
public:
    explicit VisitorDraftPreview(QWidget *parent = nullptr);

    void setDraft(const QString &draft);
    QString draft() const { return draft_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString draft_;
    QLabel *text_;
    QScrollArea *scroll_;
};
