#ifndef ECGTODCM_H
#define ECGTODCM_H

#include "dcmfilescan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class DcmFileFormat;
class DcmItem;
class UxEcgFile;

// One coded entry: code value, coding scheme designator, coding scheme
// version, code meaning. Always written as one item of a code sequence with
// all four attributes.
struct DicomCode
{
    const char *value;
    const char *scheme;
    const char *version;
    const char *meaning;
};

// Turns one stored resting-ECG or rhythm record into a General ECG Waveform
// Storage file (Explicit VR Little Endian): patient, study, series and
// equipment attributes, the global measurements and fiducial points as
// waveform annotations, and every lead as one 16-bit multiplex group.
//
// Accepted records: examination type 0 (resting ECG: frames of one value per
// lead and a status word, the status word dropped) or 7 (rhythm analysis:
// the samples of one lead, its channel given by the record; the other
// channels are 0); 6, 12, 15 or 18 leads; a 14-digit recording time; a
// sample rate; at least one whole frame. Anything else is refused and
// nothing is written.
//
// Identity. The recording is named by its patient id, its recording time
// and the SHA-256 of its samples (the rhythm's Waveform Data as written),
// which never change after the recording: two recordings whose signals
// differ never share a study or series, on one installation or on two, also
// when their patient ids and recording seconds agree (a quick ECG's id is
// its start second); the same recording exported again, anywhere, is the
// same study and series (their UIDs are name-based, the same everywhere).
//
// The instance is named by the recording and its content: a name-based UID
// of the recording's name and the SHA-256 of the data set's elements (tags,
// VRs, values, sequences and items) without the instance UID and the
// creation date and time (the rhythm's samples enter through their own
// digest, so every byte is hashed once). Its Content Date
// and Time are the report's last change (Report::changed; the recording
// time while the report was never changed, and never earlier than it), and
// its Instance Number is 1 plus the seconds from the recording to that
// change: a corrected report, and a report changed back, is a new instance
// that a receiver takes for the newest of the series, by number and by
// content time, also when it is exported into an emptied folder. The same
// content exported again is the same instance, byte for byte but for the
// creation time.
//
// A file already at the target path is this recording's when it has the
// same SOP class, Patient ID and Acquisition DateTime, and its
// Study Instance UID is this recording's or, for a file named otherwise
// (an earlier version's, or one whose study was renamed), its rhythm holds
// these very samples. Such a file is updated: its Study and Series
// Instance UIDs stay (when they are valid UIDs; a study named by these
// samples names its series too), and when the content is unchanged the
// file stays as it is (its SOP Instance UID, Instance Number and creation
// time included); changed content is a new instance numbered after the
// file's (a valid Instance Number of at most 12 characters), never below
// the number of its change time. A value of the file that its type does
// not allow is not taken: it is made as for a new file. This recording's
// file without write permission is left alone and reported.
//
// A file that is not this recording's is never replaced: not another
// recording's DICOM file, nor any other file, directory, FIFO or link.
// The export then takes the name with "_2", "_3", ... up to kMaxNames
// before its suffix ("20260305090807_2.dcm"), the first that is free or
// holds this recording's file; writtenPath() tells which. When all are
// taken nothing is written and errorString() names the file. A new file
// takes its name only while the name is free (an atomic rename that
// replaces nothing), and an update replaces only the file it read, so
// two exports writing at once never replace each other's file.
//
// The file at the name is read within bounds this recording's own files
// keep, and walked without the DICOM library (DcmFileScan): a regular
// file (a FIFO is never waited on, a link never followed) no larger than
// this recording's export can be, its sequences nested no deeper and its
// elements no more numerous than the writer's files; anything else is not
// this recording's. The DICOM library's messages below errors are off, so
// a file of many faulty elements never floods standard error.
//
// Texts from the record go out in GB18030 (Specific Character Set
// "GB18030"); a record text that is not valid UTF-8, or whose GB18030 form
// holds a 0x5C byte inside a character (which a reader would take for the
// value delimiter), makes the whole file "ISO_IR 192", its texts kept in
// UTF-8 (invalid bytes replaced). In one-line values a backslash (the value
// delimiter) becomes '/' and control characters blanks; the diagnosis keeps
// its lines, ended by carriage returns, and each of its statements is also
// an unformatted-text item of the Waveform Annotation Sequence (a statement
// longer than a text value continues in the next items, so the items hold
// the whole diagnosis in order).
// Lengths are counted in characters, as the standard counts them for these
// types, not in bytes (a Chinese character takes 2 to 4). An identifier
// (Patient ID, Device Serial Number) longer than its type allows is never
// cut: no file is written and errorString() says why. Other values longer
// than their type allows (LO and PN 64 characters, ST 1024) are cut at a
// character boundary, and cutFields() names those whose value is lost: not
// the top-level copy of the diagnosis, whose statement items hold it whole.
// Unknown values are empty for type 2 attributes and absent for type 3, and
// a value that is no measurement (uxecgst::statedValues: a heart rate, RR or
// duration of 0, the P axis without a P wave, the axes and amplitudes of a
// record without a measured QRS) is left out: nothing is written as a
// placeholder.
//
// The median beat: when the analysis lead has beats enough, a second
// multiplex group "MEDIAN BEAT" (derived) holds every lead's averaged beat,
// averaged at the R waves of the analysis lead; the fiducial points of the
// ST matrix, which count milliseconds from the start of that beat, refer to
// this group. Without it no fiducial point is written.
//
// Files are written whole or not at all: the file is saved to a unique
// temporary file beside the target and renamed over it, so a failed save
// leaves the earlier file as it was.
//
// Every operation returns false on failure with errorString() telling why,
// in the user's language. Progress and failures are also printed to
// standard output, one line each, prefixed "[source file,line,function] ".
//
// The record is read into this object's own facade, never the process-wide
// one; one thread per object, one object per conversion.
class EcgToDcm
{
    Q_DECLARE_TR_FUNCTIONS(EcgToDcm)

public:
    static constexpr const char *kSopClassUid = "1.2.840.10008.5.1.4.1.1.9.1.2";
    // The names an export tries: the one given and its alternatives up to
    // "_<kMaxNames>".
    static constexpr int kMaxNames = 100;

    EcgToDcm();
    virtual ~EcgToDcm();

    // The entry: loads the record (paths in the local 8-bit encoding),
    // checks it and writes the DICOM path, or the first of its alternative
    // names that is free or holds this recording's file (see above), as a
    // new file or as an update.
    bool fileCreate(const char *recordPath, const char *dicomPath);

    // Reads the record into the own facade; false when it cannot be read.
    bool fileLoad(const char *recordPath);
    // A new file from the loaded record at the path; false, writing
    // nothing, when anything is there.
    bool fileCreate(const char *dicomPath);
    // Rewrites the file at the path from the loaded record, keeping its
    // identifiers; false, writing nothing, when it is not this examination's
    // file or cannot be read.
    bool fileUpdate(const char *dicomPath);

    QString errorString() const { return m_error; }
    // The file the last successful write wrote or found unchanged (the path
    // given or one of its alternative names); empty after a failure.
    QString writtenPath() const { return m_writtenPath; }
    // The path with "_<number>" before the suffix of its file name.
    static QString alternativeName(const QString &path, int number);

    // What the report adds to the record: the institution of the export
    // settings, the doctor who signed the report (empty when it is not
    // signed), the report's RR interval in ms (0: none; the file then
    // carries the interval of the record's rate, uxecgst::statedRr) and
    // the report's last change, local time to the second.
    // The report's last change: when it was last saved, which signs it
    // (invalid: never changed since the recording).
    struct Report
    {
        QString institution;
        QString readingPhysician;
        int rr = 0;
        QDateTime changed;
    };
    void setReport(const Report &report) { m_report = report; }
    // The attributes (by keyword) whose values the last write cut to fit and
    // that the file holds nowhere else whole.
    QStringList cutFields() const { return m_cutFields; }

    // Test seam: the Instance Creation Date and Time (invalid: now).
    void setCreationTime(const QDateTime &time) { m_creationTime = time; }
    // For the benchmark: the time spent in digests since the record was
    // loaded.
    qint64 digestNanoseconds() const { return m_digestNs; }

    // Diagnostic dumps of a DICOM file to standard output (whole file, meta
    // header, data set) between banner lines; 1 when printed, 0 when the file
    // does not load.
    static int dicomInfo(const char *path);
    static int dicomMetaInfo(const char *path);
    static int dicomDataset(const char *path);

    // The fiducial positions of the record's ST matrix in the median-beat
    // group (sample positions counted from 1), in the order P onset,
    // P offset, QRS onset, QRS offset, T offset; 0 where there is none (no
    // matrix, a missing row or field, no median beat, a point outside it).
    std::vector<unsigned> fiducialPositions() const;

    // Every lead's averaged beat, averaged at the R waves of the analysis
    // lead (lead II; the recorded channel of a rhythm record), in channel
    // order; empty when that lead has too few beats (a flat or short
    // record). Made once per loaded record.
    const std::vector<QVector<qint16>> &medianBeat() const;

private:
    Q_DISABLE_COPY(EcgToDcm)

    // What names and dates the instance; an update starts from its
    // earlier file's (the content date and time are never the file's).
    struct Identifiers
    {
        std::string sopInstanceUid, studyInstanceUid, seriesInstanceUid, instanceNumber;
        std::string creationDate, creationTime;     // of the earlier file
        std::string contentDate, contentTime;
    };
    struct Texts;
    // What stands at a name: nothing, this recording's file, or anything else.
    enum class Found { Nothing, Ours, Other };
    // How a write ended: written (or found unchanged), failed (errorString),
    // or the name was taken or its file changed meanwhile (look again).
    enum class Outcome { Written, Failed, Moved };
    // Names tried again when they are taken or changed while writing.
    static constexpr int kAttemptsPerName = 3;
    // No earlier file is read beyond this, whatever the recording.
    static constexpr qint64 kMaxEarlierFileBytes = qint64(1) << 30;

    bool checkRecord();
    // The record's texts as the file carries them; false, with the reason,
    // when an identifier is longer than its value representation allows.
    bool recordTexts(const char *function, Texts &texts);
    // The bounds within which a file at the export's name is read at all.
    DcmFileScan::Limits earlierFileLimits() const;
    // Reads what stands at path into file; for this recording's file, ids
    // are what the update keeps of it.
    Found examine(const QString &path, DcmFileScan &file, Identifiers &ids);
    // Whether the scanned file is this recording's, and ids the identifiers
    // of it that are valid for their types (empty: made as for a new file).
    bool readExamination(const DcmFileScan &file, Identifiers &ids);
    // The rhythm's Waveform Data: the words of count frames from the
    // first (channel-interleaved, lead count words a frame) into out;
    // forRhythmPieces hands use(first word, words, count) all of it in
    // turn, until use returns false.
    void rhythmWords(unsigned first, unsigned count, quint16 *out) const;
    template <typename Use>
    void forRhythmPieces(Use use) const;
    // Whether the length bytes at offset of file are the rhythm's Waveform
    // Data as a file holds it.
    bool sameRhythm(const DcmFileScan &file, qint64 offset, qint64 length) const;
    // The SHA-256 of the rhythm's Waveform Data as the file holds it; made
    // once per loaded record (empty when it cannot be made).
    const QByteArray &sampleDigest();
    // The name of the recording: patient id, recording time, sample digest.
    QByteArray recordingName();
    // The content date and time (yyyyMMdd, HHmmss) and the instance number
    // of the report's last change.
    void contentStamp(Identifiers &ids, qint64 &number) const;
    // Writes target from the loaded record: an update of earlier (the file
    // read there, kept its identifiers) or, with earlier null, a new file
    // where nothing is.
    Outcome write(const QString &target, const Identifiers &kept, const DcmFileScan *earlier, const char *function);
    void build(DcmFileFormat &file, const Identifiers &ids, const Texts &texts);
    // The SHA-256 of the built data set's elements without the instance's
    // UID and creation date and time (which it removes), the rhythm's
    // samples hashed as their digest; false when the set has no samples.
    bool contentDigest(DcmFileFormat &file, QByteArray &digest);
    // True when a save of file would write the bytes of the earlier file.
    bool writesSameAs(DcmFileFormat &file, const DcmFileScan &earlier);
    // Whether path still names the file that earlier read.
    static bool stillThere(const QString &path, const DcmFileScan &earlier);
    // Saves file through a temporary file renamed over earlier's file, or
    // (earlier null) to target while nothing is there.
    Outcome save(DcmFileFormat &file, const QString &target, const DcmFileScan *earlier, const char *function);
    void fail(int line, const char *function, const QString &reason, const char *message);

    // The instance's UID (meta header and set) and creation date and time
    // (the kept ones, or now).
    void putInstance(DcmFileFormat &file, const Identifiers &ids);
    void putMetaInfo(DcmFileFormat &file);
    void putGeneral(DcmItem &set, const Texts &texts, const Identifiers &ids);
    void putPatient(DcmItem &set, const Texts &texts);
    void putEquipment(DcmItem &set, const Texts &texts);
    void putStudySeries(DcmItem &set, const Identifiers &ids);
    void putVisit(DcmItem &set, const Texts &texts);
    void putCodedAndText(DcmItem &set);
    void putAnnotations(DcmItem &set, const Texts &texts);
    void putWaveform(DcmItem &set);
    void putChannels(DcmItem &group);
    unsigned frameCount() const;
    // Every lead's samples, in channel order (a rhythm record's other
    // channels are 0).
    QVector<QVector<qint16>> leadSamples() const;

    std::unique_ptr<UxEcgFile> m_record;
    QString m_error;
    QString m_writtenPath;
    QDateTime m_creationTime;
    Report m_report;
    QStringList m_cutFields;
    bool m_checked = false;                         // the loaded record passed checkRecord
    QByteArray m_sampleDigest;                      // empty: not made for the loaded record
    qint64 m_digestNs = 0;
    mutable std::vector<QVector<qint16>> m_medianBeat;
    mutable bool m_medianBeatMade = false;          // m_medianBeat is the loaded record's
};

#endif // ECGTODCM_H
