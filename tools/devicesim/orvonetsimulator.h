#ifndef ORVONETSIMULATOR_H
#define ORVONETSIMULATOR_H

#include "ecgsourcesignal.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

// An Orvo network electrocardiograph on loopback, with its discovery answer.
//
// TCP: it listens at its 127.0.0.0/8 address and port; on the start command
// FE 87 5D 02 01 F2 it streams 1000 frames per second (AA BB, fourteen leads
// and the status word, signed 16-bit values low byte first: I, II, V1..V6,
// then V7..V5R from the Frank leads when the source has them), until the stop
// command FE 87 5D 02 02 F2 or the connection's end. Like the machine, it
// serves one connection at a time: a further one waits until the held one
// closes, and is served then.
//
// Discovery: on its discovery port (UDP, at its address) it answers every
// probe "$0000;100;$FFFF" to the sender with one code-1001 record per
// simulated device: "$0000;1001;model;serial;Base64(owner);0;IP;0;user;$FFFF".
// The first device's IP is the simulator's own TCP address; devices 2..N
// stand at 127.0.1.k (they answer no TCP), and each answers from its own
// address, as a machine on the network does. The last inUse devices carry a
// current user. With split, every record goes out in two datagrams, cut after
// the serial number.
class OrvoNetSimulator : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QHostAddress address = QHostAddress(QStringLiteral("127.0.0.1"));
        int port = 9100;                // TCP, 0: any free port
        int discoveryPort = -1;         // UDP, -1: no discovery, 0: any free port
        int devices = 1;
        int inUse = 0;
        bool split = false;
        QString owner = QStringLiteral("心电图室");
        int passes = 0;                 // 0 = without end
    };

    OrvoNetSimulator(const EcgSourceSignal *source, const Options &options, QObject *parent = nullptr);
    ~OrvoNetSimulator() override;

    bool start(QString *error = nullptr);

    int tcpPort() const;
    int discoveryPort() const;
    bool isStreaming() const { return m_streaming; }
    int probesAnswered() const { return m_probes; }
    QByteArray received() const { return m_received; }

    // The discovery answer of device index (0-based) as one text.
    QByteArray deviceRecord(int index) const;
    // One frame of fourteen lead values and a status word.
    static QByteArray frame(const qint32 microvolts[14], quint16 status);

signals:
    void streamingChanged(bool streaming);

private:
    void acceptConnection();
    void clientGone(QTcpSocket *socket);
    void readCommands();
    void produce();
    void answerProbes();
    void setStreaming(bool streaming);

    const EcgSourceSignal *m_source;
    Options m_options;
    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QUdpSocket *m_discovery = nullptr;
    QList<QUdpSocket *> m_answerSockets;   // of devices 2..N, made on the first probe
    QTimer m_paceTimer;
    QElapsedTimer m_clock;
    qint64 m_clockBase = 0;
    qint64 m_sample = 0;
    bool m_streaming = false;
    int m_probes = 0;
    QByteArray m_received;
    int m_commandsSeen = 0;
};

#endif // ORVONETSIMULATOR_H
