/*
 * Runs the Zel series machine on EcgSerialDriver. dataOutProcess() writes the start (0) or stop
 * (1) command to the link, then reads the machine's answer only to log it: once after start, and
 * in a bounded drain after stop. Decoding, frame boundaries, heart rate and the previous-frame
 * memory all belong to one ZelSeriesDecoder.
 */
#include "zelseries.h"

#include "ecgtransport.h"
#include "uxdiag.h"

const char ZelSeries::kStartCommand[6] = {'\xFE', '\x87', '\x5D', '\x02', '\x01', '\xF2'};
const char ZelSeries::kStopCommand[6] = {'\xFE', '\x87', '\x5D', '\x02', '\x02', '\xF2'};

namespace {
constexpr int kAnswerBufferSize = 1024;
constexpr int kAnswerLogBytes = 8;
}

ZelSeries::ZelSeries(QObject *parent)
    : EcgSerialDriver(parent)
{
}

ZelSeries::~ZelSeries()
{
    release();
}

bool ZelSeries::dataOutProcess(int command)
{
    // Any other command is refused before anything is written.
    if (command != 0 && command != 1) {
        UX_DIAG() << "abnormal command!";
        return false;
    }
    const char *bytes = command == 0 ? kStartCommand : kStopCommand;
    // Both commands are 6 bytes long, so the start command's size serves for either.
    if (link()->write(bytes, int(sizeof kStartCommand)) < 0) {
        UX_DIAG() << "写串口数据失败！";
        return false;
    }
    // The machine's answer is read and shown, never used.
    char answer[kAnswerBufferSize] = {};
    if (command == 0) {
        if (link()->readData(answer, kAnswerBufferSize) < 0) {
            UX_DIAG() << "读串口数据失败！";
            return false;
        }
        // Always logs the first 8 bytes whatever the read returned; bytes not filled show as 00
        // because the buffer starts zeroed.
        UX_DIAG() << QByteArray(answer, kAnswerLogBytes).toHex(' ');
        return true;
    }
    // Drain what the machine still sends, bounded so that a machine that
    // ignores the stop command cannot hold the release forever.
    for (int i = 0; i < kMaxDrainReads; ++i) {
        const int n = link()->readData(answer, kAnswerBufferSize);
        UX_DIAG() << QByteArray(answer, kAnswerLogBytes).toHex(' ');
        // Stops at the first read that returns 0 or an error; otherwise the drain ends after 64
        // reads of up to 1024 bytes each.
        if (n < 1)
            break;
    }
    return true;
}

void ZelSeries::decode(QByteArray *buffer, QByteArray *out)
{
    m_decoder.decode(buffer, out);
}

void ZelSeries::clearFrames()
{
    // The next frame's halfway record is then built from that frame alone.
    m_decoder.clearPreviousFrame();
}

QString ZelSeries::releaseLine() const
{
    return QStringLiteral("ZEL系列设备资源释放！");
}

void ZelSeries::onShortTimeout()
{
    m_decoder.clearHeartRate();
}

void ZelSeries::onStreamStart()
{
    m_decoder.restartHeartRate();
}
