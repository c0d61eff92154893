#ifndef DEVICESIMULATOR_H
#define DEVICESIMULATOR_H

#include "ecgsourcesignal.h"
#include "ptypair.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QRandomGenerator>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

// What a simulated device does beyond sending the recording faithfully.
struct SimulatorOptions
{
    int passes = 1;              // passes through the recording, 0 = without end
    bool fast = false;           // as fast as the port takes, not in real time
    QStringList leadsOff;        // leads whose electrode is off: I, II, V1..V6 (flat, flagged where the device can)
    int noisePeriodMs = 0;       // a noise burst starts every this many ms (0 = none)
    int noiseLengthMs = 0;       // and lasts this long
    int noiseMicrovolts = 0;     // uniform noise of up to this amplitude on every lead
    int dropEvery = 0;           // one byte is lost after every this many bytes (0 = none)
    quint32 seed = 1;            // of the noise
    int badEndByteEvery = 0;     // Brantal card: every n-th frame ends with a wrong byte (0 = none)
    int skipPacketsEvery = 0;    // Bluetooth card: one packet is left out after every n (0 = none)
    QByteArray versionReply = QByteArrayLiteral("VER1.2.3.4\r\n");   // Bluetooth card's answer to AT+SOFTWARE; empty = silent
};

// A serial ECG device on a pseudo-terminal pair, speaking the device's side of
// its frame format from a real recording.
//
//   ZelSeriesDevice  waits for the start command FE 87 5D 02 01 F2, then sends
//                    500 frames per second (every second sample: the driver
//                    puts the halfway records back); the stop command
//                    FE 87 5D 02 02 F2 ends the stream.
//   ZelDaqDevice     streams 1000 frames per second from the moment it exists;
//                    24-bit channels, a status word with the lead-off flags
//                    and a frame counter as trailer.
//   EcgDaqDevice     the Brantal card: FE 54 00 00 00 00 starts 1000 frames per
//                    second of 14 masked 24-bit channels (the Frank leads vx,
//                    vy, vz, when the source has them, stand in for V7..V5R)
//                    with the 24-bit lead-off status and the end byte 0x55;
//                    FE 53 00 00 00 00 stops.
//   BluetoothDaqDevice  the Bluetooth card: the same start command starts 500
//                    frames per second (every second sample) with a packet
//                    counter from 1; "AT\r\n" is answered "OK\r\n" and
//                    "AT+SOFTWARE\r\n" with the version reply.
//
// GUI thread of the simulator's own process, or of a test.
class DeviceSimulator : public QObject
{
    Q_OBJECT

public:
    enum Kind { ZelSeriesDevice, ZelDaqDevice, EcgDaqDevice, BluetoothDaqDevice };

    DeviceSimulator(Kind kind, const EcgSourceSignal *source, const SimulatorOptions &options,
                    QObject *parent = nullptr);
    ~DeviceSimulator() override;

    // Opens the pty pair and starts (ZelDaqDevice) or waits for the start
    // command (ZelSeriesDevice).
    bool start(QString *error = nullptr);
    // The device vanishes: both pty sides close.
    void unplug();
    // Bluetooth card: the next packet is lost on the radio link (its counter
    // is skipped), once.
    void losePacket() { m_loseNextPacket = true; }

    QString portPath() const { return m_pty.slavePath(); }
    bool isStreaming() const { return m_streaming; }
    // Source samples whose frames have been queued (ZelSeriesDevice: two per frame).
    qint64 samplesSent() const { return m_sample; }
    // Every byte the device has received (the driver's commands).
    QByteArray received() const { return m_received; }

    // Frame bytes of one time point, without dropping (also for tests).
    static QByteArray zelSeriesFrame(const qint32 microvolts[8]);
    static QByteArray zelDaqFrame(const qint32 microvolts[8], quint32 status, quint8 counter);
    static QByteArray ecgDaqFrame(const qint32 microvolts[14], quint32 status, char endByte = 0x55);
    static QByteArray bluetoothDaqFrame(const qint32 microvolts[8], quint32 status, quint8 counter);

signals:
    void streamingChanged(bool streaming);
    // Every pass has been written to the pty.
    void finished();

private:
    void readCommands();
    void setStreaming(bool streaming);
    void produce();
    void flush();
    bool exhausted() const;
    void appendFrame();
    void sampleValues(qint64 sample, qint32 *microvolts, int channels = 8) const;
    void answerCommands();

    Kind m_kind;
    const EcgSourceSignal *m_source;
    SimulatorOptions m_options;
    PtyPair m_pty;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QTimer m_paceTimer;
    QElapsedTimer m_clock;
    qint64 m_clockBase = 0;          // sample index when the clock started
    bool m_streaming = false;
    bool m_finished = false;
    qint64 m_sample = 0;             // next source sample
    quint8 m_counter = 0;
    qint64 m_frames = 0;             // frames made since start (bad end bytes, skipped packets)
    int m_answered = 0;              // bytes of m_received already answered
    qint64 m_bytesSinceDrop = 0;
    QByteArray m_pending;
    QByteArray m_received;
    quint32 m_leadOffMask = 0;       // channels flattened
    quint32 m_statusBits = 0;        // lead-off flags of the box status
    bool m_loseNextPacket = false;
    mutable QRandomGenerator m_noise;
};

#endif // DEVICESIMULATOR_H
