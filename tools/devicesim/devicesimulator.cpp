/*
 * Plays a looped ECG recording out of the master side of a pseudo-terminal pair in one of four
 * serial frame formats, and reads the driver's commands back from the same descriptor.
 * readCommands turns start and stop commands into setStreaming calls. In real time, setStreaming
 * starts the pace timer, and produce queues the frames due by the elapsed clock. In fast mode,
 * produce instead fills a byte budget, and the write notifier keeps refilling it. appendFrame
 * takes per-channel microvolts from sampleValues, encodes them with the static frame builders and
 * queues them in m_pending; flush writes that queue to the pty.
 */
#include "devicesimulator.h"

#include "ecgdaqdecoder.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cmath>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray kStart = QByteArray::fromHex("FE875D0201F2");
const QByteArray kStop = QByteArray::fromHex("FE875D0202F2");
const QByteArray kCardStart = QByteArray::fromHex("FE5400000000");
const QByteArray kCardStop = QByteArray::fromHex("FE5300000000");
const char *const kChannelNames[8] = {"I", "II", "V1", "V2", "V3", "V4", "V5", "V6"};

// Each tick lets produce catch m_sample up to the elapsed clock at one sample per millisecond, so
// a tick queues about five source samples.
constexpr int kPaceIntervalMs = 5;
// Fast mode stops queuing once m_pending holds this many bytes, which keeps the queue bounded
// while it waits for the port.
constexpr int kFastChunkBytes = 16 * 1024;   // queued ahead while the port takes data

// Saturates before narrowing, so an out-of-range sample becomes the extreme code instead of
// wrapping.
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
    // Names match case-insensitively; a match both flattens the channel and sets its flag in the
    // status word. An unknown name is ignored, and a duplicate only sets the same bit again.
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

// Returns false with the pty's error if opening fails, before any notifier exists. The write
// notifier starts disabled; flush enables it only when bytes wait or fast mode wants more.
bool DeviceSimulator::start(QString *error)
{
    if (!m_pty.open(error))
        return false;
    m_readNotifier = new QSocketNotifier(m_pty.masterFd(), QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &DeviceSimulator::readCommands);
    m_writeNotifier = new QSocketNotifier(m_pty.masterFd(), QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    // When the port can take data again, queued bytes go out first; in fast mode produce then
    // refills the queue, which keeps the stream running without a timer.
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] {
        flush();
        if (m_options.fast)
            produce();
    });
    // This kind needs no start command, so it streams as soon as the port exists.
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

// Two sync bytes and eight big-endian 16-bit codes, 18 bytes in all. For example, 1000 uV gives
// 320, which is sent as 01 40; codes saturate at about ±102.4 mV.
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

// Two sync bytes, the low 24 bits of the status, eight big-endian 24-bit channels, a zero byte and
// the counter make 31 bytes. For example, 1 uV gives llround(12.5) = 13, and 13 * 2 / 25 = 1; for
// -1 uV, -13 gives -1.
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

// Sync and status bytes are sent unmasked; only the 42 channel bytes are masked. Six zero bytes
// and the end byte follow, so the frame is 2 + 3 + 42 + 6 + 1 = 54 bytes.
QByteArray DeviceSimulator::ecgDaqFrame(const qint32 microvolts[14], quint32 status, char endByte)
{
    QByteArray frame("\xAA\xBB", 2);
    frame.append(char(status >> 16)).append(char(status >> 8)).append(char(status));
    for (int c = 0; c < 14; ++c) {
        // As the Zel box: value * 2 / 25 on the workstation, then each byte
        // scrambled with the card's data mask.
        const qint32 v = clampTo(std::llround(microvolts[c] * 12.5), -(1 << 23), (1 << 23) - 1);
        for (int shift : {16, 8, 0})
            frame.append(char(uchar(v >> shift) ^ EcgDaqDecoder::kDataMask));
    }
    frame.append(QByteArray(6, '\0'));
    frame.append(endByte);
    return frame;
}

// Same layout as zelDaqFrame without the zero byte, 30 bytes. Each step of v moves v * 157 / 1000
// by at most one, so the loops always reach an exact value unless it is clamped. For example, 1 uV
// starts at llround(6.37) = 6, which gives 0, so v rises to 7, and 1099 / 1000 = 1.
QByteArray DeviceSimulator::bluetoothDaqFrame(const qint32 microvolts[8], quint32 status, quint8 counter)
{
    QByteArray frame("\xAA\xBB", 2);
    frame.append(char(status >> 16)).append(char(status >> 8)).append(char(status));
    for (int c = 0; c < 8; ++c) {
        // The workstation takes value * 157 / 1000, truncating: pick the
        // value that gives the microvolts back exactly.
        qint64 v = std::llround(microvolts[c] * 1000.0 / 157.0);
        while (v * 157 / 1000 < microvolts[c])
            ++v;
        while (v * 157 / 1000 > microvolts[c])
            --v;
        const qint32 value = clampTo(v, -(1 << 23), (1 << 23) - 1);
        frame.append(char(value >> 16)).append(char(value >> 8)).append(char(value));
    }
    frame.append(char(counter));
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
    // m_received keeps every byte ever read, so a command split across reads is found once its
    // last byte arrives.
    m_received.append(buffer, int(n));
    if (m_kind == BluetoothDaqDevice)
        answerCommands();
    // This kind ignores commands: it streams from start().
    if (m_kind == ZelDaqDevice)
        return;
    // The last complete command decides.
    const bool card = m_kind == EcgDaqDevice || m_kind == BluetoothDaqDevice;
    // Only the later of the last start and the last stop counts; a start followed by a stop stops
    // the stream. When neither has been seen, both are -1 and nothing changes.
    const int start = m_received.lastIndexOf(card ? kCardStart : kStart);
    const int stop = m_received.lastIndexOf(card ? kCardStop : kStop);
    if (start > stop && !m_streaming)
        setStreaming(true);
    else if (stop > start && m_streaming)
        setStreaming(false);
}

// The Bluetooth card's AT commands, each line answered once.
void DeviceSimulator::answerCommands()
{
    for (;;) {
        // m_answered marks how far lines have been consumed, so each CRLF-terminated line is
        // handled once while m_received grows across reads; an unterminated tail waits for the
        // next read.
        const int end = m_received.indexOf("\r\n", m_answered);
        if (end < 0)
            return;
        const QByteArray line = m_received.mid(m_answered, end - m_answered);
        m_answered = end + 2;
        QByteArray reply;
        // endsWith lets other bytes, such as a start command, precede the AT text on the same
        // line. Any other line, or an empty versionReply, gets no answer.
        if (line.endsWith("AT+SOFTWARE"))
            reply = m_options.versionReply;
        else if (line.endsWith("AT"))
            reply = QByteArrayLiteral("OK\r\n");
        if (!reply.isEmpty() && m_pty.isOpen())
            m_pending.append(reply);
        flush();
    }
}

// Starting pins m_clockBase to m_sample, so pacing resumes from the current sample: with 5000
// samples sent, 5040 are due 40 ms later. Stopping discards everything still queued, including
// unsent AT replies, and disarms the write notifier.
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
    // With passes 0 this is never true. With passes 2 and a 9000-sample pass, it is true from
    // sample 18000.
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
    // finished is raised only after the last frame has left m_pending; nothing shown clears
    // m_finished, so it is emitted at most once per object.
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
    // The notifier stays armed while bytes wait, or while fast mode has more frames to make, so
    // its handler keeps refilling. Otherwise it is disabled, so a writable pty does not keep
    // firing it.
    m_writeNotifier->setEnabled(!m_pending.isEmpty() || (m_options.fast && m_streaming && !exhausted()));
}

void DeviceSimulator::sampleValues(qint64 sample, qint32 *microvolts, int channels) const
{
    // Bursts cover the first noiseLengthMs samples of each period, counted from sample 0. With
    // period 1000 and length 200, samples 0..199 and 1000..1199 are noisy.
    const bool burst = m_options.noisePeriodMs > 0
        && sample % m_options.noisePeriodMs < m_options.noiseLengthMs;
    for (int c = 0; c < channels; ++c) {
        // Channels 8..13 (V7..V5R): the Frank leads vx, vy, vz, twice, when
        // the source has them.
        const int lead = c < 8 ? c : 8 + (c - 8) % 3;
        qint32 v = lead < m_source->leadCount() ? m_source->microvolts(lead, sample) : 0;
        if (burst && m_options.noiseMicrovolts > 0)
            v += m_noise.bounded(-m_options.noiseMicrovolts, m_options.noiseMicrovolts + 1);
        // Zeroing after the noise keeps a lead-off channel flat even during a burst.
        if (c < 8 && (m_leadOffMask & (1u << c)))
            v = 0;
        microvolts[c] = v;
    }
}

void DeviceSimulator::appendFrame()
{
    qint32 microvolts[14];
    QByteArray frame;
    // m_frames also counts packets skipped below, so the bad-end-byte and skip patterns follow
    // frame numbers starting at 1.
    ++m_frames;
    if (m_kind == EcgDaqDevice) {
        sampleValues(m_sample, microvolts, 14);
        // With badEndByteEvery 100, frames 100, 200 and so on end in 0x54 instead of 0x55.
        const bool bad = m_options.badEndByteEvery > 0 && m_frames % m_options.badEndByteEvery == 0;
        frame = ecgDaqFrame(microvolts, m_statusBits, bad ? char(0x54) : char(0x55));
        m_sample += 1;
    } else if (m_kind == BluetoothDaqDevice) {
        sampleValues(m_sample + 1, microvolts);
        // The counter runs 1..255, 0, 1, ...: the first packet after power-on is 1.
        const quint8 counter = quint8(m_frames % 256);
        // The samples and the counter value advance before the skip test, so a lost packet leaves
        // a visible gap.
        m_sample += 2;
        // skipPacketsEvery 3 leaves out frames 4, 8, 12 and so on. When the periodic rule already
        // skips a frame, the || short-circuits and a pending losePacket request carries over to
        // the next frame.
        if ((m_options.skipPacketsEvery > 0 && m_frames % (m_options.skipPacketsEvery + 1) == 0)
            || std::exchange(m_loseNextPacket, false))
            return;   // lost on the radio link
        frame = bluetoothDaqFrame(microvolts, m_statusBits, counter);
    } else if (m_kind == ZelSeriesDevice) {
        // One frame per two samples, carrying the second: the driver's halfway
        // record stands for the first.
        sampleValues(m_sample + 1, microvolts);
        frame = zelSeriesFrame(microvolts);
        m_sample += 2;
    } else {
        sampleValues(m_sample, microvolts);
        // m_counter is 8 bits and starts at 0, so it wraps from 255 to 0.
        frame = zelDaqFrame(microvolts, m_statusBits, m_counter++);
        m_sample += 1;
    }
    if (m_options.dropEvery <= 0) {
        m_pending.append(frame);
        return;
    }
    // Counting runs across frames: with dropEvery 30, bytes 1..30 are kept, the 31st is lost and
    // counting restarts, so frame boundaries drift.
    for (char byte : qAsConst(frame)) {
        if (++m_bytesSinceDrop > m_options.dropEvery) {
            m_bytesSinceDrop = 0;
            continue;
        }
        m_pending.append(byte);
    }
}
