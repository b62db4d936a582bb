#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class HostUpdater;
class QAction;
class QMenu;
class QSystemTrayIcon;

// The console's one top-level window and its tray icon. The app fills the
// window; the window stays hidden until the app is ready. Closing it hides
// it to the tray (or minimises it while there is no tray; the icon comes
// when a tray does, also after the console started): the program ends
// only through the exit protocol (requestExit) or the app's "exit".
class HostWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kExitTimeoutMs = 3000;

    explicit HostWindow(HostUpdater &updater, QWidget *parent = nullptr);
    ~HostWindow() override;

    // How the host calls the app ("exitRequested", "updateExitRequested").
    void setAppCaller(std::function<void(const QString &method)> caller);

    // The app's first screen is in the window: show it.
    void setReady();
    bool isReady() const { return ready_; }

    // Shows the window (restored when minimised) and brings it to the front.
    // Before the app is ready it does nothing: the window shows when it is.
    void showAndFocus();
    // Shows the window (restored when minimised) and raises it when it is not
    // the active one, without taking the keyboard: the focus stays in the
    // program and the control the operator types in.
    void showWithoutFocus();
    // Visible and the active window is this one or one of its own.
    bool isFocusedWindow() const;

    // The tray menu's labels; an empty text makes an empty label.
    void setOpenLabel(const QString &text);
    void setUpdatesLabel(const QString &text);
    void setExitLabel(const QString &text);
    QString openLabel() const;
    QString updatesLabel() const;
    QString exitLabel() const;
    bool hasTray() const { return tray_ != nullptr; }
    // How many times the icon was put in the tray (again after the panel
    // came back).
    int trayShows() const { return trayShows_; }

    // Whether the desktop has a tray now; by default Qt's answer. Looked at
    // again whenever a tray may have come: the desktop's tray watcher
    // (org.kde.StatusNotifierWatcher) appearing or announcing its host on
    // the session bus, and every few seconds while there is none (trays that
    // announce nothing there).
    void setTrayProbe(std::function<bool()> probe);

    // The exit protocol (the tray's Exit): starts, or restarts, the 3-second
    // timer, then asks the app ("exitRequested"). The program ends when the
    // app answers with "exit" or when the timer runs out.
    void requestExit();
    bool exitPending() const { return exitTimer_.isActive(); }
    int exitRemainingMs() const { return exitTimer_.remainingTime(); }
    // The update service wants the program to end: asks the app
    // ("updateExitRequested") when it is not busy.
    void requestUpdateExit();
    // The outcome of a check the operator asked for, shown from the tray.
    void showNotice(const QString &text);
    QString lastNotice() const { return lastNotice_; }
    // Ends the program once control is back in the event loop (the caller's
    // reply goes out first).
    void endSoon();

public Q_SLOTS:
    // A tray may have come (or come back): makes the icon when there is
    // none yet, shows it again in a tray that restarted.
    void recheckTray();

Q_SIGNALS:
    // The window is done; the program ends.
    void ended();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void callApp(const QString &method);
    void showTray();
    void makeTray();
    void watchTray();
    void addRestartToUpdate();

    HostUpdater &updater_;
    std::function<void(const QString &method)> appCaller_;
    QSystemTrayIcon *tray_ = nullptr;
    QMenu *trayMenu_ = nullptr;
    QAction *openAction_ = nullptr;
    QAction *updatesAction_ = nullptr;
    QAction *restartAction_ = nullptr; // "Restart to update", "restartToUpdate"
    QAction *exitAction_ = nullptr;
    QTimer exitTimer_;
    QTimer trayPoll_;
    std::function<bool()> trayProbe_;
    int trayShows_ = 0;
    QString lastNotice_;
    bool ready_ = false;
    bool ending_ = false;
};
