/*
 * Shows one message at a time over the host widget. The key is the state: showMessage() sets it,
 * places the bar and starts the timer, and the timeout clears it and hides the bar. Host resizes
 * and language changes place the bar again only while a key is set.
 */
#include "foundation/design/snack_bar.h"

#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

QuorSnackBar::QuorSnackBar(QWidget *host, const QString &textName) : QWidget(host)
{
    // Clicks pass through to the screen below, so the bar does not block what it covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(QuorMetrics::kSnackBarPadding);
    text_ = new QuorLabel({}, QuorMetrics::kSnackBarTextSize, QFont::Normal, QuorColorRole::foreground, this);
    text_->setObjectName(textName);
    text_->setMaxLines(3);
    row->addWidget(text_);
    // Hidden explicitly, so that showing the host does not bring up an empty bar.
    hide();

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(std::chrono::seconds(4));
    connect(timer_, &QTimer::timeout, this, [this] {
        key_.clear();
        hide();
    });
    if (host)
        host->installEventFilter(this);
}

void QuorSnackBar::showMessage(const QString &key)
{
    key_ = key;
    text_->setText(QuorText(key));
    show();
    raise();
    place();
    // Starting a running timer restarts it, so a message that replaces another gets its full time.
    timer_->start();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(text_, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

QString QuorSnackBar::message() const
{
    return key_.isEmpty() ? QString() : text_->text();
}

void QuorSnackBar::setDuration(std::chrono::milliseconds duration)
{
    timer_->setInterval(duration);
}

bool QuorSnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && !key_.isEmpty())
        place();
    return QWidget::eventFilter(watched, event);
}

void QuorSnackBar::paintEvent(QPaintEvent *)
{
    const QColor ink = QuorColors::tooltipInk();
    // Compared first, so that a repaint does not set the property, and send a change event, each
    // time.
    if (property(quorvia_style::kForegroundProperty).value<QColor>() != ink)
        setProperty(quorvia_style::kForegroundProperty, ink);
    QPainter painter(this);
    QuorButtonColors look;
    look.fill = QuorColors::tooltip();
    quorvia_style::paintButtonFrame(painter, QRectF(rect()), look, 8);
}

void QuorSnackBar::retranslate()
{
    // The label retranslates itself; keep the bar placed for its new length.
    if (!key_.isEmpty())
        place();
}

void QuorSnackBar::place()
{
    const QWidget *host = parentWidget();
    if (!host)
        return;
    // For a host 400 wide, maxWidth is 368. A text of 100 gives a bar of 132 at x 134; a text of
    // 500 gives 368, with its height measured at 336.
    const int maxWidth = std::min(560, host->width() - 32);
    const int textWidth = std::max(1, maxWidth - 32);
    const int natural = text_->sizeHint().width();
    const int w = std::min(maxWidth, natural + 32);
    const int h = text_->heightForWidth(std::min(textWidth, natural)) + 24;
    setGeometry((host->width() - w) / 2, host->height() - h - 16, w, h);
    raise();
}
