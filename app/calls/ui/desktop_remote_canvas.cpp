#include "calls/ui/desktop_remote_canvas.h"

DesktopRemoteCanvas::DesktopRemoteCanvas(bool actualSize, std::function<void(const QJsonObject &)> send,
                                         std::function<void()> onError, QWidget *parent)
    : QWidget(parent)
    , actualSize_(actualSize)
    , send_(std::move(send))
    , onError_(std::move(onError))
{
}

DesktopRemoteCanvas::~DesktopRemoteCanvas() = default;

void DesktopRemoteCanvas::setBytes(const QByteArray &bytes)
{
    Q_UNUSED(bytes);
}

void DesktopRemoteCanvas::setActualSize(bool actualSize)
{
    actualSize_ = actualSize;
}
