/*
 * Forwards playback and capture requests to the media module, which module() loads on first need
 * and remembers in one process-wide ModuleState. The two creating functions first ask what is
 * lacking, which triggers the load, and build an object only when nothing is.
 */
#include "customer/platform/audio_media.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>

#include <dlfcn.h>

namespace audio_media {

namespace {

Q_LOGGING_CATEGORY(lcAudioMedia, "quorvia.media")

constexpr const char *kModuleFileName = "libquorvia_media.so";

struct ModuleState
{
    QString file;       // set by tests; empty: beside this code
    // Set before the load, so a failed one is not repeated at each call.
    bool tried = false; // a load was attempted
    const Module *module = nullptr;
};

ModuleState &state()
{
    static ModuleState s;
    return s;
}

// The folder of the shared object (or program) this code was linked into.
QString ownFolder()
{
    // Looking up an address inside this very function yields the path of the binary that contains
    // it, be it the library or the program.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&ownFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

const Module *module()
{
    ModuleState &s = state();
    if (s.tried)
        return s.module;
    s.tried = true;
    const QString file = s.file.isEmpty() ? QDir(ownFolder()).filePath(QLatin1String(kModuleFileName)) : s.file;
    // Kept loaded for the rest of the run: Qt Multimedia's statics live in it.
    auto *library = new QLibrary(file);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    auto entry = reinterpret_cast<ModuleEntry>(library->resolve(kModuleEntry));
    if (!entry) {
        qCWarning(lcAudioMedia) << "media module unavailable:" << library->errorString();
        delete library;
        return nullptr;
    }
    s.module = entry();
    return s.module;
}

} // namespace

Lack playbackLack()
{
    const Module *m = module();
    return m ? m->playbackLack() : Lack::module;
}

std::unique_ptr<Player> newPlayer(QObject *owner, Lack *lack)
{
    const Lack why = playbackLack();
    if (lack)
        *lack = why;
    if (why != Lack::nothing)
        return nullptr;
    // A module that failed to load was already reported as Lack::module above, so module() is not
    // null here.
    return module()->newPlayer(owner);
}

Lack captureLack(int sampleRate)
{
    const Module *m = module();
    return m ? m->captureLack(sampleRate) : Lack::module;
}

std::unique_ptr<Capture> newCapture(int sampleRate, QObject *owner, Lack *lack)
{
    const Lack why = captureLack(sampleRate);
    if (lack)
        *lack = why;
    if (why != Lack::nothing)
        return nullptr;
    return module()->newCapture(sampleRate, owner);
}

void setModuleFile(const QString &path)
{
    ModuleState &s = state();
    s.file = path;
    // A loaded module stays in use whatever the path; after a failed load this lets the next call
    // try again with the new one.
    if (!s.module)
        s.tried = false;
}

bool moduleLoaded()
{
    return state().module != nullptr;
}

} // namespace audio_media
