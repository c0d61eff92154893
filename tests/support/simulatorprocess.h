#ifndef SIMULATORPROCESS_H
#define SIMULATORPROCESS_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QUdpSocket>

// Helpers for tests that run a device simulator: an address of their own,
// and the simulator's first line or, when it ends or stays silent, why.

// A Wi-Fi box data port P (UDP) at the address whose status port P - 1
// (TCP) is free too; 0 when none was found.
inline int freeDataPort(const QString &address = QStringLiteral("127.0.0.1"))
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QUdpSocket udp;
        if (!udp.bind(QHostAddress(address), 0))
            continue;
        const int port = udp.localPort();
        QTcpServer tcp;
        if (port > 1025 && tcp.listen(QHostAddress(address), quint16(port - 1)))
            return port;
    }
    return 0;
}

// An address of 127.0.0.0/8 where no one holds the TCP port, so that a test
// whose device port is fixed (the Orvo machines' 9998) never meets another
// program at a fixed address. The search starts at an address drawn from the
// process id, so tests running side by side rarely try the same ones.
inline QString freeLoopbackAddress(quint16 port)
{
    const quint32 start = quint32(QCoreApplication::applicationPid()) * 7919u;
    for (quint32 i = 0; i < 4096; ++i) {
        // 127.x.y.z with z in 2..254: never .0, .1 or .255 of a /24.
        const quint32 n = (start + i) % (254u * 253u * 253u);
        const quint32 host = 0x7F000000u | ((1 + n / (253u * 253u)) << 16) | ((1 + (n / 253u) % 253u) << 8)
                             | (2 + n % 253u);
        const QHostAddress address(host);
        QTcpServer probe;
        if (probe.listen(address, port))
            return address.toString();
    }
    return QString();
}

// Waits up to timeoutMs for the first line that a started simulator program
// prints (where it waits for the workstation) and returns it, trimmed. When
// the program ends first, or stays silent, returns an empty text and sets
// *failure to what happened, with everything the program wrote to its
// standard error ("cannot start: The bound address is already in use").
inline QString simulatorFirstLine(QProcess &simulator, QString *failure, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    while (!simulator.canReadLine()) {
        const QString name = simulator.program().section(QLatin1Char('/'), -1);
        if (simulator.state() == QProcess::NotRunning) {
            *failure = QStringLiteral("%1 ended (exit code %2) before it said where it waits: %3")
                           .arg(name)
                           .arg(simulator.exitCode())
                           .arg(QString::fromLocal8Bit(simulator.readAllStandardError()).trimmed());
            return QString();
        }
        if (clock.elapsed() > timeoutMs) {
            *failure = QStringLiteral("%1 said nothing within %2 ms: %3")
                           .arg(name)
                           .arg(timeoutMs)
                           .arg(QString::fromLocal8Bit(simulator.readAllStandardError()).trimmed());
            return QString();
        }
        simulator.waitForReadyRead(50);
    }
    return QString::fromLocal8Bit(simulator.readLine()).trimmed();
}

#endif // SIMULATORPROCESS_H
