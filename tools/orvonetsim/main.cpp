/*
 * Sets up a simulated network electrocardiograph from command-line options and keeps it running.
 * The recording is loaded into an EcgSourceSignal, which the OrvoNetSimulator reads through a
 * pointer, so the source must outlive the machine. Options are parsed, normalised and copied into
 * OrvoNetSimulator::Options before start(). After a successful start, the bound ports are printed
 * and the Qt event loop takes over.
 */
#include "orvonetsimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates an Orvo network electrocardiograph on loopback from a WFDB recording at 1000 Hz "
        "(e.g. tests/data/ptbdb/s0010_re.hea): a TCP device at --address:--port that streams after "
        "its start command, and, with --discovery, the answers of --devices machines to the "
        "discovery probe. Loopback addresses only. Prints \"TCP <address> <port>\" and, with "
        "--discovery, \"DISCOVERY <port>\"."));
    parser.addHelpOption();
    const QCommandLineOption record(QStringLiteral("record"), QStringLiteral("WFDB header of the recording."),
                                    QStringLiteral("path"));
    const QCommandLineOption address(QStringLiteral("address"),
                                     QStringLiteral("The machine's address, in 127.0.0.0/8 (default 127.0.0.1)."),
                                     QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("TCP port of the machine (default 9100, 0 any free port)."),
                                  QStringLiteral("port"), QStringLiteral("9100"));
    const QCommandLineOption discovery(QStringLiteral("discovery"),
                                       QStringLiteral("Answer discovery probes on this UDP port (0 any free port)."),
                                       QStringLiteral("port"));
    const QCommandLineOption devices(QStringLiteral("devices"),
                                     QStringLiteral("Machines that answer a probe (default 1; the first is this one)."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption inUse(QStringLiteral("in-use"),
                                   QStringLiteral("The last k machines report a current user (default 0)."),
                                   QStringLiteral("k"), QStringLiteral("0"));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("Send every answer in two datagrams."));
    const QCommandLineOption passes(QStringLiteral("passes"),
                                    QStringLiteral("Passes through the recording, 0 without end (default 0)."),
                                    QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({record, address, port, discovery, devices, inUse, split, passes});
    // process() handles --help and unknown options itself and ends the program there, so the code
    // below only sees parsed options.
    parser.process(app);

    EcgSourceSignal source;
    QString error;
    QStringList leads = EcgSourceSignal::standardLeads();
    leads << QStringLiteral("vx") << QStringLiteral("vy") << QStringLiteral("vz");
    // The load is tried first with the standard leads plus vx, vy and vz, then with the standard
    // leads alone. On a double failure, error holds the second attempt's message.
    if (!source.load(parser.value(record), leads, &error)
        && !source.load(parser.value(record), EcgSourceSignal::standardLeads(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    OrvoNetSimulator::Options options;
    options.address = QHostAddress(parser.value(address));
    // toInt yields 0 for text that is not a number, so a malformed --port asks for any free port.
    options.port = parser.value(port).toInt();
    // -1 marks discovery as off, since 0 is a valid request for any free port; the printout below
    // therefore tests >= 0.
    options.discoveryPort = parser.isSet(discovery) ? parser.value(discovery).toInt() : -1;
    options.devices = qMax(1, parser.value(devices).toInt());
    // Clamped to the device count, e.g. --devices 3 --in-use 5 gives 3, and negative values give
    // 0.
    options.inUse = qBound(0, parser.value(inUse).toInt(), options.devices);
    options.split = parser.isSet(split);
    options.passes = parser.value(passes).toInt();
    OrvoNetSimulator machine(&source, options);
    if (!machine.start(&error)) {
        std::fprintf(stderr, "cannot start: %s\n", qPrintable(error));
        return 1;
    }
    // The port is asked of the machine rather than taken from options.port, which may be 0.
    std::printf("TCP %s %d\n", qPrintable(options.address.toString()), machine.tcpPort());
    if (options.discoveryPort >= 0)
        std::printf("DISCOVERY %d\n", machine.discoveryPort());
    // Piped stdout is fully buffered, so without this flush a reader would not see the ports while
    // exec() blocks.
    std::fflush(stdout);
    return app.exec();
}
