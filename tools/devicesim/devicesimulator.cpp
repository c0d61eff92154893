#include "devicesimulator.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cmath>
#include <unistd.h>

namespace {

const QByteArray kStart = QByteArray::fromHex("FE875D0201F2");
const QByteArray kStop = QByteArray::fromHex("FE875D0202F2");
const char *const kChannelNames[8] = {"I", "II", "V1", "V2", "V3", "V4", "V5", "V6"};

constexpr int kPaceIntervalMs = 5;
constexpr int kFastChunkBytes = 16 * 1024;   // queued ahead while the port takes data

qint32 clampTo(qint64 value, qint64 low, qint64 high)
{
    return qint32(qBound(low, value, high));
}

} // namespace

DeviceSimulator::DeviceSimulator(Kind kind, const EcgSourceSignal *source, const SimulatorOptions &options,
                                 QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_source(source)
    , m_options(options)
    , m_noise(options.seed)
{
    Q_ASSERT(source && source->leadCount() >= 8);
    for (const QString &name : options.leadsOff) {
        for (int c = 0; c < 8; ++c) {
            if (name.compare(QLatin1String(kChannelNames[c]), Qt::CaseInsensitive) == 0) {
                m_leadOffMask |= 1u << c;
                m_statusBits |= 1u << c;   // I: left arm (bit 0), II: left leg (bit 1), V1..V6: bits 2..7
            }
        }
    }
    m_paceTimer.setInterval(kPaceIntervalMs);
    connect(&m_paceTimer, &QTimer::timeout, this, &DeviceSimulator::produce);
}

DeviceSimulator::~DeviceSimulator()
{
    unplug();
}

bool DeviceSimulator::start(QString *error)
{
    if (!m_pty.open(error))
        return false;
    m_readNotifier = new QSocketNotifier(m_pty.masterFd(), QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &DeviceSimulator::readCommands);
    m_writeNotifier = new QSocketNotifier(m_pty.masterFd(), QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        flush();
        if (m_options.fast)
            produce();
    });
    if (m_kind == ZelDaqDevice)
        setStreaming(true);
    return true;
}

void DeviceSimulator::unplug()
{
    m_paceTimer.stop();
    delete m_readNotifier;
    m_readNotifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_pty.close();
    m_streaming = false;
}

QByteArray DeviceSimulator::zelSeriesFrame(const qint32 microvolts[8])
{
    QByteArray frame("\xAA\xBB", 2);
    for (int c = 0; c < 8; ++c) {
        // 3.125 uV per unit, rounded to the nearest unit.
        const qint32 v = clampTo(std::llround(microvolts[c] / 3.125), -32768, 32767);
        frame.append(char(quint16(v) >> 8)).append(char(v & 0xFF));
    }
    return frame;
}

QByteArray DeviceSimulator::zelDaqFrame(const qint32 microvolts[8], quint32 status, quint8 counter)
{
    QByteArray frame("\xAA\xBB", 2);
    frame.append(char(status >> 16)).append(char(status >> 8)).append(char(status));
    for (int c = 0; c < 8; ++c) {
        // 0.08 uV per unit (value * 2 / 25 on the workstation), 24-bit two's
        // complement. Halves round away from zero, so that the workstation's
        // truncating division gives back the microvolts exactly.
        const qint32 v = clampTo(std::llround(microvolts[c] * 12.5), -(1 << 23), (1 << 23) - 1);
        frame.append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    }
    frame.append(char(0));           // body byte 27, unused
    frame.append(char(counter));     // trailer
    return frame;
}

void DeviceSimulator::readCommands()
{
    char buffer[256];
    const ssize_t n = ::read(m_pty.masterFd(), buffer, sizeof buffer);
    if (n <= 0) {
        // EIO: nobody holds the port open; wait for the next open.
        return;
    }
    m_received.append(buffer, int(n));
    if (m_kind != ZelSeriesDevice)
        return;
    // The last complete command decides.
    const int start = m_received.lastIndexOf(kStart);
    const int stop = m_received.lastIndexOf(kStop);
    if (start > stop && !m_streaming)
        setStreaming(true);
    else if (stop > start && m_streaming)
        setStreaming(false);
}

void DeviceSimulator::setStreaming(bool streaming)
{
    m_streaming = streaming;
    if (streaming) {
        m_clock.start();
        m_clockBase = m_sample;
        if (m_options.fast)
            produce();
        else
            m_paceTimer.start();
    } else {
        m_paceTimer.stop();
        m_pending.clear();
        if (m_writeNotifier)
            m_writeNotifier->setEnabled(false);
    }
    emit streamingChanged(streaming);
}

bool DeviceSimulator::exhausted() const
{
    return m_options.passes > 0 && m_sample >= qint64(m_options.passes) * m_source->sampleCount();
}

void DeviceSimulator::produce()
{
    if (!m_streaming || !m_pty.isOpen())
        return;
    if (m_options.fast) {
        while (m_pending.size() < kFastChunkBytes && !exhausted())
            appendFrame();
    } else {
        const qint64 due = m_clockBase + m_clock.elapsed();
        while (m_sample < due && !exhausted())
            appendFrame();
    }
    flush();
    if (exhausted() && m_pending.isEmpty() && !m_finished) {
        m_finished = true;
        m_paceTimer.stop();
        emit finished();
    }
}

void DeviceSimulator::flush()
{
    if (!m_pty.isOpen())
        return;
    while (!m_pending.isEmpty()) {
        const ssize_t n = ::write(m_pty.masterFd(), m_pending.constData(), size_t(m_pending.size()));
        if (n <= 0)
            break;   // EAGAIN: the pty is full; the write notifier resumes
        m_pending.remove(0, int(n));
    }
    m_writeNotifier->setEnabled(!m_pending.isEmpty() || (m_options.fast && m_streaming && !exhausted()));
}

void DeviceSimulator::sampleValues(qint64 sample, qint32 *microvolts) const
{
    const bool burst = m_options.noisePeriodMs > 0
        && sample % m_options.noisePeriodMs < m_options.noiseLengthMs;
    for (int c = 0; c < 8; ++c) {
        qint32 v = m_source->microvolts(c, sample);
        if (burst && m_options.noiseMicrovolts > 0)
            v += m_noise.bounded(-m_options.noiseMicrovolts, m_options.noiseMicrovolts + 1);
        if (m_leadOffMask & (1u << c))
            v = 0;
        microvolts[c] = v;
    }
}

void DeviceSimulator::appendFrame()
{
    qint32 microvolts[8];
    QByteArray frame;
    if (m_kind == ZelSeriesDevice) {
        // One frame per two samples, carrying the second: the driver's halfway
        // record stands for the first.
        sampleValues(m_sample + 1, microvolts);
        frame = zelSeriesFrame(microvolts);
        m_sample += 2;
    } else {
        sampleValues(m_sample, microvolts);
        frame = zelDaqFrame(microvolts, m_statusBits, m_counter++);
        m_sample += 1;
    }
    if (m_options.dropEvery <= 0) {
        m_pending.append(frame);
        return;
    }
    for (char byte : qAsConst(frame)) {
        if (++m_bytesSinceDrop > m_options.dropEvery) {
            m_bytesSinceDrop = 0;
            continue;
        }
        m_pending.append(byte);
    }
}
