#ifndef ECGSTREAMDRIVER_H
#define ECGSTREAMDRIVER_H

#include "ecgdevicedriver.h"
#include "ecgsilencewatchdog.h"

#include <QByteArray>
#include <QString>

class EcgTransport;

// The steps every streaming driver shares, whatever link carries the bytes:
// opening the link (an EcgTransport the subclass asks for), the start and
// stop steps, the receive buffer with its read gate and size limit, getData's
// bounded decoding pass with the link's read gate off, the silence watchdog and the
// broken-link report.
//
//   link --bytes--> receive buffer --decode()--> records (EcgSamplePoint)
//   link --broken-> sigReadDataError            watchdog --long--> sigReadDataTimeout
//                                               watchdog --short-> onShortTimeout()
//
// A subclass supplies its link (createTransport: serial today, network
// tomorrow), its command step (dataOutProcess), its frame decoding (decode),
// what its records keep between frames (clearFrames), its release line and
// its reactions to a new stream and to a short silence.
//
// The watchdog runs from a successful init() to release() and counts what
// the device is for: valid frames, not bytes. A tick in which getData passes
// looked at the received bytes and decoded no record is silent, so a device
// that sends a trickle of bytes or garbage that makes no frame is as silent
// as one that sends nothing, and is reported by the long time-out. Bytes no
// pass has looked at yet (the reader is busy, or reading is off) count as
// heard: there is nothing to judge them by. A delivery after a long silence
// starts the watchdog again. A broken link is reported once; the long
// silence that follows it is not reported again (the failure has been told),
// while the short one still clears the heart rate.
class EcgStreamDriver : public EcgDeviceDriver
{
    Q_OBJECT

public:
    explicit EcgStreamDriver(QObject *parent = nullptr);
    ~EcgStreamDriver() override;

    bool init(const NetApiConfig &net, const SerialApiConfig &serial) override;
    void release() override;
    int getData(QByteArray *out) override;
    void cleanData() override;
    void setReadEnabled(bool enabled) override;
    bool isOpened() const override { return m_opened; }
    int portInUse() const override { return m_portInUse; }
    void watchSilence() override;

    // Command 0 start, 1 stop: true when sent (or when the device has no
    // commands), false on a write or read failure or an unknown command.
    virtual bool dataOutProcess(int command) = 0;

    // Bytes received and not yet consumed (for tests and diagnostics).
    const QByteArray &receiveBuffer() const { return m_receiveBuffer; }

    // Most bytes the receive buffer keeps while nobody calls getData: past it
    // the oldest go, a quarter of the limit at a time (so that a stream at the
    // limit does not move the whole buffer per delivery), and always whole
    // records: the cut falls on a record boundary (recordBoundary), so the
    // records after it read as sent. The default holds minutes of any
    // device's stream.
    static constexpr int kDefaultReceiveLimit = 8 * 1024 * 1024;
    // A link whose deliveries must be whole records (wholeRecordLength):
    // once the malformed ones outnumber the whole ones by this many since the
    // last init(), the link is reported as broken (sigReadDataError), once.
    static constexpr int kMalformedLead = 100;
    // Most bytes one getData pass decodes (seconds of any device's stream,
    // so that a device keeps up at many times its rate), in slices, and no
    // further slice after kMaxDecodeMs: a flood never makes one pass hold the
    // event loop; the rest waits for the next pass.
    static constexpr int kMaxDecodeBytes = 128 * 1024;
    static constexpr int kDecodeSliceBytes = 2 * 1024;
    static constexpr int kMaxDecodeMs = 10;
    void setReceiveLimit(int bytes) { m_receiveLimit = qMax(1, bytes); }
    int receiveLimit() const { return m_receiveLimit; }

    // The silence watchdog (tests shorten its ticks or tick it by hand).
    EcgSilenceWatchdog *watchdog() { return &m_watchdog; }
    // True from a broken-link report to the next init().
    bool isLinkLost() const { return m_linkLost; }
    // Deliveries dropped since the last init() because they were not a whole
    // number of records (wholeRecordLength), and bytes dropped since then
    // because the receive buffer was full.
    int malformedDeliveries() const { return m_malformedDeliveries; }
    qint64 overflowBytes() const { return m_overflowBytes; }

protected:
    // A new, closed link for the settings of this driver's kind; null when
    // none can be made. The driver owns it.
    virtual EcgTransport *createTransport(const NetApiConfig &net, const SerialApiConfig &serial) = 0;
    // The debug line when the link does not open.
    virtual QString openFailureLine() const = 0;
    // Decodes the complete frames of *buffer into records appended to *out and
    // removes the consumed bytes from *buffer.
    virtual void decode(QByteArray *buffer, QByteArray *out) = 0;
    // Forget what the decoder keeps between frames (cleanData, release).
    virtual void clearFrames() {}
    // Receive hook: bytes about to enter the receive buffer.
    virtual void received(const QByteArray &data) { Q_UNUSED(data) }
    // The record length of a link that delivers whole records in every
    // delivery (the Wi-Fi box's datagrams, records without sync bytes): a
    // delivery of any other size is dropped, counted and logged, so that one
    // stray datagram never shifts the records after it. 0 (the default): a
    // byte stream, cut anywhere, whose frames the decoder finds.
    virtual int wholeRecordLength() const { return 0; }
    // Where the receive buffer can be cut at or after offset from without
    // cutting a record. The default: at from on a stream of whole records
    // (rounded up to wholeRecordLength), anywhere on a byte stream; the
    // framed drivers name their next frame start.
    virtual int recordBoundary(const QByteArray &buffer, int from) const;
    virtual QString releaseLine() const = 0;
    // Called on the watchdog's short silence time-out.
    virtual void onShortTimeout() = 0;
    // Called when the device opens, before its first byte: a new signal, so
    // the heart rate starts again from nothing.
    virtual void onStreamStart() = 0;
    // Whether release() runs the stop step (command 1); a device that stops
    // by itself when its link goes says no.
    virtual bool stopsOnRelease() const { return true; }

    EcgTransport *link() const { return m_link; }

private slots:
    void readLinkData(const QByteArray &data);
    void linkError(const QString &text);
    void readDataTimeoutShort();
    void readDataTimeout();

private:
    void dropMalformed(int size);
    void dropOldest();

    bool m_opened = false;
    bool m_readEnabled = true;
    bool m_linkLost = false;
    QByteArray m_receiveBuffer;
    int m_receiveLimit = kDefaultReceiveLimit;
    bool m_overflowReported = false;
    qint64 m_overflowBytes = 0;
    int m_malformedDeliveries = 0;
    int m_malformedLead = 0;   // malformed deliveries less whole ones, at least 0
    int m_portInUse = 0;
    // What happened since the watchdog's last tick.
    bool m_bytesSinceTick = false;
    bool m_passSinceTick = false;
    bool m_framesSinceTick = false;
    EcgTransport *m_link = nullptr;
    EcgSilenceWatchdog m_watchdog;
};

#endif // ECGSTREAMDRIVER_H
