#ifndef ECGCOMPARE_COMPARERECORD_H
#define ECGCOMPARE_COMPARERECORD_H

#include "ecgfile.h"
#include "ecgtags.h"
#include "recordbuilder.h"
#include "uxecgfile.h"

#include <QFile>
#include <QString>

#include <functional>
#include <memory>

// Records of the real PTB excerpt for the comparison tests, and doctored
// copies: change() edits the loaded container, which is then written back
// through the save step (so its checksum is right and only the edit differs).
inline bool writeCompareRecord(const QString &path, const TestRecordOptions &options = TestRecordOptions(),
                               const std::function<bool(ecg_head_t *)> &change = nullptr)
{
    if (!RecordBuilder::build(path, options))
        return false;
    if (!change)
        return true;
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return false;
    const bool ok = change(head) && ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok;
}

// An opened record facade (open + readAll), null when the file does not load.
inline std::unique_ptr<UxEcgFile> openCompareRecord(const QString &path)
{
    auto file = std::make_unique<UxEcgFile>();
    if (!file->open(QFile::encodeName(path).constData()))
        return nullptr;
    file->readAll();
    return file;
}

#endif // ECGCOMPARE_COMPARERECORD_H
