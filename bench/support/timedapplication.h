#ifndef TIMEDAPPLICATION_H
#define TIMEDAPPLICATION_H

#include <QApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QThread>

#include <vector>

// Times each event delivery of the GUI thread (the outermost one, with
// what it ran inside) and keeps those over 30 ms by receiver and type.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        QByteArray name = QByteArray(receiver->metaObject()->className()) + ' '
                           + receiver->objectName().toLatin1() + " event " + QByteArray::number(int(event->type()));
        if (QObject *parent = receiver->parent())
            name += QByteArray(" in ") + parent->metaObject()->className() + ' ' + parent->objectName().toLatin1();
        ++m_depth;
        const qint64 start = clock.nsecsElapsed();
        const bool done = QApplication::notify(receiver, event);
        const qint64 end = clock.nsecsElapsed();
        const double ms = (end - start) / 1e6;
        --m_depth;
        if (ms > threshold && recording)
            longest[name] = qMax(longest.value(name), ms);
        if (ms >= 1)
            deliveries.push_back({ start, end, name });
        return done;
    }

    // The deliveries of 1 ms or more, on the bench's clock.
    struct Delivery
    {
        qint64 start;
        qint64 end;
        QByteArray name;
    };
    QElapsedTimer clock;
    std::vector<Delivery> deliveries;
    bool recording = false;
    double threshold = 30;
    QMap<QByteArray, double> longest;

private:
    int m_depth = 0;
};

#endif // TIMEDAPPLICATION_H
