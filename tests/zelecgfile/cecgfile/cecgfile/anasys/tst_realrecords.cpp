#include <QtTest>
class TestRealRecords : public QObject
{
    Q_OBJECT
};
QObject *newTestRealRecords() { return new TestRealRecords; }
#include "tst_realrecords.moc"
