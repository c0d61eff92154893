/*
 * Serves 14-channel frames of the looped recording to one TCP client on a loopback address, and
 * can answer UDP discovery probes with one text record per simulated device. acceptConnection
 * holds a single client. readCommands applies that client's start and stop commands in order
 * through setStreaming, which runs a 5 ms timer. produce then writes one frame for each sample due
 * by the elapsed clock. When the client leaves, streaming stops and the next queued connection is
 * taken. start() must succeed first.
 */
#include "orvonetsimulator.h"

#include "wifiboxsimulator.h"

#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

namespace {
// Each tick writes the frames due since streaming started, about five at one sample per
// millisecond.
constexpr int kPaceMs = 5;
const QByteArray kStart = QByteArray::fromHex("FE875D0201F2");
const QByteArray kStop = QByteArray::fromHex("FE875D0202F2");
} // namespace

OrvoNetSimulator::OrvoNetSimulator(const EcgSourceSignal *source, const Options &options, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_options(options)
{
    m_paceTimer.setInterval(kPaceMs);
    connect(&m_paceTimer, &QTimer::timeout, this, &OrvoNetSimulator::produce);
}

OrvoNetSimulator::~OrvoNetSimulator()
{
    m_paceTimer.stop();
}

bool OrvoNetSimulator::start(QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    // The address is checked before any socket exists, so the device listens only on this machine.
    // A later failure leaves the server listening and reports that socket's error.
    if (!isLoopbackV4(m_options.address))
        return fail(QStringLiteral("the device address must be in 127.0.0.0/8"));
    m_server = new QTcpServer(this);
    if (!m_server->listen(m_options.address, quint16(m_options.port)))
        return fail(m_server->errorString());
    connect(m_server, &QTcpServer::newConnection, this, &OrvoNetSimulator::acceptConnection);
    // A negative port disables discovery. Port 0 lets the system pick, which discoveryPort() then
    // reports.
    if (m_options.discoveryPort >= 0) {
        m_discovery = new QUdpSocket(this);
        if (!m_discovery->bind(m_options.address, quint16(m_options.discoveryPort),
                               QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
            return fail(m_discovery->errorString());
        connect(m_discovery, &QUdpSocket::readyRead, this, &OrvoNetSimulator::answerProbes);
    }
    return true;
}

int OrvoNetSimulator::tcpPort() const
{
    return m_server ? int(m_server->serverPort()) : 0;
}

int OrvoNetSimulator::discoveryPort() const
{
    return m_discovery ? int(m_discovery->localPort()) : 0;
}

// Two sync bytes, 14 little-endian 16-bit channels of one uV per unit, saturated, and the
// little-endian status make 32 bytes. For example, 300 uV is sent as 2C 01 and -1 uV as FF FF.
QByteArray OrvoNetSimulator::frame(const qint32 microvolts[14], quint16 status)
{
    QByteArray f("\xAA\xBB", 2);
    for (int c = 0; c < 14; ++c) {
        const qint16 v = qint16(qBound(-32768, microvolts[c], 32767));
        f.append(char(quint16(v) & 0xFF)).append(char(quint16(v) >> 8));
    }
    return f.append(char(status & 0xFF)).append(char(status >> 8));
}

QByteArray OrvoNetSimulator::deviceRecord(int index) const
{
    const QString ip = index == 0 ? m_options.address.toString() : QStringLiteral("127.0.1.%1").arg(index);
    // Only the last inUse devices carry a holder address in the ninth field. For example, with
    // devices 4 and inUse 1, only device 3 carries one.
    const bool used = index >= m_options.devices - m_options.inUse;
    const QString owner = QString::fromUtf8(m_options.owner.toUtf8().toBase64());
    const QStringList fields{QStringLiteral("$0000"),
                             QStringLiteral("1001"),
                             QStringLiteral("ZQ-%1").arg(1200 + index % 3 * 100),
                             QStringLiteral("SN%1").arg(20260000 + index, 8, 10, QLatin1Char('0')),
                             owner,
                             QStringLiteral("0"),
                             ip,
                             QStringLiteral("0"),
                             used ? QStringLiteral("127.0.0.%1").arg(200 + index % 50) : QString(),
                             QStringLiteral("$FFFF")};
    return fields.join(QLatin1Char(';')).toUtf8();
}

void OrvoNetSimulator::answerProbes()
{
    // Device 0 answers from the discovery socket. Each further device d answers from its own
    // socket on 127.0.1.d, created when first needed and kept, so each record comes from the
    // address it names.
    while (m_discovery->hasPendingDatagrams()) {
        const QNetworkDatagram probe = m_discovery->receiveDatagram();
        if (!probe.data().startsWith("$0000;100;"))
            continue;
        if (!isLoopbackV4(probe.senderAddress()))
            continue;   // answers stay on this machine
        ++m_probes;
        for (int d = 0; d < m_options.devices; ++d) {
            QUdpSocket *socket = m_discovery;
            if (d > 0) {
                while (m_answerSockets.size() < d) {
                    auto *own = new QUdpSocket(this);
                    own->bind(QHostAddress(QStringLiteral("127.0.1.%1").arg(m_answerSockets.size() + 1)), 0);
                    m_answerSockets << own;
                }
                socket = m_answerSockets.at(d - 1);
            }
            const QByteArray text = deviceRecord(d);
            if (m_options.split) {
                // Cut after the serial number (the fourth ';').
                int cut = -1;
                for (int n = 0; n < 4; ++n)
                    cut = text.indexOf(';', cut + 1);
                // cut + 1 keeps the fourth ';' at the end of the first datagram.
                socket->writeDatagram(text.left(cut + 1), probe.senderAddress(), probe.senderPort());
                socket->writeDatagram(text.mid(cut + 1), probe.senderAddress(), probe.senderPort());
            } else {
                socket->writeDatagram(text, probe.senderAddress(), probe.senderPort());
            }
        }
    }
}

// The machine serves one workstation at a time, as the real one does: a
// connection that comes while one is held waits in the listen queue and is
// taken as soon as the held one closes. A workstation that reconnects (a new
// acquisition page) closes its old connection and opens a new one at once;
// both may be seen here in either order.
void OrvoNetSimulator::acceptConnection()
{
    // While a client is held, new connections stay pending until clientGone queues this again.
    if (m_client || !m_server->hasPendingConnections())
        return;
    QTcpSocket *socket = m_server->nextPendingConnection();
    m_client = socket;
    // The command search starts after what earlier clients sent, so their start or stop is not
    // replayed.
    m_commandsSeen = m_received.size();
    connect(socket, &QTcpSocket::readyRead, this, &OrvoNetSimulator::readCommands);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // Commands that came with the hang-up (the stop command) still count.
        if (m_client == socket)
            readCommands();
        clientGone(socket);
    });
    // Commands sent before the connection was taken wait in the socket.
    if (socket->bytesAvailable() > 0)
        readCommands();
    // A client that hung up before it was taken is released at once, which also queues the next
    // pending connection.
    if (socket->state() != QAbstractSocket::ConnectedState)
        clientGone(socket);
}

void OrvoNetSimulator::clientGone(QTcpSocket *socket)
{
    // A late disconnect from an old socket does nothing here.
    if (m_client != socket)
        return;
    m_client = nullptr;
    setStreaming(false);
    // The socket is deleted later because this can run inside that socket's own disconnected
    // handler.
    socket->deleteLater();
    // The next workstation in the queue.
    QMetaObject::invokeMethod(this, &OrvoNetSimulator::acceptConnection, Qt::QueuedConnection);
}

void OrvoNetSimulator::readCommands()
{
    if (!m_client)
        return;
    m_received += m_client->readAll();
    while (true) {
        const QByteArray pending = m_received.mid(m_commandsSeen);
        const int start = pending.indexOf(kStart);
        const int stop = pending.indexOf(kStop);
        if (start < 0 && stop < 0)
            break;
        // Commands take effect in arrival order: start, stop, start in one read ends with the
        // stream on. Both commands are six bytes long, so kStart.size() also steps past a stop.
        const bool startFirst = start >= 0 && (stop < 0 || start < stop);
        m_commandsSeen += (startFirst ? start : stop) + kStart.size();
        setStreaming(startFirst);
    }
}

void OrvoNetSimulator::setStreaming(bool streaming)
{
    // A repeated start keeps the running clock, so it does not reset the pacing.
    if (streaming == m_streaming)
        return;
    m_streaming = streaming;
    if (streaming) {
        m_clock.start();
        // m_sample is not reset per client, so a new client continues from where the previous
        // stream stopped.
        m_clockBase = m_sample;
        m_paceTimer.start();
    } else {
        m_paceTimer.stop();
    }
    emit streamingChanged(streaming);
}

void OrvoNetSimulator::produce()
{
    if (!m_streaming || !m_client)
        return;
    const qint64 due = m_clockBase + m_clock.elapsed();
    // With passes above 0, output stops at passes times one loop pass, but streaming stays on and
    // no signal is raised.
    const qint64 end = m_options.passes > 0 ? qint64(m_options.passes) * m_source->sampleCount() : -1;
    QByteArray bytes;
    qint32 microvolts[14];
    while (m_sample < due && (end < 0 || m_sample < end)) {
        for (int c = 0; c < 14; ++c) {
            // With more than eight source leads, channels 8..13 take leads 8, 9, 10, 8, 9, 10;
            // otherwise they are 0.
            const int lead = c < 8 ? c : (m_source->leadCount() > 8 ? 8 + (c - 8) % 3 : -1);
            microvolts[c] = lead >= 0 ? m_source->microvolts(lead, m_sample) : 0;
        }
        bytes += frame(microvolts, 0);
        ++m_sample;
    }
    if (!bytes.isEmpty())
        m_client->write(bytes);
}
