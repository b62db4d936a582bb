#include "inbox/ui/conversation_header.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "inbox/ui/thread_metrics.h"

#include <QPainter>
#include <QVBoxLayout>

ConversationHeader::ConversationHeader(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("conversationHeader"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ThreadMetrics::kHeaderPadding);
    column->setSpacing(ThreadMetrics::kHeaderLineGap);
    title_ = new QuorLabel(QuorText(), QuorMetrics::kCardTitleSize, QFont::DemiBold, QuorColorRole::ink, this);
    title_->setObjectName(QStringLiteral("conversationTitle"));
    column->addWidget(title_);
    subtitle_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, this);
    subtitle_->setObjectName(QStringLiteral("conversationSubtitle"));
    column->addWidget(subtitle_);
}

void ConversationHeader::setConversation(const QJsonObject &row)
{
    // Names come from the service: shown as they are, never looked up as keys.
    title_->setText(QuorText::literal(row.value(QLatin1String("name")).toString()));
    QStringList parts;
    for (const char *key : {"project", "channel"}) {
        const QString part = row.value(QLatin1String(key)).toString();
        if (!part.isEmpty())
            parts.append(part);
    }
    subtitle_->setText(QuorText::literal(parts.join(QStringLiteral(" · "))));
    subtitle_->setVisible(!parts.isEmpty());
}

QString ConversationHeader::title() const
{
    return title_->text();
}

QString ConversationHeader::subtitle() const
{
    return subtitle_->text();
}

void ConversationHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::surface());
    painter.fillRect(QRect(0, height() - 1, width(), 1), QuorColors::line());
}
