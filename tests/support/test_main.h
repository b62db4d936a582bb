#pragma once

// Every tests/<folder>/tst_<name>.cpp ends with one of these in place of
// QTEST_MAIN / QTEST_GUILESS_MAIN:
//
//   QUORVIA_TEST_MAIN(SomeTest)          // a QApplication, as QTEST_MAIN
//   QUORVIA_TEST_GUILESS_MAIN(SomeTest)  // a QCoreApplication, as QTEST_GUILESS_MAIN
//
// All test classes of a folder are linked into one program, <folder>_tests,
// and each line registers its class under <name> (the file's name without
// "tst_" and ".cpp"). The program runs exactly one class per process:
//
//   build/dev/tests/foundation_tests shell_state [Qt Test options and test functions]
//
// so every class still gets a fresh process (static singletons, QStandardPaths
// test mode and environment variables never leak from one class to another).
// ctest registers one test <folder>_<name> per class and runs them side by side.
// Run the program without arguments to list its classes.

#include <QTest>

namespace quorvia_test {

using Runner = int (*)(int argc, char **argv);

// Registers the runner of the file `sourceFile` (its __FILE__); used by the
// macros below.
bool registerTest(const char *sourceFile, Runner runner);

} // namespace quorvia_test

// The same set-up as Qt's QTEST_MAIN and QTEST_GUILESS_MAIN (initMain, the
// application object, 96 DPI, the source path for QFINDTESTDATA), run for the
// one class the program was asked for.
#define QUORVIA_TEST_RUNNER_(TestObject, ...) \
    namespace { \
    int quorviaRunTest_##TestObject(int argc, char **argv) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    [[maybe_unused]] const bool quorviaTestRegistered_##TestObject = quorvia_test::registerTest( \
        __FILE__, &quorviaRunTest_##TestObject); \
    }

#define QUORVIA_TEST_MAIN(TestObject) QUORVIA_TEST_RUNNER_(TestObject, QTEST_MAIN_SETUP())
#define QUORVIA_TEST_GUILESS_MAIN(TestObject) QUORVIA_TEST_RUNNER_(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
