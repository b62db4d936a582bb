/*
 * Forwards the app library's WebRTC calls to a shared library that is loaded on first use. Each
 * public function asks loadedModule() for the function table and calls through it; without a table
 * it does nothing, throws or reports a missing element. webrtc_peer_connection.cpp defines
 * functions of the same names, so the two files cannot be linked into one binary.
 */
#include "calls/platform/webrtc_module.h"

#include "calls/base/calls_log.h"
#include "foundation/base/quorvia_exception.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

// The folder of the shared object this code was linked into.
QString webrtcModuleFolder()
{
    // dladdr() maps the address of this very function back to the file it was loaded from.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&webrtcModuleFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// The module, loaded once and kept for the rest of the run (GStreamer's
// statics live in it); nullptr when it cannot be loaded.
const webrtc_module::Module *loadedModule()
{
    // A function-local static is initialized once, even with several threads calling. A failed
    // load is remembered too: later calls get nullptr without another try.
    static const webrtc_module::Module *const module = []() -> const webrtc_module::Module * {
        auto *library = new QLibrary(
            QDir(webrtcModuleFolder()).filePath(QLatin1String(webrtc_module::kModuleFileName)));
        library->setLoadHints(QLibrary::PreventUnloadHint);
        // resolve() loads the library if needed, so a missing file and a missing symbol both end
        // in the null branch.
        auto entry = reinterpret_cast<webrtc_module::ModuleEntry>(library->resolve(webrtc_module::kModuleEntry));
        if (!entry) {
            qCWarning(callsLog) << "WebRTC module unavailable:" << library->errorString();
            delete library;
            return nullptr;
        }
        return entry();
    }();
    return module;
}

const QString kModuleMissing = QStringLiteral("webrtc module");

} // namespace

namespace webrtc_peer_connection {

void ensureInitialized()
{
    if (const webrtc_module::Module *module = loadedModule())
        module->ensureInitialized();
}

std::unique_ptr<PeerConnection> create(Options options)
{
    const webrtc_module::Module *module = loadedModule();
    if (!module)
        throw QuorviaException(QStringLiteral("Could not connect the call"));
    return module->createConnection(std::move(options));
}

} // namespace webrtc_peer_connection

namespace desktop_assistance {

std::unique_ptr<ScreenPeer> createScreenPeer(const QJsonArray &iceServers, bool loopbackOnly)
{
    const webrtc_module::Module *module = loadedModule();
    if (!module)
        throw QuorviaException(QStringLiteral("Could not connect screen sharing"));
    return module->createScreenPeer(iceServers, loopbackOnly);
}

// Without the module the list holds one entry instead of being empty, so it cannot be taken for
// "nothing is missing".
QStringList missingVideoElements()
{
    const webrtc_module::Module *module = loadedModule();
    return module ? module->missingVideoElements() : QStringList{kModuleMissing};
}

} // namespace desktop_assistance
