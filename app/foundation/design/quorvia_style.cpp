#include "foundation/design/quorvia_style.h"

#include "foundation/design/product_icon_engine.h"
#include "foundation/design/quor_proxy_style.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

struct FontState
{
    bool loaded = false;
    bool roboto = false;
    bool icons = false;
    QString iconFamily;
};

// Runs work once, on the turn of the event loop after the first widget paint
// of the run: for what the first frame can do without.
class AfterFirstPaint : public QObject
{
public:
    explicit AfterFirstPaint(std::function<void()> work) : QObject(QCoreApplication::instance()), work_(std::move(work))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && work_) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this, work = std::move(work_)] {
                deleteLater();
                work();
            });
            work_ = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> work_;
};

void afterFirstPaint(std::function<void()> work)
{
    new AfterFirstPaint(std::move(work));
}

FontState &fonts()
{
    static FontState state;
    return state;
}

// Where Debian's font packages put the files.
const QStringList &robotoFolders()
{
    static const QStringList folders{
        QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"),
        QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted"),
        QStringLiteral("/usr/share/fonts/truetype/roboto/hinted"),
        QStringLiteral("/usr/share/fonts/truetype/roboto"),
    };
    return folders;
}

const QStringList &iconFontFiles()
{
    static const QStringList files{
        QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"),
        QStringLiteral("/usr/share/fonts/opentype/material-design-icons-iconfont/MaterialIcons-Regular.otf"),
    };
    return files;
}

qreal logicalDpi()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const qreal dpi = screen->logicalDotsPerInchY();
        if (dpi > 0)
            return dpi;
    }
    return 96;
}

} // namespace

QString QuorIcon::text() const
{
    if (isNull())
        return {};
    const char32_t unit[] = {codepoint};
    return QString::fromUcs4(unit, 1);
}

namespace quorvia_style {

QColor color(QuorColorRole role)
{
    switch (role) {
    case QuorColorRole::foreground:
    case QuorColorRole::ink:
        return QuorColors::ink();
    case QuorColorRole::muted:
        return QuorColors::muted();
    case QuorColorRole::accent:
        return QuorColors::accent();
    case QuorColorRole::accentSoft:
        return QuorColors::accentSoft();
    case QuorColorRole::line:
        return QuorColors::line();
    case QuorColorRole::surface:
        return QuorColors::surface();
    case QuorColorRole::canvas:
        return QuorColors::canvas();
    case QuorColorRole::brandBlue:
        return QuorColors::brandBlue();
    case QuorColorRole::danger:
        return QuorColors::dangerInk();
    case QuorColorRole::white:
        return QuorColors::white();
    case QuorColorRole::noteInk:
        return QuorColors::noteInk();
    case QuorColorRole::successInk:
        return QuorColors::successInk();
    case QuorColorRole::warningInk:
        return QuorColors::warningInk();
    }
    return QuorColors::ink();
}

QColor color(QuorColorRole role, const QWidget *widget)
{
    if (role == QuorColorRole::foreground && widget) {
        // The nearest container that chose a foreground (a button for its
        // kind and state) decides; else the palette's text colour.
        for (const QWidget *holder = widget; holder; holder = holder->parentWidget()) {
            const QVariant chosen = holder->property(kForegroundProperty);
            if (chosen.isValid())
                return chosen.value<QColor>();
            if (holder->isWindow())
                break;
        }
        return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText);
    }
    return color(role);
}

QuorButtonColors buttonColors(QuorButtonKind kind, bool enabled, bool selected, bool hovered, bool focusRing)
{
    QuorButtonColors colors;
    const bool filled = kind == QuorButtonKind::primary || kind == QuorButtonKind::dangerFilled;
    if (!enabled) {
        colors.foreground = QuorColors::muted();
        colors.fill = QuorColors::canvas();
        if (kind == QuorButtonKind::secondary)
            colors.border = QuorColors::line();
    } else if (filled) {
        colors.foreground = QuorColors::white();
        if (kind == QuorButtonKind::primary)
            colors.fill = hovered ? QuorColors::accentHover() : QuorColors::brandBlue();
        else
            colors.fill = hovered ? QuorColors::dangerHover() : QuorColors::danger();
    } else {
        if (kind == QuorButtonKind::danger)
            colors.foreground = QuorColors::dangerInk();
        else
            colors.foreground = selected ? QuorColors::accent() : QuorColors::ink();
        if (selected)
            colors.fill = QuorColors::accentSoft();
        else
            colors.fill = hovered ? QuorColors::canvas() : QColor(Qt::transparent);
        if (kind == QuorButtonKind::secondary)
            colors.border = QuorColors::line();
    }
    if (focusRing)
        colors.border = QuorColors::accent();
    return colors;
}

static QString robotoStyleName(const QString &fileName)
{
    // Roboto-BoldItalic.ttf -> "Bold Italic", Roboto-Italic.ttf -> "Italic".
    QString style = fileName.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0);
    if (style.size() > 6 && style.endsWith(QLatin1String("Italic")))
        style.insert(style.size() - 6, QLatin1Char(' '));
    return style;
}

bool isStartFace(const QString &fileName)
{
    return !robotoStyleName(fileName).contains(QLatin1String("Italic"))
        && robotoStyleName(fileName) != QLatin1String("Thin");
}

void loadFonts()
{
    FontState &state = fonts();
    if (state.loaded)
        return;
    state.loaded = true;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;

    // The faces are in the database already where fontconfig finds them
    // (Debian's package); registering them again would only cost start-up
    // time, and so would reading the folder when none is missing. Faces it
    // lacks are registered: the upright ones now, the italics and Thin after
    // the first frame (each registration resets the font caches).
    const QStringList known = QFontDatabase::styles(QStringLiteral("Roboto"));
    state.roboto = !known.isEmpty();
    static const QStringList allFaces{
        QStringLiteral("Roboto-Thin.ttf"),    QStringLiteral("Roboto-ThinItalic.ttf"),
        QStringLiteral("Roboto-Light.ttf"),   QStringLiteral("Roboto-LightItalic.ttf"),
        QStringLiteral("Roboto-Regular.ttf"), QStringLiteral("Roboto-Italic.ttf"),
        QStringLiteral("Roboto-Medium.ttf"),  QStringLiteral("Roboto-MediumItalic.ttf"),
        QStringLiteral("Roboto-Bold.ttf"),    QStringLiteral("Roboto-BoldItalic.ttf"),
        QStringLiteral("Roboto-Black.ttf"),   QStringLiteral("Roboto-BlackItalic.ttf"),
    };
    const bool complete = std::all_of(allFaces.cbegin(), allFaces.cend(),
                                      [&known](const QString &file) { return known.contains(robotoStyleName(file)); });
    if (!complete) {
        QDir folder;
        QStringList files;
        for (const QString &path : robotoFolders()) {
            folder = QDir(path);
            files = folder.entryList({QStringLiteral("Roboto-*.ttf")}, QDir::Files, QDir::Name);
            if (!files.isEmpty())
                break;
        }
        QStringList later;
        for (const QString &file : std::as_const(files)) {
            if (known.contains(robotoStyleName(file)))
                continue;
            if (!isStartFace(file))
                later.append(folder.filePath(file));
            else if (QFontDatabase::addApplicationFont(folder.filePath(file)) >= 0)
                state.roboto = true;
        }
        if (!later.isEmpty()) {
            afterFirstPaint([later] {
                for (const QString &path : later)
                    QFontDatabase::addApplicationFont(path);
            });
        }
    }

    // What Roboto lacks is looked for in these first, before fontconfig's
    // own order (which may pick a face with empty boxes or black-and-white
    // emoji).
    QFont::insertSubstitutions(state.roboto ? QStringLiteral("Roboto") : QFont().family(), fallbackFamilies());

    // The icon font's TrueType file, always, and after the database is
    // filled: fontconfig also lists the packaged WOFF2 copy under the same
    // family, and without this the WOFF2 one is used, whose decompression
    // costs tens of milliseconds at the first icon drawn.
    for (const QString &file : iconFontFiles()) {
        if (!QFileInfo::exists(file))
            continue;
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            state.icons = true;
            state.iconFamily = families.first();
            break;
        }
    }
}

const QStringList &fallbackFamilies()
{
    // Colour emoji first: Roboto keeps its own digits and signs, which the
    // emoji font also carries. Then Chinese, Japanese and Korean, then
    // DejaVu Sans for Arabic, Hebrew and symbols.
    static const QStringList families{
        QStringLiteral("Noto Color Emoji"),
        QStringLiteral("Noto Sans CJK SC"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("DejaVu Sans"),
    };
    return families;
}

bool robotoAvailable()
{
    loadFonts();
    return fonts().roboto;
}

bool iconFontAvailable()
{
    loadFonts();
    return fonts().icons;
}

QString fontFamily()
{
    return robotoAvailable() ? QStringLiteral("Roboto") : QFont().family();
}

void setPixelSize(QFont &font, qreal pixelSize)
{
    // Point sizes keep fractions; convert so that the text is pixelSize
    // logical pixels high at the screen's logical resolution.
    if (pixelSize > 0)
        font.setPointSizeF(pixelSize * 72.0 / logicalDpi());
}

QFont::Weight faceWeight(QFont::Weight weight)
{
    switch (weight) {
    case QFont::DemiBold:
        return QFont::Bold;
    case QFont::ExtraBold:
        return QFont::Black;
    default:
        return weight;
    }
}

QFont font(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    QFont result(fontFamily());
    setPixelSize(result, pixelSize);
    result.setWeight(faceWeight(weight));
    if (letterSpacing != 0)
        result.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QFont font(const QuorTextStyle &style, const QFont &base)
{
    QFont result = base;
    if (style.family)
        result.setFamily(*style.family == QLatin1String("Roboto") ? fontFamily() : *style.family);
    if (style.pixelSize > 0)
        setPixelSize(result, style.pixelSize);
    if (style.weight)
        result.setWeight(faceWeight(*style.weight));
    if (style.letterSpacing)
        result.setLetterSpacing(QFont::AbsoluteSpacing, *style.letterSpacing);
    return result;
}

QFont iconFont(qreal pixelSize)
{
    QFont result(iconFontAvailable() ? fonts().iconFamily : QFont().family());
    setPixelSize(result, pixelSize);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void paintButtonFrame(QPainter &painter, const QRectF &rect, const QuorButtonColors &colors, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = std::min(radius, std::min(frame.width(), frame.height()) / 2);
    painter.setPen(colors.border.isValid() ? QPen(colors.border, 1) : Qt::NoPen);
    painter.setBrush(colors.fill.isValid() ? QBrush(colors.fill) : Qt::NoBrush);
    painter.drawRoundedRect(frame, r, r);
    painter.restore();
}

void paintIcon(QPainter &painter, const QRectF &rect, QuorIcon icon, qreal pixelSize, const QColor &color)
{
    if (icon.isNull() || !iconFontAvailable())
        return;
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(iconFont(pixelSize));
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, icon.text());
    painter.restore();
}

void paintLogo(QPainter &painter, const QRectF &rect)
{
    const qreal side = std::min(rect.width(), rect.height());
    if (side <= 0)
        return;
    const QRectF tile(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QuorColors::brandBlue());
    const qreal radius = side * 0.26;
    painter.drawRoundedRect(tile, radius, radius);

    // A ring with a tail: the letter Q.
    const qreal stroke = side * 0.12;
    const QPointF centre = tile.center() - QPointF(side * 0.02, side * 0.02);
    const qreal ringRadius = side * 0.25;
    QPen pen(QuorColors::white(), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, ringRadius, ringRadius);
    // The tail crosses the bowl, as in the letter, rather than hanging off it.
    const QPointF tailStart = centre + QPointF(ringRadius * 0.42, ringRadius * 0.42);
    const QPointF tailEnd = centre + QPointF(ringRadius * 1.12, ringRadius * 1.12);
    painter.drawLine(tailStart, tailEnd);
    painter.restore();
}

QIcon productIcon()
{
    return QIcon(new ProductIconEngine);
}

void setStyleProperty(QWidget *widget, const char *name, const QVariant &value)
{
    if (!widget || widget->property(name) == value)
        return;
    widget->setProperty(name, value);
    QStyle *style = widget->style();
    style->unpolish(widget);
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        style->polish(widget);
    } else {
        // Polished once, now, with the property: polishing it through the
        // style alone would leave it to be polished again when shown.
        widget->ensurePolished();
    }
    widget->update();
}

void setRole(QWidget *widget, const QString &role)
{
    if (widget
        && (role == QLatin1String("page") || role == QLatin1String("appBar") || role == QLatin1String("card")
            || role == QLatin1String("sheet")))
        widget->setAttribute(Qt::WA_StyledBackground);
    setStyleProperty(widget, "quorRole", role.isEmpty() ? QVariant() : QVariant(role));
}

} // namespace quorvia_style

// ---------------------------------------------------------------------------

QuorviaStyle &QuorviaStyle::instance()
{
    static QuorviaStyle *const style = new QuorviaStyle;
    return *style;
}

QuorviaStyle::QuorviaStyle()
{
    appliedDark_ = quorvia_theme::quorviaAppearance().dark();
    connect(&quorvia_theme::quorviaAppearance(), &QuorviaAppearance::changed, this, &QuorviaStyle::apply);
}

void QuorviaStyle::install()
{
    if (installed_ || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed_ = true;
    quorvia_style::loadFonts();
    QApplication::setStyle(new QuorProxyStyle);
    QApplication::setFont(quorvia_style::font(QuorMetrics::kBodyTextSize));
    QApplication::setWindowIcon(quorvia_style::productIcon());
    QuorFocusHighlight::instance();
    apply();
}

void QuorviaStyle::apply()
{
    appliedDark_ = quorvia_theme::quorviaAppearance().dark();
    if (installed_) {
        crossFade();
        QApplication::setPalette(quorvia_style::palette());
        qApp->setStyleSheet(quorvia_style::styleSheet());
    }
    Q_EMIT restyled();
}

void QuorviaStyle::crossFade()
{
    // Lay a picture of each window as it is now over it and fade that out,
    // so the new colours blend in instead of jumping.
    if (transition_.count() <= 0)
        return;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip || window->windowType() == Qt::Popup
            || window->size().isEmpty())
            continue;
        auto *veil = new QLabel(window);
        veil->setObjectName(QStringLiteral("quorThemeVeil"));
        veil->setAttribute(Qt::WA_TransparentForMouseEvents);
        veil->setFocusPolicy(Qt::NoFocus);
        veil->setPixmap(window->grab());
        veil->setGeometry(window->rect());
        auto *effect = new QGraphicsOpacityEffect(veil);
        effect->setOpacity(1);
        veil->setGraphicsEffect(effect);
        veil->show();
        veil->raise();
        auto *fade = new QPropertyAnimation(effect, "opacity", veil);
        fade->setDuration(int(transition_.count()));
        fade->setStartValue(1.0);
        fade->setEndValue(0.0);
        fade->setEasingCurve(QEasingCurve::InOutQuad);
        connect(fade, &QPropertyAnimation::finished, veil, &QObject::deleteLater);
        fade->start();
    }
}

// ---------------------------------------------------------------------------

StyleUpdates::StyleUpdates()
{
    // Fires only on a later application, when the mixing class is fully
    // built, so calling the virtual from it is safe.
    connection_ = QObject::connect(&QuorviaStyle::instance(), &QuorviaStyle::restyled, [this] { restyle(); });
}

StyleUpdates::~StyleUpdates()
{
    QObject::disconnect(connection_);
}

// ---------------------------------------------------------------------------

QuorFocusHighlight &QuorFocusHighlight::instance()
{
    static QuorFocusHighlight *const highlight = new QuorFocusHighlight;
    return *highlight;
}

QuorFocusHighlight::QuorFocusHighlight()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void QuorFocusHighlight::setKeyboardMode(bool keyboard)
{
    if (keyboard_ == keyboard)
        return;
    keyboard_ = keyboard;
    if (QWidget *focus = QApplication::focusWidget())
        focus->update();
    Q_EMIT changed(keyboard_);
}

bool QuorFocusHighlight::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        setKeyboardMode(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setKeyboardMode(false);
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
            setKeyboardMode(true);
        else if (reason == Qt::MouseFocusReason)
            setKeyboardMode(false);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

QuorFocusGlow::QuorFocusGlow(QWidget *target, qreal radius)
    : QWidget(target ? target->parentWidget() : nullptr)
    , target_(target)
    , radius_(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    if (target) {
        target->installEventFilter(this);
        // Drawn in an ancestor, the ring would outlive its control.
        connect(target, &QObject::destroyed, this, &QObject::deleteLater);
    }
}

void QuorFocusGlow::setRadius(qreal radius)
{
    radius_ = radius;
    update();
}

void QuorFocusGlow::setActive(bool active)
{
    active_ = active;
    follow();
}

namespace {

// Whether the widget is a scrolled view's viewport.
bool glowIsViewport(const QWidget *widget)
{
    const auto *area = widget->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(widget->parentWidget())
                                              : nullptr;
    return area && area->viewport() == widget;
}

} // namespace

void QuorFocusGlow::follow()
{
    if (!target_ || !active_ || !target_->isVisible() || !target_->parentWidget()) {
        hide();
        return;
    }
    const int spread = QuorMetrics::kFocusGlowSpread;
    QWidget *host = target_->parentWidget();
    QRect control = target_->geometry();
    QRect ring = control.adjusted(-spread, -spread, spread, spread);
    // Up to the window; past a scrolled view's viewport only while the whole
    // control shows in it (a control scrolled partly out of sight has its
    // ring cut as it is).
    while (!host->rect().contains(ring) && !host->isWindow() && host->parentWidget()
           && !(glowIsViewport(host) && !host->rect().contains(control))) {
        ring.translate(host->pos());
        control.translate(host->pos());
        host = host->parentWidget();
    }
    if (parentWidget() != host)
        setParent(host);
    watchBetween(host);
    setGeometry(ring);
    // Behind its control where they are siblings; in an ancestor, above the
    // widgets between them (the ring leaves the control itself uncovered).
    if (host == target_->parentWidget())
        stackUnder(target_);
    else
        raise();
    show();
    update();
}

void QuorFocusGlow::watchBetween(QWidget *host)
{
    QList<QPointer<QWidget>> between;
    for (QWidget *widget = target_->parentWidget(); widget && widget != host; widget = widget->parentWidget())
        between.append(widget);
    if (between == between_)
        return;
    for (const QPointer<QWidget> &widget : std::as_const(between_))
        if (widget)
            widget->removeEventFilter(this);
    between_ = between;
    for (const QPointer<QWidget> &widget : std::as_const(between_))
        widget->installEventFilter(this);
}

bool QuorFocusGlow::eventFilter(QObject *watched, QEvent *event)
{
    const bool between = std::any_of(between_.cbegin(), between_.cend(),
                                     [watched](const QPointer<QWidget> &widget) { return widget == watched; });
    if (watched == target_ || between) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (active_ || isVisible())
                follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QuorFocusGlow::paintEvent(QPaintEvent *)
{
    // A solid ring in the focus colour, parted from the control by a gap of
    // the background: it stands out against the background, and against a
    // filled control of the same blue, by the focus colour's own contrast.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int spread = QuorMetrics::kFocusGlowSpread;
    const qreal ring = QuorMetrics::kFocusRingWidth;
    const QRectF all = QRectF(rect());
    const QRectF core = all.adjusted(spread, spread, -spread, -spread);
    const qreal radius = std::min(radius_, std::min(core.width(), core.height()) / 2);
    QPainterPath outer;
    outer.addRoundedRect(all, radius + spread, radius + spread);
    QPainterPath inner;
    const qreal gap = spread - ring;
    inner.addRoundedRect(all.adjusted(ring, ring, -ring, -ring), radius + gap, radius + gap);
    painter.fillPath(outer.subtracted(inner), QuorColors::focusRing());
}
