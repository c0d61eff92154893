#include <QtTest>
class TestAnalysisEntries : public QObject
{
    Q_OBJECT
};
QObject *newTestAnalysisEntries() { return new TestAnalysisEntries; }
#include "tst_analysisentries.moc"
