#ifndef ECGPREVIEWEXPORT_TESTRECORD_H
#define ECGPREVIEWEXPORT_TESTRECORD_H

#include "ecgfile.h"
#include "ecgtags.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxecgfile.h"

#include <QFile>
#include <QString>
#include <QVector>

#include <memory>

// A record of the real PTB excerpt for the painter tests, loaded into a
// facade of the test's own. Pacemaker marks set the status word of the given
// samples (top bits 01) and switch the record's pace flag on; extra words
// are appended to the waveform as a partial frame.
struct PaintRecordOptions
{
    int leads = 12;
    int seconds = 10;
    int leadSystem = 0;
    QByteArray layout = "3x4";
    QVector<int> paceSamples;
    int extraWords = 0;
};

inline bool writePaintRecord(const QString &path, const PaintRecordOptions &options)
{
    TestRecordOptions record;
    record.leads = options.leads;
    record.seconds = options.seconds;
    record.leadSystem = options.leadSystem;
    record.layout = options.layout;
    if (!RecordBuilder::build(path, record))
        return false;
    if (options.paceSamples.isEmpty() && options.extraWords == 0)
        return true;
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return false;
    QVector<qint16> wave = RecordBuilder::packedWaveform(options.leads, options.seconds);
    for (int sample : options.paceSamples)
        wave[sample * (options.leads + 1) + options.leads] = qint16(0x4000);
    for (int k = 0; k < options.extraWords; ++k)
        wave << qint16(1000 + k);
    const int bytes = int(wave.size() * sizeof(qint16));
    const bool ok = ecg_setopt(head, ECG_NO_WAVEFORM_DATA, wave.constData(), bytes) == 1
        && ecg_set_int(head, ECG_NO_WAVEFORM_SIZE, bytes) == 1
        && ecg_set_int(head, ECG_NO_BASE_PACE, options.paceSamples.isEmpty() ? 0 : 1) == 1
        && ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok;
}

// A facade of the test's own holding a record written with these options;
// null when the record cannot be written or loaded.
inline std::unique_ptr<UxEcgFile> loadPaintRecord(const TempAppDir &dir, const PaintRecordOptions &options)
{
    static int serial = 0;
    const QString path = dir.filePath(QStringLiteral("r%1.zelecg").arg(++serial));
    if (!writePaintRecord(path, options))
        return nullptr;
    auto file = std::make_unique<UxEcgFile>();
    if (!file->load(QFile::encodeName(path).constData()))
        return nullptr;
    return file;
}

#endif // ECGPREVIEWEXPORT_TESTRECORD_H
