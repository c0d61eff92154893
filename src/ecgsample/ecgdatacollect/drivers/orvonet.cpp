/*
 * Drives the Orvo network machine: it sends one of two fixed command byte strings through the
 * link, passes framing and parsing to its OrvoNetDecoder member, and resets that decoder's heart
 * rate when a stream starts and on short silence.
 */
#include "orvonet.h"

#include "ecgsamplebuilder.h"
#include "ecgtransport.h"
#include "uxdiag.h"

const QByteArray &OrvoNet::startCommand()
{
    static const QByteArray bytes = QByteArray::fromHex("FE875D0201F2");
    return bytes;
}

const QByteArray &OrvoNet::stopCommand()
{
    static const QByteArray bytes = QByteArray::fromHex("FE875D0202F2");
    return bytes;
}

OrvoNet::OrvoNet(QObject *parent)
    : EcgNetDriver(parent)
{
    EcgSampleBuilder::initLiveHeartRate();
}

OrvoNet::~OrvoNet()
{
    release();
}

bool OrvoNet::dataOutProcess(int command)
{
    // Only 0 (start) and 1 (stop) are known, and anything else is refused before the link is
    // touched.
    if (command != 0 && command != 1) {
        UX_DIAG() << "abnormal command!";
        return false;
    }
    const QByteArray &bytes = command == 0 ? startCommand() : stopCommand();
    // A missing link and a negative write result both fail the command, while a short write still
    // counts as success.
    if (!link() || link()->write(bytes.constData(), bytes.size()) < 0) {
        UX_DIAG() << "command failure!";
        return false;
    }
    return true;
}

void OrvoNet::decode(QByteArray *buffer, QByteArray *out)
{
    m_decoder.decode(buffer, out);
}

QString OrvoNet::releaseLine() const
{
    return QStringLiteral("Orvo网络连接资源释放!");
}

void OrvoNet::onShortTimeout()
{
    m_decoder.clearHeartRate();
}

void OrvoNet::onStreamStart()
{
    m_decoder.restartHeartRate();
}
