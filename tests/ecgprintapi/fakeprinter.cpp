// A stand-in for the print program in the print-channel tests. Its behaviour
// comes from its first argument or, when started without arguments (as the
// workstation starts the print program), from FAKE_PRINTER_MODE:
//   finish / cancel   read the request, write status 1, then 3 / 2, exit
//   started           read the request, write status 1, keep running
//   silent            read the request, exit without writing a status
//   stay              keep running without touching the segment
//   dump              print the request's fields and the segment's first
//                     bytes (hex) to standard output
//   status N          write the status record N, exit
//   crash SIZE        create the segment and die without detaching
//   exit N            exit with code N
// With FAKE_PRINTER_OUT set, the request read is also written to that file,
// one field per line. A program that keeps running ends by itself after
// lingerLimit ms, so that no test leaves it behind.

#include "ecgprintrequest.h"
#include "uxsharedmemory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <cstdlib>

static const int lingerLimit = 30000;

static QByteArray describe(const EcgPrintRequest &r)
{
    auto text = [](const QString &s) { return s.isNull() ? QByteArray("<null>") : s.toUtf8(); };
    return QByteArray::number(r.status) + '\n' + text(r.ecgName) + '\n' + text(r.printInfo) + '\n'
           + text(r.diagnoseInfo) + '\n' + QByteArray::number(r.preview) + '\n'
           + QByteArray::number(r.direct) + '\n';
}

static void linger()
{
    QThread::msleep(lingerLimit);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        args = QString::fromLocal8Bit(qgetenv("FAKE_PRINTER_MODE")).split(QLatin1Char(' '));
    const QString mode = args.value(0);
    const int number = args.value(1).toInt();

    if (mode == QLatin1String("exit"))
        return number;
    if (mode == QLatin1String("stay")) {
        linger();
        return 0;
    }
    if (mode == QLatin1String("crash")) {
        UxSharedMemory *memory = new UxSharedMemory; // never detached
        if (!memory->create(EcgPrintRequest::channelKey(), number))
            return 2;
        std::_Exit(0);
    }

    UxSharedMemory memory;
    if (!memory.open(EcgPrintRequest::channelKey()))
        return 1;
    if (mode == QLatin1String("status"))
        return EcgPrintRequest::statusRecord(number).writeTo(&memory) > 0 ? 0 : 3;

    const EcgPrintRequest request = EcgPrintRequest::readFrom(&memory);
    const QString out = QString::fromLocal8Bit(qgetenv("FAKE_PRINTER_OUT"));
    if (!out.isEmpty()) {
        QFile file(out);
        if (file.open(QIODevice::WriteOnly))
            file.write(describe(request));
    }
    if (mode == QLatin1String("dump")) {
        QBuffer buffer;
        memory.read(&buffer);
        QTextStream(stdout) << describe(request) << buffer.data().left(number).toHex() << '\n';
        return 0;
    }
    if (mode == QLatin1String("silent"))
        return 0;

    EcgPrintRequest::statusRecord(EcgPrintRequest::Started).writeTo(&memory);
    if (mode == QLatin1String("started")) {
        linger();
        return 0;
    }
    if (mode == QLatin1String("finish"))
        EcgPrintRequest::statusRecord(EcgPrintRequest::Finished).writeTo(&memory);
    else if (mode == QLatin1String("cancel"))
        EcgPrintRequest::statusRecord(EcgPrintRequest::Cancelled).writeTo(&memory);
    return 0;
}
