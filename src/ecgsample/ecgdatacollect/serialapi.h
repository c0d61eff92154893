#ifndef SERIALAPI_H
#define SERIALAPI_H

#include "serialapiconfig.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QStringList>
#include <QTimer>

// The serial transport of the serial device kinds: owns one port, applies a
// SerialApiConfig, delivers received bytes as one signal per ready-read
// notification, writes command bytes, offers a synchronous read for answers
// read right after a command, and watches for silence.
//
// Silence watchdog: every check tick (1000 ms; settable for tests) counts one
// silent tick. From the third silent tick on each tick brings
// sigReadDataTimeoutShort(); the thirty-first brings sigReadDataTimeout() once
// and stops the watchdog until startCheckTimer() is called again. A delivery
// restarts the count. The transport closes the port itself only when the
// link is broken (device gone, other end hung up), after reporting it once.
//
// GUI thread only.
class SerialApi : public QObject
{
    Q_OBJECT

public:
    static constexpr int kShortTimeoutTicks = 2;   // short time-out after more ticks than this
    static constexpr int kLongTimeoutTicks = 30;   // long time-out after more ticks than this

    // The watchdog ticks every UxClock::SerialCheck (1000 ms; at least 1),
    // read when the transport is made.
    explicit SerialApi(QObject *parent = nullptr);
    ~SerialApi() override;

    // Applies config and opens the port for reading and writing (closing it
    // first when open). Returns whether it opened.
    bool open(const SerialApiConfig &config);
    void close();
    bool isOpen() const;

    // Writes the bytes: the count the port accepted, -1 when not open.
    int write(const char *data, int length);

    // Synchronous read of at most maxLength bytes into buffer, for a caller
    // that has not turned signal reading on. Takes what the port holds
    // without waiting. Returns the count copied (0 when nothing waits), -1 when
    // the port is not open, -2 while signal reading is on.
    int readData(char *buffer, int maxLength);

    qint64 bytesAvailable() const;

    // While false, bytes are left in the port and not delivered.
    void setReadEnabled(bool enabled);

    void startRead();
    void stopRead();
    void startCheckTimer();

    // For tests: whether the watchdog runs.
    bool isWatching() const { return m_checkTimer.isActive(); }

    // The port's settings after open (for diagnostics and tests).
    const QSerialPort *port() const { return m_port; }

    // Names of the system's serial ports, in the system's order.
    static QStringList serialPortNames();

    // The port settings a config maps onto.
    static QSerialPort::DataBits dataBitsOf(int code);
    static QSerialPort::StopBits stopBitsOf(int code);
    static QSerialPort::Parity parityOf(int code);
    static QSerialPort::FlowControl flowControlOf(int code);

signals:
    void sigReadData(const QByteArray &data);
    void sigErrorInfo(const QString &text);
    void sigReadDataTimeout();
    void sigReadDataTimeoutShort();

private slots:
    void readData();
    void handleError(QSerialPort::SerialPortError error);
    void readDataCheck();

private:
    QSerialPort *m_port;
    bool m_readEnabled = true;
    QString m_errorText;
    bool m_linkBroken = false;   // reported since the last open
    bool m_reading = false;
    int m_idleSeconds = 0;
    QTimer m_checkTimer;
    QMetaObject::Connection m_readyRead;
};

#endif // SERIALAPI_H
