#ifndef PERTURNCOUNT_H
#define PERTURNCOUNT_H

#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

// Counts the work one turn of the event loop takes: note() where the work is
// done (each datagram, delivery or byte count a link hands over); largest()
// is the most noted within one turn, turns() the turns that noted any. A turn
// ends when a call posted at its first note runs: posted after the event
// being handled, it runs only once that handler (a whole read pass) has
// returned to the loop. The figure is what a loaded machine cannot change:
// a read that takes a whole flood in one pass shows it however fast the
// machine is, and a bounded one stays within its bound however slow.
//
//   PerTurnCount perTurn;
//   connect(link, &EcgTransport::sigReadData, [&](const QByteArray &) { perTurn.note(); });
//   ... flood ...
//   QVERIFY(perTurn.largest() <= kMaxDatagramsPerPass);
//
// One thread only.
class PerTurnCount : public QObject
{
public:
    void note(qint64 amount = 1)
    {
        m_current += amount;
        if (m_posted)
            return;
        m_posted = true;
        QMetaObject::invokeMethod(this, [this] {
            m_largest = qMax(m_largest, m_current);
            m_current = 0;
            m_posted = false;
            ++m_turns;
        }, Qt::QueuedConnection);
    }

    qint64 largest() const { return qMax(m_largest, m_current); }
    int turns() const { return m_turns; }

private:
    qint64 m_current = 0;
    qint64 m_largest = 0;
    int m_turns = 0;
    bool m_posted = false;
};

#endif // PERTURNCOUNT_H
