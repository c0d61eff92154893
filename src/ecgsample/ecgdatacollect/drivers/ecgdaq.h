#ifndef ECGDAQ_H
#define ECGDAQ_H

#include "ecgdaqdecoder.h"
#include "ecgserialdriver.h"

// Driver of device kind 2, the Brantal acquisition card on a serial port
// (frames: EcgDaqDecoder). Two commands start and stop the card; what the card
// answers right after a command is read, logged and discarded. Its heart
// rate is the live EcgHR (the core library's while EcgHR learns,
// EcgFrameDecoder), cleared on connect and on short silence.
class EcgDaq : public EcgSerialDriver
{
    Q_OBJECT

public:
    static const QByteArray &startCommand();
    static const QByteArray &stopCommand();

    explicit EcgDaq(QObject *parent = nullptr);
    ~EcgDaq() override;

    bool dataOutProcess(int command) override;
    int getLeadStatus() const override { return m_decoder.leadStatus(); }
    int getHeartRate() const override { return m_decoder.heartRate(); }

    // Sends a command and reads back what waits; shared with the Bluetooth
    // card, which speaks the same commands.
    static bool sendCardCommand(EcgTransport *link, int command);

protected:
    void decode(QByteArray *buffer, QByteArray *out) override;
    int recordBoundary(const QByteArray &buffer, int from) const override
    {
        return m_decoder.frameStart(buffer, from);
    }
    QString releaseLine() const override;
    void onShortTimeout() override;
    void onStreamStart() override;

private:
    EcgDaqDecoder m_decoder;
};

#endif // ECGDAQ_H
