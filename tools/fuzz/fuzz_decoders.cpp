// libFuzzer target for the six device decoders (Zel series machine, Zel box,
// Orvo machine, Brantal card, Bluetooth card, Wi-Fi box). The first input
// byte picks the decoder, the second seeds the sizes of the pieces the rest
// arrives in, as a port delivers it. Every pass is checked; a broken rule
// aborts, which the fuzzer reports as a crash. Built only with
// -DVELTRIN_FUZZ=ON and clang; "tools/fuzz/run-fuzz decoders" builds and
// runs it.
#include "bluetoothdaqdecoder.h"
#include "ecgdaqdecoder.h"
#include "ecgfilter.h"
#include "ecgsamplepoint.h"
#include "orvonetdecoder.h"
#include "wifidaqdecoder.h"
#include "zeldaqdecoder.h"
#include "zelseriesdecoder.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

void violated(const char *decoder, const char *rule)
{
    std::fprintf(stderr, "%s: %s\n", decoder, rule);
    std::abort();
}

// Feeds input to decoder in pieces and checks each pass: records are whole,
// a frame's worth of records per frame, what stays is the unconsumed tail of
// what was there and shorter than a frame, and (for the decoders with sync
// bytes) starts at a sync byte.
template<typename Decoder>
void feed(const char *name, Decoder *decoder, const QByteArray &input, quint32 seed, int frameSize,
          int recordsPerFrame, bool sync)
{
    QByteArray buffer;
    QByteArray out;
    int offset = 0;
    while (offset < input.size()) {
        seed = seed * 1103515245u + 12345u;
        const int piece = qMin(int(1 + (seed >> 16) % 199), input.size() - offset);
        buffer.append(input.constData() + offset, piece);
        offset += piece;
        const QByteArray before = buffer;
        const int outBefore = out.size();
        const int added = decoder->decode(&buffer, &out);
        if (added < 0 || added % recordsPerFrame != 0)
            violated(name, "records not by whole frames");
        if ((out.size() - outBefore) != added * kEcgSamplePointSize)
            violated(name, "record count and bytes disagree");
        if (!before.endsWith(buffer))
            violated(name, "what stays is not the tail");
        if (buffer.size() >= frameSize)
            violated(name, "a whole frame left undecoded");
        if (sync && !buffer.isEmpty() && uchar(buffer.at(0)) != 0xAA)
            violated(name, "the rest does not start at a sync byte");
        if (out.size() > (1 << 20))
            out.clear();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    EcgFilter::init(0, -1, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 2), int(size - 2));
    const quint32 seed = data[1];
    // Fresh decoders each run (their filters are process-wide and only
    // shape the values).
    switch (data[0] % 6) {
    case 0: {
        ZelSeriesDecoder d;
        feed("Zel series", &d, input, seed, 2 + ZelSeriesDecoder::kBodyLength, 2, true);
        break;
    }
    case 1: {
        ZelDaqDecoder d;
        feed("Zel box", &d, input, seed, 3 + ZelDaqDecoder::kBodyLength, 1, true);
        break;
    }
    case 2: {
        OrvoNetDecoder d;
        feed("Orvo", &d, input, seed, 2 + OrvoNetDecoder::kBodyLength, 1, true);
        break;
    }
    case 3: {
        EcgDaqDecoder d;
        feed("Brantal", &d, input, seed, 3 + EcgDaqDecoder::kBodyLength, 1, true);
        break;
    }
    case 4: {
        BluetoothDaqDecoder d;
        d.setDataLossHandler([](int, int) {});
        feed("Bluetooth", &d, input, seed, 3 + BluetoothDaqDecoder::kBodyLength, 2, true);
        break;
    }
    default: {
        WifiDaqDecoder d;
        feed("Wi-Fi box", &d, input, seed, WifiDaqDecoder::kRecordLength, 1, false);
        break;
    }
    }
    return 0;
}
