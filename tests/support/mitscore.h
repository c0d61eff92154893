#ifndef MITSCORE_H
#define MITSCORE_H

#include <QString>
#include <QVector>

// Beat-by-beat comparison of detections with the reference beats of an
// MIT-BIH record (Debian packages no comparer of its own).

// Matched counts of one comparison.
struct Score
{
    int reference = 0;
    int detected = 0;
    int matched = 0;
    double sensitivity() const { return reference ? 100.0 * matched / reference : 0; }
    double predictivity() const { return detected ? 100.0 * matched / detected : 0; }
    Score &operator+=(const Score &o)
    {
        reference += o.reference;
        detected += o.detected;
        matched += o.matched;
        return *this;
    }
};

// One-to-one matching of detections to sorted reference beats: each
// reference beat takes the nearest unused detection within window samples.
// pairs, when given, receives for each reference beat the index of its
// detection in the sorted detections, or -1.
Score match(const QVector<int> &reference, QVector<int> detected, int window = 150,
            QVector<int> *pairs = nullptr);

// MLII of an MIT-BIH record resampled to 1000 Hz, in microvolts, and its
// reference beats at 1000 Hz with their annotation symbols.
struct MitRecord
{
    QVector<qint16> lead;
    QVector<int> beats;
    QVector<QString> symbols;
};

// A record of tests/data/mitdb by name ("100"); aborts when it cannot be read.
MitRecord loadMit(const QString &name);
// A record by the path of its header; false and *error on failure.
bool loadMitHeader(const QString &headerPath, MitRecord *record, QString *error);

#endif // MITSCORE_H
