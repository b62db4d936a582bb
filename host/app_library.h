#pragma once

#include <QString>

struct HostContext;

// The operator application, a library beside the program: data/ in the build
// folder, ../lib/quorvia/ when installed. Only these absolute places are
// tried, never the working folder or the loader's search path.
class AppLibrary
{
public:
    static constexpr const char *kFileName = "libquorvia_app.so";

    // The first of the places above (from the program's folder) that holds
    // the library, else the first place.
    static QString locate(const QString &programFolder);

    // Opens the library and checks that it speaks this host's interface.
    // On failure `error` says why.
    bool load(const QString &path, QString *error);
    // Starts the app; false when it refuses.
    bool start(HostContext *context);

private:
    using Start = int (*)(HostContext *);
    Start start_ = nullptr;
};
