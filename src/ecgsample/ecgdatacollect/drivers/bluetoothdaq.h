#ifndef BLUETOOTHDAQ_H
#define BLUETOOTHDAQ_H

#include "bluetoothdaqdecoder.h"
#include "ecgserialdriver.h"

class EcgTransport;

// Driver of device kind 6, the Bluetooth acquisition card. On Linux a paired
// card's serial link is an RFCOMM tty node that the system's Bluetooth stack
// binds; it opens like any serial port, so the driver needs no Bluetooth API,
// and a lost radio link shows as a port error (sigReadDataError). The card
// takes the Brantal card's start command; it is never told to stop (it stops
// when its link goes). A gap in its packet counter is sigDataLoss(). Its heart
// rate is the live EcgHR (the core library's while EcgHR learns,
// EcgFrameDecoder), cleared on connect and on short silence.
//
// getDaqVersion asks the card for its software version on a port of its own:
// "AT\r\n" until "OK" (to flush the line), then "AT+SOFTWARE\r\n" until a
// reply carries "VER…\r\n".
class BluetoothDaq : public EcgSerialDriver
{
    Q_OBJECT

public:
    static constexpr int kDefaultReplyWaitMs = 3000;

    explicit BluetoothDaq(QObject *parent = nullptr);
    ~BluetoothDaq() override;

    bool dataOutProcess(int command) override;
    void cleanData() override;
    int getLeadStatus() const override { return m_decoder.leadStatus(); }
    int getHeartRate() const override { return m_decoder.heartRate(); }

    // 0 with *version set ("VER…"), -1 when the port does not open, -2 when
    // no reply carried a version. Blocks the caller while the event loop runs.
    static int getDaqVersion(const SerialApiConfig &config, QString *version);
    // Longest wait for each reply of the version query (ms); tests shorten it.
    static void setReplyWait(int ms);
    static int replyWait();
    // The version in a reply: from the last "VER" to the last line end, empty
    // when there is none before it.
    static QString versionOfReply(const QByteArray &reply);

signals:
    void sigDataLoss();

protected:
    void decode(QByteArray *buffer, QByteArray *out) override;
    int recordBoundary(const QByteArray &buffer, int from) const override
    {
        return m_decoder.frameStart(buffer, from);
    }
    void clearFrames() override { m_decoder.clearFrames(); }
    QString releaseLine() const override;
    void onShortTimeout() override;
    void onStreamStart() override;
    bool stopsOnRelease() const override { return false; }

private:
    BluetoothDaqDecoder m_decoder;
};

#endif // BLUETOOTHDAQ_H
