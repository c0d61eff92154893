#include <QtTest>
class TestRealtimeHr : public QObject
{
    Q_OBJECT
};
QObject *newTestRealtimeHr() { return new TestRealtimeHr; }
#include "tst_realtimehr.moc"
