// Runs every test class of the analysis library as one test.
#include <QtTest>
#include "veltrintest.h"

QObject *newTestQrsDetect();
QObject *newTestAnalysisEntries();
QObject *newTestRealtimeHr();
QObject *newTestRealRecords();
QObject *newTestWaveMeasure();
QObject *newTestRhythmTests();
QObject *newTestAnalysisFuzz();
QObject *newTestLudbRecords();
QObject *newTestInterpret();
QObject *newTestMnCodes();
QObject *newTestInterpretRecords();
QObject *newTestSameSignal();

int VELTRIN_TEST_ENTRY(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QObject *tests[] = { newTestQrsDetect(), newTestAnalysisEntries(), newTestRealtimeHr(),
                         newTestRealRecords(), newTestWaveMeasure(), newTestRhythmTests(),
                         newTestAnalysisFuzz(), newTestLudbRecords(),
                         newTestInterpret(), newTestMnCodes(), newTestInterpretRecords(),
                         newTestSameSignal() };
    // A first argument naming a test class runs that class alone, with the
    // arguments after it.
    const char *only = argc > 1 && argv[1][0] == 'T' ? argv[1] : nullptr;
    int failed = 0;
    for (QObject *t : tests) {
        if (!only)
            failed += QTest::qExec(t, argc, argv);
        else if (qstrcmp(t->metaObject()->className(), only) == 0)
            failed += QTest::qExec(t, argc - 1, argv + 1);
        delete t;
    }
    return failed ? 1 : 0;
}
