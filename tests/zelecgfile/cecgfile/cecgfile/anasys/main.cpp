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

int VELTRIN_TEST_ENTRY(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QObject *tests[] = { newTestQrsDetect(), newTestAnalysisEntries(), newTestRealtimeHr(),
                         newTestRealRecords(), newTestWaveMeasure(), newTestRhythmTests(),
                         newTestAnalysisFuzz(), newTestLudbRecords(),
                         newTestInterpret(), newTestMnCodes(), newTestInterpretRecords() };
    int failed = 0;
    for (QObject *t : tests) {
        failed += QTest::qExec(t, argc, argv);
        delete t;
    }
    return failed ? 1 : 0;
}
