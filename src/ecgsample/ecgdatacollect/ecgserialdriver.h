#ifndef ECGSERIALDRIVER_H
#define ECGSERIALDRIVER_H

#include "ecgdevicedriver.h"

#include <QByteArray>
#include <QString>

class SerialApi;

// The steps every serial driver shares: opening the link, the start and stop
// steps, the receive buffer with its read gate, getData's parse pass with the
// link's read gate off, the error and short time-out slots.
//
// A subclass supplies its command step (dataOutProcess), its frame decoding
// (decode), what its records keep between frames (clearFrames), its release
// line and whether it relays the link's long time-out.
class EcgSerialDriver : public EcgDeviceDriver
{
    Q_OBJECT

public:
    explicit EcgSerialDriver(QObject *parent = nullptr);
    ~EcgSerialDriver() override;

    bool init(const NetApiConfig &net, const SerialApiConfig &serial) override;
    bool init(const SerialApiConfig &config);
    void release() override;
    int getData(QByteArray *out) override;
    void cleanData() override;
    void setReadEnabled(bool enabled) override;
    bool isOpened() const override { return m_opened; }

    // Command 0 start, 1 stop: true when sent (or when the device has no
    // commands), false on a write or read failure or an unknown command.
    virtual bool dataOutProcess(int command) = 0;

    // Bytes received and not yet consumed (for tests and diagnostics).
    const QByteArray &receiveBuffer() const { return m_receiveBuffer; }

    // Most bytes the receive buffer keeps while nobody calls getData: past it
    // the oldest bytes go, and the frame scanner finds the next frame start.
    // The default holds minutes of any device's stream.
    static constexpr int kDefaultReceiveLimit = 8 * 1024 * 1024;
    void setReceiveLimit(int bytes) { m_receiveLimit = qMax(1, bytes); }
    int receiveLimit() const { return m_receiveLimit; }

protected:
    // Decodes the complete frames of *buffer into records appended to *out and
    // removes the consumed bytes from *buffer.
    virtual void decode(QByteArray *buffer, QByteArray *out) = 0;
    // Forget what the decoder keeps between frames (cleanData, release).
    virtual void clearFrames() {}
    // Receive hook: bytes about to enter the receive buffer.
    virtual void received(const QByteArray &data) { Q_UNUSED(data) }
    virtual QString releaseLine() const = 0;
    // Whether the link's long silence time-out is relayed as sigReadDataTimeout.
    virtual bool relaysLongTimeout() const { return false; }
    // Called on the link's short silence time-out.
    virtual void onShortTimeout() = 0;
    // Called when the device opens, before its first byte: a new signal, so
    // the heart rate starts again from nothing.
    virtual void onStreamStart() = 0;

    SerialApi *link() const { return m_link; }

protected slots:
    void readSerialPortData(const QByteArray &data);
    void serialPortError(const QString &text);
    void readDataTimeoutShort();

private:
    bool m_opened = false;
    bool m_readEnabled = true;
    QByteArray m_receiveBuffer;
    int m_receiveLimit = kDefaultReceiveLimit;
    bool m_overflowReported = false;
    SerialApi *m_link = nullptr;
};

#endif // ECGSERIALDRIVER_H
