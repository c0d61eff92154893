// The entry of one test object inside its directory's test program.
//
// The tests of a directory are linked into one program (veltrin_add_test);
// each test file ends with one of the macros below in place of Qt's
// QTEST_*_MAIN. The macro defines the test's entry function, named by the
// VELTRIN_TEST_ENTRY macro that the build sets for the file, with exactly the
// body of the Qt macro it replaces: the same application object, attributes
// and qExec call, so a test behaves as it would in a program of its own.
#ifndef VELTRINTEST_H
#define VELTRINTEST_H

#include <QtTest>

#ifndef VELTRIN_TEST_ENTRY
#error "VELTRIN_TEST_ENTRY is defined by veltrin_add_test for the sources of a test"
#endif

int VELTRIN_TEST_ENTRY(int argc, char *argv[]);

// QTEST_MAIN: a QApplication (the tests link Qt Widgets).
#define VELTRIN_TEST_MAIN(TestObject) \
    int VELTRIN_TEST_ENTRY(int argc, char *argv[]) \
    { \
        QTEST_MAIN_IMPL(TestObject) \
    }

// QTEST_GUILESS_MAIN: a QCoreApplication.
#define VELTRIN_TEST_GUILESS_MAIN(TestObject) \
    int VELTRIN_TEST_ENTRY(int argc, char *argv[]) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        QCoreApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }

// QTEST_APPLESS_MAIN: no application object.
#define VELTRIN_TEST_APPLESS_MAIN(TestObject) \
    int VELTRIN_TEST_ENTRY(int argc, char *argv[]) \
    { \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }

#endif // VELTRINTEST_H
