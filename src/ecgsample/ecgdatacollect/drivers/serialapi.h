#ifndef SERIALAPI_H
#define SERIALAPI_H

#include "ecgtransport.h"
#include "serialapiconfig.h"

#include <QByteArray>
#include <QSerialPort>
#include <QStringList>

// The serial transport of the serial device kinds: owns one port, applies a
// SerialApiConfig, delivers received bytes as one signal per ready-read
// notification, writes command bytes and offers a synchronous read for
// answers read right after a command. It closes the port itself only when
// the link is broken (device gone, other end hung up), after reporting it
// once. Silence is the driver's business (EcgSilenceWatchdog).
//
// GUI thread only.
class SerialApi : public EcgTransport
{
    Q_OBJECT

public:
    explicit SerialApi(QObject *parent = nullptr);
    // A transport that open() opens with config.
    explicit SerialApi(const SerialApiConfig &config, QObject *parent = nullptr);
    ~SerialApi() override;

    // Applies config and opens the port for reading and writing (closing it
    // first when open). Returns whether it opened. open() uses the config
    // given last (at construction or here).
    bool open(const SerialApiConfig &config);
    bool open() override { return open(m_config); }
    void close() override;
    bool isOpen() const override;

    // Writes the bytes: the count the port accepted, -1 when not open.
    int write(const char *data, int length) override;

    // As EcgTransport::readData: what the port holds, without waiting.
    int readData(char *buffer, int maxLength) override;

    qint64 bytesAvailable() const;

    void setReadEnabled(bool enabled) override;

    void startRead() override;
    void stopRead() override;

    // The port's settings after open (for diagnostics and tests).
    const QSerialPort *port() const { return m_port; }

    // Names of the system's serial ports, in the system's order.
    static QStringList serialPortNames();

    // The port settings a config maps onto.
    static QSerialPort::DataBits dataBitsOf(int code);
    static QSerialPort::StopBits stopBitsOf(int code);
    static QSerialPort::Parity parityOf(int code);
    static QSerialPort::FlowControl flowControlOf(int code);

private slots:
    void readData();
    void handleError(QSerialPort::SerialPortError error);

private:
    SerialApiConfig m_config;
    QSerialPort *m_port;
    bool m_readEnabled = true;
    QString m_errorText;
    bool m_linkBroken = false;   // reported since the last open
    bool m_reading = false;
    QMetaObject::Connection m_readyRead;
};

#endif // SERIALAPI_H
