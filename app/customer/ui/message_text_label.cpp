#include "customer/ui/message_text_label.h"

#include "foundation/design/quorvia_style.h"

MessageTextLabel::MessageTextLabel(QWidget *parent, qreal pixelSize, qreal lineHeight) : QLabel(parent)
{
    Q_UNUSED(lineHeight)
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setFont(quorvia_style::font(pixelSize));
    setForegroundRole(QPalette::WindowText);
}

void MessageTextLabel::setMessageText(const QString &text)
{
    text_ = text;
    setText(text);
}
