// The wave measurement on LUDB records 1 to 30 (12 leads, 10 s, resampled
// from 500 to 1000 Hz) against the cardiologists' per-lead annotations.
//
// Reference per beat (a QRS peak of lead II): QRS onset = earliest QRS onset
// over the 12 leads, QRS offset = latest; P onset = earliest, T offset =
// latest of the waves annotated before and after that QRS. Per record, PR,
// QRS and QT are the medians over the beats, and the rate is 60,000 over the
// mean annotated RR of lead II. The method's per-beat positions are the
// medians over the leads that measured the beat (each lead's beat tables).
//
// The figures are measurements of the method as built, printed for review;
// the checks only guard them against gross regressions (a broken
// delineation, a unit error, beats matched to the wrong complex).
#include <QtTest>

#include "anasystest.h"
#include "anasys_lock.h"
#include "resample.h"
#include "testdata.h"
#include "wfdbrecord.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

using namespace anatest;

namespace {

const char *const kLeadFiles[12] = { "i", "ii", "iii", "avr", "avl", "avf",
                                     "v1", "v2", "v3", "v4", "v5", "v6" };
const int kRecords = 30;
const int kBeatMatch = 100;   // ms: a lead's QRS this close to the lead-II peak is the same beat

enum { CodeNormal = 1, CodeP = 24, CodeT = 27, CodeOn = 39, CodeOff = 40 };

struct Wave
{
    int on = -1, peak = -1, off = -1;   // at 1000 Hz; -1 when not annotated
};

// The waves of one type in one lead's annotation file: each peak with the
// onset and offset marks around it.
QVector<Wave> waves(const QVector<WfdbAnnotation> &ann, int peakCode, double rate)
{
    QVector<Wave> out;
    for (int i = 0; i < ann.size(); ++i) {
        if (ann[i].code != peakCode)
            continue;
        Wave w;
        w.peak = resampledIndex(ann[i].sample, rate, 1000);
        if (i > 0 && ann[i - 1].code == CodeOn)
            w.on = resampledIndex(ann[i - 1].sample, rate, 1000);
        if (i + 1 < ann.size() && ann[i + 1].code == CodeOff)
            w.off = resampledIndex(ann[i + 1].sample, rate, 1000);
        out << w;
    }
    return out;
}

double median(QVector<double> v)
{
    if (v.isEmpty())
        return qQNaN();
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Stats
{
    QVector<double> d;
    void add(double x)
    {
        if (!qIsNaN(x))
            d << x;
    }
    double mean() const { return d.isEmpty() ? 0 : std::accumulate(d.begin(), d.end(), 0.0) / d.size(); }
    double sd() const
    {
        if (d.size() < 2)
            return 0;
        const double m = mean();
        double s = 0;
        for (double x : d)
            s += (x - m) * (x - m);
        return std::sqrt(s / (d.size() - 1));
    }
    QString text(const char *unit = "ms") const
    {
        return QStringLiteral("mean %1 %4, SD %2 %4 (n %3)")
            .arg(mean(), 0, 'f', 1).arg(sd(), 0, 'f', 1).arg(d.size()).arg(QLatin1String(unit));
    }
};

// A position of the beat tables that a measured beat can hold: fallbacks
// that wrapped below 0 (and the zeros of unmeasured beats) are left out.
bool usable(int pos) { return pos > 0 && pos < ECG_ANA_SAMPLES; }

} // namespace

class TestLudbRecords : public QObject
{
    Q_OBJECT

private slots:
    void measurementAgainstAnnotations();
};

void TestLudbRecords::measurementAgainstAnnotations()
{
    Stats dPr, dQrs, dQt, dHr;                  // per record
    Stats bPOn, bQrsOn, bQrsOff, bTOff;         // per beat
    int hrWithin10 = 0, qrsWithin40 = 0, records = 0;

    for (int r = 1; r <= kRecords; ++r) {
        WfdbRecord rec;
        QString error;
        QVERIFY2(rec.load(testDataPath(QStringLiteral("ludb/%1.hea").arg(r)), &error), qPrintable(error));
        QCOMPARE(rec.signalInfo.size(), 12);
        // The raw values are microvolts (the header gains are per-lead normalisations).
        QVector<QVector<qint16>> leads;
        QVector<QVector<Wave>> p(12), qrs(12), t(12);
        for (int l = 0; l < 12; ++l) {
            QCOMPARE(rec.signalInfo[l].name.toLower(), QString::fromLatin1(kLeadFiles[l]));
            leads << leadAt1000(rec.samples[l], rec.rate);
            QVector<WfdbAnnotation> ann;
            QVERIFY2(readWfdbAnnotations(testDataPath(QStringLiteral("ludb/%1.%2").arg(r).arg(kLeadFiles[l])),
                                         &ann, &error),
                     qPrintable(error));
            p[l] = waves(ann, CodeP, rec.rate);
            qrs[l] = waves(ann, CodeNormal, rec.rate);
            t[l] = waves(ann, CodeT, rec.rate);
        }

        AnasysLocker locker;   // the tables are read after the analysis
        const QVector<qint16> f = frames12(leads);
        ecg_dia_t dia;
        zel_ecg_analysis_data(f.constData(), f.size(), &dia);

        // Reference beats and the method's positions for each.
        QVector<double> refPr, refQrs, refQt;
        for (const Wave &anchor : qrs[1]) {
            int qOn = INT_MAX, qOff = -1, pOn = INT_MAX, tOff = -1;
            QVector<double> mPOn, mQrsOn, mQrsOff, mTOff;
            for (int l = 0; l < 12; ++l) {
                for (const Wave &w : qrs[l]) {
                    if (std::abs(w.peak - anchor.peak) > kBeatMatch)
                        continue;
                    if (w.on >= 0)
                        qOn = qMin(qOn, w.on);
                    qOff = qMax(qOff, w.off);
                }
                for (const Wave &w : p[l])
                    if (w.on >= 0 && w.peak < anchor.peak - 40 && w.peak > anchor.peak - 450)
                        pOn = qMin(pOn, w.on);
                for (const Wave &w : t[l])
                    if (w.peak > anchor.peak + 80 && w.peak < anchor.peak + 700)
                        tOff = qMax(tOff, w.off);
                for (int b = 0; b < ECG_ANA_BEATS; ++b) {
                    if (!dia.r_peak_table[l][b] || std::abs(dia.r_peak_table[l][b] - anchor.peak) > 150)
                        continue;
                    if (!usable(g_ana.t_offset[l][b]))
                        break;   // not measured (the last R peak of a lead is not)
                    if (usable(g_ana.p_onset[l][b]))
                        mPOn << g_ana.p_onset[l][b];
                    if (usable(g_ana.qrs_onset[l][b]))
                        mQrsOn << g_ana.qrs_onset[l][b];
                    if (usable(g_ana.qrs_offset[l][b]))
                        mQrsOff << g_ana.qrs_offset[l][b];
                    mTOff << g_ana.t_offset[l][b];
                    break;
                }
            }
            if (qOn == INT_MAX || qOff < 0)
                continue;
            refQrs << qOff - qOn;
            if (pOn != INT_MAX)
                refPr << qOn - pOn;
            if (tOff >= 0)
                refQt << tOff - qOn;
            if (pOn != INT_MAX)
                bPOn.add(median(mPOn) - pOn);
            bQrsOn.add(median(mQrsOn) - qOn);
            bQrsOff.add(median(mQrsOff) - qOff);
            if (tOff >= 0)
                bTOff.add(median(mTOff) - tOff);
        }
        double rr = 0;
        for (int i = 1; i < qrs[1].size(); ++i)
            rr += qrs[1][i].peak - qrs[1][i - 1].peak;
        const double refHr = qrs[1].size() > 1 ? 60000.0 * (qrs[1].size() - 1) / rr : qQNaN();
        const double pr = median(refPr), qrsMs = median(refQrs), qt = median(refQt);

        qInfo("LUDB %2d: hr %3d (ref %5.1f)  PR %3d (ref %5.1f)  QRS %3d (ref %5.1f)  QT %3d (ref %5.1f)",
              r, dia.hr, refHr, dia.pr, pr, dia.qrs, qrsMs, dia.qt, qt);
        dHr.add(dia.hr - refHr);
        if (dia.pr)
            dPr.add(dia.pr - pr);   // 0: no PR measured (e.g. atrial fibrillation)
        dQrs.add(dia.qrs - qrsMs);
        dQt.add(dia.qt - qt);
        hrWithin10 += std::abs(dia.hr - refHr) <= 10;
        qrsWithin40 += std::abs(dia.qrs - qrsMs) <= 40;
        ++records;
    }

    qInfo("LUDB 1-30, method - reference per record: hr %s", qPrintable(dHr.text("/min")));
    qInfo("  PR %s", qPrintable(dPr.text()));
    qInfo("  QRS %s", qPrintable(dQrs.text()));
    qInfo("  QT %s", qPrintable(dQt.text()));
    qInfo("per beat (P offset: the method has none): P onset %s", qPrintable(bPOn.text()));
    qInfo("  QRS onset %s", qPrintable(bQrsOn.text()));
    qInfo("  QRS offset %s", qPrintable(bQrsOff.text()));
    qInfo("  T offset %s", qPrintable(bTOff.text()));

    QCOMPARE(records, kRecords);
    QVERIFY(bQrsOn.d.size() > 200);   // beats matched in every record
    QVERIFY2(hrWithin10 >= 20, qPrintable(QString::number(hrWithin10)));
    QVERIFY2(qrsWithin40 >= 15, qPrintable(QString::number(qrsWithin40)));
    QVERIFY(std::abs(bQrsOn.mean()) < 40 && bQrsOn.sd() < 40);
    QVERIFY(std::abs(dQt.mean()) < 100);
}

QObject *newTestLudbRecords() { return new TestLudbRecords; }

#include "tst_ludbrecords.moc"
