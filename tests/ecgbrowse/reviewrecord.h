#ifndef ECGBROWSE_REVIEWRECORD_H
#define ECGBROWSE_REVIEWRECORD_H

#include "ecgfile.h"
#include "ecgtags.h"
#include "recordbuilder.h"
#include "tempappdir.h"

#include <QFile>
#include <QString>

// Record files of the real PTB excerpt for the review tests, written into the
// test's program directory. examinationType other than 0 marks the record as
// another kind of examination (1 is the vector ECG).
inline QString writeReviewRecord(const TempAppDir &dir, const QString &name, int leads = 12,
                                 int examinationType = 0, const QByteArray &layout = "3x4")
{
    const QString path = dir.filePath(name);
    TestRecordOptions options;
    options.leads = leads;
    options.layout = layout;
    if (!RecordBuilder::build(path, options))
        return QString();
    if (examinationType == 0)
        return path;
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return QString();
    const bool ok = ecg_set_int(head, ECG_NO_BASE_TYPE, examinationType) == 1 && ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok ? path : QString();
}

#endif // ECGBROWSE_REVIEWRECORD_H
