// The median beat on LUDB records 1 to 30 (12 leads, 10 s, resampled from
// 500 to 1000 Hz, through the default live filter chain as every
// acquisition is) against the cardiologists' annotations.
//
// Reference per beat (a QRS peak of lead II): QRS onset = earliest QRS onset
// over the 12 leads, QRS offset = latest; P onset = earliest, T offset =
// latest of the waves annotated before and after that QRS; per record, PR,
// QRS and QT are the medians over the beats.
//
// Two readings are compared. The algorithm's own boundaries for its beat
// (the second R wave of negated lead II) against that beat's reference; and
// the template window on a record of the LUDB leads whose report carries
// the analysis library's PR, QRS and QT: its markers (derived from those
// values and the algorithm's QRS offset) against the reference of the beat
// they stand on, and its PR, QRS and QT against the record's medians.
//
// The figures are printed for review; the checks guard only against gross
// failure (a broken run, a unit error, markers on the wrong beat).
#include "ecgaveragetemplate.h"

#include "anasys_lock.h"
#include "ludbleads.h"
#include "tempappdir.h"
#include "templaterecord.h"
#include "uxhintwindow.h"

#include <QtTest>
#include "veltrintest.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

using namespace anatest;

namespace {

const int kRecords = 30;
const int kBeatMatch = 100;     // ms: an annotated QRS this close to the lead-II peak is the same beat
const int kAnchorMatch = 150;   // ms: the analysed R wave this close to a lead-II QRS peak is its beat

// The reference boundaries of one beat; -1 where not annotated.
struct Beat
{
    int peak = -1, pOn = -1, qOn = -1, qOff = -1, tOff = -1;
};

} // namespace

class TstAverageLudb : public QObject
{
    Q_OBJECT

private slots:
    void againstAnnotations();
};

void TstAverageLudb::againstAnnotations()
{
    UxHintWindow::instance()->setTestMode(true);
    TempAppDir dir;
    Stats aQrsOn, aQrsOff, aPOn, aTOff;         // algorithm, its beat
    Stats wQrsOn, wQrsOff, wPOn, wTOff;         // window markers, their beat
    Stats wPr, wQrs, wQt;                       // window intervals, per record
    int analysed = 0, shown = 0, onBeat = 0;

    for (int r = 1; r <= kRecords; ++r) {
        const QVector<QVector<qint16>> &leads = ludbLeads(r, Feed::LiveChain);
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
        QVector<Beat> beats;
        QVector<double> refPr, refQrs, refQt;
        for (const Wave &anchor : qrs[1]) {
            Beat b;
            b.peak = anchor.peak;
            int qOn = INT_MAX, pOn = INT_MAX;
            for (int l = 0; l < 12; ++l) {
                const Wave *aq = waveNear(qrs[l], anchor.peak, -kBeatMatch - 1, kBeatMatch + 1);
                const Wave *ap = waveNear(p[l], anchor.peak, -450, -40);
                const Wave *at = waveNear(t[l], anchor.peak, 80, 700);
                if (aq && aq->on >= 0)
                    qOn = qMin(qOn, aq->on);
                if (aq)
                    b.qOff = qMax(b.qOff, aq->off);
                if (ap && ap->on >= 0)
                    pOn = qMin(pOn, ap->on);
                if (at)
                    b.tOff = qMax(b.tOff, at->off);
            }
            b.qOn = qOn == INT_MAX ? -1 : qOn;
            b.pOn = pOn == INT_MAX ? -1 : pOn;
            beats << b;
            if (b.qOn < 0 || b.qOff < 0)
                continue;
            refQrs << b.qOff - b.qOn;
            if (b.pOn >= 0)
                refPr << b.qOn - b.pOn;
            if (b.tOff >= 0)
                refQt << b.tOff - b.qOn;
        }
        const auto beatAt = [&beats](int position) -> const Beat * {
            const Beat *best = nullptr;
            for (const Beat &b : beats) {
                if (std::abs(b.peak - position) <= kAnchorMatch
                    && (!best || std::abs(b.peak - position) < std::abs(best->peak - position)))
                    best = &b;
            }
            return best;
        };

        // The report's intervals come from the analysis library.
        ecg_dia_t dia;
        {
            AnasysLocker locker;
            const QVector<qint16> f = frames12(leads);
            zel_ecg_analysis_data(f.constData(), f.size(), &dia);
        }
        TestRecordOptions options;
        options.hr = dia.hr;
        options.pr = dia.pr;
        options.qrs = dia.qrs;
        options.qt = dia.qt;
        options.qtc = dia.qtc;
        QVERIFY(loadTemplateRecord(dir.filePath(QStringLiteral("ludb%1.zelecg").arg(r)), options,
                                   [&leads](int l, int i) { return leads[l][i]; }));

        UxHintWindow::instance()->clearTestRecords();
        EcgAverageTemplate window;
        const bool ok = window.exec(QString());
        const EcgAverageAlgorithm::Result &a = EcgAverageAlgorithm::instance()->result();
        QString line = QStringLiteral("LUDB %1:").arg(r, 2);
        if (a.rr > 0 && a.qrsOff > 0) {
            ++analysed;
            if (const Beat *b = beatAt(a.rPosition)) {
                aQrsOn.add(a.qrsOn, b->qOn);
                aQrsOff.add(a.qrsOff, b->qOff);
                aPOn.add(a.pOn, b->pOn);
                aTOff.add(a.tOff, b->tOff);
                line += QStringLiteral(" algorithm P %1 QRS %2-%3 T %4 (ref %5, %6-%7, %8)")
                            .arg(a.pOn).arg(a.qrsOn).arg(a.qrsOff).arg(a.tOff)
                            .arg(b->pOn).arg(b->qOn).arg(b->qOff).arg(b->tOff);
            }
        }
        if (ok && window.templatePos()) {
            ++shown;
            const EcgTemplatePos &pos = *window.templatePos();
            if (const Beat *b = beatAt(pos.qrsOn + 40)) {
                ++onBeat;
                wQrsOn.add(pos.qrsOn, b->qOn);
                wQrsOff.add(pos.qrsOff, b->qOff);
                wPOn.add(pos.pOn, b->pOn);
                wTOff.add(pos.tOff, b->tOff);
            }
            int pr = 0, q = 0, qt = 0, qtc = 0;
            QString text;
            window.getDiagnosticInfo(pr, q, qt, qtc, text);
            if (pr)
                wPr.add(pr - median(refPr));    // 0: no PR measured (atrial fibrillation)
            wQrs.add(q - median(refQrs));
            wQt.add(qt - median(refQt));
            line += QStringLiteral("  window PR %1 QRS %2 QT %3 (ref %4 %5 %6)").arg(pr).arg(q).arg(qt)
                        .arg(median(refPr)).arg(median(refQrs)).arg(median(refQt));
        } else {
            const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
            line += QStringLiteral("  window refused: ") + (boxes.isEmpty() ? QString() : boxes.last().text);
        }
        qInfo("%s", qPrintable(line));
        UxEcgFile::instance()->close();
    }

    qInfo("LUDB 1-30: method - reference, ms               mean     SD    n  tolerance (mean, SD)");
    qInfo("%s", qPrintable(aPOn.row("algorithm P onset, its beat")));
    qInfo("%s", qPrintable(aQrsOn.row("algorithm QRS onset, its beat")));
    qInfo("%s", qPrintable(aQrsOff.row("algorithm QRS offset, its beat")));
    qInfo("%s", qPrintable(aTOff.row("algorithm T offset, its beat")));
    qInfo("%s", qPrintable(wPOn.row("window P onset marker")));
    qInfo("%s", qPrintable(wQrsOn.row("window QRS onset marker")));
    qInfo("%s", qPrintable(wQrsOff.row("window QRS offset marker")));
    qInfo("%s", qPrintable(wTOff.row("window T offset marker")));
    qInfo("%s", qPrintable(wPr.row("window PR, per record", "+-10, 10")));
    qInfo("%s", qPrintable(wQrs.row("window QRS, per record", "+-6, 10")));
    qInfo("%s", qPrintable(wQt.row("window QT, per record", "+-12, 30")));

    // Measured: 28 of 30 records shown (two refused: a lead with five R
    // waves or fewer), every marker set on an annotated beat; the
    // algorithm's QRS onset +26.5 ms (SD 13.9), offset -24.3 (SD 23.7); the
    // window's QRS -9.7 (SD 11.3) and QT -2.4 (SD 30.9). The limits sit
    // well outside, at what only a broken run would reach.
    QVERIFY2(analysed >= 25, qPrintable(QString::number(analysed)));
    QVERIFY2(shown >= 25, qPrintable(QString::number(shown)));
    QVERIFY2(onBeat >= shown - 2, qPrintable(QString::number(onBeat)));
    QVERIFY2(std::abs(aQrsOn.mean()) < 60 && aQrsOn.sd() < 40, qPrintable(aQrsOn.row("QRS onset")));
    QVERIFY2(std::abs(aQrsOff.mean()) < 60 && aQrsOff.sd() < 60, qPrintable(aQrsOff.row("QRS offset")));
    QVERIFY2(std::abs(wQrsOn.mean()) < 40, qPrintable(wQrsOn.row("QRS onset marker")));
    QVERIFY2(std::abs(wQrs.mean()) < 30, qPrintable(wQrs.row("QRS")));
    QVERIFY2(std::abs(wQt.mean()) < 40, qPrintable(wQt.row("QT")));
}

VELTRIN_TEST_MAIN(TstAverageLudb)

#include "tst_averageludb.moc"
