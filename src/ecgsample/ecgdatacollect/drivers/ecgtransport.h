#ifndef ECGTRANSPORT_H
#define ECGTRANSPORT_H

#include <QByteArray>
#include <QObject>
#include <QString>

// A byte link to one acquisition device: a serial port today, a TCP
// connection or a UDP socket tomorrow. A transport moves bytes and reports a
// broken link; it knows nothing of frames, records or silence, which the
// drivers' shared base (EcgStreamDriver) handles the same over every link.
//
// A transport carries its link settings from construction (see
// EcgTransportProvider) and is closed until open(). Received bytes are
// delivered as sigReadData() only between startRead() and stopRead(), and
// only while reading is enabled; while it is not, they wait in the link and
// come with a later delivery.
//
// GUI thread only.
class EcgTransport : public QObject
{
    Q_OBJECT

public:
    explicit EcgTransport(QObject *parent = nullptr) : QObject(parent) {}

    // Opens the link with its settings (closing it first when open). Returns
    // whether it opened; the transport writes its own reason to the debug
    // output.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes command bytes and hands them to the system at once: the count
    // the link accepted, -1 when it is not open.
    virtual int write(const char *data, int length) = 0;

    // Synchronous read of at most maxLength bytes of what the link holds now,
    // without waiting, for an answer read right after a command before
    // startRead(). Returns the count copied (0 when nothing waits), -1 when
    // the link is not open, -2 while signal reading is on.
    virtual int readData(char *buffer, int maxLength) = 0;

    // The local port another socket holds when the last open() failed for
    // that reason, 0 otherwise.
    virtual int portInUse() const { return 0; }

    virtual void startRead() = 0;
    virtual void stopRead() = 0;
    // While false, bytes are left in the link and not delivered.
    virtual void setReadEnabled(bool enabled) = 0;

signals:
    void sigReadData(const QByteArray &data);
    // The link broke (device gone, other end hung up): reported once per
    // open, and the link closes itself. Line noise is not reported.
    void sigErrorInfo(const QString &text);
};

#endif // ECGTRANSPORT_H
