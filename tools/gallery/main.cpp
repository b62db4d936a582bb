// quorvia-gallery: renders every control of the console in light and dark,
// in each interface language asked for, at 1x and 2x, to PNG files
// "<page>-<light|dark>-<language>-<1x|2x>.png" in the folder it is given.
// Runs offscreen unless a platform is named; never touches the user's
// profile.

#include "gallery_pages.h"

#include "foundation/i18n/i18n.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <memory>

namespace {

// What the event loop would have done by now, deferred deletions included.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The size the widget's content asks for at its width, with no screen to
// limit it (adjustSize() keeps windows within two thirds of the screen).
void fitContent(QWidget *widget)
{
    // Dialogs and menus place and size themselves when shown.
    if (qobject_cast<QDialog *>(widget) || widget->windowType() == Qt::Popup)
        return;
    if (QLayout *layout = widget->layout())
        layout->activate();
    QSize size = widget->sizeHint().expandedTo(widget->minimumSizeHint());
    if (widget->minimumWidth() == widget->maximumWidth())
        size.setWidth(widget->minimumWidth());
    if (widget->hasHeightForWidth())
        size.setHeight(std::max(size.height(), widget->heightForWidth(size.width())));
    if (widget->minimumHeight() == widget->maximumHeight())
        size.setHeight(widget->minimumHeight());
    widget->resize(size);
}

// Drops the room below the last child that an estimate left over.
void trimBottom(QWidget *widget)
{
    if (qobject_cast<QDialog *>(widget) || widget->windowType() == Qt::Popup)
        return;
    QLayout *layout = widget->layout();
    if (!layout || widget->minimumHeight() == widget->maximumHeight())
        return;
    const int used = widget->childrenRect().bottom() + 1 + layout->contentsMargins().bottom();
    if (used > 0 && used < widget->height())
        widget->resize(widget->width(), used);
}

// The offscreen platform reports each window feature it lacks; that is
// noise here.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << "\n";
}

// The widget at the given scale: drawn into a pixmap of that device pixel
// ratio, so text and icons are laid out once and drawn sharp.
QPixmap picture(QWidget *widget, qreal scale)
{
    const QSize logical = widget->size();
    QPixmap pixmap(QSize(int(std::ceil(logical.width() * scale)), int(std::ceil(logical.height() * scale))));
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

QStringList listOption(const QCommandLineParser &parser, const QString &name)
{
    QStringList values;
    for (const QString &part : parser.value(name).split(QLatin1Char(','), Qt::SkipEmptyParts))
        values.append(part.trimmed());
    return values;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvia-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the console's controls to PNG files."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("Where the PNG files go (created)."));
    const QCommandLineOption languages(QStringLiteral("languages"),
                                       QStringLiteral("Interface languages, comma-separated (default en,ru,de)."),
                                       QStringLiteral("codes"), QStringLiteral("en,ru,de"));
    const QCommandLineOption scales(QStringLiteral("scales"), QStringLiteral("Scales, comma-separated (default 1,2)."),
                                    QStringLiteral("factors"), QStringLiteral("1,2"));
    const QCommandLineOption only(QStringLiteral("pages"), QStringLiteral("Only these pages, comma-separated."),
                                  QStringLiteral("names"));
    parser.addOption(languages);
    parser.addOption(scales);
    parser.addOption(only);
    parser.process(app);

    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        err << "usage: quorvia-gallery [--languages en,ru,de] [--scales 1,2] [--pages names] <folder>\n";
        return 2;
    }
    QDir folder(positional.first());
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }

    QStringList codes;
    for (const QString &code : listOption(parser, languages.names().first())) {
        const QString normalized = i18n::normalizeLanguage(code);
        if (!codes.contains(normalized))
            codes.append(normalized);
    }
    QList<qreal> factors;
    for (const QString &text : listOption(parser, scales.names().first())) {
        bool ok = false;
        const qreal factor = text.toDouble(&ok);
        if (!ok || factor <= 0 || factor > 4) {
            err << "bad scale " << text << "\n";
            return 2;
        }
        factors.append(factor);
    }
    const QStringList onlyPages = listOption(parser, only.names().first());

    // Appearance choices are stored: keep them in a throw-away store.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir profile;
    if (!profile.isValid()) {
        err << "no temporary folder\n";
        return 1;
    }
    Preferences::setShared(std::make_unique<Preferences>(profile.filePath(QStringLiteral("preferences.sqlite"))));

    QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
    QuorviaStyle::instance().install();
    OperatorNavigationTile::setFillDuration(0);

    int written = 0;
    for (const QString &code : std::as_const(codes)) {
        i18n::appLanguage().set(code);
        for (const AppearanceMode mode : {AppearanceMode::light, AppearanceMode::dark}) {
            // select() applies the mode at once and completes at once; its
            // write is to the throw-away store.
            QCoro::waitFor(quorvia_theme::quorviaAppearance().select(mode));
            const QString appearance = mode == AppearanceMode::dark ? QStringLiteral("dark") : QStringLiteral("light");
            for (const gallery::Page &page : gallery::pages()) {
                if (!onlyPages.isEmpty() && !onlyPages.contains(page.name))
                    continue;
                QWidget *widget = page.build();
                widget->setAttribute(Qt::WA_DontShowOnScreen);
                if (!widget->isVisible())
                    widget->show();
                fitContent(widget);
                settle();
                fitContent(widget);
                settle();
                trimBottom(widget);
                settle();
                for (const qreal factor : std::as_const(factors)) {
                    const QString name =
                        QStringLiteral("%1-%2-%3-%4x.png").arg(page.name, appearance, code, QString::number(factor));
                    if (!picture(widget, factor).save(folder.filePath(name))) {
                        err << "cannot write " << folder.filePath(name) << "\n";
                        return 1;
                    }
                    ++written;
                }
                QObject *owner = widget->property("galleryOwner").value<QObject *>();
                widget->close();
                delete (owner ? owner : static_cast<QObject *>(widget));
                settle();
            }
        }
    }
    QTextStream(stdout) << written << " pictures in " << QDir::toNativeSeparators(folder.absolutePath()) << "\n";
    // The store closes its database while the SQL layer still exists.
    Preferences::setShared(nullptr);
    return 0;
}
