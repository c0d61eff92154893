/*
 * Simulates the Wi-Fi box. A UDP request socket at the box's loopback address takes JSON start
 * requests, and a valid play_ecg request starts a paced UDP stream of 33-byte records to the named
 * address and port, plus TCP status connections to the port below it. A 5 ms timer catches the
 * sample counter up with elapsed time, so each tick sends every whole datagram that is due. A
 * second timer writes a four-byte status message on each connected status socket. The stream stops
 * and finished is emitted only after a finite number of passes has been sent.
 */
#include "wifiboxsimulator.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>

namespace {
constexpr int kPaceMs = 5;

void append24(QByteArray *out, qint32 v)
{
    // The low 24 bits of v are written most significant byte first, in two's complement, so -1
    // gives FF FF FF; values beyond ±2^23 lose their top bits.
    out->append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
}

// The box's raw value for microvolts (the workstation takes value * 157 / 1000).
qint32 rawOf(qint32 microvolts)
{
    // Rounds to nearest, since 78 is about half of 157, and it is symmetric about zero because
    // division truncates toward zero. For example, 100 µV gives (100000 + 78) / 157 = 637, and 637
    // * 157 / 1000 reads back as 100.
    const qint64 scaled = qint64(microvolts) * 1000;
    return qint32(scaled >= 0 ? (scaled + 78) / 157 : (scaled - 78) / 157);
}
} // namespace

bool isLoopbackV4(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    // The top octet must be 127; an address with no IPv4 form, such as ::1, fails the conversion
    // and gives false.
    return ok && (v4 >> 24) == 127;
}

bool isOwnAddress(const QHostAddress &address)
{
    if (isLoopbackV4(address))
        return true;
    // Only IPv4 addresses are compared with the interfaces; TolerantConversion also lets an
    // interface's IPv4-mapped form match.
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::any_of(own.begin(), own.end(), [&address](const QHostAddress &a) {
        return a.isEqual(address, QHostAddress::TolerantConversion);
    });
}

WifiBoxSimulator::WifiBoxSimulator(const EcgSourceSignal *source, const Options &options, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_options(options)
{
    // A value below 1 is raised to 1, so every datagram in produce() carries at least one record
    // and the sample count always advances.
    m_options.recordsPerDatagram = qMax(1, m_options.recordsPerDatagram);
    static const QStringList leads{QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("V1"),
                                   QStringLiteral("V2"), QStringLiteral("V3"), QStringLiteral("V4"),
                                   QStringLiteral("V5"), QStringLiteral("V6")};
    for (const QString &lead : m_options.leadsOff) {
        // Names are trimmed and upper-cased, so " v3" sets bit 4 (its index in the list); unknown
        // names are ignored.
        const int bit = leads.indexOf(lead.trimmed().toUpper());
        if (bit >= 0)
            m_leadOffBits |= 1 << bit;
    }
    m_paceTimer.setInterval(kPaceMs);
    connect(&m_paceTimer, &QTimer::timeout, this, &WifiBoxSimulator::produce);
    // The status interval is floored at 10 ms.
    m_statusTimer.setInterval(qMax(10, m_options.statusIntervalMs));
    connect(&m_statusTimer, &QTimer::timeout, this, &WifiBoxSimulator::sendStatus);
}

WifiBoxSimulator::~WifiBoxSimulator()
{
    m_paceTimer.stop();
    m_statusTimer.stop();
    // The status sockets have no parent, so they are deleted here; the request and data sockets
    // are children of this object.
    qDeleteAll(m_statusSockets);
}

bool WifiBoxSimulator::start(QString *error)
{
    if (!isLoopbackV4(m_options.address)) {
        if (error)
            *error = QStringLiteral("the box address must be in 127.0.0.0/8");
        return false;
    }
    m_requestSocket = new QUdpSocket(this);
    // A requestPort of 0 binds any free port, which requestPort() then reports.
    if (!m_requestSocket->bind(m_options.address, quint16(m_options.requestPort))) {
        if (error)
            *error = m_requestSocket->errorString();
        return false;
    }
    connect(m_requestSocket, &QUdpSocket::readyRead, this, &WifiBoxSimulator::readRequests);
    return true;
}

int WifiBoxSimulator::requestPort() const
{
    // Returns 0 until start() has created the socket.
    return m_requestSocket ? int(m_requestSocket->localPort()) : 0;
}

int WifiBoxSimulator::statusConnectionsOpen() const
{
    int open = 0;
    for (const QTcpSocket *socket : m_statusSockets)
        open += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
    return open;
}

void WifiBoxSimulator::statusBytes(int leadOffBits, uchar *b0, uchar *b1, uchar *b2)
{
    // The top nibble of P becomes b0's low nibble under a fixed 0xC0, and the low nibble becomes
    // b1's top nibble: P = 0x14 gives b0 = 0xC1, b1 = 0x40, b2 = 0.
    const int p = leadOffBits & 0xFF;
    *b0 = uchar(0xC0 | (p >> 4));
    *b1 = uchar((p & 0x0F) << 4);
    *b2 = 0;
}

QByteArray WifiBoxSimulator::record(const qint32 microvolts[8], uchar b0, uchar b1, uchar b2)
{
    QByteArray out;
    // The record is 3 status bytes, then 8 channels of 3 bytes, then 6 zero bytes: 33 in all.
    out.reserve(33);
    out.append(char(b0)).append(char(b1)).append(char(b2));
    for (int c = 0; c < 8; ++c)
        append24(&out, rawOf(microvolts[c]));
    out.append(QByteArray(6, '\0'));
    return out;
}

void WifiBoxSimulator::readRequests()
{
    while (m_requestSocket->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_requestSocket->receiveDatagram();
        // Every datagram is logged, including invalid JSON and other requests; text that is not a
        // JSON object yields an empty object and is skipped by the request check.
        m_requests << datagram.data();
        const QJsonObject request = QJsonDocument::fromJson(datagram.data()).object();
        if (request.value(QStringLiteral("request")).toString() != QLatin1String("play_ecg"))
            continue;
        const QHostAddress target(request.value(QStringLiteral("ip")).toString());
        const int dataPort = request.value(QStringLiteral("data_port")).toInt();
        // The port must exceed 1 because the status connections go to dataPort - 1; a missing
        // data_port reads as 0 and is refused.
        if (!isOwnAddress(target) || dataPort <= 1 || dataPort > 65535) {
            qWarning("start request refused: the workstation address %s is not one of this machine's own "
                     "(127.0.0.0/8 or an interface's address), or the data port %d is invalid",
                     qPrintable(target.toString()), dataPort);
            continue;
        }
        startStream(target, dataPort);
    }
}

void WifiBoxSimulator::startStream(const QHostAddress &target, int dataPort)
{
    // A repeated start request re-targets a running stream and replaces its status connections,
    // but keeps the clock and the sample count.
    m_target = target;
    m_dataPort = dataPort;
    if (!m_dataSocket) {
        // The records leave from the box's own address: the workstation takes
        // datagrams from that address only.
        m_dataSocket = new QUdpSocket(this);
        m_dataSocket->bind(m_options.address, 0);
    }
    // The old status sockets are deleted first, so each accepted request leaves exactly
    // statusConnections of them.
    qDeleteAll(m_statusSockets);
    m_statusSockets.clear();
    for (int i = 0; i < m_options.statusConnections; ++i) {
        auto *socket = new QTcpSocket;
        socket->bind(m_options.address, 0);
        socket->connectToHost(target, quint16(dataPort - 1));
        m_statusSockets << socket;
    }
    m_statusTimer.start();
    if (!m_streaming) {
        m_streaming = true;
        m_clock.start();
        // The sample count carries on from where it stood, so after this start the number of
        // samples due is that count plus the milliseconds elapsed.
        m_clockBase = m_sample;
        m_paceTimer.start();
        emit streamingChanged(true);
    }
}

void WifiBoxSimulator::produce()
{
    if (!m_streaming)
        return;
    // At one sample per millisecond, due is the number of records that should have gone out by
    // now.
    const qint64 due = m_clockBase + m_clock.elapsed();
    const qint64 end = m_options.passes > 0 ? qint64(m_options.passes) * m_source->sampleCount() : -1;
    uchar b0, b1, b2;
    statusBytes(m_leadOffBits, &b0, &b1, &b2);
    // Only whole datagrams are sent: with 4 records per datagram and 6 samples due, one datagram
    // goes now and the other 2 samples wait for a later tick.
    while (m_sample + m_options.recordsPerDatagram <= due && (end < 0 || m_sample < end)) {
        QByteArray datagram;
        for (int r = 0; r < m_options.recordsPerDatagram; ++r) {
            qint32 microvolts[8];
            for (int c = 0; c < 8; ++c)
                microvolts[c] = (m_leadOffBits & (1 << c)) ? 0 : m_source->microvolts(c, m_sample);
            datagram += record(microvolts, b0, b1, b2);
            ++m_sample;
        }
        m_dataSocket->writeDatagram(datagram, m_target, quint16(m_dataPort));
        ++m_datagrams;
    }
    // With passes 0, end is -1 and the stream never finishes on its own.
    if (end >= 0 && m_sample >= end) {
        m_paceTimer.stop();
        m_streaming = false;
        emit streamingChanged(false);
        emit finished();
    }
}

void WifiBoxSimulator::sendStatus()
{
    // The quint8 counter wraps from 255 to 0; sockets still connecting are skipped and miss this
    // message.
    ++m_statusCount;
    for (QTcpSocket *socket : m_statusSockets) {
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->write(QByteArray("\xA5\x5A", 2) + char(m_statusCount) + char(m_leadOffBits & 0xFF));
    }
}
