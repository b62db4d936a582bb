#pragma once

// The customer's screen during remote control: the latest relay image, and
// the operator's pointer, wheel and keys turned into input messages.

#include <QByteArray>
#include <QJsonObject>
#include <QWidget>

#include <functional>

class DesktopRemoteCanvas : public QWidget
{
    Q_OBJECT
public:
    // `send` takes one input message ("kind" and its fields); `onError` is
    // called when an image cannot be decoded.
    DesktopRemoteCanvas(bool actualSize, std::function<void(const QJsonObject &)> send,
                        std::function<void()> onError, QWidget *parent = nullptr);
    ~DesktopRemoteCanvas() override;

    // The encoded bytes of the newest image from the relay.
    void setBytes(const QByteArray &bytes);
    // Shows the image at its own pixel size instead of fitted.
    void setActualSize(bool actualSize);
    bool actualSize() const { return actualSize_; }

private:
    bool actualSize_ = false;
    std::function<void(const QJsonObject &)> send_;
    std::function<void()> onError_;
};
