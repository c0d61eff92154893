/*
 * Drives one fuzz input through the record library's C functions and through the UxEcgFile facade,
 * requiring both to agree on acceptance. For an accepted record it runs every reader, writes it to
 * a second file, reloads it and compares the entries. Both files live in the caller's directory
 * and are overwritten on each run. Each broken invariant aborts through check.
 */
#include "ecgloadfuzz.h"

#include "ecgfile.h"
#include "get_suggested_gain.h"
#include "md5.h"
#include "uxecgfile.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int kMd5Offset = 8;   // the MD5 text field of the head

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "ecg_load fuzz invariant broken: %s\n", what);
        std::abort();
    }
}

// ecg_exec then ecg_load gives back the entries in the same order with the
// same bytes.
void checkRoundTrip(ecg_head_t *head, const QByteArray &copy)
{
    // Writes the loaded head to the copy path; the reload below reads that file, so it must come
    // first.
    check(ecg_exec(head, copy.constData()) == 1, "a loaded record writes");
    ecg_head_t *again = ecg_load(copy.constData());
    check(again != nullptr, "a written record loads");
    // Each entry with data must hold it at an address that is a multiple of 8.
    for (const ecg_opt_t *p = head->first; p; p = p->next)
        check(p->size == 0 || reinterpret_cast<quintptr>(p->data) % 8 == 0, "entry data is aligned");
    const ecg_opt_t *a = head->first, *b = again->first;
    // The pairwise walk stops at the shorter list; the count check after it catches lists of
    // different length.
    for (; a && b; a = a->next, b = b->next) {
        check(a->tag == b->tag && a->size == b->size, "same catalogue after a round trip");
        check(a->size == 0 || std::memcmp(a->data, b->data, size_t(a->size)) == 0, "same blocks after a round trip");
    }
    check(!a && !b, "same entry count after a round trip");
    ecg_free(again);
}

} // namespace

namespace EcgLoadFuzz {

void fixChecksum(QByteArray &image)
{
    // Images shorter than the head, or whose MD5 cannot be computed, are written unchanged.
    if (image.size() < ECG_HEAD_SIZE)
        return;
    char text[MD5_TEXT_SIZE];
    if (!md5_text(image.constData() + ECG_HEAD_SIZE, size_t(image.size() - ECG_HEAD_SIZE), text))
        return;
    // MD5_TEXT_SIZE bytes overwrite the image from offset 8 onwards, whatever the input held
    // there.
    for (int i = 0; i < MD5_TEXT_SIZE; ++i)     // the 32 characters and their NUL
        image[kMd5Offset + i] = text[i];
}

int runOne(const std::uint8_t *data, std::size_t size, const QString &dir)
{
    QByteArray image(reinterpret_cast<const char *>(data), int(size));
    fixChecksum(image);
    // The same two file names are reused on every run; copy is overwritten both by the round trip
    // and by the facade's save.
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/input.zelecg"));
    const QByteArray copy = QFile::encodeName(dir + QStringLiteral("/copy.zelecg"));
    {
        QFile file(QString::fromLocal8Bit(path));
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(image) == image.size(),
              "the input file is written");
    }

    // The readers that do without the checksum.
    ecg_read_file_type(path.constData());
    ecg_read_patient_id(path.constData());

    ecg_head_t *head = ecg_load(path.constData());
    const int loaded = head != nullptr;
    if (head) {
        ecg_print(head);
        ecg_print_qtd(head);
        ecg_print_catalog(head);
        // The gain computation runs between the lock and unlock calls.
        get_suggested_gain_lock();
        get_suggested_gain_ecg(head);
        get_suggested_gain_unlock();
        // Runs while head is still alive; ecg_free comes only after it.
        checkRoundTrip(head, copy);
        ecg_free(head);
    }

    UxEcgFile facade;
    // Acceptance must match: a file ecg_load refused must also fail in the facade.
    check(facade.load(path.constData()) == bool(loaded), "the facade loads what ecg_load loads");
    if (loaded) {
        float limb = 0.f, chest = 0.f;
        facade.getAutoGain(limb, chest, 18);
        check(facade.open(path.constData()) == 1, "the facade opens what it loads");
        facade.readAll();
        // Each update writes back the values just read from the facade and must succeed.
        check(facade.updatePatientInfo(facade.patientInfo()), "patient fields store");
        check(facade.updateMeasureInfo(facade.measureInfo()), "measurements store");
        const uxecgst::drawInfo_t &d = facade.drawInfo();
        check(facade.updateDrawInfo(d.speed, d.limbGain, d.chestGain, d.autoGain, d.layout.constData(),
                                    d.templatePos.constData()),
              "display settings store");
        check(facade.save(copy.constData()), "the facade saves what it opened");
        facade.close();
    }
    return loaded;
}

} // namespace EcgLoadFuzz
