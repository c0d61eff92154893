/*
 * Builds a serial-device simulator program from the command line: it loads a WFDB recording into
 * an EcgSourceSignal, turns the options into SimulatorOptions and starts a DeviceSimulator of the
 * given kind on a pty pair. The slave path is printed, then the event loop runs until the
 * simulator's finished signal quits it. A failed load, a malformed --noise-burst or a failed start
 * prints to stderr and returns 1 before the loop begins.
 */
#include "simulatormain.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int runSimulator(int argc, char **argv, DeviceSimulator::Kind kind)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates a serial ECG device on a pseudo-terminal pair from a WFDB recording at 1000 Hz "
        "(e.g. tests/data/ptbdb/s0010_re.hea). Prints \"PORT <path>\": give that path to the "
        "workstation as the device's serial port."));
    parser.addHelpOption();
    const QCommandLineOption record(QStringLiteral("record"), QStringLiteral("WFDB header of the recording."),
                                    QStringLiteral("path"));
    const QCommandLineOption passes(QStringLiteral("passes"),
                                    QStringLiteral("Passes through the recording, 0 without end (default 0)."),
                                    QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption fast(QStringLiteral("fast"), QStringLiteral("As fast as the port takes, not in real time."));
    const QCommandLineOption leadOff(QStringLiteral("lead-off"),
                                     QStringLiteral("Electrodes off, comma-separated leads: I, II, V1..V6."),
                                     QStringLiteral("leads"));
    const QCommandLineOption noise(QStringLiteral("noise-burst"),
                                   QStringLiteral("Noise bursts: period ms, length ms, amplitude uV (e.g. 2000,200,500)."),
                                   QStringLiteral("period,length,uV"));
    const QCommandLineOption drop(QStringLiteral("drop-every"),
                                  QStringLiteral("Lose one byte after every n bytes."), QStringLiteral("n"));
    const QCommandLineOption badEnd(QStringLiteral("bad-end-byte"),
                                    QStringLiteral("Brantal card: every n-th frame ends with a wrong byte."),
                                    QStringLiteral("n"));
    const QCommandLineOption skip(QStringLiteral("skip-packets"),
                                  QStringLiteral("Bluetooth card: leave out one packet after every n."),
                                  QStringLiteral("n"));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Bluetooth card: the software version it reports (default VER1.2.3.4)."),
                                     QStringLiteral("text"));
    const QCommandLineOption silent(QStringLiteral("silent-version"),
                                    QStringLiteral("Bluetooth card: no answer to AT+SOFTWARE."));
    parser.addOptions({record, passes, fast, leadOff, noise, drop, badEnd, skip, version, silent});
    parser.process(app);

    EcgSourceSignal source;
    QString error;
    // The Brantal card has six more chest leads: the Frank leads stand in.
    QStringList leads = EcgSourceSignal::standardLeads();
    if (kind == DeviceSimulator::EcgDaqDevice)
        leads << QStringLiteral("vx") << QStringLiteral("vy") << QStringLiteral("vz");
    if (!source.load(parser.value(record), leads, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SimulatorOptions options;
    options.passes = parser.value(passes).toInt();
    options.fast = parser.isSet(fast);
    if (parser.isSet(leadOff))
        options.leadsOff = parser.value(leadOff).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parser.isSet(noise)) {
        const QStringList parts = parser.value(noise).split(QLatin1Char(','));
        // Exactly three comma-separated parts are required; each is read with toInt, so a
        // non-numeric part becomes 0 without an error.
        if (parts.size() != 3) {
            std::fprintf(stderr, "--noise-burst needs period,length,uV\n");
            return 1;
        }
        options.noisePeriodMs = parts[0].toInt();
        options.noiseLengthMs = parts[1].toInt();
        options.noiseMicrovolts = parts[2].toInt();
    }
    // When an option is absent its value is empty and toInt() gives 0, so without --drop-every
    // dropEvery is 0; the same holds for the next two options.
    options.dropEvery = parser.value(drop).toInt();
    options.badEndByteEvery = parser.value(badEnd).toInt();
    options.skipPacketsEvery = parser.value(skip).toInt();
    if (parser.isSet(version))
        options.versionReply = parser.value(version).toLatin1() + "\r\n";
    // This is checked after --version, so when both options are given --silent-version wins and
    // versionReply stays empty.
    if (parser.isSet(silent))
        options.versionReply.clear();

    DeviceSimulator simulator(kind, &source, options);
    if (!simulator.start(&error)) {
        std::fprintf(stderr, "cannot open a pty pair: %s\n", qPrintable(error));
        return 1;
    }
    // stdout is flushed at once because it is block-buffered when it is not a terminal; without
    // the flush, a parent reading through a pipe might not see the PORT line until exit.
    std::printf("PORT %s\n", qPrintable(simulator.portPath()));
    std::fflush(stdout);
    // When finished is emitted, quit() makes app.exec() return 0, which becomes the program's exit
    // status.
    QObject::connect(&simulator, &DeviceSimulator::finished, &app, &QCoreApplication::quit);
    return app.exec();
}
