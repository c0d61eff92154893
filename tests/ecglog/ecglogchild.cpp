// A program that writes numbered operation-log lines and imports them, over
// and over, until it is killed: tst_ecglogimport kills it at random moments.
//     ecglogchild <program directory> <log configuration> <line prefix>
#include "ecglogdb.h"
#include "ecglogimport.h"
#include "uxlog4qt.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString dir = args.at(1);
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(dir));
    UxLog4Qt::instance()->setUser(QStringLiteral("admin"));
    if (!UxLog4Qt::instance()->init(args.at(2)))
        return 3;
    EcgLogDb::instance()->open(dir + QStringLiteral("/ecglog"));
    const QString live = dir + QStringLiteral("/log/ecg-log.txt");
    std::fputs("running\n", stdout);
    std::fflush(stdout);
    for (int i = 0; i < 1000000; ++i) {
        UxLog4Qt::instance()->info(args.at(3) + QLatin1Char('-') + QString::number(i));
        if (i % 7 == 6 && !EcgLogImport::importAll(live))
            return 4;
    }
    return 0;
}
