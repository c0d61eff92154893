#ifndef ORVONET_H
#define ORVONET_H

#include "netapi/ecgnetdriver.h"
#include "orvonetdecoder.h"

// Driver of device kind 1, the Orvo series machine on the local network, over
// a TCP connection (frames: OrvoNetDecoder). Two commands start and stop the
// machine's stream; no answer comes. A connection the machine closes or
// breaks is reported once as sigReadDataError, so a recording stops at once.
// Its heart rate is the live EcgHR (the core library's while EcgHR learns,
// EcgFrameDecoder), cleared on connect and on short silence.
class OrvoNet : public EcgNetDriver
{
    Q_OBJECT

public:
    static const QByteArray &startCommand();
    static const QByteArray &stopCommand();

    explicit OrvoNet(QObject *parent = nullptr);
    ~OrvoNet() override;

    bool dataOutProcess(int command) override;
    int getLeadStatus() const override { return m_decoder.leadStatus(); }
    int getHeartRate() const override { return m_decoder.heartRate(); }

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
    OrvoNetDecoder m_decoder;
};

#endif // ORVONET_H
