/*
 * Exercises SerialApi against a pseudo-terminal pair, with the test playing the device on the
 * master side. initTestCase opens the one PtyPair that every later test needs. Each test then
 * opens its own SerialApi on the slave path and writes or reads the master descriptor. Together
 * the tests check how integer settings map to QSerialPort settings and how sigReadData is
 * delivered. They also check the return codes of synchronous reads and writes, which port errors
 * become sigErrorInfo, and recovery after a simulator process is killed.
 */
#include "ptypair.h"
#include "serialapi.h"
#include "uxclock.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <unistd.h>

// QFETCH and QTest::addColumn need these enum types registered as metatypes, or the data table
// cannot carry the expected port settings.
Q_DECLARE_METATYPE(QSerialPort::DataBits)
Q_DECLARE_METATYPE(QSerialPort::StopBits)
Q_DECLARE_METATYPE(QSerialPort::Parity)
Q_DECLARE_METATYPE(QSerialPort::FlowControl)

namespace {

// Bytes written to the master descriptor appear on the slave, where SerialApi reads them. A short
// or failed write fails the comparison.
void writeToDevice(const PtyPair &pty, const QByteArray &bytes)
{
    QCOMPARE(::write(pty.masterFd(), bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
}

SerialApiConfig configFor(const QString &port)
{
    SerialApiConfig config;
    config.portName = port;
    config.baudRate = 115200;
    return config;
}

} // namespace

class TstSerialApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settingsMapping_data();
    void settingsMapping();
    void closedReadDisabledBytesWaitAndComeInOneDelivery();
    void startReadTwiceDeliversOnce();
    void synchronousReadAndWrite();
    void onlyABrokenLinkIsReported();
    void killedSimulatorIsReportedAndReconnectWorks();

private:
    // Shared by every test and opened once in initTestCase. Each test's SerialApi opens its slave
    // path.
    PtyPair m_pty;
};

void TstSerialApi::initTestCase()
{
    QString error;
    QVERIFY2(m_pty.open(&error), qPrintable(error));
}

void TstSerialApi::settingsMapping_data()
{
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("flowControl");
    QTest::addColumn<QSerialPort::DataBits>("portDataBits");
    QTest::addColumn<QSerialPort::StopBits>("portStopBits");
    QTest::addColumn<QSerialPort::Parity>("portParity");
    QTest::addColumn<QSerialPort::FlowControl>("portFlow");

    // The integers map as follows: stopBits 2 is TwoStop and 0 is OneStop; parity 0 to 4 is No,
    // Odd, Even, Mark, Space; flowControl 0 to 2 is none, hardware, software.
    QTest::newRow("defaults") << 8 << 0 << 0 << 0 << QSerialPort::Data8 << QSerialPort::OneStop
                              << QSerialPort::NoParity << QSerialPort::NoFlowControl;
    // Nine data bits, parity 7 and flow control 5 are outside the mapped ranges. Each must come
    // back as the same settings as the defaults row.
    QTest::newRow("out of range falls back") << 9 << 0 << 7 << 5 << QSerialPort::Data8 << QSerialPort::OneStop
                                             << QSerialPort::NoParity << QSerialPort::NoFlowControl;
    QTest::newRow("7 bits, two stop, odd, hardware") << 7 << 2 << 1 << 1 << QSerialPort::Data7
                                                     << QSerialPort::TwoStop << QSerialPort::OddParity
                                                     << QSerialPort::HardwareControl;
    QTest::newRow("6 bits, even, software") << 6 << 0 << 2 << 2 << QSerialPort::Data6 << QSerialPort::OneStop
                                            << QSerialPort::EvenParity << QSerialPort::SoftwareControl;
    QTest::newRow("5 bits, mark") << 5 << 0 << 3 << 0 << QSerialPort::Data5 << QSerialPort::OneStop
                                  << QSerialPort::MarkParity << QSerialPort::NoFlowControl;
    QTest::newRow("space") << 8 << 0 << 4 << 0 << QSerialPort::Data8 << QSerialPort::OneStop
                           << QSerialPort::SpaceParity << QSerialPort::NoFlowControl;
}

void TstSerialApi::settingsMapping()
{
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QFETCH(int, parity);
    QFETCH(int, flowControl);
    QFETCH(QSerialPort::DataBits, portDataBits);
    QFETCH(QSerialPort::StopBits, portStopBits);
    QFETCH(QSerialPort::Parity, portParity);
    QFETCH(QSerialPort::FlowControl, portFlow);

    SerialApiConfig config = configFor(m_pty.slavePath());
    config.dataBits = dataBits;
    config.stopBits = stopBits;
    config.parity = parity;
    config.flowControl = flowControl;
    SerialApi api;
    QVERIFY(api.open(config));
    QCOMPARE(api.port()->baudRate(), 115200);
    QCOMPARE(api.port()->dataBits(), portDataBits);
    QCOMPARE(api.port()->stopBits(), portStopBits);
    QCOMPARE(api.port()->parity(), portParity);
    QCOMPARE(api.port()->flowControl(), portFlow);
    // A second open applies new settings to the open port.
    config.dataBits = 8;
    // Opening a port that is already open returns true and applies the changed data bits, here 7
    // back to 8.
    QVERIFY(api.open(config));
    QCOMPARE(api.port()->dataBits(), QSerialPort::Data8);
}

void TstSerialApi::closedReadDisabledBytesWaitAndComeInOneDelivery()
{
    SerialApi api;
    QVERIFY(api.open(configFor(m_pty.slavePath())));
    api.startRead();
    QSignalSpy dataSpy(&api, &SerialApi::sigReadData);
    // With reading disabled, "first" stays in the port's buffer, so bytesAvailable reaches 5 and
    // no signal fires. After re-enabling, "second" arrives and both come out as one delivery of
    // "firstsecond".
    api.setReadEnabled(false);
    writeToDevice(m_pty, "first");
    QTRY_COMPARE(api.bytesAvailable(), qint64(5));
    QCOMPARE(dataSpy.count(), 0);
    api.setReadEnabled(true);
    writeToDevice(m_pty, "second");
    // wait returns on the first emission. The count of 1 then shows the buffered bytes did not
    // come in a delivery of their own.
    QVERIFY(dataSpy.wait(5000));
    QCOMPARE(dataSpy.count(), 1);
    QCOMPARE(dataSpy.first().first().toByteArray(), QByteArray("firstsecond"));
}

void TstSerialApi::startReadTwiceDeliversOnce()
{
    SerialApi api;
    QVERIFY(api.open(configFor(m_pty.slavePath())));
    api.startRead();
    // A second startRead must not add a second delivery path. The processEvents call lets any
    // duplicate emission land before the count is checked.
    api.startRead();
    QSignalSpy dataSpy(&api, &SerialApi::sigReadData);
    writeToDevice(m_pty, "chunk");
    QVERIFY(dataSpy.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(dataSpy.count(), 1);
    // stopRead then startRead again: still one delivery per chunk.
    api.stopRead();
    api.startRead();
    writeToDevice(m_pty, "again");
    QVERIFY(dataSpy.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(dataSpy.count(), 2);
    QCOMPARE(dataSpy.last().first().toByteArray(), QByteArray("again"));
}

void TstSerialApi::synchronousReadAndWrite()
{
    SerialApi api;
    char buffer[16] = {};
    // Before open, both readData and write report -1.
    QCOMPARE(api.readData(buffer, sizeof buffer), -1);
    QCOMPARE(api.write("ab", 2), -1);

    QVERIFY(api.open(configFor(m_pty.slavePath())));
    QCOMPARE(api.write("ab", 2), 2);
    QByteArray atDevice;
    // Drains whatever the master has. QTRY_COMPARE calls it repeatedly, so the bytes accumulate in
    // atDevice until both have arrived.
    const auto deviceGot = [this, &atDevice] {
        char chunk[16];
        const ssize_t n = ::read(m_pty.masterFd(), chunk, sizeof chunk);
        if (n > 0)
            atDevice.append(chunk, int(n));
        return atDevice.size();
    };
    QTRY_COMPARE(deviceGot(), 2);
    QCOMPARE(atDevice, QByteArray("ab"));

    // An open port with nothing waiting reads 0, which is distinct from the -1 for a closed port.
    QCOMPARE(api.readData(buffer, sizeof buffer), 0);   // nothing waits
    writeToDevice(m_pty, "answer");
    QByteArray answer;
    const auto hostGot = [&api, &buffer, &answer] {
        const int n = api.readData(buffer, sizeof buffer);
        if (n > 0)
            answer.append(buffer, n);
        return answer.size();
    };
    QTRY_COMPARE(hostGot(), 6);
    QCOMPARE(answer, QByteArray("answer"));

    api.startRead();
    // Once startRead is active, the synchronous readData refuses with -2.
    QCOMPARE(api.readData(buffer, sizeof buffer), -2);
}

void TstSerialApi::onlyABrokenLinkIsReported()
{
    SerialApi api;
    QSignalSpy errorSpy(&api, &SerialApi::sigErrorInfo);
    // The port's own errorOccurred signal is emitted by hand to feed errors without hardware. The
    // api is never opened for this.
    auto *port = const_cast<QSerialPort *>(api.port());
    emit port->errorOccurred(QSerialPort::ParityError);
    emit port->errorOccurred(QSerialPort::FramingError);
    emit port->errorOccurred(QSerialPort::WriteError);
    QCOMPARE(errorSpy.count(), 0);
    // A broken link is reported once, however often the port repeats it.
    emit port->errorOccurred(QSerialPort::ResourceError);
    emit port->errorOccurred(QSerialPort::ResourceError);
    emit port->errorOccurred(QSerialPort::ReadError);
    QCOMPARE(errorSpy.count(), 1);
}

// The simulator program streams until it is killed; the port then breaks.
void TstSerialApi::killedSimulatorIsReportedAndReconnectWorks()
{
    // Starts the simulator on a recording and waits for its first line, "PORT " followed by a port
    // name. It returns the text after those five characters, or an empty string if the start, the
    // wait or the prefix fails.
    const auto startSimulator = [](QProcess *process) -> QString {
        process->start(QStringLiteral(VELTRIN_ZELDAQ_SIM),
                       {QStringLiteral("--record"), QStringLiteral(VELTRIN_TEST_DATA_DIR "/ptbdb/s0010_re.hea")});
        if (!process->waitForStarted(5000))
            return QString();
        while (!process->canReadLine()) {
            if (!process->waitForReadyRead(10000))
                return QString();
        }
        const QByteArray line = process->readLine().trimmed();
        return line.startsWith("PORT ") ? QString::fromLocal8Bit(line.mid(5)) : QString();
    };

    QProcess simulator;
    const QString port = startSimulator(&simulator);
    QVERIFY(!port.isEmpty());
    SerialApi api;
    QVERIFY(api.open(configFor(port)));
    api.startRead();
    QSignalSpy dataSpy(&api, &SerialApi::sigReadData);
    QSignalSpy errorSpy(&api, &SerialApi::sigErrorInfo);
    // Data must flow before the kill, so the later error is known to come from the broken link.
    QVERIFY(dataSpy.wait(10000));

    simulator.kill();
    QVERIFY(simulator.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(errorSpy.count() > 0, 10000);
    // However often the hang-up repeats, it is reported once.
    QCOMPARE(errorSpy.count(), 1);
    // The api must close itself after the hang-up.
    QTRY_VERIFY(!api.isOpen());   // closed, so the hang-up cannot spin

    QProcess second;
    const QString secondPort = startSimulator(&second);
    QVERIFY(!secondPort.isEmpty());
    // The same SerialApi reopens on the second simulator's port. The spy is cleared so that wait
    // returns only on new data.
    QVERIFY(api.open(configFor(secondPort)));
    dataSpy.clear();
    QVERIFY(dataSpy.wait(10000));
    second.kill();
    // The second simulator is killed so no process outlives the test.
    second.waitForFinished(10000);
}

VELTRIN_TEST_GUILESS_MAIN(TstSerialApi)
#include "tst_serialapi.moc"
