// The main() of a folder's test program: runs the one test class named on the
// command line (see test_main.h). Not part of quorvia_test_support, so that
// programs with a main() of their own can link that library.

#include "support/test_main.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace quorvia_test {

namespace {

std::map<std::string, Runner> &registry()
{
    static std::map<std::string, Runner> runners;
    return runners;
}

// ".../tests/foundation/tst_shell_state.cpp" -> "shell_state"
std::string testName(const char *sourceFile)
{
    std::string name = sourceFile;
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    if (name.rfind("tst_", 0) == 0)
        name.erase(0, 4);
    return name;
}

void listTests(std::FILE *out, const char *program)
{
    std::fprintf(out, "Usage: %s <test> [Qt Test options] [test functions]\nTests:\n", program);
    for (const auto &entry : registry())
        std::fprintf(out, "  %s\n", entry.first.c_str());
}

} // namespace

bool registerTest(const char *sourceFile, Runner runner)
{
    registry()[testName(sourceFile)] = runner;
    return true;
}

} // namespace quorvia_test

int main(int argc, char **argv)
{
    using namespace quorvia_test;
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        listTests(stdout, argv[0]);
        return 0;
    }
    const auto found = registry().find(argv[1]);
    if (found == registry().end()) {
        std::fprintf(stderr, "%s: no test named \"%s\"\n", argv[0], argv[1]);
        listTests(stderr, argv[0]);
        return 2;
    }

    // The class runs as the program <folder>_<name> beside this one would:
    // Qt takes the application name from argv[0].
    std::string program = argv[0];
    const std::string suffix = "_tests";
    if (program.size() > suffix.size() && program.compare(program.size() - suffix.size(), suffix.size(), suffix) == 0)
        program.resize(program.size() - suffix.size());
    program += "_" + found->first;

    std::vector<char *> args;
    args.push_back(program.data());
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return found->second(int(args.size()) - 1, args.data());
}
