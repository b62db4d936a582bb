#pragma once

#include "foundation/design/quorvia_ui.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <optional>

class NativeCalls;
class QuorLabel;

// One circular action of the full call card: a coloured circle with an icon
// and the label under it; one button for screen readers.
class PhoneAction : public PressButton
{
    Q_OBJECT
public:
    PhoneAction(const QuorText &label, QuorIcon icon, QColor background, QColor iconColor, QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // The circle's fill and the icon's colour.
    QColor fill() const { return background_; }
    QColor ink() const { return iconColor_; }
    // The circle, and the keyboard focus ring around it: the button keeps
    // room for the whole ring inside its own rectangle.
    QRectF disc() const;
    QRectF focusRing() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuorText label_;
    QuorIcon icon_;
    QColor background_;
    QColor iconColor_;
};

// The card of a call: full (ringing, ended, failed) or compact (during an
// answered call). Shows what it is given; every control runs an action.
class NativeCallPanel : public QWidget
{
    Q_OBJECT
public:
    struct Values
    {
        QString name;
        QString status; // an English key
        QString detail; // an English key, or ""
        bool failed = false;
        bool muted = false;
        bool compact = false;
        std::optional<std::chrono::milliseconds> elapsed;
        QuorAction onMute;
        QuorAction onEnd;
        QuorAction onClose;
        QuorAction onAnswer; // empty: none
        QuorAction onDecline;
    };

    explicit NativeCallPanel(QWidget *parent = nullptr);
    void setValues(Values values);
    const Values &values() const { return values_; }

    // "mm:ss" of the elapsed whole seconds, limited to 0..7200.
    static QString timerText(std::chrono::milliseconds elapsed);
    // The trimmed name, or the translated "Visitor" when it is blank.
    static QString shownName(const QString &name);
    // The control the keyboard goes to: "Answer call" while the call rings,
    // else the card's first shown control.
    QWidget *entryControl() const;
    // The keys that go to the call, told in the tooltip and description of
    // "Answer call" and in the card's description.
    void setShortcut(const QKeySequence &keys);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildFull();
    void buildCompact();
    void describe();
    // Tells screen readers about a call that starts ringing (a live region).
    void announceCall();

    Values values_;
    QWidget *full_ = nullptr;
    QWidget *compact_ = nullptr;
    QuorLabel *status_ = nullptr;
    QWidget *avatar_ = nullptr;
    QuorLabel *name_ = nullptr;
    QuorLabel *detail_ = nullptr;
    QuorLabel *failure_ = nullptr;
    PhoneAction *decline_ = nullptr;
    PhoneAction *answer_ = nullptr;
    QuorButton *close_ = nullptr;
    QuorLabel *compactName_ = nullptr;
    QuorLabel *caption_ = nullptr;
    QuorButton *mute_ = nullptr;
    QuorButton *end_ = nullptr;
    QString announcedStatus_;
    QString announcedCall_;
    QKeySequence shortcut_;
};

// The calls card above the console, in its lower left corner: the full card
// while a call rings, has ended or has failed, the small one during an
// answered call. It never takes the keyboard or blocks the console: a new call
// announces itself (the card, the ring and a notice to screen readers), and
// the operator goes to it with Tab or with the shortcut (Ctrl+Shift+A), which
// puts the focus on "Answer call" (on the card's first control otherwise).
// When the card goes while the focus is in it, the focus goes back to where
// the shortcut took it from. A child of the window, kept over it.
class NativeCallsHost : public QWidget
{
    Q_OBJECT
public:
    NativeCallsHost(NativeCalls &calls, QWidget *window);
    // None until a call is first shown.
    NativeCallPanel *panel() const { return panel_; }
    // The keys that go to the call.
    static QKeySequence shortcutKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();
    void place();
    void goToCall();
    void keepFocusInCard();

    QPointer<NativeCalls> calls_;
    NativeCallPanel *panel_ = nullptr;
    QTimer refresh_;
    QPointer<QWidget> returnFocus_;
};
