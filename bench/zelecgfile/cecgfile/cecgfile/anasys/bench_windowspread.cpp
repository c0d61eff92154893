// Same signal, same result: how much the analysis of a steady signal moves
// with the start of its 10 s window, and how the median beat's QRS end lies
// against the cardiologists' one.
//
// First measurement, window spread. Each PTB excerpt of tests/data (12 leads) and each
// LUDB record 1-30 (resampled to 1000 Hz) is played in a loop, as the device
// simulator plays a recording, through the default live filter chain from
// rest (6 s of the loop first, then 30 s), as an acquisition records it.
// From the 30 s, 10 s windows start every 0.5 s (41 windows), and each is
// analysed as a recording is. Per record: SD and max-min over the windows of
// HR, PR, QRS, QT, QTc and the P, QRS and T axes (axes as the shortest turn
// from their circular mean; an axis of 0, the record's missing value, is
// counted apart and left out of the spread), and how many times the rhythm
// statement and the whole statement list change from one window to the next.
//
// Second measurement, the median beat's QRS end on LUDB 1-30 (through the live chain as
// the LUDB tests feed it): the algorithm's QRS offset on its beat (the second
// R wave of negated lead II, as the template window runs it) against the
// global QRS offset (latest over the 12 leads) of the annotated beat at that
// R wave; median, share within 25 ms, and how many lie outside the annotated
// QRS (before its onset or more than 40 ms after its end).
//
// Output on standard output, the library's own diagnostics to /dev/null.
// WINDOWSPREAD_DETAIL=<record> (e.g. "s0015lre" or "LUDB 12") prints that
// record's windows one by one; the argument "beat" runs the second measurement only.
#include "ludbleads.h"
#include "ecgaveragealgorithm.h"
#include "testdata.h"
#include "wfdbrecord.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unistd.h>

using namespace anatest;

namespace {

const int kLoopSeconds = 30;
const int kWindowStep = 500;
const int kWindows = (kLoopSeconds * 1000 - ECG_ANA_SAMPLES) / kWindowStep + 1;

// The rhythm statements (the dictionary's rhythm category and "no rhythm").
const QSet<int> kRhythm = { 1100, 1120, 1130, 1102, 1108, 1300, 1320, 1210, 12101, 12102,
                            12103, 12108, 12109, 1570, 201, 103 };

FILE *g_out = stdout;

// The leads (10 s each) played in a loop through the default chain from
// rest, delay removed: kLoopSeconds of recorded signal per lead.
QVector<QVector<qint16>> recordedLoop(const QVector<QVector<qint16>> &leads)
{
    return loopedThroughLiveChain(leads, kLoopSeconds * 1000);
}

struct WindowResult
{
    int hr, pr, qrs, qt, qtc, pAxis, qrsAxis, tAxis;
    QVector<int> rhythm, statements;
};

WindowResult analyse(const QVector<QVector<qint16>> &rec, int start)
{
    const ecg_dia_t dia = analyseWindow(rec, start);
    WindowResult r{ dia.hr, dia.pr, dia.qrs, dia.qt, dia.qtc, dia.p_axis, dia.qrs_axis, dia.t_axis, {}, {} };
    for (int k = 0; k < ECG_DIA_LIST_SIZE && dia.statements[k]; ++k) {
        r.statements << dia.statements[k];
        if (kRhythm.contains(dia.statements[k]))
            r.rhythm << dia.statements[k];
    }
    std::sort(r.statements.begin(), r.statements.end());
    return r;
}

struct Spread
{
    double sd = 0, range = 0;
    int missing = 0;
};

Spread linearSpread(const QVector<double> &v)
{
    Spread s;
    if (v.size() < 2)
        return s;
    double m = std::accumulate(v.begin(), v.end(), 0.0) / v.size(), q = 0;
    for (double x : v)
        q += (x - m) * (x - m);
    s.sd = std::sqrt(q / (v.size() - 1));
    s.range = *std::max_element(v.begin(), v.end()) - *std::min_element(v.begin(), v.end());
    return s;
}

// Angles in degrees: each as its shortest turn from the circular mean; 0
// is the missing value.
Spread axisSpread(const QVector<int> &a)
{
    double cx = 0, cy = 0;
    int missing = 0;
    for (int x : a) {
        if (x == 0) {
            ++missing;
            continue;
        }
        cx += std::cos(x * M_PI / 180);
        cy += std::sin(x * M_PI / 180);
    }
    const double mean = std::atan2(cy, cx) * 180 / M_PI;
    QVector<double> d;
    for (int x : a) {
        if (x == 0)
            continue;
        double t = std::fmod(x - mean + 540.0, 360.0) - 180;
        d << t;
    }
    Spread s = linearSpread(d);
    s.missing = missing;
    return s;
}

const char *const kNames[8] = { "HR", "PR", "QRS", "QT", "QTc", "P axis", "QRS axis", "T axis" };

struct RecordSpread
{
    QString name;
    Spread s[8];
    int rhythmChanges = 0, statementChanges = 0;
};

RecordSpread spreadOf(const QString &name, const QVector<QVector<qint16>> &leads10s)
{
    const QVector<QVector<qint16>> rec = recordedLoop(leads10s);
    QVector<WindowResult> w;
    for (int k = 0; k < kWindows; ++k)
        w << analyse(rec, k * kWindowStep);
    if (qEnvironmentVariable("WINDOWSPREAD_DETAIL") == name) {
        for (int k = 0; k < w.size(); ++k) {
            QStringList st;
            for (int x : w[k].statements)
                st << QString::number(x);
            fprintf(g_out, "%s @%5d: hr %3d pr %3d qrs %3d qt %3d qtc %3d axes %4d %4d %4d | %s\n", qPrintable(name),
                    k * kWindowStep, w[k].hr, w[k].pr, w[k].qrs, w[k].qt, w[k].qtc, w[k].pAxis, w[k].qrsAxis,
                    w[k].tAxis, qPrintable(st.join(' ')));
        }
    }
    RecordSpread r;
    r.name = name;
    QVector<double> lin[5];
    QVector<int> ax[3];
    for (int k = 0; k < w.size(); ++k) {
        const WindowResult &x = w[k];
        lin[0] << x.hr;
        lin[1] << x.pr;
        lin[2] << x.qrs;
        lin[3] << x.qt;
        lin[4] << x.qtc;
        ax[0] << x.pAxis;
        ax[1] << x.qrsAxis;
        ax[2] << x.tAxis;
        if (k > 0) {
            r.rhythmChanges += x.rhythm != w[k - 1].rhythm;
            r.statementChanges += x.statements != w[k - 1].statements;
        }
    }
    for (int i = 0; i < 5; ++i)
        r.s[i] = linearSpread(lin[i]);
    for (int i = 0; i < 3; ++i)
        r.s[5 + i] = axisSpread(ax[i]);
    return r;
}

void printSpreads(const char *title, const QVector<RecordSpread> &list)
{
    fprintf(g_out, "\n%s: SD / max-min over %d windows (axes: [n missing])\n", title, kWindows);
    fprintf(g_out, "%-10s", "record");
    for (const char *n : kNames)
        fprintf(g_out, " %13s", n);
    fprintf(g_out, "  rhythm  stmts\n");
    for (const RecordSpread &r : list) {
        fprintf(g_out, "%-10s", qPrintable(r.name));
        for (int i = 0; i < 8; ++i) {
            QString cell = QStringLiteral("%1/%2").arg(r.s[i].sd, 0, 'f', 1).arg(r.s[i].range, 0, 'f', 0);
            if (r.s[i].missing)
                cell += QStringLiteral("[%1]").arg(r.s[i].missing);
            fprintf(g_out, " %13s", qPrintable(cell));
        }
        fprintf(g_out, "  %6d %6d\n", r.rhythmChanges, r.statementChanges);
    }
    // Summary: median and largest over the records.
    for (int pass = 0; pass < 2; ++pass) {
        fprintf(g_out, "%-10s", pass ? "largest" : "median");
        for (int i = 0; i < 8; ++i) {
            QVector<double> sd, range;
            for (const RecordSpread &r : list) {
                sd << r.s[i].sd;
                range << r.s[i].range;
            }
            const double a = pass ? *std::max_element(sd.begin(), sd.end()) : median(sd);
            const double b = pass ? *std::max_element(range.begin(), range.end()) : median(range);
            fprintf(g_out, " %13s", qPrintable(QStringLiteral("%1/%2").arg(a, 0, 'f', 1).arg(b, 0, 'f', 0)));
        }
        QVector<double> rc, sc;
        for (const RecordSpread &r : list) {
            rc << r.rhythmChanges;
            sc << r.statementChanges;
        }
        fprintf(g_out, "  %6.0f %6.0f\n", pass ? *std::max_element(rc.begin(), rc.end()) : median(rc),
                pass ? *std::max_element(sc.begin(), sc.end()) : median(sc));
    }
    int rTotal = 0, sTotal = 0;
    for (const RecordSpread &r : list) {
        rTotal += r.rhythmChanges;
        sTotal += r.statementChanges;
    }
    fprintf(g_out, "changes between neighbouring windows, all records: rhythm %d, statements %d of %d\n", rTotal,
            sTotal, int(list.size()) * (kWindows - 1));
}

QVector<QVector<qint16>> ptbLeads(const QString &name)
{
    WfdbRecord rec;
    QString error;
    if (!rec.load(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(name)), &error))
        qFatal("%s: %s", qPrintable(name), qPrintable(error));
    QVector<QVector<qint16>> leads;
    for (int l = 0; l < 12; ++l) {
        QVector<qint16> lead(ECG_ANA_SAMPLES, 0);
        for (int i = 0; i < ECG_ANA_SAMPLES && i < rec.sampleCount; ++i)
            lead[i] = qint16(qBound(-32768, int(rec.microvolts(l, i)), 32767));
        leads << lead;
    }
    return leads;
}

// The second measurement.
void medianBeatQrsEnd()
{
    QVector<double> d;
    int outside = 0, within25 = 0, runs = 0;
    fprintf(g_out, "\nMedian beat, algorithm QRS end - global QRS end of its beat (ms), LUDB 1-30\n");
    for (int r = 1; r <= 30; ++r) {
        const QVector<QVector<qint16>> &leads = ludbLeads(r, Feed::LiveChain);
        QVector<QVector<Wave>> qrs(12);
        for (int l = 0; l < 12; ++l)
            qrs[l] = ludbLeadWaves(r, l, CodeNormal);
        QVector<qint16> lead = leads[1];
        for (qint16 &v : lead)
            v = v == -32768 ? qint16(32767) : qint16(-v);
        EcgAverageAlgorithm a;
        if (!a.process(lead, 1000)) {
            fprintf(g_out, "LUDB %2d: no run\n", r);
            continue;
        }
        ++runs;
        const EcgAverageAlgorithm::Result &res = a.result();
        // The annotated lead-II beat nearest the algorithm's R wave.
        const Wave *anchor = nullptr;
        for (const Wave &w : qrs[1])
            if (!anchor || std::abs(w.peak - res.rPosition) < std::abs(anchor->peak - res.rPosition))
                anchor = &w;
        if (!anchor || std::abs(anchor->peak - res.rPosition) > 150) {
            fprintf(g_out, "LUDB %2d: R %d on no annotated beat\n", r, res.rPosition);
            ++outside;
            continue;
        }
        int on = INT_MAX, off = -1;
        for (int l = 0; l < 12; ++l) {
            if (const Wave *w = waveNear(qrs[l], anchor->peak, -101, 101)) {
                if (w->on >= 0)
                    on = std::min(on, w->on);
                off = std::max(off, w->off);
            }
        }
        const int diff = res.qrsOff - off;
        d << diff;
        within25 += std::abs(diff) <= 25;
        const bool out = res.qrsOff < on || res.qrsOff > off + 40;
        outside += out;
        fprintf(g_out, "LUDB %2d: R %5d  QRS end %5d  global QRS %5d-%5d  diff %4d%s\n", r, res.rPosition,
                res.qrsOff, on, off, diff, out ? "  outside" : "");
    }
    Stats s;
    s.d = d;
    fprintf(g_out, "runs %d: median %.1f, mean %.1f, SD %.1f, within 25 ms %d, outside the QRS %d\n", runs, median(d),
            s.mean(), s.sd(), within25, outside);
}

// The second measurement over the looped LUDB windows of the first: the algorithm on negated
// lead II of every window, its QRS end against the global QRS end of the
// annotated beat at its R wave (annotations placed in the loop).
void medianBeatOverWindows()
{
    QVector<double> d;
    int outside = 0, within25 = 0, runs = 0, refused = 0, offBeat = 0;
    for (int r = 1; r <= 30; ++r) {
        QVector<QVector<Wave>> qrs(12);
        for (int l = 0; l < 12; ++l)
            qrs[l] = ludbLeadWaves(r, l, CodeNormal);
        const QVector<QVector<qint16>> rec = recordedLoop(ludbLeads(r, Feed::Unfiltered));
        for (int k = 0; k < kWindows; ++k) {
            const int start = k * kWindowStep;
            QVector<qint16> lead = rec[1].mid(start, ECG_ANA_SAMPLES);
            for (qint16 &v : lead)
                v = v == -32768 ? qint16(32767) : qint16(-v);
            EcgAverageAlgorithm a;
            if (!a.process(lead, 1000)) {
                ++refused;
                continue;
            }
            ++runs;
            const EcgAverageAlgorithm::Result &res = a.result();
            const int at = (start + res.rPosition) % ECG_ANA_SAMPLES;   // in the record
            const Wave *anchor = nullptr;
            for (const Wave &w : qrs[1])
                if (!anchor || std::abs(w.peak - at) < std::abs(anchor->peak - at))
                    anchor = &w;
            if (!anchor || std::abs(anchor->peak - at) > 150) {
                ++offBeat;
                continue;
            }
            int on = INT_MAX, off = -1;
            for (int l = 0; l < 12; ++l) {
                if (const Wave *w = waveNear(qrs[l], anchor->peak, -101, 101)) {
                    if (w->on >= 0)
                        on = std::min(on, w->on);
                    off = std::max(off, w->off);
                }
            }
            const int end = at + (res.qrsOff - res.rPosition);
            const int diff = end - off;
            d << diff;
            within25 += std::abs(diff) <= 25;
            const bool out = end < on || end > off + 40;
            outside += out;
            if (out || std::abs(diff) > 60)
                fprintf(g_out, "LUDB %2d @%5d: R %5d QRS end %5d (flags 101-106: %d%d%d%d%d%d) global QRS %5d-%5d diff %5d%s\n",
                        r, start, at, end, res.flag101, res.flag102, res.flag103, res.flag104, res.flag105,
                        res.flag106, on, off, diff, out ? "  outside" : "");
        }
    }
    Stats s;
    s.d = d;
    fprintf(g_out, "looped windows: runs %d (refused %d, R on no annotated beat %d): median %.1f, mean %.1f, SD %.1f, "
            "within 25 ms %d, outside the QRS %d\n", runs, refused, offBeat, median(d), s.mean(), s.sd(), within25,
            outside);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool onlyBeat = argc > 1 && QByteArray(argv[1]) == "beat";
    // The library prints every analysis; keep the figures apart from it.
    const int keep = dup(1);
    g_out = fdopen(keep, "w");
    if (!freopen("/dev/null", "w", stdout))
        return 1;

    if (!onlyBeat) {
        QVector<RecordSpread> ptb, ludb;
        for (const char *name : { "s0010_re", "s0014lre", "s0015lre" })
            ptb << spreadOf(QString::fromLatin1(name), ptbLeads(QString::fromLatin1(name)));
        printSpreads("PTB excerpts, looped", ptb);
        fflush(g_out);
        for (int r = 1; r <= 30; ++r)
            ludb << spreadOf(QStringLiteral("LUDB %1").arg(r), ludbLeads(r, Feed::Unfiltered));
        printSpreads("LUDB 1-30, looped", ludb);
        fflush(g_out);
    }
    medianBeatQrsEnd();
    medianBeatOverWindows();
    fflush(g_out);
    return 0;
}
