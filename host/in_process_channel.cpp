/*
 * Maps the app's method names onto calls to the window and the updater, and answers each with a
 * HostReply; a name that matches nothing gets notImplemented. Arguments are tested for their exact
 * type, so a wrong shape falls back to a default, is ignored or is refused, depending on the
 * method. Calls the other way start in the window, which holds a callback into callApp, and end in
 * the handler given to setAppHandler.
 */
#include "in_process_channel.h"

#include "host_updater.h"
#include "host_window.h"

#include <QVariantMap>

namespace {

// Tests the stored type without converting: the number 5 would pass through toString(), but is
// refused here.
bool isString(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

bool isMap(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap;
}

} // namespace

InProcessHostChannel::InProcessHostChannel(HostWindow &window, HostUpdater &updater)
    : window_(window)
    , updater_(updater)
{
    // The window keeps a lambda that holds this, so the channel must live as long as the window
    // may call it.
    window_.setAppCaller([this](const QString &method) { callApp(method); });
}

void InProcessHostChannel::setAppHandler(AppHandler handler)
{
    app_ = std::move(handler);
}

void InProcessHostChannel::callApp(const QString &method)
{
    // Until a handler is set, calls to the app are dropped, and the caller is not told.
    if (app_)
        app_(method);
}

HostReply InProcessHostChannel::invoke(const QString &method, const QVariant &argument)
{
    if (method == u"showWindow") {
        // {"focus": false} (a ringing call): forward without the keyboard.
        const bool focus = !isMap(argument) || argument.toMap().value(QStringLiteral("focus"), true).toBool();
        // A missing argument, one that is not a map, or a map without "focus" all take the focus.
        if (focus)
            window_.showAndFocus();
        else
            window_.showWithoutFocus();
        return HostReply::success();
    }
    if (method == u"hideWindow") {
        // Handled at once: hidden to the tray, or minimised without one.
        window_.close();
        return HostReply::success();
    }
    if (method == u"isVisible")
        return HostReply::success(window_.isVisible());
    if (method == u"isFocused")
        return HostReply::success(window_.isFocusedWindow());
    if (method == u"exit") {
        // The reply goes out before the window goes.
        window_.endSoon();
        return HostReply::success();
    }
    if (method == u"configureUpdates")
        return configureUpdates(argument);
    if (method == u"updateBusy") {
        // Only a plain false clears it: anything else counts as busy.
        const bool idle = argument.typeId() == QMetaType::Bool && !argument.toBool();
        // No argument, the number 0 and the string "false" all leave idle false, so the updater is
        // set busy.
        updater_.setBusy(!idle);
        return HostReply::success();
    }
    if (method == u"updateCanQuit")
        return HostReply::success(updater_.canQuit());
    if (method == u"updateState")
        return HostReply::success(static_cast<int>(updater_.state()));
    if (method == u"checkUpdatesSilent") {
        updater_.startCheck(false);
        return HostReply::success();
    }
    if (method == u"checkUpdates") {
        updater_.startCheck(true);
        return HostReply::success();
    }
    // Succeeds even when the argument is unusable, unlike configureUpdates, which answers with an
    // error.
    if (method == u"configureTray") {
        configureTray(argument);
        return HostReply::success();
    }
    return HostReply::notImplemented();
}

HostReply InProcessHostChannel::configureUpdates(const QVariant &argument)
{
    const QVariantMap settings = argument.toMap();
    const QVariant region = settings.value(QStringLiteral("region"));
    const QVariant language = settings.value(QStringLiteral("language"));
    // A non-map fails here. The region must match exactly, so "RU" is refused, while any string
    // passes as language, even an empty one.
    const bool valid = isMap(argument) && isString(region) && isString(language)
        && (region.toString() == u"ru" || region.toString() == u"global");
    if (!valid)
        return HostReply::error(QStringLiteral("arguments"), QStringLiteral("Invalid update settings"));
    updater_.configure(region.toString(), language.toString());
    return HostReply::success();
}

void InProcessHostChannel::configureTray(const QVariant &argument)
{
    if (!isMap(argument))
        return;
    const QVariantMap labels = argument.toMap();
    const QVariant open = labels.value(QStringLiteral("open"));
    const QVariant exit = labels.value(QStringLiteral("exit"));
    const QVariant updates = labels.value(QStringLiteral("updates"));
    // Each label stands alone: a map with only "exit" changes that one and leaves the other two.
    if (isString(open))
        window_.setOpenLabel(open.toString());
    if (isString(exit))
        window_.setExitLabel(exit.toString());
    if (isString(updates))
        window_.setUpdatesLabel(updates.toString());
}
