#ifndef ZELSERIES_H
#define ZELSERIES_H

#include "ecgserialdriver.h"
#include "zelseriesdecoder.h"

// Driver of device kind 3, the Zel series electrocardiograph on a serial port
// (frames: ZelSeriesDecoder). Start and stop are 6-byte commands; the machine
// reports no lead-off state, so getLeadStatus() is always -4096 (bits 12..31
// set). The heart rate is the core library's streaming rate, cleared by the
// short silence time-out; a long one is reported as every driver's is.
class ZelSeries : public EcgSerialDriver
{
    Q_OBJECT

public:
    static const char kStartCommand[6];
    static const char kStopCommand[6];
    // Reads of the stop step's drain before it gives up on a machine that
    // keeps talking (1024 bytes each).
    static constexpr int kMaxDrainReads = 64;

    explicit ZelSeries(QObject *parent = nullptr);
    ~ZelSeries() override;

    bool dataOutProcess(int command) override;
    int getLeadStatus() const override { return -4096; }
    int getHeartRate() const override { return m_decoder.heartRate(); }

protected:
    void decode(QByteArray *buffer, QByteArray *out) override;
    int recordBoundary(const QByteArray &buffer, int from) const override
    {
        return m_decoder.frameStart(buffer, from);
    }
    void clearFrames() override;
    QString releaseLine() const override;
    void onShortTimeout() override;
    void onStreamStart() override;

private:
    ZelSeriesDecoder m_decoder;
};

#endif // ZELSERIES_H
