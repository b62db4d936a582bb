#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>

class PlatformBrightness;

// The operator's appearance choice. A value's name is also its stored text.
enum class AppearanceMode { system, light, dark };

namespace quorvia_theme {

// "system", "light", "dark".
QString modeName(AppearanceMode mode);
// The mode whose name equals the text exactly (case counts); system for
// anything else.
AppearanceMode modeFromName(const QString &text);

} // namespace quorvia_theme

// The appearance in effect: the chosen mode and, in system mode, the
// platform's brightness. changed() fires when what should be shown changed
// (a new choice, or the platform turning while the mode is system).
class QuorviaAppearance : public QObject
{
    Q_OBJECT
public:
    // Without a source, the desktop portal (with the palette as fallback) is
    // used, created when first needed.
    explicit QuorviaAppearance(std::unique_ptr<PlatformBrightness> platform = nullptr, QObject *parent = nullptr);
    ~QuorviaAppearance() override;

    AppearanceMode mode() const { return mode_; }

    // Starts following the platform's brightness, then restores the stored
    // choice without notifying. A store that cannot be opened fails the task.
    QCoro::Task<> load();
    // Makes the mode current, notifies, then stores it. A failed write is
    // ignored: the mode stays in effect for this run.
    QCoro::Task<> select(AppearanceMode mode);

    // Whether colours are the dark ones now; in system mode the platform is
    // asked anew on every call.
    bool dark() const;

    // The platform's brightness turned: notifies in system mode only.
    void didChangePlatformBrightness();

    // Replaces the brightness source (tests). Keeps following it if load()
    // already ran.
    void setPlatformBrightness(std::unique_ptr<PlatformBrightness> platform);

Q_SIGNALS:
    void changed();

private:
    PlatformBrightness &platform() const;
    void follow();

    AppearanceMode mode_ = AppearanceMode::system;
    mutable std::unique_ptr<PlatformBrightness> platform_;
    bool following_ = false;
};

namespace quorvia_theme {
// The process-wide appearance, made on first use; never destroyed.
QuorviaAppearance &quorviaAppearance();
} // namespace quorvia_theme

// The shared palette: every getter gives the light or the dark value of its
// pair, as the appearance is at the moment of the call.
class QuorColors
{
public:
    QuorColors() = delete;

    // dark when the appearance is dark now, else light (0xAARRGGBB values).
    static QColor adaptive(QRgb light, QRgb dark);

    static QColor accent();
    static QColor accentHover();
    static QColor accentSoft();
    static QColor ink();
    static QColor muted();
    static QColor line();
    static QColor surface();
    static QColor canvas();
    static QColor sidebar();
    static QColor note();
    static QColor noteInk();
    static QColor noteLine();
    static QColor success();
    static QColor successInk();
    static QColor warningSurface();
    static QColor warningInk();
    // Error and danger texts and icons; the fixed danger red stays the fill
    // and border colour (on dark surfaces it is too dark to read).
    static QColor dangerInk();
    // Keyboard focus rings: the accent, which reaches 3:1 on every
    // background of the palette.
    static QColor focusRing() { return accent(); }
    // The WCAG contrast ratio of two opaque colours, from 1 to 21.
    static qreal contrast(const QColor &a, const QColor &b);
    // Tool tips and snack bars: a dark pill in light mode, a light one in dark.
    static QColor tooltip();
    static QColor tooltipInk();
    // Unselected filter chips and initial avatars of the compact controls.
    static QColor chip();
    // The hover and identity tint of the More panel.
    static QColor panelTint();
    // Variable tags ("{{key}}") in a template's text: brand blue on a pale
    // blue (light), the dark accent on a deep navy (dark) background.
    static QColor tagInk();
    static QColor tagSurface();

    // The same in both appearances. Brand blue equals the light accent but
    // does not turn in dark mode.
    static constexpr QRgb kBrandBlue = 0xFF1964FF;
    static constexpr QRgb kDanger = 0xFFD92D20;
    // A filled "go" control (answering a call): white on it reads at 5:1.
    static constexpr QRgb kSuccessFill = 0xFF15803D;
    // Behind a video that is not playing yet: dark as the player will be.
    static constexpr QRgb kMediaBackdrop = 0xFF0E1726;
    static constexpr QRgb kDangerHover = 0xFFB91C1C;
    static constexpr QRgb kWhite = 0xFFFFFFFF;
    static constexpr QRgb kScrim = 0x52000000;  // black at 32 %: behind modal sheets
    static constexpr QRgb kShadow = 0x28000000; // black at 16 %: the palette's shadow

    static QColor brandBlue() { return QColor::fromRgba(kBrandBlue); }
    static QColor danger() { return QColor::fromRgba(kDanger); }
    static QColor successFill() { return QColor::fromRgba(kSuccessFill); }
    static QColor mediaBackdrop() { return QColor::fromRgba(kMediaBackdrop); }
    static QColor dangerHover() { return QColor::fromRgba(kDangerHover); }
    static QColor white() { return QColor::fromRgba(kWhite); }
    static QColor scrim() { return QColor::fromRgba(kScrim); }
    static QColor shadow() { return QColor::fromRgba(kShadow); }
};

// A text style. Unset members are inherited from the surrounding text.
struct QuorTextStyle
{
    QColor color;
    qreal pixelSize = 0;
    qreal lineHeight = 1; // a factor of the size
    std::optional<QString> family;
    std::optional<QFont::Weight> weight;
    std::optional<qreal> letterSpacing; // absolute, in pixels
};

// The two shared text styles.
class QuorType
{
public:
    QuorType() = delete;

    // Ink, "Roboto", light (300) from size 20 up and medium (500) below,
    // letter spacing -0.5, line height 1.2.
    static QuorTextStyle title(qreal size = 20);
    // Muted, size 11.5, line height 1.35; font and weight inherited.
    static QuorTextStyle caption();
};
