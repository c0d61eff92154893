// Decoding and filtering of received frames as a multiple of real time on one
// core: 1 s of frames (1000 records) cut from a receive buffer, scaled,
// filtered through the default chain (high-pass 0.6 Hz, low-pass 25 Hz,
// comb 50 Hz), completed with the derived leads, the status word and the
// streaming heart rate, and appended as records.
//
//   Zel acquisition box    1000 frames, 8 filtered channels
//   Zel series machine      500 frames, 8 filtered channels, 1000 records
//   18-lead frame          1000 frames of the shared steps at their heaviest:
//                          51-byte body with its end byte, 14 filtered
//                          channels (18 leads), 24-bit status with lead-off
//                          debounce and delayed pace bit
//   Orvo network machine   1000 frames, 14 filtered channels, delayed status
//   Brantal card           1000 frames, 14 masked channels, debounce
//   Bluetooth card          500 frames, 8 channels, 1000 records
//
//   bench_framedecode [rounds]
#include "ecgfilter.h"
#include "ecgframescanner.h"
#include "ecgleadoffdebounce.h"
#include "ecgsamplebuilder.h"
#include "bluetoothdaqdecoder.h"
#include "ecgdaqdecoder.h"
#include "orvonetdecoder.h"
#include "zeldaqdecoder.h"
#include "zelseriesdecoder.h"

#include "benchstats.h"

#include <QByteArray>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const int kRecords = 1000;   // 1 s at 1000 samples per second

// A plausible lead in microvolts: 1 mV beats at 72/min on a drifting baseline.
int microvolts(int n, int channel)
{
    const double t = double(n) / 1000.0;
    const double phase = std::fmod(t * 1.2, 1.0);
    return int((1000 - 40 * channel) * std::exp(-std::pow((phase - 0.5) / 0.015, 2))
               + 300 * std::sin(2 * M_PI * 0.2 * t));
}

void put16(QByteArray *frame, int value)
{
    frame->append(char(value >> 8)).append(char(value));
}

void put24(QByteArray *frame, int value)
{
    frame->append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

QByteArray zelDaqFrames()
{
    QByteArray bytes;
    for (int n = 0; n < kRecords; ++n) {
        bytes.append("\xAA\xBB", 2);
        put24(&bytes, 0);
        for (int c = 0; c < 8; ++c)
            put24(&bytes, microvolts(n, c) * 25 / 2);
        bytes.append('\0').append(char(n));
    }
    return bytes;
}

QByteArray zelSeriesFrames()
{
    QByteArray bytes;
    for (int n = 1; n < kRecords; n += 2) {
        bytes.append("\xAA\xBB", 2);
        for (int c = 0; c < 8; ++c)
            put16(&bytes, int(microvolts(n, c) / 3.125));
    }
    return bytes;
}

QByteArray eighteenLeadFrames()
{
    QByteArray bytes;
    for (int n = 0; n < kRecords; ++n) {
        bytes.append("\xAA\xBB", 2);
        put24(&bytes, 0);   // status: all electrodes on
        for (int c = 0; c < EcgSampleBuilder::kChannelCount; ++c)
            put24(&bytes, microvolts(n, c) * 25 / 2);
        bytes.append(QByteArray(51 - 3 - 3 * EcgSampleBuilder::kChannelCount, '\0'));
        bytes.append('\x55');
    }
    return bytes;
}

QByteArray orvoFrames()
{
    QByteArray bytes;
    for (int n = 0; n < kRecords; ++n) {
        bytes.append("\xAA\xBB", 2);
        for (int c = 0; c < EcgSampleBuilder::kChannelCount; ++c) {
            const int v = microvolts(n, c);
            bytes.append(char(v)).append(char(v >> 8));
        }
        bytes.append('\0').append('\0');
    }
    return bytes;
}

QByteArray brantalFrames()
{
    QByteArray bytes;
    for (int n = 0; n < kRecords; ++n) {
        bytes.append("\xAA\xBB", 2);
        put24(&bytes, 0);
        for (int c = 0; c < EcgSampleBuilder::kChannelCount; ++c) {
            const int v = microvolts(n, c) * 25 / 2;
            for (int shift : {16, 8, 0})
                bytes.append(char(uchar(v >> shift) ^ EcgDaqDecoder::kDataMask));
        }
        bytes.append(QByteArray(6, '\0')).append('\x55');
    }
    return bytes;
}

QByteArray bluetoothFrames()
{
    QByteArray bytes;
    for (int n = 1; n < kRecords; n += 2) {
        bytes.append("\xAA\xBB", 2);
        put24(&bytes, 0);
        for (int c = 0; c < 8; ++c)
            put24(&bytes, microvolts(n, c) * 1000 / 157);
        bytes.append(char((n / 2 + 1) & 0xFF));
    }
    return bytes;
}

// The 18-lead frame through the shared steps.
class EighteenLeadDecoder
{
public:
    int decode(QByteArray *buffer, QByteArray *out)
    {
        const int before = out->size();
        m_scanner.scanAndConsume(buffer, [this, out](const uchar *body, int) {
            EcgSamplePoint point;
            const quint16 status = m_leadOff.statusWord(EcgSampleBuilder::readInt24BE(body));
            for (int c = 0; c < EcgSampleBuilder::kChannelCount; ++c) {
                const qint32 uv = EcgSampleBuilder::readInt24BE(body + 3 + 3 * c) * 2 / 25;
                point.value[EcgSampleBuilder::leadOfChannel(c)] = EcgSampleBuilder::filtered(uv, c);
            }
            EcgSampleBuilder::deriveLimbLeads(&point);
            m_leadOff.zeroOffLeads(&point);
            point.value[EcgSamplePoint::Status] = qint16(status);
            m_rate = EcgSampleBuilder::realtimeHeartRate(point.value[EcgSamplePoint::II]);
            EcgSampleBuilder::append(out, point);
        });
        return (out->size() - before) / kEcgSamplePointSize;
    }

private:
    EcgFrameScanner m_scanner{51, EcgFrameScanner::FixedTrailer, 0x55};
    EcgLeadOffDebounce m_leadOff{EcgSamplePoint::LeadCount};
    quint16 m_rate = 0;
};

void resetFilters()
{
    // The library reports every selection on standard output; keep it off the figures.
    std::FILE *saved = std::freopen("/dev/null", "w", stdout);
    (void)saved;
    EcgFilter::init(50, 600, 25);
    for (int c = 0; c < EcgSampleBuilder::kChannelCount; ++c)
        EcgFilter::clearLead(qint16(c));
}

void run(const char *name, int rounds, const QByteArray &frames, const std::function<int(QByteArray *, QByteArray *)> &decode)
{
    resetFilters();
    std::vector<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QByteArray buffer = frames;
        QByteArray out;
        out.reserve(kRecords * kEcgSamplePointSize);
        const auto start = std::chrono::steady_clock::now();
        const int records = decode(&buffer, &out);
        const auto end = std::chrono::steady_clock::now();
        if (records != kRecords || !buffer.isEmpty()) {
            std::fprintf(stderr, "%s: %d records, %d bytes left\n", name, records, buffer.size());
            std::exit(1);
        }
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    reportMs(name, ms);
    std::fprintf(stderr, "%-32s %.0f x real time (median)\n", name, 1000.0 / medianMs(ms));
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    ZelDaqDecoder box;
    run("Zel acquisition box, 1 s", rounds, zelDaqFrames(),
        [&box](QByteArray *b, QByteArray *o) { return box.decode(b, o); });
    ZelSeriesDecoder series;
    run("Zel series machine, 1 s", rounds, zelSeriesFrames(),
        [&series](QByteArray *b, QByteArray *o) { return series.decode(b, o); });
    EighteenLeadDecoder eighteen;
    run("18-lead frame, 1 s", rounds, eighteenLeadFrames(),
        [&eighteen](QByteArray *b, QByteArray *o) { return eighteen.decode(b, o); });
    OrvoNetDecoder orvo;
    run("Orvo network machine, 1 s", rounds, orvoFrames(),
        [&orvo](QByteArray *b, QByteArray *o) { return orvo.decode(b, o); });
    EcgDaqDecoder brantal;
    run("Brantal card, 1 s", rounds, brantalFrames(),
        [&brantal](QByteArray *b, QByteArray *o) { return brantal.decode(b, o); });
    BluetoothDaqDecoder bluetooth;
    run("Bluetooth card, 1 s", rounds, bluetoothFrames(),
        [&bluetooth](QByteArray *b, QByteArray *o) { return bluetooth.decode(b, o); });
    return 0;
}
