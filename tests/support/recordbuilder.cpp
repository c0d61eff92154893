/*
 * Builds resting-ECG record files from the PTB excerpt. samplePoints lays the excerpt's leads out
 * as 19-value acquisition samples, pack narrows them to a lead count, and build writes the file
 * through the save steps, setting the machine fields in the header between the layout steps and
 * the patient, measurement and waveform steps.
 */
#include "recordbuilder.h"

#include "testdata.h"
#include "wfdbrecord.h"

#include "ecgfile.h"
#include "vecg_save_process.h"

#include <QFile>

const WfdbRecord &RecordBuilder::ptbExcerpt()
{
    // The lambda runs only on the first call; a load failure ends the program with qFatal, so
    // callers never receive an unloaded record.
    static const WfdbRecord record = [] {
        WfdbRecord r;
        QString error;
        if (!r.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), &error))
            qFatal("PTB excerpt: %s", qPrintable(error));
        return r;
    }();
    return record;
}

QVector<qint16> RecordBuilder::samplePoints(int seconds)
{
    const WfdbRecord &r = ptbExcerpt();
    // Positions 12-14 and 15-17 both take the vx, vy, vz signals; position 18, the status word,
    // stays 0 from the vector's initial fill.
    static const char *const order[] = { "i", "ii", "iii", "avr", "avl", "avf", "v1", "v2", "v3",
                                         "v4", "v5", "v6", "vx", "vy", "vz", "vx", "vy", "vz" };
    int index[18];
    for (int k = 0; k < 18; ++k)
        index[k] = r.signalIndex(QLatin1String(order[k]));
    const int n = seconds * 1000;
    QVector<qint16> points(n * 19, 0);
    for (int s = 0; s < n; ++s) {
        // Samples past sampleCount wrap to the start, so a record longer than the excerpt repeats
        // it.
        const int src = s % r.sampleCount;
        for (int k = 0; k < 18; ++k)
            points[s * 19 + k] = qint16(r.microvolts(index[k], src));
    }
    return points;
}

QVector<qint16> RecordBuilder::packedWaveform(int leads, int seconds)
{
    return pack(samplePoints(seconds), seconds * 1000, leads);
}

QVector<qint16> RecordBuilder::pack(const QVector<qint16> &points, int samples, int leads)
{
    QVector<qint16> out;
    out.reserve(samples * (leads + 1));
    for (int s = 0; s < samples; ++s) {
        const qint16 *p = points.constData() + s * 19;
        for (int k = 0; k < leads; ++k)
            out << ((leads == 15 && k >= 12) ? p[k + 3] : p[k]);
        out << p[18];
    }
    return out;
}

bool RecordBuilder::build(const QString &path, const TestRecordOptions &options)
{
    QFile::remove(path);
    const QByteArray file = QFile::encodeName(path);
    const char *f = file.constData();
    char now[16];
    comm_getTimeString(now);

    bool ok = c_vecg_process_step_1(f, now, "0.3", 0, options.leads, 0.5f, 35, 50)
        && c_vecg_process_step_4(f, 25.f, 10.f, 10.f, 0, options.layout.constData(), 0)
        && c_vecg_process_step_5(f, 0, 1, 0, 1, 2, 0, 0);
    if (!ok)
        return false;

    // The file written by steps 1, 4 and 5 is reloaded so the machine fields can be set and
    // written back with ecg_exec before the remaining steps run.
    ecg_head_t *head = ecg_load(f);
    if (!head)
        return false;
    ecg_set_int(head, ECG_NO_MACHINE_TYPE, 9);
    ecg_set_text(head, ECG_NO_MACHINE_VERSION, "1.0.0");
    ecg_set_text(head, ECG_NO_MACHINE_TIME, "2026-12-13");
    ok = ecg_exec(head, f);
    ecg_free(head);

    const QVector<qint16> wave = packedWaveform(options.leads, options.seconds);
    // The waveform size is given in bytes, two per int16: 12 leads for 10 s give 10000 x 13
    // values, 260000 bytes. The first failing step ends the chain with false.
    return ok
        && c_vecg_process_step_2(f, options.patientId.constData(), options.name.constData(), options.gender, nullptr,
                                 options.weight, options.height, options.age, options.ageUnit, options.race, 0, 0, 0, 0,
                                 "Bazett")
        && c_vecg_process_step_2_1(f, options.department.constData(), options.bed.constData())
        && c_vecg_process_step_3(f, options.hr, options.pr, options.qrs, options.qt, options.qtc, options.pAxis, options.qrsAxis,
                                 options.tAxis, options.rv5, options.sv1, options.results.constData(),
                                 options.minnesota.constData())
        && c_vecg_process_step_end(f, options.seconds * 1000, wave.constData(), int(wave.size() * 2),
                                   options.leadSystem, nullptr);
}
