// Quorvia host program. It owns the process, keeps one instance per user,
// carries the window and its tray icon, and hands the window to the operator
// application, which lives in a library beside this executable.
#include "host_run.h"

int main(int argc, char **argv)
{
    return quorvia_host::run(argc, argv);
}
