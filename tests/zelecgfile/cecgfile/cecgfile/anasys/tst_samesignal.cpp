// One signal, one reading: the twelve-recordings case. A device simulator
// plays PTB s0010_re in a loop on whole beats; every 10 s recording of it,
// whenever it starts, must give the same axes, the same statements and the
// same measurements (PR, QRS, QT and QTc within 8 ms, RV5 and SV1 within
// 0.05 mV). The recordings are made here as a device makes them (leads I,
// II and V1-V6 through the default live filter chain, III, aVR, aVL and aVF
// derived from the filtered I and II), at start offsets over a whole pass of
// the loop, both as a 1000 Hz device sends the signal and as a Zel series
// device does; and two records the workstation saved from the simulator
// (tests/data/fixtures) are analysed as stored.
//
// Lead II of this patient has a QS complex: the detector's R lands on one
// small deflection in one beat and another in the next. Read from one beat
// (beat 1) and timed by lead II alone, the same signal read as an inferior
// infarction or not, and as sinus arrhythmia or sinus rhythm, by the start of
// the recording (36 start offsets: 3624 in 26, 1100 in 20, 1102 in 28).
// RV5 and SV1 read from beat 1 alone gave 0.068-0.172 and 0.477-0.519 mV.
#include <QtTest>

#include "ludbleads.h"
#include "ecgsourcesignal.h"

extern "C" {
#include "ecgfile.h"
#include "ecgtags.h"
}

#include <QMap>

#include <cmath>

using namespace anatest;

namespace {

// The axes every recording of the looped s0010_re gave in the clinic's
// trial, and how far one may stray.
const int kPAxis = 82, kQrsAxis = 93, kTAxis = 85, kAxisTolerance = 5;

// The measurements that must agree between recordings of one signal, and
// how far apart they may lie: PR, QRS, QT and QTc in ms, RV5 and SV1 in mV.
const int kMeasurements = 6;
const char *const kMeasurementName[kMeasurements] = { "PR", "QRS", "QT", "QTc", "RV5", "SV1" };
const double kMeasurementSpread[kMeasurements] = { 8, 8, 8, 8, 0.05, 0.05 };

struct Measurement
{
    double v[kMeasurements];
};

Measurement measurementsOf(const ecg_dia_t &dia)
{
    return { { double(dia.pr), double(dia.qrs), double(dia.qt), double(dia.qtc), double(dia.rv5),
               double(dia.sv1) } };
}

// Statements that name an infarction (the Q-wave chains 31-36).
bool isInfarction(int statement)
{
    return statement >= 3100 && statement < 3700;
}

QVector<int> statementsOf(const ecg_dia_t &dia)
{
    QVector<int> s;
    for (int i = 0; i < ECG_DIA_LIST_SIZE && dia.statements[i]; ++i)
        s << dia.statements[i];
    return s;
}

QString listed(const QVector<int> &v)
{
    QStringList s;
    for (int x : v)
        s << QString::number(x);
    return s.join(' ');
}

// The first 10 s of a 12-lead record file, analysed as the workstation
// analyses a stored record.
bool analyseRecord(const QString &path, ecg_dia_t *dia)
{
    ecg_head_t *head = ecg_load(QFile::encodeName(path).constData());
    if (!head)
        return false;
    int size = 0, leads = 0;
    const auto *wave = static_cast<const qint16 *>(ecg_getopt_sized(head, ECG_NO_WAVEFORM_DATA, &size));
    const bool ok = wave && ecg_get_int(head, ECG_NO_BASE_LEAD, &leads) == 1 && leads == 12
                    && size >= ECG_ANA_SAMPLES * ECG_ANA_FRAME_VALUES * 2;
    if (ok)
        zel_ecg_analysis_data(wave, ECG_ANA_SAMPLES * ECG_ANA_FRAME_VALUES, dia);
    ecg_free(head);
    return ok;
}

// What the acquisition records of the simulator: `samples` of the 12 leads,
// the chain run on the loop first (deviceRecording).
QVector<QVector<qint16>> simulatorRecording(const EcgSourceSignal &source, Device device, int samples)
{
    return deviceRecording([&](int c, qint64 i) { return sentMicrovolts(source, device, c, i); }, samples);
}

// The analyses of recordings of the looped s0010_re as `device` sends it,
// started every 250 ms over one pass of the loop: every phase of the beat
// and of the loop at the start of a recording. Empty when the signal does
// not load.
QVector<ecg_dia_t> recordingsAtEveryStart(Device device)
{
    EcgSourceSignal source;
    QString error;
    if (!source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads(), &error)) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    const int pass = source.sampleCount();
    const QVector<QVector<qint16>> recorded = simulatorRecording(source, device, pass + ECG_ANA_SAMPLES);
    QVector<ecg_dia_t> out;
    for (int start = 0; start < pass; start += 250)
        out << analyseWindow(recorded, start);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Device)

class TstSameSignal : public QObject
{
    Q_OBJECT

private slots:
    void savedRecords_data();
    void savedRecords();
    void startOffsets_data();
    void startOffsets();
    void devicePathsAgree();
};

void TstSameSignal::savedRecords_data()
{
    QTest::addColumn<QString>("file");
    // Lead I's broad QRS kept its integral above the threshold 1,021 times in
    // 10 s; the detector's list of 1,000 crossings started over and lost all
    // but the last beat, so no lead-I beat paired with one of lead III: axes
    // 0/0/0, no axis statement.
    QTest::newRow("axes all zero") << QStringLiteral("fixtures/axes-all-zero.zelecg");
    QTest::newRow("sound") << QStringLiteral("fixtures/axes-sound-same-signal.zelecg");
}

void TstSameSignal::savedRecords()
{
    QFETCH(QString, file);
    ecg_dia_t dia, sound;
    QVERIFY(analyseRecord(testDataPath(file), &dia));
    QVERIFY(analyseRecord(testDataPath(QStringLiteral("fixtures/axes-sound-same-signal.zelecg")), &sound));
    const QVector<int> statements = statementsOf(dia);
    qInfo("%s: axes %d/%d/%d, PR %d, QRS %d, QT/QTc %d/%d, RV5/SV1 %.3f/%.3f | statements %s",
          qPrintable(file), dia.p_axis, dia.qrs_axis, dia.t_axis, dia.pr, dia.qrs, dia.qt, dia.qtc,
          double(dia.rv5), double(dia.sv1), qPrintable(listed(statements)));
    QVERIFY(rPeaks(dia, 0).size() >= 12);   // every beat of lead I
    QVERIFY(qAbs(dia.p_axis - kPAxis) <= kAxisTolerance);
    QVERIFY(qAbs(dia.qrs_axis - kQrsAxis) <= kAxisTolerance);
    QVERIFY(qAbs(dia.t_axis - kTAxis) <= kAxisTolerance);
    QVERIFY(statements.contains(7200));   // mild right axis deviation
    for (int s : statements)
        QVERIFY2(!isInfarction(s), qPrintable(listed(statements)));
    QCOMPARE(listed(statements), listed(statementsOf(sound)));
    const Measurement m = measurementsOf(dia), ms = measurementsOf(sound);
    for (int i = 0; i < kMeasurements; ++i)
        QVERIFY2(qAbs(m.v[i] - ms.v[i]) <= kMeasurementSpread[i],
                 qPrintable(QStringLiteral("%1 %2 against %3").arg(QLatin1String(kMeasurementName[i]))
                                .arg(m.v[i]).arg(ms.v[i])));
}

void TstSameSignal::startOffsets_data()
{
    QTest::addColumn<Device>("device");
    QTest::newRow("1000 Hz") << Device::Direct;
    // 500 Hz in 3.125 uV steps, the halfway samples filled in. The latest T
    // end over the leads reads 435-498 ms after the QRS onset from beat to
    // beat on both rows, in two groups about 450 and 480: a lead with a low
    // T wave has its T end found in some beats and falls back to its T peak
    // + 76 ms in others. The median over the 12-13 beats of a recording lay
    // between the groups and read QT 454-473 by the start here (473-478 at
    // 1000 Hz); with one lead's late T end carried no more than 45 ms past
    // the other leads' and the mean of the beats that agree with their
    // centre, QT reads 463-467 here and 467-471 at 1000 Hz.
    QTest::newRow("Zel series") << Device::ZelSeries;
}

void TstSameSignal::startOffsets()
{
    QFETCH(Device, device);
    const QVector<ecg_dia_t> recordings = recordingsAtEveryStart(device);
    QVERIFY(recordings.size() > 20);   // the signal loaded: a pass of more than 5 s

    QMap<int, int> count;   // statement: recordings that state it
    QVector<int> pAxes, qrsAxes, tAxes;
    QVector<Measurement> measured;
    for (int k = 0; k < recordings.size(); ++k) {
        const ecg_dia_t &dia = recordings[k];
        const QVector<int> statements = statementsOf(dia);
        for (int s : statements)
            ++count[s];
        for (int s : statements)
            QVERIFY2(!isInfarction(s), qPrintable(listed(statements)));
        pAxes << dia.p_axis;
        qrsAxes << dia.qrs_axis;
        tAxes << dia.t_axis;
        measured << measurementsOf(dia);
        qInfo("start %5d ms: axes %3d/%3d/%3d, HR %d, PR %d, QRS %d, QT/QTc %d/%d, RV5/SV1 %.3f/%.3f | "
              "statements %s",
              250 * k, dia.p_axis, dia.qrs_axis, dia.t_axis, dia.hr, dia.pr, dia.qrs, dia.qt, dia.qtc,
              double(dia.rv5), double(dia.sv1), qPrintable(listed(statements)));
    }
    QStringList table;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        table << QStringLiteral("%1 in %2").arg(it.key()).arg(it.value());
    qInfo("%d recordings: %s", int(recordings.size()), qPrintable(table.join(", ")));

    for (int k = 0; k < recordings.size(); ++k) {
        QVERIFY2(qAbs(pAxes[k] - kPAxis) <= kAxisTolerance, qPrintable(QString::number(pAxes[k])));
        QVERIFY2(qAbs(qrsAxes[k] - kQrsAxis) <= kAxisTolerance, qPrintable(QString::number(qrsAxes[k])));
        QVERIFY2(qAbs(tAxes[k] - kTAxis) <= kAxisTolerance, qPrintable(QString::number(tAxes[k])));
    }
    // Every statement in every recording, or in none.
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        QVERIFY2(it.value() == recordings.size(), qPrintable(table.join(", ")));

    // The measurements of one heart, whatever the start: the spread of each
    // over the recordings.
    for (int i = 0; i < kMeasurements; ++i) {
        double lo = measured[0].v[i], hi = lo;
        for (const Measurement &r : measured) {
            lo = qMin(lo, r.v[i]);
            hi = qMax(hi, r.v[i]);
        }
        const QString range = QStringLiteral("%1: %2 .. %3, spread %4 (at most %5)")
                                  .arg(QLatin1String(kMeasurementName[i]))
                                  .arg(lo).arg(hi).arg(hi - lo).arg(kMeasurementSpread[i]);
        qInfo("%s", qPrintable(range));
        QVERIFY2(hi - lo <= kMeasurementSpread[i], qPrintable(range));
    }
}

// One heart through the two device paths: the QT and QTc of every recording
// of both lie within a few ms of each other, whatever the start. The two
// paths differ in their sampling (500 Hz, halfway samples filled in) and
// steps; each lead's T end moves by some ms with them (the Zel series path
// reads the QT about 4 ms shorter: 463-467 against 467-471 at 1000 Hz), but
// the two groups of beats must not read 20 ms apart (QT 454-473 in one,
// 473-478 in the other, when one path's median fell in the lower group and
// the other's in the upper).
void TstSameSignal::devicePathsAgree()
{
    const int kPathsSpread = 8;    // ms: one heart through either device path, over every start
    const QVector<ecg_dia_t> direct = recordingsAtEveryStart(Device::Direct);
    const QVector<ecg_dia_t> zel = recordingsAtEveryStart(Device::ZelSeries);
    QVERIFY(direct.size() > 20 && zel.size() == direct.size());
    for (int i : { 2, 3 }) {   // QT, QTc
        double lo[2], hi[2];
        const QVector<ecg_dia_t> *paths[2] = { &direct, &zel };
        for (int p = 0; p < 2; ++p) {
            lo[p] = hi[p] = measurementsOf(paths[p]->first()).v[i];
            for (const ecg_dia_t &dia : *paths[p]) {
                lo[p] = qMin(lo[p], measurementsOf(dia).v[i]);
                hi[p] = qMax(hi[p], measurementsOf(dia).v[i]);
            }
        }
        const QString ranges = QStringLiteral("%1: 1000 Hz %2 .. %3, Zel series %4 .. %5")
                                   .arg(QLatin1String(kMeasurementName[i]))
                                   .arg(lo[0]).arg(hi[0]).arg(lo[1]).arg(hi[1]);
        qInfo("%s", qPrintable(ranges));
        QVERIFY2(qMax(hi[0], hi[1]) - qMin(lo[0], lo[1]) <= kPathsSpread, qPrintable(ranges));
    }
}

QObject *newTestSameSignal() { return new TstSameSignal; }

#include "tst_samesignal.moc"
