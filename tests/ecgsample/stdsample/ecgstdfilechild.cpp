// One workstation saving one record into a save folder that others share:
// tst_ecgstdfile starts several at once, each for a patient of its own and
// all with the same first-sample second, and releases them together.
//     ecgstdfilechild <program directory> <save folder> <patient id> <rename|link>
// It records 10 s of 12 leads with the clock standing at 2026-12-13
// 09:30:00.600, writes "ready" when only the last batch is left, and hands
// that batch over when a line comes on its standard input: the analysis,
// the writing and the naming of the record follow at once. Then it writes
// "finished <path>" or "failed <text>" and ends. "link" names the record
// by link() alone, as on a filesystem that refuses the no-replace rename.
#include "ecgstdfile.h"
#include "recordbuilder.h"
#include "uxclock.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include <unistd.h>

namespace {

// What the test reads. The record library's save steps print their own
// lines on the standard output; those go to the standard error instead.
FILE *g_said = nullptr;

void say(const QString &line)
{
    std::fputs(line.toUtf8().constData(), g_said);
    std::fputc('\n', g_said);
    std::fflush(g_said);
}

} // namespace

int main(int argc, char *argv[])
{
    g_said = ::fdopen(::dup(STDOUT_FILENO), "w");
    if (!g_said || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 2;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    // Each workstation has its own program directory and so its own record
    // under construction; only the save folder is shared.
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(args.at(1)));
    UxTestClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0, 600)));
    EcgStdFile::setLinkOnlyForTest(args.at(4) == QLatin1String("link"));

    EcgStdFile *writer = EcgStdFile::instance();
    writer->setEcgSettingInfo(args.at(2), 12, 10, 0, 1, 1, 1);
    writer->setPatientInfo(args.at(3), QStringLiteral("Patient ") + args.at(3), QStringLiteral("女"), 60,
                           QStringLiteral("岁"), QString(), QString(), QString(), QString());
    QObject::connect(writer, &EcgStdFile::sigSaveFileFinished, &app, [](const QString &path) {
        say(QStringLiteral("finished ") + path);
        QCoreApplication::exit(0);
    });
    QObject::connect(writer, &EcgStdFile::sigSaveFileFailed, &app, [](const QString &text) {
        say(QStringLiteral("failed ") + text);
        QCoreApplication::exit(0);
    });
    if (!writer->startSave())
        return 3;

    const QVector<qint16> values = RecordBuilder::packedWaveform(12, 10);
    const QByteArray wave(reinterpret_cast<const char *>(values.constData()), values.size() * 2);
    const int batch = 40 * 2 * 13;
    const int last = (wave.size() - 1) / batch * batch;
    for (int at = 0; at < last; at += batch)
        writer->ecgDataSave(wave.constData() + at, batch);
    // A recording that ended on the way has said so.
    if (writer->saveState() != EcgStdFile::Recording)
        return 5;
    say(QStringLiteral("ready"));
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 4;
    writer->ecgDataSave(wave.constData() + last, wave.size() - last);
    return app.exec();
}
