/*
 * Runs the Zel acquisition box on EcgSerialDriver and hands decoding, frame boundaries and heart
 * rate to one ZelDaqDecoder. The constructor may switch on the raw copy from an environment
 * variable, and received() appends incoming bytes to that file until it reaches its limit.
 */
#include "zeldaq.h"

#include "uxapppath.h"
#include "uxdiag.h"

#include <QFile>

ZelDaq::ZelDaq(QObject *parent)
    : EcgSerialDriver(parent)
{
    bool ok = false;
    // An unset or non-numeric value leaves the copy off, and a negative number ends at 0 in
    // setRawCopyLimit().
    const qint64 limit = qEnvironmentVariable("VELTRIN_ZELDAQ_RAW_COPY_BYTES").toLongLong(&ok);
    if (ok)
        setRawCopyLimit(limit);
}

ZelDaq::~ZelDaq()
{
    release();
}

QString ZelDaq::rawCopyPath()
{
    return UxAppPath::filePath(QStringLiteral("test-1.dat"));
}

bool ZelDaq::dataOutProcess(int command)
{
    UX_DIAG() << command;
    return true;
}

void ZelDaq::decode(QByteArray *buffer, QByteArray *out)
{
    m_decoder.decode(buffer, out);
}

// Appends to the raw copy up to its limit; a file that cannot be opened
// changes nothing else.
void ZelDaq::received(const QByteArray &data)
{
    if (m_rawCopyLimit <= 0)
        return;
    QFile file(rawCopyPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // With a limit of 1000 and a 900-byte file, only the first 100 bytes of data are written; a
    // file already at the limit gets nothing.
    const qint64 room = m_rawCopyLimit - file.size();
    if (room > 0)
        file.write(data.constData(), qMin<qint64>(room, data.size()));
}

QString ZelDaq::releaseLine() const
{
    return QStringLiteral("ZEL采集卡源释放！");
}

void ZelDaq::onShortTimeout()
{
    m_decoder.clearHeartRate();
}

void ZelDaq::onStreamStart()
{
    m_decoder.restartHeartRate();
}
