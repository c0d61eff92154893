/*
 * Scores beat detection against a record's reference beats and loads such a record. loadMitHeader
 * resamples the MLII lead to 1000 samples per second and maps each beat annotation onto that rate,
 * so match can compare positions on one scale. loadMit reads a named test record and stops the run
 * if that fails.
 */
#include "mitscore.h"

#include "resample.h"
#include "testdata.h"
#include "wfdbrecord.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

Score match(const QVector<int> &reference, QVector<int> detected, int window, QVector<int> *pairs)
{
    // detected is a sorted copy, so the scan below can keep a lower bound that only moves forward.
    std::sort(detected.begin(), detected.end());
    Score s;
    s.reference = reference.size();
    s.detected = detected.size();
    QVector<bool> used(detected.size(), false);
    if (pairs)
        pairs->fill(-1, reference.size());
    // Detections are sorted: only those from the first within reach are tried.
    int from = 0;
    for (int k = 0; k < reference.size(); ++k) {
        const int r = reference[k];
        // from never moves back. When reference is ascending, each detection is passed over at
        // most once.
        while (from < detected.size() && detected[from] < r - window)
            ++from;
        int best = -1;
        for (int i = from; i < detected.size() && detected[i] <= r + window; ++i) {
            if (used[i])
                continue;
            // The nearest unused detection wins, and a tie keeps the earlier one. For example,
            // with r=100, window 50 and detections at 60 and 140, both are 40 away, so 60 is
            // taken.
            if (best < 0 || std::abs(detected[i] - r) < std::abs(detected[best] - r))
                best = i;
        }
        if (best >= 0) {
            // Each detection pairs with at most one reference beat, so detected minus matched
            // gives the extra detections.
            used[best] = true;
            ++s.matched;
            if (pairs)
                (*pairs)[k] = best;
        }
    }
    return s;
}

bool loadMitHeader(const QString &headerPath, MitRecord *m, QString *error)
{
    WfdbRecord rec;
    if (!rec.load(headerPath, error))
        return false;
    const int s = rec.signalIndex(QStringLiteral("MLII"));
    if (s < 0) {
        if (error)
            *error = QStringLiteral("no MLII signal");
        return false;
    }
    QVector<int> uv(rec.sampleCount);
    for (int i = 0; i < rec.sampleCount; ++i)
        uv[i] = rec.microvolts(s, i);
    const QVector<int> resampled = resampleSignal(uv, rec.rate, 1000);
    m->lead.resize(resampled.size());
    for (int i = 0; i < resampled.size(); ++i)
        m->lead[i] = qint16(qBound(-32768, resampled[i], 32767));
    QVector<WfdbAnnotation> ann;
    const QFileInfo info(headerPath);
    // The annotations come from the .atr file beside the header, with the same base name.
    const QString atr = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".atr");
    if (!readWfdbAnnotations(atr, &ann, error))
        return false;
    m->beats.clear();
    m->symbols.clear();
    for (const WfdbAnnotation &a : ann)
        if (a.isBeat()) {
            m->beats << resampledIndex(a.sample, rec.rate, 1000);
            m->symbols << a.symbol();
        }
    return true;
}

MitRecord loadMit(const QString &name)
{
    MitRecord m;
    QString error;
    if (!loadMitHeader(testDataPath(QStringLiteral("mitdb/%1.hea").arg(name)), &m, &error))
        qFatal("%s", qPrintable(error));
    return m;
}
