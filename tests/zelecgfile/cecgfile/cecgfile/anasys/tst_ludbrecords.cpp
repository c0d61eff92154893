// The wave measurement on LUDB records 1 to 30 (12 leads, 10 s, resampled
// from 500 to 1000 Hz) against the cardiologists' per-lead annotations, fed
// through the default live filter chain as every acquisition is, and
// unfiltered.
//
// Reference per beat (a QRS peak of lead II): QRS onset = earliest QRS onset
// over the 12 leads, QRS offset = latest; P onset = earliest, T offset =
// latest of the waves annotated before and after that QRS. Per record, PR,
// QRS and QT are the medians over the beats, and the rate is 60,000 over the
// mean annotated RR of lead II; the method's values are those of the result
// record. Per wave boundary the method's beat tables are read two ways:
// globally (earliest onset, latest offset over the 12 leads, like the
// reference) and per lead (each lead against its own annotation).
//
// The figures are measurements of the method as built, printed for review;
// the checks only guard them against regressions (a broken delineation, a
// unit error, beats matched to the wrong complex).
#include <QtTest>

#include "anasys_lock.h"
#include "ludbleads.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>

using namespace anatest;

namespace {

const int kRecords = 30;
const int kBeatMatch = 100;     // ms: an annotated QRS this close to the lead-II peak is the same beat
const int kMethodMatch = 150;   // ms: a detected R this close to it is the same beat

// A position of the beat tables that a measured beat can hold: fallbacks
// that wrapped below 0 (and the zeros of unmeasured beats) are left out.
bool usable(int pos) { return pos > 0 && pos < ECG_ANA_SAMPLES; }

// The beat of lead l that the analysis measured at the QRS whose lead-II
// peak is `anchor`, or -1.
int methodBeat(const ecg_dia_t &dia, int l, int anchor)
{
    for (int b = 0; b < ECG_ANA_BEATS && dia.r_peak_table[l][b]; ++b) {
        if (std::abs(dia.r_peak_table[l][b] - anchor) > kMethodMatch)
            continue;
        return usable(g_ana.t_offset[l][b]) ? b : -1;   // the last R peak of a lead is not measured
    }
    return -1;
}


} // namespace

class TstLudbRecords : public QObject
{
    Q_OBJECT

private slots:
    void liveChainKeepsTimes();
    void measurementAgainstAnnotations_data();
    void measurementAgainstAnnotations();
    void windowSpread_data();
    void windowSpread();
};

// The feed through the live chain keeps every wave where it was: a QRS-like
// pulse comes out with its apex on the same sample (the library's nominal
// delay would put it 22 ms early), smaller but not flattened.
void TstLudbRecords::liveChainKeepsTimes()
{
    QVector<QVector<qint16>> leads(2, QVector<qint16>(ECG_ANA_SAMPLES, 0));
    leads[0] = spikes(ECG_ANA_SAMPLES, { 3000, 7000 });
    leads[1] = spikes(ECG_ANA_SAMPLES, { 5000 }, -800, 40);
    const QVector<QVector<qint16>> out = throughLiveChain(leads);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0].size(), ECG_ANA_SAMPLES);
    const auto apex = [](const QVector<qint16> &v, int from, int to) {
        return int(std::max_element(v.begin() + from, v.begin() + to,
                                    [](qint16 a, qint16 b) { return std::abs(a) < std::abs(b); }) - v.begin());
    };
    QCOMPARE(apex(out[0], 2500, 3500), 3000);
    QCOMPARE(apex(out[0], 6500, 7500), 7000);
    QCOMPARE(apex(out[1], 4500, 5500), 5000);
    QVERIFY(out[0][3000] > 700 && out[0][3000] < 1000);
    QVERIFY(out[1][5000] < -600 && out[1][5000] > -800);
}

// Limits of the guards, a margin outside the figures measured on each feed.
void TstLudbRecords::measurementAgainstAnnotations_data()
{
    QTest::addColumn<int>("feed");
    QTest::addColumn<double>("qrsLimit");   // |mean| of QRS - reference, ms
    QTest::addColumn<double>("qtLimit");    // |mean| of QT - reference, ms
    QTest::addColumn<double>("sdLimit");    // SD of QRS and of the global QRS onset, ms

    // Measured: QRS -11.0 (SD 12.0), QT -1.7 (SD 29.9), global QRS onset SD 15.2, PR
    // -9.1 (SD 8.0; LUDB 12 reads 125 against 159).
    QTest::newRow("default filter chain") << int(Feed::LiveChain) << 15.0 << 20.0 << 20.0;
    // Measured: QRS -16.3 (SD 14.2), QT -2.7 (SD 33.6), global QRS onset SD 17.1, PR
    // -11.4 (SD 9.1).
    QTest::newRow("unfiltered") << int(Feed::Unfiltered) << 20.0 << 20.0 << 25.0;
}

void TstLudbRecords::measurementAgainstAnnotations()
{
    QFETCH(int, feed);
    QFETCH(double, qrsLimit);
    QFETCH(double, qtLimit);
    QFETCH(double, sdLimit);

    Stats dPr, dQrs, dQt, dHr;                      // per record
    Stats gPOn, gQrsOn, gQrsOff, gTOff;             // per beat, global
    Stats lPOn, lQrsOn, lQrsOff, lTOff;             // per beat and lead
    int hrWithin10 = 0, qrsWithin40 = 0, records = 0;

    for (int r = 1; r <= kRecords; ++r) {
        const QVector<QVector<qint16>> &leads = ludbLeads(r, Feed(feed));
        QVector<QVector<Wave>> p(12), qrs(12), t(12);
        for (int l = 0; l < 12; ++l) {
            QVector<WfdbAnnotation> ann;
            QString error;
            QVERIFY2(readWfdbAnnotations(testDataPath(QStringLiteral("ludb/%1.%2").arg(r).arg(kLudbLeadFiles[l])),
                                         &ann, &error),
                     qPrintable(error));
            p[l] = ludbWaves(ann, CodeP);
            qrs[l] = ludbWaves(ann, CodeNormal);
            t[l] = ludbWaves(ann, CodeT);
        }

        AnasysLocker locker;   // the tables are read after the analysis
        const QVector<qint16> f = frames12(leads);
        ecg_dia_t dia;
        zel_ecg_analysis_data(f.constData(), f.size(), &dia);

        QVector<double> refPr, refQrs, refQt;
        for (const Wave &anchor : qrs[1]) {
            int qOn = INT_MAX, qOff = -1, pOn = INT_MAX, tOff = -1;      // reference
            int mQOn = INT_MAX, mQOff = -1, mPOn = INT_MAX, mTOff = -1;  // method
            for (int l = 0; l < 12; ++l) {
                const Wave *aq = waveNear(qrs[l], anchor.peak, -kBeatMatch - 1, kBeatMatch + 1);
                const Wave *ap = waveNear(p[l], anchor.peak, -450, -40);
                const Wave *at = waveNear(t[l], anchor.peak, 80, 700);
                if (aq && aq->on >= 0)
                    qOn = qMin(qOn, aq->on);
                if (aq)
                    qOff = qMax(qOff, aq->off);
                if (ap && ap->on >= 0)
                    pOn = qMin(pOn, ap->on);
                if (at)
                    tOff = qMax(tOff, at->off);

                const int b = methodBeat(dia, l, anchor.peak);
                if (b < 0)
                    continue;
                const int on = g_ana.qrs_onset[l][b], off = g_ana.qrs_offset[l][b];
                const int po = g_ana.p_onset[l][b], te = g_ana.t_offset[l][b];
                if (usable(on)) {
                    mQOn = qMin(mQOn, on);
                    if (aq && aq->on >= 0)
                        lQrsOn.add(on - aq->on);
                }
                if (usable(off)) {
                    mQOff = qMax(mQOff, off);
                    if (aq && aq->off >= 0)
                        lQrsOff.add(off - aq->off);
                }
                if (usable(po)) {
                    mPOn = qMin(mPOn, po);
                    if (ap && ap->on >= 0)
                        lPOn.add(po - ap->on);
                }
                mTOff = qMax(mTOff, te);
                if (at && at->off >= 0)
                    lTOff.add(te - at->off);
            }
            if (qOn == INT_MAX || qOff < 0)
                continue;
            refQrs << qOff - qOn;
            if (pOn != INT_MAX)
                refPr << qOn - pOn;
            if (tOff >= 0)
                refQt << tOff - qOn;
            if (mQOn == INT_MAX)
                continue;   // no lead measured this beat
            if (pOn != INT_MAX && mPOn != INT_MAX)
                gPOn.add(mPOn - pOn);
            gQrsOn.add(mQOn - qOn);
            gQrsOff.add(mQOff - qOff);
            if (tOff >= 0)
                gTOff.add(mTOff - tOff);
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

    qInfo("LUDB 1-30, %s: method - reference, ms     mean     SD  median     n", QTest::currentDataTag());
    const std::pair<const Stats *, const char *> report[] = {
        {&dHr, "heart rate (/min), per record"},  {&dPr, "PR, per record"},
        {&dQrs, "QRS, per record"},               {&dQt, "QT, per record"},
        {&gPOn, "P onset, global (earliest)"},    {&gQrsOn, "QRS onset, global (earliest)"},
        {&gQrsOff, "QRS offset, global (latest)"}, {&gTOff, "T offset, global (latest)"},
        {&lPOn, "P onset, per lead"},             {&lQrsOn, "QRS onset, per lead"},
        {&lQrsOff, "QRS offset, per lead"},       {&lTOff, "T offset, per lead"},
    };
    for (const auto &line : report)
        qInfo("%s", qPrintable(line.first->row(line.second)));

    QCOMPARE(records, kRecords);
    QVERIFY(gQrsOn.d.size() > 200);   // beats matched in every record
    QVERIFY2(hrWithin10 >= 20, qPrintable(QString::number(hrWithin10)));
    QVERIFY2(qrsWithin40 >= 15, qPrintable(QString::number(qrsWithin40)));
    QVERIFY2(std::abs(dQrs.mean()) < qrsLimit && dQrs.sd() < sdLimit, qPrintable(dQrs.row("QRS")));
    QVERIFY2(std::abs(dQt.mean()) < qtLimit, qPrintable(dQt.row("QT")));
    // One lead's misread P onset no longer sets the PR: a PR of the largest
    // lead mean read +17.8 (SD 20.7), LUDB 12 250 against 159.
    QVERIFY2(std::abs(dPr.mean()) < 15 && dPr.sd() < 12, qPrintable(dPr.row("PR")));
    QVERIFY2(std::abs(gQrsOn.mean()) < 40 && gQrsOn.sd() < sdLimit, qPrintable(gQrsOn.row("QRS onset")));
}

// Same signal, same result: a PTB excerpt played in a loop (as the device
// simulator plays it) through the default live chain, analysed in 10 s
// windows starting every 0.5 s over 30 s. The windows see the same beats
// from different starts; the intervals and axes must not follow the start.
// Measured (max-min over the 41 windows): PR 5, 5, 1 ms; QRS 6, 6, 3 ms;
// QRS axis SD 0.3, 6.2, 8.4 degrees; T axis max-min 1, 41, 3 degrees. With
// the PR of the largest lead mean and the axes of beat 1 the same windows
// gave PR 21 ms, QRS axis SD 30 and T axis 194 degrees apart. RV5 and SV1
// (medians over the beats) lie within 0.031, 0.020, 0.009 and 0.019, 0.044,
// 0.002 mV; read from beat 1 they spread 0.108, 0.185, 0.092 and 0.035,
// 0.313, 0.018 mV. (The loop of a 10 s excerpt joins two beats' halves at
// its seam, a beat no whole-beat loop has: the QT of s0010_re, whose low T
// waves end about 450 ms after the onset in some beats and 475-500 ms in
// others, reads 465-474 ms here; it is printed, not held.)
void TstLudbRecords::windowSpread_data()
{
    QTest::addColumn<QString>("record");
    QTest::newRow("s0010_re") << QStringLiteral("s0010_re");
    QTest::newRow("s0014lre") << QStringLiteral("s0014lre");
    QTest::newRow("s0015lre") << QStringLiteral("s0015lre");
}

void TstLudbRecords::windowSpread()
{
    QFETCH(QString, record);
    WfdbRecord rec;
    QString error;
    QVERIFY2(rec.load(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(record)), &error), qPrintable(error));
    QVector<QVector<qint16>> leads;
    for (int l = 0; l < 12; ++l) {
        QVector<qint16> lead(ECG_ANA_SAMPLES, 0);
        for (int i = 0; i < ECG_ANA_SAMPLES && i < rec.sampleCount; ++i)
            lead[i] = qint16(qBound(-32768, int(rec.microvolts(l, i)), 32767));
        leads << lead;
    }
    const QVector<QVector<qint16>> looped = loopedThroughLiveChain(leads, 30000);

    QVector<double> pr, qrs, qrsAxis, tAxis, qt, qtc, rv5, sv1;
    for (int start = 0; start + ECG_ANA_SAMPLES <= 30000; start += 500) {
        const ecg_dia_t dia = analyseWindow(looped, start);
        pr << dia.pr;
        qrs << dia.qrs;
        qrsAxis << dia.qrs_axis;
        tAxis << dia.t_axis;
        qt << dia.qt;
        qtc << dia.qtc;
        rv5 << dia.rv5;
        sv1 << dia.sv1;
    }
    QCOMPARE(pr.size(), 41);
    const auto range = [](const QVector<double> &v) {
        return *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    };
    // None of these QRS axes crosses +-180, where a spread would wrap
    // (s0015lre's lies from -148 to -172).
    Stats axis;
    axis.d = qrsAxis;
    const QString figures = QStringLiteral("PR %1-%2 QRS %3-%4 QRS axis SD %5 T axis %6-%7")
                                .arg(*std::min_element(pr.begin(), pr.end())).arg(*std::max_element(pr.begin(), pr.end()))
                                .arg(*std::min_element(qrs.begin(), qrs.end())).arg(*std::max_element(qrs.begin(), qrs.end()))
                                .arg(axis.sd(), 0, 'f', 1)
                                .arg(*std::min_element(tAxis.begin(), tAxis.end())).arg(*std::max_element(tAxis.begin(), tAxis.end()));
    qInfo("%s: %s", qPrintable(record), qPrintable(figures));
    const auto span = [](const QVector<double> &v) {
        return QStringLiteral("%1-%2").arg(*std::min_element(v.begin(), v.end())).arg(*std::max_element(v.begin(), v.end()));
    };
    const QString spreads =
        QStringLiteral("QT %1 QTc %2 RV5 %3 SV1 %4").arg(span(qt), span(qtc), span(rv5), span(sv1));
    qInfo("%s: %s", qPrintable(record), qPrintable(spreads));
    QVERIFY2(range(pr) <= 10, qPrintable(figures));
    QVERIFY2(range(qrs) <= 10, qPrintable(figures));
    QVERIFY2(axis.sd() <= 10, qPrintable(figures));
    QVERIFY2(range(tAxis) <= 60, qPrintable(figures));
    QVERIFY2(range(rv5) <= 0.05 && range(sv1) <= 0.05, qPrintable(spreads));
}

QObject *newTestLudbRecords() { return new TstLudbRecords; }

#include "tst_ludbrecords.moc"
