/*
 * Supplies video players from a shared library that is looked up beside this code on the first
 * request. The lookup runs once, and its result, good or bad, stays in static variables for the
 * rest of the run. A factory set from outside is asked first, and then the library is not touched
 * at all.
 */
#include "integrations/ui/event_video_player.h"

#include "integrations/base/integrations_log.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace event_video_player {

namespace {

constexpr const char *kVideoModuleFile = "libquorvia_media.so";
// The message shown when this computer cannot play a video.
constexpr const char *kVideoUnavailable = "Video playback is unavailable on this computer";

Factory &customFactory()
{
    static Factory factory;
    return factory;
}

QString videoModuleFolder()
{
    // Asks the loader which binary holds this very function, so the folder does not depend on the
    // working directory.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&videoModuleFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

ModuleEntry videoModuleEntry()
{
    static bool tried = false;
    static ModuleEntry entry = nullptr;
    // A failed attempt counts too: later calls get the same null without another search.
    if (tried)
        return entry;
    tried = true;
    // Kept loaded for the rest of the run: Qt Multimedia's statics live in it.
    auto *library = new QLibrary(QDir(videoModuleFolder()).filePath(QLatin1String(kVideoModuleFile)));
    library->setLoadHints(QLibrary::PreventUnloadHint);
    entry = reinterpret_cast<ModuleEntry>(library->resolve(kModuleEntry));
    if (!entry) {
        qCWarning(integrationsLog) << "video player unavailable:" << library->errorString();
        delete library;
    }
    return entry;
}

} // namespace

std::unique_ptr<Player> make(QWidget *parent, QString *why)
{
    // An empty std::function tests as false, which leads on to the module.
    if (const Factory &factory = customFactory())
        return factory(parent, why);
    const ModuleEntry entry = videoModuleEntry();
    if (!entry) {
        if (why)
            *why = QString::fromLatin1(kVideoUnavailable);
        return nullptr;
    }
    // The module returns a raw pointer; from here the caller owns the player.
    return std::unique_ptr<Player>(entry(parent, why));
}

void setFactory(Factory factory)
{
    customFactory() = std::move(factory);
}

} // namespace event_video_player
