#ifndef WIFIBOXSIMULATOR_H
#define WIFIBOXSIMULATOR_H

#include "ecgsourcesignal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

class QTcpSocket;
class QUdpSocket;

// The Wi-Fi acquisition box on loopback. It stands at a 127.0.0.0/8 address
// (its "access-point address") and waits for the start request, a JSON text
// {"request":"play_ecg", "ip":..., "data_port":..., ...} on its request port.
// Then it streams 33-byte records at 1000 per second, recordsPerDatagram in
// each UDP datagram, from its own address to ip:data_port, and opens
// statusConnections TCP connections to ip:(data_port - 1), each sending a few
// bytes every statusIntervalMs. The workstation address must be one of this
// machine's own (127.0.0.0/8 or an address of one of its interfaces, as the
// pairing dialog offers them); a request naming any other is refused: the
// simulator never sends off this machine.
//
// GUI thread of the simulator's process, or of a test.
class WifiBoxSimulator : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QHostAddress address = QHostAddress(QStringLiteral("127.0.0.1"));
        int requestPort = 7777;          // 0: any free port (see requestPort())
        int recordsPerDatagram = 1;
        int passes = 0;                  // passes through the recording, 0 = without end
        int statusConnections = 2;
        int statusIntervalMs = 1000;
        QStringList leadsOff;            // I, II, V1..V6
    };

    WifiBoxSimulator(const EcgSourceSignal *source, const Options &options, QObject *parent = nullptr);
    ~WifiBoxSimulator() override;

    // Binds the request port at the box address. False with *error set when
    // the address is not loopback or the port cannot be had.
    bool start(QString *error = nullptr);

    int requestPort() const;
    bool isStreaming() const { return m_streaming; }
    // Every start request received, as sent.
    QList<QByteArray> requests() const { return m_requests; }
    qint64 recordsSent() const { return m_sample; }
    qint64 datagramsSent() const { return m_datagrams; }
    int statusConnectionsOpen() const;

    // The 33 bytes of one time point: status bytes, eight channels.
    static QByteArray record(const qint32 microvolts[8], uchar b0, uchar b1, uchar b2);
    // Status bytes for lead-off bits P (bit 0 left arm, 1 left leg, 2..7 V1..V6).
    static void statusBytes(int leadOffBits, uchar *b0, uchar *b1, uchar *b2);

signals:
    void streamingChanged(bool streaming);
    void finished();

private:
    void readRequests();
    void startStream(const QHostAddress &target, int dataPort);
    void produce();
    void sendStatus();

    const EcgSourceSignal *m_source;
    Options m_options;
    QUdpSocket *m_requestSocket = nullptr;
    QUdpSocket *m_dataSocket = nullptr;
    QList<QTcpSocket *> m_statusSockets;
    QList<QByteArray> m_requests;
    QHostAddress m_target;
    int m_dataPort = 0;
    QTimer m_paceTimer;
    QTimer m_statusTimer;
    QElapsedTimer m_clock;
    qint64 m_clockBase = 0;
    qint64 m_sample = 0;
    qint64 m_datagrams = 0;
    bool m_streaming = false;
    int m_leadOffBits = 0;
    quint8 m_statusCount = 0;
};

// True for an address of 127.0.0.0/8.
bool isLoopbackV4(const QHostAddress &address);
// True for an IPv4 address of this machine: 127.0.0.0/8 or an address that
// one of its interfaces holds.
bool isOwnAddress(const QHostAddress &address);

#endif // WIFIBOXSIMULATOR_H
