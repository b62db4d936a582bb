#pragma once

// A short message at the bottom centre of a screen, over its content, for a
// few seconds: the snack bar. It follows its host's size and retranslates in
// place; screen readers hear it as an alert.

#include "foundation/i18n/i18n.h"

#include <QString>
#include <QWidget>

#include <chrono>

class QTimer;
class QuorLabel;

class QuorSnackBar : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // host: the screen it lies over (its parent). textName: the label's
    // object name.
    explicit QuorSnackBar(QWidget *host, const QString &textName = QStringLiteral("snackBarText"));

    // Shows a message (an English key, translated) for a while.
    void showMessage(const QString &key);
    // The translated message shown now; empty when none.
    QString message() const;
    QuorLabel *text() const { return text_; }
    // How long a message stays (4 s by default).
    void setDuration(std::chrono::milliseconds duration);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    void place();

    QuorLabel *text_;
    QTimer *timer_;
    QString key_;
};
