// Makes the demonstration records from a PTB Diagnostic ECG Database recording.
//
//   veltrin_demorecords <record .hea> <casedict.db> <output directory> [start second] [seconds]
//
// Writes demo_6.zelecg, demo_12.zelecg, demo_15.zelecg and demo_18.zelecg: the
// chosen stretch of the recording (default: 10 s from the start) at 1000
// samples per second in microvolts, through the same save steps as an
// acquisition, with the measurements, Minnesota codes and statements (in
// Chinese, from the statement dictionary casedict.db) that the program's own
// re-analysis computes from each written record. Each record has a recording
// time of its own, one minute after the one before (6, 12, 15, 18 leads), so
// that an import lists all four as recordings of their own; records made
// again keep the times of the records they replace (those of demo_6 on). The PTB recordings have the
// 12 standard leads and the Frank leads X, Y and Z; no recording of V7-V9 or
// V3R-V5R is at hand, so the Frank leads stand in for them in the 15- and
// 18-lead records (the README beside the records says so). Every record
// holds its leads in the standard order and is labelled with the standard
// lead system.

#include "recordbuilder.h"
#include "wfdbrecord.h"

#include "ecgstdfile.h"
#include "ecgfile.h"
#include "uxecgvocabulary.h"
#include "ecgtags.h"
#include "vecg_save_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

const int kRate = 1000;     // samples per second of the records and of PTB

// The source signal of every position of a 19-value sample record.
const char *const kOrder[18] = { "i", "ii", "iii", "avr", "avl", "avf", "v1", "v2", "v3",
                                 "v4", "v5", "v6", "vx", "vy", "vz", "vx", "vy", "vz" };

// The recording time of an existing record, or -1.
time_t recordingTime(const QString &path)
{
    ecg_head_t *head = ecg_load(QFile::encodeName(path).constData());
    if (!head)
        return -1;
    ecg_time_t t;
    const bool ok = ecg_get_time(head, ECG_NO_BASE_TIME, &t) == 1;
    ecg_free(head);
    if (!ok)
        return -1;
    std::tm tm = {};
    tm.tm_sec = t.sec;
    tm.tm_min = t.min;
    tm.tm_hour = t.hour;
    tm.tm_mday = t.mday;
    tm.tm_mon = t.mon;
    tm.tm_year = t.year - 1900;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

bool writeRecord(const QString &path, const WfdbRecord &source, const QVector<qint16> &points,
                 int samples, int leads)
{
    QFile::remove(path);
    const QByteArray file = QFile::encodeName(path);
    const char *f = file.constData();
    char now[16];
    comm_getTimeString(now);
    const QByteArray id = "PTB-" + source.name.toUtf8();

    int age = 0;
    char gender = 0;
    for (const QString &c : source.comments) {
        const QString line = c.trimmed();
        if (line.startsWith(QLatin1String("age:")))
            age = line.mid(4).trimmed().toInt();
        else if (line == QLatin1String("sex: female"))
            gender = 'F';
        else if (line == QLatin1String("sex: male"))
            gender = 'M';
    }

    const QVector<qint16> wave = RecordBuilder::pack(points, samples, leads);
    if (!(c_vecg_process_step_1(f, now, "0.3", 0, leads, 0.f, 0, 0)
          && c_vecg_process_step_4(f, 25.f, 10.f, 10.f, 0, leads == 12 ? "3x4+1" : "", 0)
          && c_vecg_process_step_5(f, 0, 1, 1, 6, 10, 0, 0)
          && c_vecg_process_step_2(f, id.constData(), "PTB patient", gender, nullptr, 0, 0, age, 'Y', 0,
                                   0, 0, 0, 0, nullptr)
          && c_vecg_process_step_end(f, samples, wave.constData(), wave.size() * 2, LeadSystemStandard,
                                     nullptr)))
        return false;

    // What the program computes from the written record: its re-analysis of
    // the first 10 s, statements composed from the dictionary.
    QString text;
    if (!EcgStdFile::instance()->ecgAgainDiagnosis(path, 0, &text))
        return false;
    const QJsonObject info = QJsonDocument::fromJson(text.toUtf8()).object().value(
        QStringLiteral("ReanalysisInfo")).toObject();
    const auto number = [&info](const char *key) { return info.value(QLatin1String(key)).toInt(); };
    const QByteArray statements = info.value(QStringLiteral("DiagnosticResult")).toString().toUtf8();
    const QByteArray minnesota = info.value(QStringLiteral("MinnesotaCode")).toString().toUtf8();
    return c_vecg_process_step_3(f, number("HR"), number("PR"), number("QRS"), number("QT"), number("QTc"),
                                 number("PAxis"), number("QRSAxis"), number("TAxis"),
                                 info.value(QStringLiteral("RV5")).toString().toFloat(),
                                 info.value(QStringLiteral("SV1")).toString().toFloat(),
                                 statements.constData(), minnesota.constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || args.size() > 6) {
        std::fprintf(stderr, "usage: veltrin_demorecords <record .hea> <casedict.db> <output directory> "
                             "[start s] [seconds]\n");
        return 2;
    }
    WfdbRecord source;
    QString error;
    if (!source.load(args.at(1), &error)) {
        std::fprintf(stderr, "veltrin_demorecords: %s\n", qPrintable(error));
        return 1;
    }
    const QString outDir = args.at(3);
    const int start = args.size() > 4 ? args.at(4).toInt() * kRate : 0;
    const int samples = (args.size() > 5 ? args.at(5).toInt() : 10) * kRate;
    if (source.rate != kRate || samples <= 0 || start < 0 || start + samples > source.sampleCount) {
        std::fprintf(stderr, "veltrin_demorecords: the recording has no such stretch at 1000 Hz\n");
        return 1;
    }
    int index[18];
    for (int k = 0; k < 18; ++k) {
        index[k] = source.signalIndex(QLatin1String(kOrder[k]));
        if (index[k] < 0) {
            std::fprintf(stderr, "veltrin_demorecords: no signal %s\n", kOrder[k]);
            return 1;
        }
    }
    QVector<qint16> points(samples * 19, 0);
    for (int s = 0; s < samples; ++s) {
        for (int k = 0; k < 18; ++k)
            points[s * 19 + k] = qint16(qBound(-32768, source.microvolts(index[k], start + s), 32767));
    }

    // The program's statement texts in Chinese, from a program directory of
    // the tool's own.
    QTemporaryDir appDir;
    if (!appDir.isValid() || !QDir(appDir.path()).mkpath(QStringLiteral("data"))
        || !QDir(appDir.path()).mkpath(QStringLiteral("config"))
        || !QFile::copy(args.at(2), appDir.filePath(QStringLiteral("data/casedict.db")))) {
        std::fprintf(stderr, "veltrin_demorecords: cannot set up the statement dictionary\n");
        return 1;
    }
    QFile language(appDir.filePath(QStringLiteral("config/language.json")));
    if (!language.open(QIODevice::WriteOnly)
        || language.write("{\"LanguageSetting\":{\"Language\":0}}") < 0) {
        std::fprintf(stderr, "veltrin_demorecords: cannot write the language setting\n");
        return 1;
    }
    language.close();
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(appDir.path()));

    QDir().mkpath(outDir);
    // The save steps take the recording time from the library's clock.
    const time_t earlier = recordingTime(QDir(outDir).filePath(QStringLiteral("demo_6.zelecg")));
    const time_t first = earlier >= 0 ? earlier : comm_now();
    int minute = 0;
    for (int leads : { 6, 12, 15, 18 }) {
        const QString path = QDir(outDir).filePath(QStringLiteral("demo_%1.zelecg").arg(leads));
        comm_setFixedTime(first + 60 * minute++);
        if (!writeRecord(path, source, points, samples, leads)) {
            std::fprintf(stderr, "veltrin_demorecords: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
