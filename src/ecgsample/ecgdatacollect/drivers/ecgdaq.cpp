/*
 * Drives the Brantal card over a serial port. Two fixed six-byte commands start and stop it, and
 * sendCardCommand writes one of them and logs any immediate answer. Frame decoding, lead status
 * and heart rate are delegated to EcgDaqDecoder.
 */
#include "ecgdaq.h"

#include "ecgsamplebuilder.h"
#include "ecgtransport.h"
#include "uxdiag.h"

const QByteArray &EcgDaq::startCommand()
{
    static const QByteArray bytes = QByteArray::fromHex("FE5400000000");
    return bytes;
}

const QByteArray &EcgDaq::stopCommand()
{
    static const QByteArray bytes = QByteArray::fromHex("FE5300000000");
    return bytes;
}

EcgDaq::EcgDaq(QObject *parent)
    : EcgSerialDriver(parent)
{
    EcgSampleBuilder::initLiveHeartRate();
}

EcgDaq::~EcgDaq()
{
    release();
}

bool EcgDaq::sendCardCommand(EcgTransport *link, int command)
{
    // Only 0 (start) and 1 (stop) are accepted; any other value sends nothing.
    if (command != 0 && command != 1) {
        UX_DIAG() << "abnormal command!";
        return false;
    }
    const QByteArray &bytes = command == 0 ? startCommand() : stopCommand();
    // A null link and a failed write both return false.
    if (!link || link->write(bytes.constData(), bytes.size()) < 0) {
        UX_DIAG() << "写串口数据失败！";
        return false;
    }
    // The card may echo or answer; nothing of it is used, but it is worth a
    // line in the log when a card misbehaves.
    QByteArray answer(1024, '\0');
    const int got = link->readData(answer.data(), answer.size());
    // Only the first 54 bytes are logged; the answer does not affect the return value.
    if (got > 0)
        UX_DIAG() << answer.left(54).toHex(' ');
    return true;
}

bool EcgDaq::dataOutProcess(int command)
{
    return sendCardCommand(link(), command);
}

void EcgDaq::decode(QByteArray *buffer, QByteArray *out)
{
    m_decoder.decode(buffer, out);
}

QString EcgDaq::releaseLine() const
{
    return QStringLiteral("Brantal采集卡资源释放！");
}

void EcgDaq::onShortTimeout()
{
    m_decoder.clearHeartRate();
}

void EcgDaq::onStreamStart()
{
    // Unlike the Bluetooth card, this card has no packet count to restart.
    m_decoder.restartHeartRate();
}
