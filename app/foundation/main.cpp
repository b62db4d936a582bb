// The operator application's entry, called by the host program.
#include <QApplication>
#include <QWidget>

extern "C" __attribute__((visibility("default"))) int quorvia_run(int argc, char **argv)
{
    // Qt needs the application object before any widget, and since locals are destroyed in reverse
    // order, the window goes before the application does.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvia"));
    QApplication::setOrganizationName(QStringLiteral("Morvex"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvia"));
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}
