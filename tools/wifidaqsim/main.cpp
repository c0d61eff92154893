#include "wifiboxsimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // The application must exist before parser.process, which reads the arguments from it;
    // app.exec below runs the event loop until quit.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates the Wi-Fi acquisition box on loopback from a WFDB recording at 1000 Hz "
        "(e.g. tests/data/ptbdb/s0010_re.hea). It waits for the workstation's start request at "
        "--address:--port (put them into config/devicenet.json as \"WifiBox\"), then streams "
        "33-byte records to the workstation address and data port the request names, and keeps "
        "status connections to the data port - 1. The box stands at a loopback address; the "
        "workstation address may be any of this machine's own (loopback or an interface's). Prints "
        "\"LISTEN <address> <port>\"."));
    parser.addHelpOption();
    const QCommandLineOption record(QStringLiteral("record"), QStringLiteral("WFDB header of the recording."),
                                    QStringLiteral("path"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("The box's address, in 127.0.0.0/8 (default 127.0.0.1)."),
                                     QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("UDP port of the start request (default 7777, 0 any free port)."),
                                  QStringLiteral("port"), QStringLiteral("7777"));
    const QCommandLineOption perDatagram(QStringLiteral("records-per-datagram"),
                                         QStringLiteral("Records in each UDP datagram (default 1)."),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption passes(QStringLiteral("passes"),
                                    QStringLiteral("Passes through the recording, 0 without end (default 0)."),
                                    QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption status(QStringLiteral("status-connections"),
                                    QStringLiteral("TCP status connections to open (default 2)."),
                                    QStringLiteral("n"), QStringLiteral("2"));
    const QCommandLineOption statusEvery(QStringLiteral("status-interval"),
                                         QStringLiteral("Milliseconds between status bytes (default 1000)."),
                                         QStringLiteral("ms"), QStringLiteral("1000"));
    const QCommandLineOption leadOff(QStringLiteral("lead-off"),
                                     QStringLiteral("Electrodes off, comma-separated leads: I, II, V1..V6."),
                                     QStringLiteral("leads"));
    parser.addOptions({record, address, port, perDatagram, passes, status, statusEvery, leadOff});
    // Handles --help and rejects unknown options or missing values by printing a message and
    // exiting the process.
    parser.process(app);

    EcgSourceSignal source;
    QString error;
    // --record has no default, so without it an empty path reaches load and load's error text is
    // printed.
    if (!source.load(parser.value(record), EcgSourceSignal::standardLeads(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    WifiBoxSimulator::Options options;
    options.address = QHostAddress(parser.value(address));
    // toInt yields 0 for text that is not a number, so a typo such as --port abc asks for any free
    // port, and --passes abc streams without end.
    options.requestPort = parser.value(port).toInt();
    options.recordsPerDatagram = parser.value(perDatagram).toInt();
    options.passes = parser.value(passes).toInt();
    options.statusConnections = parser.value(status).toInt();
    options.statusIntervalMs = parser.value(statusEvery).toInt();
    // SkipEmptyParts drops empty pieces, so "V1,,V2," gives the two leads V1 and V2. Without
    // --lead-off, leadsOff keeps its default.
    if (parser.isSet(leadOff))
        options.leadsOff = parser.value(leadOff).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // source is declared before box, so it is destroyed after the simulator that was given its
    // address.
    WifiBoxSimulator box(&source, options);
    if (!box.start(&error)) {
        std::fprintf(stderr, "cannot start: %s\n", qPrintable(error));
        return 1;
    }
    // The port is read back from the box, not from options, because with --port 0 the bound port
    // is only known after start. The flush makes the line visible at once when stdout is a pipe.
    std::printf("LISTEN %s %d\n", qPrintable(options.address.toString()), box.requestPort());
    std::fflush(stdout);
    QObject::connect(&box, &WifiBoxSimulator::finished, &app, &QCoreApplication::quit);
    return app.exec();
}
