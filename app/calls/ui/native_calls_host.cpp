/*
 * Puts the current voice call on a card over the window's lower left corner and sends the card's
 * buttons back to the call service. NativeCallsHost::rebuild() reads NativeCalls, fills a Values,
 * hands it to NativeCallPanel::setValues() and then lets place() size and position the card. A
 * rebuild follows the service's changed signal, and a one-second timer adds one while a connected
 * call is on show, so that its time advances. The focus is read before the new values are applied
 * and repaired after the card is placed and shown, because applying them can hide the focused
 * button.
 */
#include "calls/ui/native_calls_host.h"

#include "calls/base/calls_log.h"
#include "calls/state/native_calls.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/i18n.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

namespace CallPanelMetrics {
inline constexpr int kCompactWidth = 320;
inline constexpr int kFullMaxWidth = 380;
inline constexpr int kWindowInset = 16; // the compact card from the window's left and bottom edges
inline constexpr int kCardPadding = 20;
inline constexpr int kCardSpacing = 10;
inline constexpr int kAvatarSize = 76;
inline constexpr qreal kAvatarLetterSize = 30;
inline constexpr qreal kFullNameSize = 24;
inline constexpr qreal kCompactNameSize = 14;
// Wider than the 62-pixel circle: at this width (88 - 62) / 2 = 13 pixels remain on each side, and
// the sideways part of the focus ring is drawn in them.
inline constexpr int kActionWidth = 88;
inline constexpr int kActionCircle = 62;
inline constexpr qreal kActionIconSize = 28;
inline constexpr int kActionLabelGap = 6;
// Above the circle: room for the keyboard focus ring drawn around it.
inline constexpr int kActionRingRoom = QuorMetrics::kFocusGlowSpread + int(QuorMetrics::kFocusRingWidth);
inline constexpr int kActionGap = 16;
inline constexpr int kCompactPadding = 12;
// Two hours: timerText() stops at 120:00, and a longer call keeps showing that.
inline constexpr int kMaxTimerSeconds = 7200;
inline constexpr QuorIcon kPhoneIcon{0xe0cd};
inline constexpr QuorIcon kHangUpIcon{0xe0b1};
inline constexpr QuorIcon kMicIcon{0xe029};
inline constexpr QuorIcon kMicOffIcon{0xe02b};
} // namespace CallPanelMetrics

// ---------------------------------------------------------------------------
// PhoneAction

PhoneAction::PhoneAction(const QuorText &label, QuorIcon icon, QColor background, QColor iconColor, QWidget *parent)
    : PressButton(parent)
    , label_(label)
    , icon_(icon)
    , background_(std::move(background))
    , iconColor_(std::move(iconColor))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setText(label_.resolve());
    setAccessibleName(label_.resolve());
}

// The height is the sum of what paintEvent() stacks from the top: room for the ring, the circle,
// the gap and one line of label. A part added to the painting needs its height here too, or the
// label is cut at the bottom.
QSize PhoneAction::sizeHint() const
{
    const int labelHeight = fontMetrics().height();
    return {CallPanelMetrics::kActionWidth,
            CallPanelMetrics::kActionRingRoom + CallPanelMetrics::kActionCircle + CallPanelMetrics::kActionLabelGap
                + labelHeight};
}

QRectF PhoneAction::disc() const
{
    // Centred in the actual width but at a fixed distance from the top, so extra height goes below
    // the label. At a width of 88 the circle starts at x = 13.
    const int circle = CallPanelMetrics::kActionCircle;
    return {(width() - circle) / 2.0, qreal(CallPanelMetrics::kActionRingRoom), qreal(circle), qreal(circle)};
}

QRectF PhoneAction::focusRing() const
{
    // The pen's centre line lies the glow's spread outside the circle.
    const qreal out = QuorMetrics::kFocusGlowSpread + QuorMetrics::kFocusRingWidth / 2;
    // The outer edge of the ring that paintEvent() strokes: half the pen's width lies beyond its
    // centre line. Both methods work the ring out from the same two metrics and must change
    // together.
    return disc().adjusted(-out, -out, out, out);
}

void PhoneAction::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = this->disc();
    if (hasFocus()) {
        painter.setPen(QPen(QuorColors::focusRing(), QuorMetrics::kFocusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(disc.adjusted(-QuorMetrics::kFocusGlowSpread, -QuorMetrics::kFocusGlowSpread,
                                          QuorMetrics::kFocusGlowSpread, QuorMetrics::kFocusGlowSpread));
    }
    painter.setPen(Qt::NoPen);
    // darker(115) divides the colour's brightness by 1.15 while the button is held down; fill()
    // goes on returning the plain colour.
    painter.setBrush(isDown() ? background_.darker(115) : background_);
    painter.drawEllipse(disc);
    QFont iconFont = quorvia_style::iconFont(CallPanelMetrics::kActionIconSize);
    painter.setFont(iconFont);
    painter.setPen(iconColor_);
    painter.drawText(disc, Qt::AlignCenter, icon_.text());
    painter.setFont(font());
    painter.setPen(QuorColors::ink());
    const qreal labelTop = disc.bottom() + CallPanelMetrics::kActionLabelGap;
    painter.drawText(QRectF(0, labelTop, width(), height() - labelTop), Qt::AlignHCenter | Qt::AlignTop,
                     label_.resolve());
}

// ---------------------------------------------------------------------------
// NativeCallPanel

namespace {

// The avatar of the full card: the first letter of the shown name.
class CallAvatar : public QWidget
{
public:
    explicit CallAvatar(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(CallPanelMetrics::kAvatarSize, CallPanelMetrics::kAvatarSize);
    }
    void setLetter(const QString &letter)
    {
        letter_ = letter;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QuorColors::accentSoft());
        painter.drawEllipse(rect());
        QFont letterFont = font();
        letterFont.setPixelSize(qRound(CallPanelMetrics::kAvatarLetterSize));
        letterFont.setWeight(QFont::Medium);
        painter.setFont(letterFont);
        painter.setPen(QuorColors::accent());
        painter.drawText(rect(), Qt::AlignCenter, letter_);
    }

private:
    QString letter_;
};

} // namespace

// Both cards are built once, and setValues() picks the one to show. It has to run last here,
// because it writes to the widgets that the two build methods create.
NativeCallPanel::NativeCallPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nativeCallPanel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildFull();
    buildCompact();
    column->addWidget(full_);
    column->addWidget(compact_);
    setValues({});
}

void NativeCallPanel::buildFull()
{
    namespace P = CallPanelMetrics;
    full_ = new QWidget(this);
    full_->setObjectName(QStringLiteral("callCardFull"));
    auto *column = new QVBoxLayout(full_);
    column->setContentsMargins(P::kCardPadding, P::kCardPadding, P::kCardPadding, P::kCardPadding);
    column->setSpacing(P::kCardSpacing);
    status_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::muted, full_);
    status_->setObjectName(QStringLiteral("callStatus"));
    status_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    column->addWidget(status_);
    auto *avatar = new CallAvatar(full_);
    // Kept as a plain QWidget because CallAvatar is local to this file. setValues() casts it back
    // without a check, so nothing but a CallAvatar may be stored here.
    avatar_ = avatar;
    column->addWidget(avatar, 0, Qt::AlignHCenter);
    name_ = new QuorLabel(QuorText(), full_);
    name_->setObjectName(QStringLiteral("callName"));
    name_->setTextStyle(QuorType::title(P::kFullNameSize), QuorColorRole::ink);
    name_->setMaxLines(3);
    name_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    column->addWidget(name_);
    detail_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, full_);
    detail_->setObjectName(QStringLiteral("callDetail"));
    detail_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    column->addWidget(detail_);
    // The text is fixed and setValues() just shows or hides the label: the service's own failure
    // text decides whether it shows, not what it says.
    failure_ = new QuorLabel("Could not connect the call", QuorMetrics::kControlTextSize, QFont::Normal,
                             QuorColorRole::danger, full_);
    failure_->setObjectName(QStringLiteral("callFailure"));
    failure_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    failure_->setMaxLines(0);
    column->addWidget(failure_);

    // The three buttons share one row between two stretches, so those that setValues() leaves
    // shown stay centred: Decline and Answer, or Close alone.
    auto *actions = new QWidget(full_);
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, P::kCardSpacing, 0, 0);
    row->setSpacing(P::kActionGap);
    row->addStretch();
    decline_ = new PhoneAction("Decline call", P::kHangUpIcon, QuorColors::danger(), QuorColors::white(), actions);
    decline_->setObjectName(QStringLiteral("declineCall"));
    answer_ = new PhoneAction("Answer call", P::kPhoneIcon, QuorColors::successFill(), QuorColors::white(), actions);
    answer_->setObjectName(QStringLiteral("answerCall"));
    close_ = new QuorButton("Close", QuorButtonKind::secondary, {}, actions);
    close_->setObjectName(QStringLiteral("closeCall"));
    // A copy runs: the action may replace the values (and itself).
    connect(decline_, &QAbstractButton::clicked, this, [this] {
        const QuorAction action = values_.onDecline;
        if (action)
            action();
    });
    connect(answer_, &QAbstractButton::clicked, this, [this] {
        const QuorAction action = values_.onAnswer;
        if (action)
            action();
    });
    row->addWidget(decline_);
    row->addWidget(answer_);
    row->addWidget(close_);
    row->addStretch();
    column->addWidget(actions);
}

// Builds the small card: the name over the caption, taking the spare width, then the mute and end
// buttons. The mute button gets its icon and tooltip in setValues(), since both depend on whether
// the call is muted; those of the end button are fixed.
void NativeCallPanel::buildCompact()
{
    namespace P = CallPanelMetrics;
    compact_ = new QWidget(this);
    compact_->setObjectName(QStringLiteral("callCardCompact"));
    auto *row = new QHBoxLayout(compact_);
    row->setContentsMargins(P::kCompactPadding, P::kCompactPadding, P::kCompactPadding, P::kCompactPadding);
    row->setSpacing(QuorMetrics::kButtonGap);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    compactName_ = new QuorLabel(QuorText(), compact_);
    compactName_->setObjectName(QStringLiteral("callCompactName"));
    compactName_->setTextStyle(QuorType::title(P::kCompactNameSize), QuorColorRole::ink);
    caption_ = new QuorLabel(QuorText(), compact_);
    caption_->setObjectName(QStringLiteral("callCaption"));
    caption_->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    texts->addWidget(compactName_);
    texts->addWidget(caption_);
    row->addLayout(texts, 1);
    mute_ = new QuorButton(QuorButtonKind::quiet, compact_);
    mute_->setObjectName(QStringLiteral("muteCall"));
    mute_->setPadding(QuorMetrics::kIconButtonPadding);
    end_ = new QuorButton(QuorButtonKind::dangerFilled, compact_);
    end_->setObjectName(QStringLiteral("endCall"));
    end_->setPadding(QuorMetrics::kIconButtonPadding);
    end_->setLeadingIcon(P::kHangUpIcon);
    end_->setTooltip("End call");
    row->addWidget(mute_);
    row->addWidget(end_);
}

// Fractions of a second are cut, not rounded, and a negative time gives 00:00. For example 125,900
// ms is 125 s and gives 02:05. The width of 2 is a minimum, so the three digits of 120:00 fit.
QString NativeCallPanel::timerText(std::chrono::milliseconds elapsed)
{
    const qint64 seconds = std::clamp<qint64>(elapsed.count() / 1000, 0, CallPanelMetrics::kMaxTimerSeconds);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString NativeCallPanel::shownName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? i18n::t("Visitor") : trimmed;
}

// Applies a whole new state. The texts and buttons of the card being shown are refreshed, while
// the other card keeps its old ones until a later call brings it back. announceCall() comes after
// the branches because it reads from answer_ whether the call rings.
void NativeCallPanel::setValues(Values values)
{
    namespace P = CallPanelMetrics;
    values_ = std::move(values);
    const QString name = shownName(values_.name);
    full_->setVisible(!values_.compact);
    compact_->setVisible(values_.compact);
    setFixedWidth(values_.compact ? P::kCompactWidth : QWIDGETSIZE_MAX);
    setMaximumWidth(values_.compact ? P::kCompactWidth : P::kFullMaxWidth);
    if (values_.compact) {
        compactName_->setText(QuorText::literal(name));
        // Both parts are optional: a call connected for 125 seconds with the detail "Recording"
        // gives "02:05 · Recording" in English, and with neither part the caption is empty.
        QStringList caption;
        if (values_.elapsed)
            caption << timerText(*values_.elapsed);
        if (!values_.detail.isEmpty())
            caption << i18n::t(values_.detail);
        caption_->setText(QuorText::literal(caption.join(QStringLiteral(" · "))));
        mute_->setLeadingIcon(values_.muted ? P::kMicOffIcon : P::kMicIcon);
        mute_->setTooltip(values_.muted ? "Unmute" : "Mute");
        mute_->setOnPressed(values_.onMute);
        end_->setOnPressed(values_.onEnd);
    } else {
        status_->setText(values_.status.isEmpty() ? QuorText() : QuorText(values_.status));
        // A changed status on a visible full card is reported to screen readers as a new name of
        // the label. The status is remembered even when nothing was reported, so one set while the
        // card was hidden is not read out late by a repeated update.
        if (announcedStatus_ != values_.status && isVisible()) {
            QAccessibleEvent event(status_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        announcedStatus_ = values_.status;
        static_cast<CallAvatar *>(avatar_)->setLetter(name.left(1).toUpper());
        name_->setText(QuorText::literal(name));
        // Compared with the English key, before translation, so the test does not depend on the
        // language.
        const bool recording = values_.detail == QLatin1String("Recording");
        detail_->setText(values_.detail.isEmpty() ? QuorText()
                                                  : QuorText::literal((recording ? QStringLiteral("● ") : QString())
                                                                      + i18n::t(values_.detail)));
        quorvia_ui::setShown(detail_, !values_.detail.isEmpty());
        quorvia_ui::setShown(failure_, values_.failed);
        // Both conditions are needed, since Answer must not show without an action behind it. When
        // either fails, Close takes the place of Decline and Answer, so the full card has a button
        // in both cases.
        const bool ringing = values_.status == QLatin1String("Incoming voice call") && bool(values_.onAnswer);
        quorvia_ui::setShown(decline_, ringing);
        quorvia_ui::setShown(answer_, ringing);
        quorvia_ui::setShown(close_, !ringing);
        close_->setOnPressed(values_.onClose);
    }
    describe();
    announceCall();
    update();
}

QWidget *NativeCallPanel::entryControl() const
{
    // isHidden() tells whether the widget itself was hidden, whatever its parents are, so this
    // works before the card is on screen. The test of full_ matters in the compact state, where
    // answer_ can still be marked as shown from the time the call rang.
    if (!answer_->isHidden() && !full_->isHidden())
        return answer_;
    QWidget *card = values_.compact ? compact_ : full_;
    const QList<QWidget *> controls = focus_order::readingOrder(card);
    return controls.isEmpty() ? nullptr : controls.first();
}

void NativeCallPanel::setShortcut(const QKeySequence &keys)
{
    shortcut_ = keys;
    describe();
}

void NativeCallPanel::describe()
{
    const QString name = shownName(values_.name);
    // The small card is named by the caller alone, the full one by status and caller, such as
    // "Incoming voice call: Visitor".
    const QString status = values_.compact || values_.status.isEmpty() ? QString() : i18n::t(values_.status);
    setAccessibleName(status.isEmpty() ? name : status + QStringLiteral(": ") + name);
    answer_->setAccessibleName(i18n::t("Answer call"));
    decline_->setAccessibleName(i18n::t("Decline call"));
    // Without keys the tooltip and the descriptions stay as they are; setShortcut() runs this
    // method again once there are keys to tell.
    if (shortcut_.isEmpty())
        return;
    const QString keys = shortcut_.toString(QKeySequence::NativeText);
    const QString told = i18n::t("Shortcut: {shortcut}", {{QStringLiteral("shortcut"), keys}});
    answer_->setAccessibleDescription(told);
    answer_->setToolTip(i18n::t("Answer call") + QLatin1Char('\n') + told);
    setAccessibleDescription(i18n::t("Go to the call: {shortcut}", {{QStringLiteral("shortcut"), keys}}));
}

void NativeCallPanel::announceCall()
{
    // A live region: a call that starts ringing is read out once, wherever the
    // operator's focus is; the focus itself stays where it was.
    const bool ringing = !values_.compact && !answer_->isHidden();
    // Status and name together stand for the ringing call. setValues() can run again while the
    // same call rings, and comparing this text keeps it from being announced again; an update
    // without ringing clears it.
    const QString call = ringing ? values_.status + QLatin1Char('\n') + values_.name : QString();
    if (call == announcedCall_)
        return;
    // Stored before the check below, so a screen reader that starts in the middle of the ringing
    // is not told about this call.
    announcedCall_ = call;
    if (call.isEmpty() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void NativeCallPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QuorColors::line(), QuorMetrics::kHairline));
    painter.setBrush(QuorColors::surface());
    // Half a pixel in, the pen's centre line falls on pixel centres instead of the widget's edge,
    // where the outer half of the line would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), QuorMetrics::kCardRadius,
                            QuorMetrics::kCardRadius);
}

// ---------------------------------------------------------------------------
// NativeCallsHost

NativeCallsHost::NativeCallsHost(NativeCalls &calls, QWidget *window) : QWidget(window), calls_(&calls)
{
    setObjectName(QStringLiteral("nativeCallsHost"));
    // The panel is made with the first call shown: most starts have none.
    window->installEventFilter(this);
    connect(&calls, &CallActivity::changed, this, &NativeCallsHost::rebuild);
    refresh_.setInterval(std::chrono::seconds(1));
    // The tick rebuilds just for a connected call that is on show, to move its time on; in other
    // states the timer runs without effect.
    connect(&refresh_, &QTimer::timeout, this, [this] {
        if (calls_ && calls_->session() && calls_->session()->connectedFor() && isVisible())
            rebuild();
    });
    refresh_.start();
    // The shortcut belongs to the window and not to the card, so it works while the focus is
    // elsewhere in that window. goToCall() ignores it when no card is on show.
    auto *goTo = new QShortcut(shortcutKeys(), window);
    goTo->setObjectName(QStringLiteral("go-to-call"));
    goTo->setContext(Qt::WindowShortcut);
    connect(goTo, &QShortcut::activated, this, &NativeCallsHost::goToCall);
    quiet_task::spawn(&calls, calls.initialize(), QStringLiteral("Voice calls start"), callsLog());
    // An explicit hide: without it Qt would show this empty child together with the window. The
    // rebuild after it covers a call that the service already has on display.
    hide();
    rebuild();
}

QKeySequence NativeCallsHost::shortcutKeys()
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A);
}

// Turns the service's present state into one Values and applies it. No displayed call hides the
// card, a displayed call with a session gives the small card, and one without a session gives the
// full card. With the service gone, the card is left as it is.
void NativeCallsHost::rebuild()
{
    if (!calls_)
        return;
    NativeCalls *calls = calls_.data();
    const auto &displayed = calls->displayedCall();
    // The actions live on in the panel after this method returns, so they hold a weak pointer and
    // do nothing once the service is destroyed.
    const QPointer<NativeCalls> service = calls_;
    NativeCallPanel::Values values;
    if (displayed) {
        values.name = displayed->name;
        values.status = calls->statusText();
        values.detail = calls->recordingText();
        values.onMute = [service] {
            if (service)
                quiet_task::spawn(service, service->toggleMute(), QStringLiteral("Call mute"), callsLog());
        };
        values.onEnd = [service] {
            if (service)
                quiet_task::spawn(service, service->end(), QStringLiteral("Ending a call"), callsLog());
        };
        values.onClose = [service] {
            if (service)
                service->dismiss();
        };
    }
    if (displayed && calls->session()) {
        values.compact = true;
        values.muted = calls->session()->muted();
        values.elapsed = calls->session()->connectedFor();
    } else if (displayed) {
        values.failed = !calls->failureText().isEmpty();
        // Answer and Decline get actions just while the service has an invitation for this call.
        // The ticket is copied into both, so a click acts on the invitation the card was built
        // for, whatever the service displays by then.
        if (const auto ticket = calls->invitation(displayed->id)) {
            const NativeCallTicket invitation = *ticket;
            values.onAnswer = [service, invitation] {
                if (service)
                    quiet_task::spawn(service, service->answer(invitation), QStringLiteral("Answering a call"),
                                      callsLog());
            };
            values.onDecline = [service, invitation] {
                if (service)
                    quiet_task::spawn(service, service->reject(invitation), QStringLiteral("Declining a call"),
                                      callsLog());
            };
        }
    }
    // Read before anything is hidden: when the focused widget is hidden Qt moves the focus on, and
    // afterwards there would be no telling that it had been in the card.
    QWidget *focused = QApplication::focusWidget();
    const bool focusInCard = focused && isAncestorOf(focused);
    if (!displayed) {
        if (isVisible()) {
            hide();
            // The card went from under the operator's focus: back to where
            // the operator came from.
            if (focusInCard && !focus_order::returnFocus(returnFocus_))
                parentWidget()->setFocus(Qt::OtherFocusReason);
        }
        // Dropped whether or not it was used, so a later call cannot send the focus to a widget
        // noted for this one.
        returnFocus_ = nullptr;
        return;
    }
    if (!panel_) {
        panel_ = new NativeCallPanel(this);
        panel_->setShortcut(shortcutKeys());
    }
    panel_->setValues(std::move(values));
    // Comes after setValues(), because the height depends on the new contents, and before show(),
    // so the card does not first appear in its old place. keepFocusInCard() needs the card shown,
    // as it asks isVisible().
    place();
    if (!isVisible())
        show();
    raise();
    if (focusInCard)
        keepFocusInCard();
}

void NativeCallsHost::keepFocusInCard()
{
    // The control that had the focus went with the change (Decline gives way
    // to Close, Answer to the small card): the next one in the card takes it.
    QWidget *focused = QApplication::focusWidget();
    // Qt may already have moved the focus to another visible control of the card, which is then
    // left alone.
    if (focused && isAncestorOf(focused) && focused->isVisible())
        return;
    if (QWidget *next = panel_ ? panel_->entryControl() : nullptr)
        next->setFocus(Qt::OtherFocusReason);
}

void NativeCallsHost::goToCall()
{
    if (!panel_ || !isVisible())
        return;
    QWidget *target = panel_->entryControl();
    if (!target)
        return;
    QWidget *focused = QApplication::focusWidget();
    // A second press while the focus is already in the card keeps the first origin; overwriting it
    // would make the card its own return target.
    if (focused && !isAncestorOf(focused))
        returnFocus_ = focused;
    target->setFocus(Qt::ShortcutFocusReason);
}

// Sizes the host and its panel for the current contents. In a 1000 by 700 window a full card that
// wants 300 pixels of height gets the width min(380, 968) = 380 and y = 700 - 16 - 300 = 384. In a
// window 300 pixels wide its width drops to 268.
void NativeCallsHost::place()
{
    namespace P = CallPanelMetrics;
    QWidget *window = parentWidget();
    if (!window || !panel_)
        return;
    // The lower left corner; the rest of the console stays usable.
    int width = P::kCompactWidth;
    int height = panel_->sizeHint().height();
    if (!panel_->values().compact) {
        width = std::max(0, std::min(P::kFullMaxWidth, window->width() - 2 * P::kWindowInset));
        // Replaces the width limits from setValues() before the height is asked for, since wrapped
        // texts need more lines on a narrow card. heightForWidth() gives -1 when the height does
        // not depend on the width, and then the size hint serves.
        panel_->setFixedWidth(width);
        const int wanted = panel_->heightForWidth(width);
        height = wanted > 0 ? wanted : panel_->sizeHint().height();
    }
    // Keeps the inset above and below the card in a low window; the outer max stops a negative
    // height when the window is lower than 32 pixels.
    height = std::max(0, std::min(height, window->height() - 2 * P::kWindowInset));
    setGeometry(P::kWindowInset, window->height() - P::kWindowInset - height, width, height);
    panel_->setGeometry(0, 0, width, height);
    update();
}

bool NativeCallsHost::eventFilter(QObject *watched, QEvent *event)
{
    // The host works out its own geometry from the window's, so it has to follow the window's
    // changes itself. It raises itself even while hidden, to stay above its siblings, and the
    // event goes on to the window.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        if (isVisible())
            place();
        raise();
    }
    return QWidget::eventFilter(watched, event);
}
