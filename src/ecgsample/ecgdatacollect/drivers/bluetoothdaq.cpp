/*
 * Runs the Bluetooth card as a serial driver. Decoding, lead status, heart rate and packet-loss
 * reporting go to BluetoothDaqDecoder, and start and stop commands go to the sender shared with
 * EcgDaq. Apart from streaming, getDaqVersion opens a transport of its own and talks to the card
 * through ask. Each ask is one write followed by polled reads that end on a quiet line end or when
 * the shared reply wait runs out.
 */
#include "bluetoothdaq.h"

#include "ecgdaq.h"
#include "ecgsamplebuilder.h"
#include "ecgtransport.h"
#include "ecgtransportprovider.h"
#include "uxdiag.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTime>

#include <memory>

namespace {
// Shared by every version query in the program; setReplyWait keeps it at 1 ms or more.
int g_replyWaitMs = BluetoothDaq::kDefaultReplyWaitMs;

// A reply is complete once it ends a line and the card has said nothing more
// for a moment; a card that never answers costs the whole wait.
constexpr int kReplyQuietMs = 60;

// Sends text and collects the card's reply within the reply wait.
QByteArray ask(EcgTransport *link, const QByteArray &text, bool *written)
{
    UX_DIAG() << text;
    *written = link->write(text.constData(), text.size()) >= 0;
    // On a failed write no read is tried, and the empty reply tells the caller to stop asking.
    if (!*written)
        return QByteArray();
    QByteArray reply;
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteAt = 0;
    const QTime start = QTime::currentTime();
    char chunk[1024];
    // A reply that never ends in CRLF, or a card that stays silent, costs the full g_replyWaitMs,
    // which is 3000 ms by default.
    while (clock.elapsed() < g_replyWaitMs) {
        const int got = link->readData(chunk, int(sizeof chunk));
        if (got > 0) {
            reply.append(chunk, got);
            lastByteAt = clock.elapsed();
        } else if (reply.endsWith("\r\n") && clock.elapsed() - lastByteAt >= kReplyQuietMs) {
            break;
        } else {
            // Pumps events for up to 10 ms and then sleeps 5 ms, so an idle poll does not spin.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
    }
    UX_DIAG() << QStringLiteral("开始时间：") << start.toString(QStringLiteral("hh:mm:ss"))
              << QStringLiteral("结束时间：")
              << QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    return reply;
}
} // namespace

BluetoothDaq::BluetoothDaq(QObject *parent)
    : EcgSerialDriver(parent)
{
    EcgSampleBuilder::initLiveHeartRate();
    // The decoder reports the last and current counters; the signal drops them.
    m_decoder.setDataLossHandler([this](int, int) { emit sigDataLoss(); });
}

BluetoothDaq::~BluetoothDaq()
{
    release();
}

bool BluetoothDaq::dataOutProcess(int command)
{
    return EcgDaq::sendCardCommand(link(), command);
}

void BluetoothDaq::cleanData()
{
    EcgSerialDriver::cleanData();
}

void BluetoothDaq::decode(QByteArray *buffer, QByteArray *out)
{
    m_decoder.decode(buffer, out);
}

QString BluetoothDaq::releaseLine() const
{
    return QStringLiteral("Brantal采集卡资源释放！");
}

void BluetoothDaq::onShortTimeout()
{
    m_decoder.clearHeartRate();
}

void BluetoothDaq::onStreamStart()
{
    // A new stream starts the heart rate over, and its first counter is not compared with the one
    // from before the port closed.
    m_decoder.restartHeartRate();
    m_decoder.restartPacketCount();
}

void BluetoothDaq::setReplyWait(int ms)
{
    // A wait of zero or a negative value becomes 1 ms.
    g_replyWaitMs = qMax(1, ms);
}

int BluetoothDaq::replyWait()
{
    return g_replyWaitMs;
}

QString BluetoothDaq::versionOfReply(const QByteArray &reply)
{
    // The text up to its first zero byte, as the card's firmware sends C text.
    const int zero = reply.indexOf('\0');
    // For example, "xxVER1.2\r\n" gives i = 2, j = 8 and "VER1.2"; a "VER" that comes after the
    // last line end gives an empty string.
    const QString text = QString::fromLatin1(zero < 0 ? reply : reply.left(zero));
    const int i = text.lastIndexOf(QLatin1String("VER"));
    const int j = text.lastIndexOf(QLatin1String("\r\n"));
    if (i < 0 || i >= j)
        return QString();
    return text.mid(i, j - i);
}

int BluetoothDaq::getDaqVersion(const SerialApiConfig &config, QString *version)
{
    // The unique_ptr frees the transport on every return; after a successful open, close is called
    // before returning.
    std::unique_ptr<EcgTransport> link(EcgTransportProvider::instance()->serialTransport(config));
    if (!link || !link->open())
        return -1;
    link->stopRead();
    bool written = false;
    // Flush whatever the card still had to say: up to 20 tries until "OK".
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QByteArray reply = ask(link.get(), QByteArrayLiteral("AT\r\n"), &written);
        if (!written || reply.isEmpty() || reply.contains("OK"))
            break;
    }
    UX_DIAG() << "daqReadClear";
    QString found;
    // Sends up to ten queries, stops at the first reply that holds a version, and gives up at once
    // on a failed write or on a reply that stayed empty through the wait.
    for (int attempt = 0; attempt < 10 && found.isEmpty(); ++attempt) {
        const QByteArray reply = ask(link.get(), QByteArrayLiteral("AT+SOFTWARE\r\n"), &written);
        if (!written || reply.isEmpty())
            break;
        found = versionOfReply(reply);
        UX_DIAG() << reply << found;
    }
    link->close();
    // A failed write also ends here with -2, since nothing was found.
    if (found.isEmpty())
        return -2;
    if (version)
        *version = found;
    return 0;
}
