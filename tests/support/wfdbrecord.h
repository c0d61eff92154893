#ifndef WFDBRECORD_H
#define WFDBRECORD_H

#include <QString>
#include <QStringList>
#include <QVector>

// One signal of a WFDB record as its header describes it.
struct WfdbSignal
{
    QString fileName;   // signal file, relative to the header
    int format = 16;    // storage format (16 and 212 supported)
    double gain = 200;  // ADC units per physical unit (mV)
    int baseline = 0;   // ADC value of 0 mV
    int firstValue = 0; // header's initial value
    QString name;       // signal description, e.g. "ii", "v1"
};

// A WFDB record (header and signal files) read whole into memory. Signal files
// in format 16 and 212 are decoded; every signal holds the raw ADC values.
class WfdbRecord
{
public:
    // Reads the header at headerPath and every signal file it names.
    // Returns false and sets *error on a malformed or unreadable record.
    bool load(const QString &headerPath, QString *error = nullptr);

    QString name;
    double rate = 0;                 // samples per second per signal
    int sampleCount = 0;             // samples per signal
    QVector<WfdbSignal> signalInfo;  // in header order
    QVector<QVector<int>> samples;   // raw ADC values, one vector per signal
    QStringList comments;            // header comment lines, without '#'

    // Index of the signal with this description (case-insensitive), or -1.
    int signalIndex(const QString &name) const;
    // A sample of a signal in microvolts.
    int microvolts(int signal, int sample) const;
};

// One annotation of an MIT-format annotation file (.atr, LUDB lead files).
struct WfdbAnnotation
{
    int sample = 0;     // sample index at the record's rate
    int code = 0;       // annotation code: 1 'N', 5 'V', 24 'p', 27 't', 39 '(', 40 ')', ...
    QString aux;        // auxiliary text (rhythm changes such as "(N"), if any

    // True for the codes that mark a QRS complex (normal and abnormal beats).
    bool isBeat() const;
    // The annotation's usual one-character mnemonic ("N", "V", "p", "(", ...).
    QString symbol() const;
};

// Reads an MIT-format annotation file whole. Returns false and sets *error when
// the file cannot be read or is malformed.
bool readWfdbAnnotations(const QString &path, QVector<WfdbAnnotation> *annotations,
                         QString *error = nullptr);

#endif // WFDBRECORD_H
