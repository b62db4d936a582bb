// Quorvia host program. It owns the process and hands it to the operator
// application, which lives in data/libquorvia_app.so beside this executable.
#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

using Entry = int (*)(int, char **);

std::filesystem::path programDirectory(const char *argv0)
{
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        self = std::filesystem::absolute(argv0, error);
    return self.parent_path();
}

} // namespace

int main(int argc, char **argv)
{
    const auto library = programDirectory(argv[0]) / "data" / "libquorvia_app.so";
    // Lazy binding: a function of Qt the app calls is looked up at its first
    // call instead of all of them before the first frame, which is a good
    // share of the loader's work at start. (The library's own symbols are
    // bound when it is linked; a missing library or symbol version still
    // fails here.)
    void *handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Quorvia: cannot load %s: %s\n", library.c_str(), dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "quorvia_run"));
    if (!entry) {
        std::fprintf(stderr, "Quorvia: %s has no entry point\n", library.c_str());
        return 1;
    }
    // The library stays loaded until the process ends: Qt's statics and
    // exit handlers live in it.
    return entry(argc, argv);
}
