#ifndef TEMPLATERECORD_H
#define TEMPLATERECORD_H

#include "ecgfile.h"
#include "ecgtags.h"
#include "recordbuilder.h"
#include "uxecgfile.h"

#include <QFile>
#include <QString>
#include <QVector>

#include <functional>

// Record files for the template tests: the PTB excerpt as RecordBuilder
// writes it, optionally with every lead replaced by a waveform of the
// test's own (value(lead, sample) in microvolts, 12 leads, 10 s), loaded
// into the process-wide record facade.
inline bool loadTemplateRecord(const QString &path, const TestRecordOptions &options = TestRecordOptions(),
                               const std::function<qint16(int, int)> &value = nullptr)
{
    if (!RecordBuilder::build(path, options))
        return false;
    const QByteArray file = QFile::encodeName(path);
    if (value) {
        const int leads = options.leads;
        const int samples = options.seconds * 1000;
        QVector<qint16> wave(samples * (leads + 1), 0);
        for (int i = 0; i < samples; ++i) {
            for (int l = 0; l < leads; ++l)
                wave[i * (leads + 1) + l] = value(l, i);
        }
        ecg_head_t *head = ecg_load(file.constData());
        if (!head)
            return false;
        const int bytes = int(wave.size() * 2);
        const bool ok = ecg_setopt(head, ECG_NO_WAVEFORM_DATA, wave.constData(), bytes) == 1
            && ecg_set_int(head, ECG_NO_WAVEFORM_SIZE, bytes) == 1 && ecg_exec(head, file.constData()) == 1;
        ecg_free(head);
        if (!ok)
            return false;
    }
    UxEcgFile *facade = UxEcgFile::instance();
    if (facade->open(file.constData()) != 1)
        return false;
    facade->readAll();
    return true;
}

#endif // TEMPLATERECORD_H
