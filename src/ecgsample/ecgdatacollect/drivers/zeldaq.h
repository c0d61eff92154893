#ifndef ZELDAQ_H
#define ZELDAQ_H

#include "ecgserialdriver.h"
#include "zeldaqdecoder.h"

// Driver of device kind 5, the Zel acquisition box on a serial port (frames:
// ZelDaqDecoder). The box streams on its own and takes no commands; it reports
// no lead-off state, so getLeadStatus() is always -4096. The heart rate is the
// core library's streaming rate, cleared by the short silence time-out.
//
// Raw copy: the bytes received can be appended to "test-1.dat" in the program
// directory for fault finding. It holds patient ECG, so it is off unless
// switched on (setRawCopyLimit, or the environment variable
// VELTRIN_ZELDAQ_RAW_COPY_BYTES read at construction), and it stops growing at
// its size limit.
class ZelDaq : public EcgSerialDriver
{
    Q_OBJECT

public:
    static constexpr qint64 kDefaultRawCopyLimit = 0;   // off

    explicit ZelDaq(QObject *parent = nullptr);
    ~ZelDaq() override;

    bool dataOutProcess(int command) override;
    int getLeadStatus() const override { return -4096; }
    int getHeartRate() const override { return m_decoder.heartRate(); }

    // Largest size of the raw copy in bytes; 0 switches it off.
    void setRawCopyLimit(qint64 bytes) { m_rawCopyLimit = qMax<qint64>(0, bytes); }
    qint64 rawCopyLimit() const { return m_rawCopyLimit; }
    static QString rawCopyPath();

protected:
    void decode(QByteArray *buffer, QByteArray *out) override;
    int recordBoundary(const QByteArray &buffer, int from) const override
    {
        return m_decoder.frameStart(buffer, from);
    }
    void received(const QByteArray &data) override;
    QString releaseLine() const override;
    void onShortTimeout() override;
    void onStreamStart() override;

private:
    ZelDaqDecoder m_decoder;
    qint64 m_rawCopyLimit = kDefaultRawCopyLimit;
};

#endif // ZELDAQ_H
