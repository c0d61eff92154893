// The DICOM ECG writer: a new file read back through DCMTK, the channels and
// samples, the annotations, updates, refusals and the diagnostic dumps.
#include "ecgtodcm.h"

#include "dcmtestsupport.h"
#include "stdoutcapture.h"
#include "uxecgfile.h"
#include "veltrintest.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <thread>

namespace {

// These are the creation times handed to setCreationTime. Tests read their digits back from
// Instance Creation Date and Time. A second export at kSecondExport shows whether a file was
// rewritten or left as it was.
const QDateTime kFirstExport(QDate(2026, 12, 1), QTime(10, 11, 12));
const QDateTime kSecondExport(QDate(2026, 12, 2), QTime(13, 14, 15));
// initTestCase writes this value into the shared record's P duration field. numericAnnotations
// expects the same value back as the P Duration measurement, so both sides use this one constant.
const int kPDuration = 104;                         // the builder stores no P duration

// Packs a tag into one number so it can travel in a QTest data column: the group in the upper 16
// bits, the element in the lower. Group 0x0010 with element 0x0020 gives 0x00100020. tagOf undoes
// it.
quint32 key(const DcmTagKey &tag)
{
    return (quint32(tag.getGroup()) << 16) | tag.getElement();
}

// Splits a packed key back into its group (the upper 16 bits) and its element (the lower 16 bits).
// A key built by key() comes back as the same tag.
DcmTagKey tagOf(quint32 k)
{
    return DcmTagKey(Uint16(k >> 16), Uint16(k & 0xffff));
}

// These are the options of the shared test record. Its non-Latin name and department make the
// writer pick GB18030, which newFileAttributes expects. Height 172 and weight 68 come back as
// Patient's Size 1.72 and Patient's Weight 68. Tests copy these options and change single fields.
TestRecordOptions chineseOptions()
{
    TestRecordOptions o;
    o.patientId = "P20261205";
    o.name = "张三";
    o.gender = 'M';
    o.age = 45;
    o.ageUnit = 'Y';
    o.department = "心内科";
    o.bed = "12";
    o.rv5 = 0.8f;
    o.sv1 = 1.2f;
    o.height = 172;
    o.weight = 68;
    return o;
}

// The report's additions: the export settings' institution, the doctor who
// signed it, its RR interval.
EcgToDcm::Report chineseReport()
{
    EcgToDcm::Report r;
    r.institution = QStringLiteral("第一人民医院");
    r.readingPhysician = QStringLiteral("王医生");
    // This value comes back unchanged as the RR Interval measurement (row 2 of
    // numericAnnotations_data), rather than as one derived from the heart rate.
    r.rr = 968;
    return r;
}

// An ST matrix with single blanks between fields, as the analysis writes it.
QByteArray stMatrix(bool withTDuration = true, bool pOnsetField = true)
{
    // The expected fiducials in fiducials_data follow the second number of each row, with
    // positions counted from 1. P Ons 42 gives P onset 43, and P Dur 100 puts P offset at 143. QRS
    // Ons 130 and QRS Dur 96 give 131 and 227. T Ons 310 and T Dur 160 give a T offset of 471.
    // withTDuration false drops the T Dur row. pOnsetField false leaves the P Ons row with a
    // single number.
    QByteArray m;
    m += pOnsetField ? "P Ons 40 42 41 40\n" : "P Ons 40\n";
    m += "P Dur 96 100 98 97\n";
    m += "QRS Ons 128 130 129 131\n";
    m += "QRS Dur 90 96 94 92\n";
    m += "ST80 Amp 10 12 8 9\n";
    m += "T Ons 300 310 305 302\n";
    if (withTDuration)
        m += "T Dur 150 160 155 158\n";
    m += "P+ Dur 50 52 51 50\n";
    return m;
}

// The bytes of a file.
QByteArray fileBytes(const QString &path)
{
    // A missing or unreadable file gives an empty array, just as an empty file does.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Truncates whatever is at the path. Returns true only when the file opened and every byte was
    // written.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// What identifies a directory entry: its type, inode, size and last change;
// a file replaced, written or renamed over has another.
QByteArray entryStamp(const QString &path)
{
    // lstat, not stat, is used, so a symbolic link is stamped as itself. Replacing the link shows,
    // while a write to its target does not. The result is empty when nothing is at the path. The
    // nanoseconds of the modification time are included, so two writes within one second can still
    // differ.
    struct stat s;
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0)
        return QByteArray();
    return QByteArray::number(quint64(s.st_mode)) + ':' + QByteArray::number(quint64(s.st_ino)) + ':'
        + QByteArray::number(qint64(s.st_size)) + ':' + QByteArray::number(qint64(s.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(s.st_mtim.tv_nsec));
}

// How many bytes f printed to standard error (the C library's and C++
// streams' alike: the descriptor is redirected).
qint64 stderrBytes(const std::function<void()> &f)
{
    // Flushed first, so output buffered before f runs is not counted in the sink.
    std::fflush(stderr);
    // tmpfile gives an anonymous file that disappears when closed. Its size after f returns is the
    // byte count.
    std::FILE *sink = std::tmpfile();
    const int saved = ::dup(STDERR_FILENO);
    // Returns -1, without running f, when the sink or the saved descriptor cannot be had.
    // Otherwise descriptor 2 itself is pointed at the sink next. Writes through stdio, std::cerr
    // or plain write() then all land there.
    if (!sink || saved < 0)
        return -1;
    ::dup2(fileno(sink), STDERR_FILENO);
    f();
    // Flushed again before the old descriptor is put back. Bytes still buffered by stdio are
    // counted and do not leak to the real standard error.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    struct stat s;
    // The sink's size is the number of bytes printed, or -1 if fstat fails.
    const qint64 size = ::fstat(fileno(sink), &s) == 0 ? qint64(s.st_size) : -1;
    std::fclose(sink);
    return size;
}

} // namespace

// A QtTest object: each private slot is a test, and a slot with the _data suffix supplies the rows
// its namesake runs once each. initTestCase runs first and makes m_chineseFile, which several
// tests only read. The other tests write files of their own, either in m_dir under names of their
// own or in a QTemporaryDir of their own.
class TstEcgToDcm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newFileAttributes_data();
    void newFileAttributes();
    void newFileIdentifiers();
    void instanceNamedByContent_data();
    void instanceNamedByContent();
    void patientValues_data();
    void patientValues();
    void invalidUtf8Texts();
    void valueDelimitersAndControls();

    void channels_data();
    void channels();
    void interleaving_data();
    void interleaving();
    void numericAnnotations_data();
    void numericAnnotations();
    void fiducials_data();
    void fiducials();
    void unmeasuredLeftOut_data();
    void unmeasuredLeftOut();

    void contentDatedByChange_data();
    void contentDatedByChange();
    void update_data();
    void update();
    void changeAtOneTimeNumberedAfterFile();
    void updateMakesAbsentIdentifiers();
    void unchangedContentKeepsInstance();
    void earlierFileWithMoreBytesIsChanged();
    void readOnlyTarget();
    void hostileThingAtName_data();
    void hostileThingAtName();
    void earlierIdentifiersTakenWhenValid_data();
    void earlierIdentifiersTakenWhenValid();
    void nameOfItsOwnKept();
    void everyNameTaken();
    void twoWritersOneName();
    void refusals_data();
    void refusals();

    void dumps_data();
    void dumps();

private:
    // Every name used by the shared-directory tests lies inside m_dir.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes a record and converts it to a new file; the file name or empty.
    QString convert(const QString &name, const TestRecordOptions &options,
                    const std::function<void(ecg_head_t *)> &doctor = {}, QString *error = nullptr,
                    const EcgToDcm::Report &report = EcgToDcm::Report());

    // Created with the test object. QTemporaryDir deletes it and everything in it when the object
    // is destroyed.
    QTemporaryDir m_dir;
    QString m_chineseFile;                          // the 12-lead file of the Chinese record
};

// Each call rewrites the named record and deletes the .dcm first, so fileCreate makes a new file
// rather than updating one. The creation time is fixed at kFirstExport, so repeated runs give the
// same bytes. Returns an empty string when the record cannot be built or the conversion fails.
// error, when given, receives errorString() in either case.
QString TstEcgToDcm::convert(const QString &name, const TestRecordOptions &options,
                             const std::function<void(ecg_head_t *)> &doctor, QString *error,
                             const EcgToDcm::Report &report)
{
    const QString record = path(name + QStringLiteral(".zelecg"));
    const QString dicom = path(name + QStringLiteral(".dcm"));
    // Without this, a file left by an earlier row under the same name would turn the export into
    // an update.
    QFile::remove(dicom);
    if (!makeDcmRecord(record, options, doctor))
        return QString();
    EcgToDcm writer;
    writer.setCreationTime(kFirstExport);
    writer.setReport(report);
    // fileCreate takes char paths, so the names pass through QFile::encodeName, the local
    // file-name encoding.
    const bool ok = writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData());
    if (error)
        *error = writer.errorString();
    return ok ? dicom : QString();
}

// The shared file carries the P duration measurement and no ST matrix. Its annotations are
// therefore the 13 measurements and 2 statements that newFileAttributes counts, with no fiducial
// points.
void TstEcgToDcm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QString error;
    m_chineseFile = convert(QStringLiteral("chinese12"), chineseOptions(),
                            [](ecg_head_t *head) {
                                ecg_set_int(head, ECG_NO_MEASURE_P_DURATION, kPDuration);
                                ecg_delopt(head, ECG_NO_MEASURE_ST_MATRIX);
                            },
                            &error, chineseReport());
    // Every test that reads m_chineseFile depends on this conversion. The writer's message is
    // shown if it failed.
    QVERIFY2(!m_chineseFile.isEmpty(), qPrintable(error));
}

// Rows of tag, VR and expected value for the shared file. An empty VR means the attribute must be
// absent. For a sequence the value is one of three things: "items: N" with the item count, a code
// as DcmReadBack::code joins it with |, or, for the acquisition context, the value type followed
// by two such codes.
void TstEcgToDcm::newFileAttributes_data()
{
    QTest::addColumn<quint32>("tag");
    QTest::addColumn<QString>("vr");
    QTest::addColumn<QByteArray>("value");

    const TestRecordOptions o = chineseOptions();
    const DcmRecordValues v;
    QByteArray diagnosis = v.diagnosis;
    // The record's diagnosis has LF line ends; the file is expected to hold them as CR.
    diagnosis.replace('\n', '\r');
    // Each row's tag goes through key(), so it travels as a plain number.
    auto row = [](const char *name, const DcmTagKey &tag, const char *vr, const QByteArray &value) {
        QTest::newRow(name) << key(tag) << QString::fromLatin1(vr) << value;
    };
    // General
    row("Specific Character Set", DCM_SpecificCharacterSet, "CS", "GB18030");
    row("Instance Creation Date", DCM_InstanceCreationDate, "DA", "20261201");
    row("Instance Creation Time", DCM_InstanceCreationTime, "TM", "101112");
    row("SOP Class UID", DCM_SOPClassUID, "UI", "1.2.840.10008.5.1.4.1.1.9.1.2");
    row("Study Date", DCM_StudyDate, "DA", "20260305");
    row("Content Date: the recording's, the report never changed", DCM_ContentDate, "DA", "20260305");
    row("Acquisition DateTime", DCM_AcquisitionDateTime, "DT", "20260305090807");
    row("Study Time", DCM_StudyTime, "TM", "090807");
    row("Content Time: the recording's, the report never changed", DCM_ContentTime, "TM", "090807");
    row("Accession Number: empty, none known", DCM_AccessionNumber, "SH", "");
    row("Modality", DCM_Modality, "CS", "ECG");
    row("Manufacturer", DCM_Manufacturer, "LO", "tobrell");
    row("Institution Name from the settings", DCM_InstitutionName, "LO", gb18030("第一人民医院"));
    // Rows marked "not written" carry an empty VR. The test then checks only that the attribute is
    // absent.
    row("Institution Address: not written", DCM_InstitutionAddress, "", "");
    row("Referring Physician's Name: empty", DCM_ReferringPhysicianName, "PN", "");
    row("Study Description", DCM_StudyDescription, "LO", "0.050-150Hz AC 50Hz");
    row("Series Description: not written", DCM_SeriesDescription, "", "");
    row("Performing Physician's Name: not written", DCM_PerformingPhysicianName, "", "");
    row("Name of Physicians Reading Study: the signing doctor", DCM_NameOfPhysiciansReadingStudy, "PN",
        gb18030("王医生"));
    row("Operators' Name: not written", DCM_OperatorsName, "", "");
    row("Manufacturer's Model Name", DCM_ManufacturerModelName, "LO", "Veltrin");   // the builder's machine type 9
    // Patient
    row("Patient's Name in GB18030", DCM_PatientName, "PN", gb18030(o.name));
    row("Patient ID", DCM_PatientID, "LO", o.patientId);
    row("Patient's Birth Date: eight digits", DCM_PatientBirthDate, "DA", v.birthday);
    row("Patient's Sex", DCM_PatientSex, "CS", "M");
    row("Other Patient IDs: not written", DCM_RETIRED_OtherPatientIDs, "", "");
    // Age 45 in years is written as three digits followed by the unit letter.
    row("Patient's Age", DCM_PatientAge, "AS", "045Y");
    // The 172 in the options is in centimetres; the file holds metres.
    row("Patient's Size in metres", DCM_PatientSize, "DS", "1.72");
    row("Patient's Weight", DCM_PatientWeight, "DS", "68");
    row("Patient's Address: not written", DCM_PatientAddress, "", "");
    row("Patient's Telephone Numbers: not written", DCM_PatientTelephoneNumbers, "", "");
    row("Patient Comments: not written", DCM_PatientComments, "", "");
    // Equipment
    row("Device Serial Number", DCM_DeviceSerialNumber, "LO", v.serialNumber);
    row("Software Versions: the recording program's", DCM_SoftwareVersions, "LO", "1.0.0");
    // Study and series
    row("Study ID: the recording time", DCM_StudyID, "SH", v.recordTime);
    row("Series Number", DCM_SeriesNumber, "IS", "1");
    row("Instance Number", DCM_InstanceNumber, "IS", "1");
    row("Laterality: not written", DCM_Laterality, "", "");
    // Visit
    row("Current Patient Location in GB18030", DCM_CurrentPatientLocation, "LO", gb18030(o.department + ' ' + o.bed));
    row("Patient's Institution Residence: not written", DCM_PatientInstitutionResidence, "", "");
    row("Patient State: not written", DCM_PatientState, "", "");
    row("Visit Comments: not written", DCM_VisitComments, "", "");
    // Coded and text
    row("Performed Protocol Code Sequence", DCM_PerformedProtocolCodeSequence, "SQ", "P2-3120A|SRT|1.3|12-lead ECG");
    row("Acquisition Context Sequence", DCM_AcquisitionContextSequence, "SQ",
        "CODE|5.4.5-33-1|SCPECG|1.3|Electrode Placement|5.4.5-33-1-0|SCPECG|1.3|Unspecified");
    row("Reason for the Requested Procedure", DCM_ReasonForTheRequestedProcedure, "LO", "");
    row("Unformatted Text Value in GB18030, CR lines", DCM_UnformattedTextValue, "ST", gb18030(diagnosis));
    // There are 13 measurements because initTestCase added the P duration. There are no points
    // because it removed the ST matrix.
    row("Waveform Annotation Sequence: 13 measurements, 2 statements", DCM_WaveformAnnotationSequence, "SQ",
        "items: 15");
    row("Waveform Sequence: the rhythm and the median beat", DCM_WaveformSequence, "SQ", "items: 2");
}

// Loads the shared file afresh for each row. Presence and VR are checked first. Then the value is
// checked for a plain element; for a sequence, its item count, its code or the acquisition-context
// content is checked.
void TstEcgToDcm::newFileAttributes()
{
    QFETCH(quint32, tag);
    QFETCH(QString, vr);
    QFETCH(QByteArray, value);

    DcmReadBack file;
    QVERIFY(file.load(m_chineseFile));
    const DcmTagKey t = tagOf(tag);
    // An empty expected VR asks for absence, and nothing else is checked.
    if (vr.isEmpty()) {
        QVERIFY(!DcmReadBack::has(file.set(), t));
        return;
    }
    QVERIFY(DcmReadBack::has(file.set(), t));
    QCOMPARE(DcmReadBack::vr(file.set(), t), vr);
    if (vr != QLatin1String("SQ")) {
        QCOMPARE(DcmReadBack::value(file.set(), t), value);
        return;
    }
    const std::vector<DcmItem *> items = DcmReadBack::items(file.set(), t);
    // The acquisition context must hold exactly one item. Its ValueType (of VR CS), its concept
    // name code and its concept code are joined with | to match the row.
    if (t == DCM_AcquisitionContextSequence) {
        QCOMPARE(int(items.size()), 1);
        DcmItem &item = *items.front();
        QCOMPARE(DcmReadBack::vr(item, DCM_ValueType), QStringLiteral("CS"));
        QCOMPARE(DcmReadBack::value(item, DCM_ValueType) + '|' + DcmReadBack::code(item, DCM_ConceptNameCodeSequence)
                     + '|' + DcmReadBack::code(item, DCM_ConceptCodeSequence),
                 value);
    } else if (value.startsWith("items: ")) {
        QCOMPARE(QByteArray("items: ") + QByteArray::number(int(items.size())), value);
    } else {
        // Any other sequence is compared through DcmReadBack::code on the data set.
        QCOMPARE(DcmReadBack::code(file.set(), t), value);
    }
}

// The meta header must mirror the data set. It must hold the same SOP instance UID and the class
// from kSopClassUid. Its transfer syntax must be Explicit VR Little Endian, the encoding that the
// byte search in valueRange assumes.
void TstEcgToDcm::newFileIdentifiers()
{
    DcmReadBack file;
    QVERIFY(file.load(m_chineseFile));
    const QByteArray sop = DcmReadBack::value(file.set(), DCM_SOPInstanceUID);
    QCOMPARE(DcmReadBack::value(file.meta(), DCM_MediaStorageSOPInstanceUID), sop);
    QCOMPARE(DcmReadBack::value(file.meta(), DCM_MediaStorageSOPClassUID), QByteArray(EcgToDcm::kSopClassUid));
    QCOMPARE(DcmReadBack::value(file.meta(), DCM_TransferSyntaxUID), QByteArray("1.2.840.10008.1.2.1"));

    struct Uid
    {
        DcmTagKey tag;
        const char *root;
    };
    // Every identifier is named by the examination (and the instance by its
    // content too): UUID-derived UIDs.
    const Uid uids[] = { { DCM_SOPInstanceUID, "2.25." },
                         { DCM_StudyInstanceUID, "2.25." },
                         { DCM_SeriesInstanceUID, "2.25." } };
    // Each UID must have VR UI and the 2.25. root followed by at least one more character. It must
    // be at most 64 characters long, the UI limit, and contain only digits and dots.
    for (const Uid &uid : uids) {
        const QByteArray value = DcmReadBack::value(file.set(), uid.tag);
        QCOMPARE(DcmReadBack::vr(file.set(), uid.tag), QStringLiteral("UI"));
        QVERIFY2(value.startsWith(uid.root) && value.size() > int(strlen(uid.root)) && value.size() <= 64,
                 value.constData());
        for (char c : value)
            QVERIFY2((c >= '0' && c <= '9') || c == '.', value.constData());
        // ".0" is let through only when ".0." also occurs, as it does for a component that is a
        // lone zero.
        QVERIFY2(!value.contains(".0") || value.contains(".0."), value.constData());  // no leading zero
    }
    // Study and series are both named by the examination, yet their UIDs must differ. The instance
    // UID must differ from the series UID as well.
    QVERIFY(DcmReadBack::value(file.set(), DCM_StudyInstanceUID) != DcmReadBack::value(file.set(), DCM_SeriesInstanceUID));
    QVERIFY(DcmReadBack::value(file.set(), DCM_SOPInstanceUID) != DcmReadBack::value(file.set(), DCM_SeriesInstanceUID));
}

namespace {

// The byte range of an element's value in an Explicit VR Little Endian
// file, found by its tag, VR and length; an empty range when it is absent.
QPair<int, int> valueRange(const QByteArray &bytes, quint16 group, quint16 element, const char *vr, quint16 length)
{
    // Builds the element header as it appears on disk: group and element, each little-endian, then
    // the two VR characters, then the 16-bit little-endian length. For Instance Creation Date
    // (0008,0012), VR DA, length 8, the header bytes are 08 00 12 00 'D' 'A' 08 00.
    QByteArray header;
    header += char(group & 0xff);
    header += char(group >> 8);
    header += char(element & 0xff);
    header += char(element >> 8);
    header += vr;
    header += char(length & 0xff);
    header += char(length >> 8);
    // The first match wins, and the value starts right after the 8-byte header. The result is (0,
    // 0) when no match is found; callers detect that by the zero end.
    const int at = bytes.indexOf(header);
    return at < 0 ? qMakePair(0, 0) : qMakePair(at + header.size(), at + header.size() + length);
}

} // namespace

// Each row exports a first record and then a second one built from the row. The first uses the
// shared options, hour 9, the base diagnosis, the report's reader and stMatrix(), with an
// unmodified waveform. The row states whether study and series, and the instance, must match.
// sample adds 1 to one word of the packed waveform; shift rotates the signal by whole frames.
void TstEcgToDcm::instanceNamedByContent_data()
{
    QTest::addColumn<QByteArray>("firstId");
    QTest::addColumn<QByteArray>("patientId");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QByteArray>("diagnosis");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("sample");                // a waveform word changed by 1; -1 none
    QTest::addColumn<int>("shift");                 // the signal from this sample on (another recording)
    QTest::addColumn<QByteArray>("matrix");         // the second record's ST matrix
    QTest::addColumn<bool>("sameStudy");
    QTest::addColumn<bool>("sameInstance");

    const QByteArray id = "P20261205";
    const QByteArray matrix = stMatrix();
    // Only the P onset moves (a number of the annotations, no text).
    const QByteArray laterPOnset = QByteArray(stMatrix()).replace("P Ons 40 42", "P Ons 40 44");
    // Both exports use this same id. The two quick-ECG rows therefore differ only in their
    // samples.
    const QByteArray quickId = DcmRecordValues().recordTime;   // a quick ECG's id: its start second
    const QByteArray diagnosis = DcmRecordValues().diagnosis;
    const QString reader = chineseReport().readingPhysician;
    QTest::newRow("the same record again: the same instance")
        << id << id << 9 << diagnosis << reader << -1 << 0 << matrix << true << true;
    QTest::newRow("the same record after a report edit: the same study, a new instance")
        << id << id << 9 << QByteArray("窦性心动过缓") << reader << -1 << 0 << matrix << true << false;
    QTest::newRow("another reading physician: the same study, a new instance")
        << id << id << 9 << diagnosis << QStringLiteral("李医生") << -1 << 0 << matrix << true << false;
    // A frame holds 13 words: 12 leads and a status word. Word 13*5000+1 is therefore lead index 1
    // of frame 5000.
    QTest::newRow("same id and second, one sample differs: another study")
        << id << id << 9 << diagnosis << reader << 13 * 5000 + 1 << 0 << matrix << false << false;
    QTest::newRow("same id and second, another signal: another study")
        << id << id << 9 << diagnosis << reader << -1 << 2500 << matrix << false << false;
    QTest::newRow("quick ECGs of two carts started in one second: another study")
        << quickId << quickId << 9 << diagnosis << reader << -1 << 2500 << matrix << false << false;
    QTest::newRow("the same quick ECG again: the same instance")
        << quickId << quickId << 9 << diagnosis << reader << -1 << 0 << matrix << true << true;
    QTest::newRow("another P onset only: the same study, a new instance")
        << id << id << 9 << diagnosis << reader << -1 << 0 << laterPOnset << true << false;
    QTest::newRow("another patient, the same signal: another study")
        << id << QByteArray("P20261206") << 9 << diagnosis << reader << -1 << 0 << matrix << false << false;
    QTest::newRow("another recording time: another study")
        << id << id << 10 << diagnosis << reader << -1 << 0 << matrix << false << false;
}

// Two recordings are one study and series only when they are one recording:
// the same patient id, second and samples. Every export of a recording lands
// in its study and series, also when the earlier file is gone (a clinic that
// emptied or moved its export folder, another installation); the instance is
// named by its content: the same content is the same instance, byte for byte
// but for its creation date and time, changed content a new instance.
void TstEcgToDcm::instanceNamedByContent()
{
    QFETCH(QByteArray, firstId);
    QFETCH(QByteArray, patientId);
    QFETCH(int, hour);
    QFETCH(QByteArray, diagnosis);
    QFETCH(QString, reader);
    QFETCH(int, sample);
    QFETCH(int, shift);
    QFETCH(QByteArray, matrix);
    QFETCH(bool, sameStudy);
    QFETCH(bool, sameInstance);

    const QString record = path(QStringLiteral("exam.zelecg"));
    const QString dicom = path(QStringLiteral("exam.dcm"));
    // What one export yields: the file's bytes and the identifiers read back through DCMTK. All
    // fields stay empty if any step failed.
    struct Export { QByteArray bytes, sop, mediaSop, study, series; };
    auto exportOnce = [&](const QByteArray &id, int h, const QByteArray &text, const QString &physician, int word,
                          int from, const QByteArray &st, const QDateTime &time) {
        TestRecordOptions o = chineseOptions();
        o.patientId = id;
        DcmRecordValues values;
        values.hour = h;
        values.diagnosis = text;
        // With the earlier file deleted, the second export must name everything from the record
        // alone. Matching UIDs then show that they come from the content, not from a file found at
        // the path.
        QFile::remove(dicom);                       // an emptied folder
        Export e;
        // The ST matrix is set in every export. The waveform is rebuilt only when the row asks for
        // a changed word or a shift.
        const auto doctor = [word, from, st](ecg_head_t *head) {
            ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX, st.constData());
            if (word < 0 && from == 0)
                return;
            QVector<qint16> words = RecordBuilder::packedWaveform(12, 10);
            // Rotating by from*13 words moves whole frames, so each lead stays in its column. With
            // shift 2500, frame 2500 becomes the first.
            std::rotate(words.begin(), words.begin() + from * 13, words.end());
            if (word >= 0)
                words[word] = qint16(words[word] + 1);
            setWaveform(head, std::vector<qint16>(words.begin(), words.end()));
        };
        // An empty Export makes the non-empty check below fail. The check sits outside because
        // QVERIFY returns void and cannot be used in a lambda that returns an Export.
        if (!makeDcmRecord(record, o, doctor, values))
            return e;
        EcgToDcm writer;
        writer.setCreationTime(time);
        EcgToDcm::Report report = chineseReport();
        report.readingPhysician = physician;
        writer.setReport(report);
        DcmReadBack file;
        QFile bytes(dicom);
        if (!writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData())
            || !file.load(dicom) || !bytes.open(QIODevice::ReadOnly))
            return e;
        e = { bytes.readAll(), DcmReadBack::value(file.set(), DCM_SOPInstanceUID),
              DcmReadBack::value(file.meta(), DCM_MediaStorageSOPInstanceUID),
              DcmReadBack::value(file.set(), DCM_StudyInstanceUID),
              DcmReadBack::value(file.set(), DCM_SeriesInstanceUID) };
        return e;
    };
    const Export first = exportOnce(firstId, 9, DcmRecordValues().diagnosis, chineseReport().readingPhysician, -1, 0,
                                    stMatrix(), kFirstExport);
    const Export again = exportOnce(patientId, hour, diagnosis, reader, sample, shift, matrix, kSecondExport);
    QVERIFY(!first.sop.isEmpty() && !again.sop.isEmpty() && !first.study.isEmpty() && !first.series.isEmpty());
    // In both files the meta header's instance UID tracks the data set's.
    QCOMPARE(first.mediaSop, first.sop);
    QCOMPARE(again.mediaSop, again.sop);
    // Study and series are named together: the series matches exactly when the study does.
    QCOMPARE(again.study == first.study, sameStudy);
    QCOMPARE(again.series == first.series, sameStudy);
    QCOMPARE(again.sop == first.sop, sameInstance);
    if (!sameInstance)
        return;
    // Only the creation date and time differ.
    QCOMPARE(again.bytes.size(), first.bytes.size());
    // The sizes are equal, so the creation date and time ranges found in the first file lie at the
    // same offsets in the second.
    const QPair<int, int> date = valueRange(first.bytes, 0x0008, 0x0012, "DA", 8);
    const QPair<int, int> time = valueRange(first.bytes, 0x0008, 0x0013, "TM", 6);
    QVERIFY(date.second > 0 && time.second > 0);
    // Each file carries its own export's creation date and time.
    QCOMPARE(first.bytes.mid(date.first, 8) + first.bytes.mid(time.first, 6), QByteArray("20261201101112"));
    QCOMPARE(again.bytes.mid(date.first, 8) + again.bytes.mid(time.first, 6), QByteArray("20261202131415"));
    // Every byte outside those two value ranges must be equal. The first difference fails the test
    // and names its offset.
    for (int k = 0; k < first.bytes.size(); ++k) {
        const bool creation = (k >= date.first && k < date.second) || (k >= time.first && k < time.second);
        if (!creation && first.bytes.at(k) != again.bytes.at(k))
            QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(k)));
    }
}

// Expected Patient's Sex: M and F are kept, '*' is written as O, and U is left empty. The age text
// is three digits plus the unit, and empty when the age is 0 or the unit is U. The location joins
// department and bed with a space, or is either one alone when the other is empty.
void TstEcgToDcm::patientValues_data()
{
    QTest::addColumn<char>("gender");
    QTest::addColumn<int>("age");
    QTest::addColumn<char>("unit");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("department");
    QTest::addColumn<QByteArray>("bed");
    QTest::addColumn<QByteArray>("diagnosis");
    QTest::addColumn<QByteArray>("sex");
    QTest::addColumn<QByteArray>("ageText");
    QTest::addColumn<QByteArray>("location");

    QTest::newRow("female, months") << 'F' << 3 << 'M' << QByteArray("Li") << QByteArray("CCU") << QByteArray("12")
                                    << QByteArray("x") << QByteArray("F") << QByteArray("003M") << QByteArray("CCU 12");
    QTest::newRow("other is O, days") << '*' << 120 << 'D' << QByteArray("Li") << QByteArray("CCU") << QByteArray()
                                      << QByteArray("x") << QByteArray("O") << QByteArray("120D") << QByteArray("CCU");
    QTest::newRow("unknown sex, no age") << 'U' << 0 << 'Y' << QByteArray("Li") << QByteArray() << QByteArray("7")
                                         << QByteArray("x") << QByteArray() << QByteArray() << QByteArray("7");
    QTest::newRow("age without a unit") << 'M' << 45 << 'U' << QByteArray("Li") << QByteArray("CCU")
                                        << QByteArray("12") << QByteArray("x") << QByteArray("M") << QByteArray()
                                        << QByteArray("CCU 12");
    QTest::newRow("empty texts stay empty") << 'M' << 45 << 'Y' << QByteArray() << QByteArray() << QByteArray()
                                            << QByteArray() << QByteArray("M") << QByteArray("045Y") << QByteArray();
}

// Builds a record from the row, also writing the gender and the result text straight into the head
// and deleting the birthday. The read-back values are then compared with the row.
void TstEcgToDcm::patientValues()
{
    QFETCH(char, gender);
    QFETCH(int, age);
    QFETCH(char, unit);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, department);
    QFETCH(QByteArray, bed);
    QFETCH(QByteArray, diagnosis);
    QFETCH(QByteArray, sex);
    QFETCH(QByteArray, ageText);
    QFETCH(QByteArray, location);

    TestRecordOptions o;
    o.gender = gender;
    o.age = age;
    o.ageUnit = unit;
    o.name = name;
    o.department = department;
    o.bed = bed;
    o.results = diagnosis;
    const QString dicom = convert(QStringLiteral("patient"), o, [&](ecg_head_t *head) {
        ecg_set_char(head, ECG_NO_PATIENT_GENDER, gender);
        ecg_set_text(head, ECG_NO_RESULT_ADVICE, diagnosis.constData());
        // Without a birthday, the Birth Date must be present but empty.
        ecg_delopt(head, ECG_NO_PATIENT_BIRTHDAY);
    });
    QVERIFY(!dicom.isEmpty());
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    DcmDataset &set = file.set();
    QCOMPARE(DcmReadBack::value(set, DCM_PatientSex), sex);
    QCOMPARE(DcmReadBack::value(set, DCM_PatientAge), ageText);
    QCOMPARE(DcmReadBack::value(set, DCM_CurrentPatientLocation), location);
    // Compared after trimming, so any padding does not count.
    QCOMPARE(DcmReadBack::raw(set, DCM_PatientName).trimmed(), name);
    QCOMPARE(DcmReadBack::raw(set, DCM_UnformattedTextValue).trimmed(), diagnosis);
    QCOMPARE(DcmReadBack::value(set, DCM_PatientBirthDate), QByteArray());
    for (const DcmTagKey &tag : { DCM_PatientName, DCM_PatientBirthDate, DCM_UnformattedTextValue, DCM_PatientSex })
        QVERIFY(DcmReadBack::has(set, tag));        // present (Type 2), empty when unknown
}

void TstEcgToDcm::invalidUtf8Texts()
{
    // Byte 0xff cannot occur in UTF-8, so the name is not valid UTF-8.
    TestRecordOptions o = chineseOptions();
    o.name = QByteArray("张\xff三");
    const QString dicom = convert(QStringLiteral("invalid"), o);
    QVERIFY(!dicom.isEmpty());
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    // The whole file then switches to UTF-8 (ISO_IR 192). The invalid byte becomes U+FFFD, whose
    // UTF-8 form is EF BF BD, and the rest of the name is kept.
    QCOMPARE(DcmReadBack::value(file.set(), DCM_SpecificCharacterSet), QByteArray("ISO_IR 192"));
    QCOMPARE(DcmReadBack::value(file.set(), DCM_PatientName), QByteArray("张\xef\xbf\xbd三"));
    // Every other text in UTF-8 as well, not GB18030.
    QCOMPARE(DcmReadBack::value(file.set(), DCM_CurrentPatientLocation), o.department + ' ' + o.bed);
    QByteArray diagnosis = DcmRecordValues().diagnosis;
    // The diagnosis is in UTF-8 too, with its LF line ends turned into CR.
    QCOMPARE(DcmReadBack::raw(file.set(), DCM_UnformattedTextValue).trimmed(), diagnosis.replace('\n', '\r'));
}

void TstEcgToDcm::valueDelimitersAndControls()
{
    // A backslash would make two values of one, a tab is no part of a name.
    TestRecordOptions o = chineseOptions();
    // The patient ID, name and department each carry one backslash. It would split their values in
    // two.
    o.patientId = "A\\B";
    o.name = "张\\三\t四";
    o.department = "C\\CU";
    const QString dicom = convert(QStringLiteral("delimiters"), o, [](ecg_head_t *head) {
        // The result text holds one tab, one newline and one backslash. Each is then checked on
        // its own.
        ecg_set_text(head, ECG_NO_RESULT_ADVICE, "a\tb\nc\\d");
    });
    QVERIFY(!dicom.isEmpty());
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    // In the one-line values each backslash becomes a slash, and the tab in the name becomes a
    // space.
    QCOMPARE(DcmReadBack::value(file.set(), DCM_PatientID), QByteArray("A/B"));
    QCOMPARE(DcmReadBack::raw(file.set(), DCM_PatientName), gb18030("张/三 四"));
    QCOMPARE(DcmReadBack::value(file.set(), DCM_CurrentPatientLocation), QByteArray("C/CU 12"));
    // A text value keeps its backslash (it is single-valued) and its lines.
    QCOMPARE(DcmReadBack::raw(file.set(), DCM_UnformattedTextValue), QByteArray("a b\rc\\d"));
}

// Expected channel names and codes, in file order. 15 leads add V3R to V5R after V6. 18 leads add
// V7 to V9 first and then V3R to V5R.
void TstEcgToDcm::channels_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("codes");

    const QStringList limb = { "I", "II", "III", "aVR", "aVL", "aVF" };
    const QStringList limbCodes = { "5.6.3-9-1", "5.6.3-9-2", "5.6.3-9-61", "5.6.3-9-62", "5.6.3-9-63", "5.6.3-9-64" };
    const QStringList chest = { "V1", "V2", "V3", "V4", "V5", "V6" };
    const QStringList chestCodes = { "5.6.3-9-3", "5.6.3-9-4", "5.6.3-9-5", "5.6.3-9-6", "5.6.3-9-7", "5.6.3-9-8" };
    const QStringList right = { "V3R", "V4R", "V5R" };
    const QStringList rightCodes = { "5.6.3-9-11", "5.6.3-9-12", "5.6.3-9-13" };
    const QStringList back = { "V7", "V8", "V9" };
    const QStringList backCodes = { "5.6.3-9-9", "5.6.3-9-66", "5.6.3-9-67" };
    QTest::newRow("6 leads") << 6 << limb << limbCodes;
    QTest::newRow("12 leads") << 12 << limb + chest << limbCodes + chestCodes;
    QTest::newRow("15 leads: V3R-V5R as 13-15") << 15 << limb + chest + right << limbCodes + chestCodes + rightCodes;
    QTest::newRow("18 leads: V7-V9, V3R-V5R") << 18 << limb + chest + back + right
                                             << limbCodes + chestCodes + backCodes + rightCodes;
}

// Checks the rhythm group's attributes and every channel definition. It also checks that Waveform
// Data holds the builder's samples with each frame's status word removed.
void TstEcgToDcm::channels()
{
    QFETCH(int, leads);
    QFETCH(QStringList, names);
    QFETCH(QStringList, codes);

    TestRecordOptions o;
    o.leads = leads;
    // The record's layout string is set to match its lead count.
    o.layout = leads == 6 ? "3x2" : leads == 12 ? "3x4" : "6x3";
    const QString dicom = convert(QStringLiteral("leads%1").arg(leads), o);
    QVERIFY(!dicom.isEmpty());
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    // The rhythm first; the median beat (fiducials()) after it, in the same
    // channels.
    const std::vector<DcmItem *> groups = DcmReadBack::items(file.set(), DCM_WaveformSequence);
    QCOMPARE(int(groups.size()), 2);
    DcmItem &group = *groups.front();
    // The median-beat group must define as many channels as the rhythm group.
    QCOMPARE(DcmReadBack::items(*groups.back(), DCM_ChannelDefinitionSequence).size(),
             DcmReadBack::items(group, DCM_ChannelDefinitionSequence).size());
    // One sample per millisecond at the 1000 Hz checked below, so o.seconds seconds give o.seconds
    // * 1000 samples.
    const int samples = o.seconds * 1000;
    QCOMPARE(DcmReadBack::value(group, DCM_NumberOfWaveformChannels).toInt(), leads);
    QCOMPARE(DcmReadBack::value(group, DCM_NumberOfWaveformSamples).toInt(), samples);
    QCOMPARE(DcmReadBack::value(group, DCM_SamplingFrequency), QByteArray("1000"));
    QCOMPARE(DcmReadBack::value(group, DCM_WaveformOriginality), QByteArray("ORIGINAL"));
    QCOMPARE(DcmReadBack::value(group, DCM_MultiplexGroupLabel), QByteArray("RHYTHM"));
    QCOMPARE(DcmReadBack::value(group, DCM_WaveformBitsAllocated), QByteArray("16"));
    QCOMPARE(DcmReadBack::value(group, DCM_WaveformSampleInterpretation), QByteArray("SS"));
    QCOMPARE(DcmReadBack::vr(group, DCM_WaveformData), QStringLiteral("OW"));
    QCOMPARE(DcmReadBack::vr(group, DCM_WaveformPaddingValue), QStringLiteral("OW"));

    const std::vector<DcmItem *> channelItems = DcmReadBack::items(group, DCM_ChannelDefinitionSequence);
    QCOMPARE(int(channelItems.size()), leads);
    for (int c = 0; c < leads; ++c) {
        DcmItem &channel = *channelItems[size_t(c)];
        QCOMPARE(DcmReadBack::code(channel, DCM_ChannelSourceSequence),
                 (codes[c] + "|SCPECG|1.3|" + names[c]).toLatin1());
        QCOMPARE(DcmReadBack::code(channel, DCM_ChannelSensitivityUnitsSequence), QByteArray("uV|UCUM|1.4|microvolt"));
        QCOMPARE(DcmReadBack::value(channel, DCM_ChannelStatus), QByteArray("OK"));
        QCOMPARE(DcmReadBack::value(channel, DCM_ChannelSensitivity), QByteArray("1.0"));
        QCOMPARE(DcmReadBack::value(channel, DCM_ChannelSensitivityCorrectionFactor), QByteArray("1"));
        QCOMPARE(DcmReadBack::value(channel, DCM_ChannelBaseline), QByteArray("0"));
        QCOMPARE(DcmReadBack::value(channel, DCM_ChannelSampleSkew), QByteArray("0"));
        QCOMPARE(DcmReadBack::value(channel, DCM_WaveformBitsStored), QByteArray("16"));
        QCOMPARE(DcmReadBack::value(channel, DCM_FilterLowFrequency), QByteArray("0.050"));
        QCOMPARE(DcmReadBack::value(channel, DCM_FilterHighFrequency), QByteArray("150"));
        QCOMPARE(DcmReadBack::value(channel, DCM_NotchFilterFrequency), QByteArray("50"));
    }

    // Waveform Data: channel-interleaved samples, the status word dropped,
    // exactly channels x samples x 2 bytes.
    DcmElement *data = nullptr;
    // The data is 16-bit words, so its length is channels × samples × 2 bytes. Twelve leads over
    // ten seconds, for example, give 12 × 10000 × 2 = 240000 bytes.
    QVERIFY(group.findAndGetElement(DCM_WaveformData, data).good());
    QCOMPARE(qint64(data->getLength()), qint64(leads) * samples * 2);
    const std::vector<qint16> words = file.waveformData();
    const QVector<qint16> packed = RecordBuilder::packedWaveform(leads, o.seconds);
    QCOMPARE(int(words.size()), leads * samples);
    // The record's frames have leads + 1 words, the status word last; the file's frames have leads
    // words. Sample k of channel c is packed[k*(leads+1)+c] in the record and words[k*leads+c] in
    // the file. With 12 leads, sample 2 of channel 3 is word 29 of the record and word 27 of the
    // file.
    for (int k = 0; k < samples; ++k)
        for (int c = 0; c < leads; ++c)
            if (words[size_t(k * leads + c)] != packed[k * (leads + 1) + c])
                QFAIL(qPrintable(QStringLiteral("sample %1 of channel %2 differs").arg(k).arg(c + 1)));
}

// One type 0 row with six leads, plus three type 7 rows, each placing a single recorded channel
// among twelve.
void TstEcgToDcm::interleaving_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("channel");
    QTest::addColumn<QVector<qint16>>("record");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QVector<qint16>>("data");

    // Type 0: frames of six leads and a status word (-1 here, so that a kept
    // status word would show), then four words of a frame never finished.
    QVector<qint16> standard;
    QVector<qint16> standardData;
    // The three frames hold k*10+c+1: 1..6, 11..16 and 21..26, so every word's place shows. Only
    // these 18 words are expected back.
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 6; ++c) {
            standard << qint16(k * 10 + c + 1);
            standardData << qint16(k * 10 + c + 1);
        }
        standard << qint16(-1);
    }
    // That makes 25 words in all. The last four do not fill a 7-word frame and are expected to be
    // dropped.
    standard << 91 << 92 << 93 << 94;
    QTest::newRow("type 0: status dropped, partial frame dropped") << 0 << 6 << 0 << standard << 3 << standardData;

    // Type 7: every word is one sample of the record's channel.
    const QVector<qint16> rhythm = { 100, -200, 300, -400, 500 };
    // The type 7 record holds five samples. The expected data spreads them over five 12-channel
    // frames, all zero except the chosen channel. Channel 4, for example, takes words 4, 16, 28,
    // 40 and 52.
    for (int channel : { 0, 4, 11 }) {
        QVector<qint16> data(rhythm.size() * 12, 0);
        for (int k = 0; k < rhythm.size(); ++k)
            data[k * 12 + channel] = rhythm[k];
        QTest::newRow(qPrintable(QStringLiteral("type 7: channel index %1").arg(channel)))
            << 7 << 12 << channel << rhythm << rhythm.size() << data;
    }
}

void TstEcgToDcm::interleaving()
{
    QFETCH(int, type);
    QFETCH(int, leads);
    QFETCH(int, channel);
    QFETCH(QVector<qint16>, record);
    QFETCH(int, frames);
    QFETCH(QVector<qint16>, data);

    // Builds a record of the row's type, channel index and raw words. It expects one waveform
    // group with the row's frame count and words.
    TestRecordOptions o;
    o.leads = leads;
    o.layout = leads == 6 ? "3x2" : "3x4";
    QString error;
    const QString dicom = convert(QStringLiteral("interleave"), o,
                                  [&](ecg_head_t *head) {
                                      ecg_set_int(head, ECG_NO_BASE_TYPE, type);
                                      // The channel index field is written for every type; for the
                                      // type 0 row it is 0.
                                      ecg_set_int(head, ECG_NO_3585, channel);
                                      setWaveform(head, std::vector<qint16>(record.begin(), record.end()));
                                  },
                                  &error);
    QVERIFY2(!dicom.isEmpty(), qPrintable(error));
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    const std::vector<DcmItem *> groups = DcmReadBack::items(file.set(), DCM_WaveformSequence);
    // Only one waveform group is expected for these short records.
    QCOMPARE(int(groups.size()), 1);
    QCOMPARE(DcmReadBack::value(*groups.front(), DCM_NumberOfWaveformSamples).toInt(), frames);
    const std::vector<qint16> words = file.waveformData();
    QCOMPARE(QVector<qint16>(words.begin(), words.end()), data);
}

// The expected measurement annotations of the shared file, in order. Their values come from
// chineseOptions, kPDuration and the report's RR interval.
void TstEcgToDcm::numericAnnotations_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("concept");
    QTest::addColumn<QByteArray>("units");
    QTest::addColumn<QByteArray>("value");

    const TestRecordOptions o = chineseOptions();
    const QByteArray ms = "ms|UCUM|1.4|milliseconds";
    const QByteArray deg = "deg|UCUM|1.4|degree";
    const QByteArray mv = "mV|UCUM|1.4|millivolt";
    auto row = [](int index, const char *code, const char *meaning, const QByteArray &units, const QByteArray &value,
                  const QByteArray &scheme = "SCPECG|1.3") {
        QTest::newRow(meaning) << index << QByteArray(code) + '|' + scheme + '|' + meaning << units << value;
    };
    // The concept is built as code|scheme|meaning, with scheme defaulting to the SCPECG designator
    // and version. The value is compared as text.
    row(0, "5.10.2.5-1", "Ventricular Heart Rate", "bpm|UCUM|1.4|heart beats per minute", QByteArray::number(o.hr));
    row(1, "5.13.5-5", "P Duration", ms, QByteArray::number(kPDuration));
    row(2, "5.10.2.1-3", "RR Interval", ms, "968");   // the report's
    row(3, "5.13.5-7", "PR Interval", ms, QByteArray::number(o.pr));
    row(4, "5.13.5-9", "QRS Duration", ms, QByteArray::number(o.qrs));
    row(5, "5.13.5-11", "QT Interval", ms, QByteArray::number(o.qt));
    row(6, "5.10.2.5-5", "QTc Interval", ms, QByteArray::number(o.qtc));
    row(7, "5.10.3-11", "P Axis", deg, QByteArray::number(o.pAxis));
    row(8, "5.10.3-13", "QRS Axis", deg, QByteArray::number(o.qrsAxis));
    row(9, "5.10.3-15", "T Axis", deg, QByteArray::number(o.tAxis));
    // The amplitudes use a private scheme and three decimals. RV5 0.8 mV and SV1 1.2 mV give
    // 0.800, 1.200 and their sum 2.000.
    row(10, "RV5", "RV5", mv, "0.800", "99VELTRIN|1");
    row(11, "SV1", "SV1", mv, "1.200", "99VELTRIN|1");
    row(12, "RV5+SV1", "RV5+SV1", mv, "2.000", "99VELTRIN|1");
}

// Checks the annotation at the row's index: concept, units, a DS value, and its reference to the
// rhythm group.
void TstEcgToDcm::numericAnnotations()
{
    QFETCH(int, index);
    QFETCH(QByteArray, concept);
    QFETCH(QByteArray, units);
    QFETCH(QByteArray, value);

    DcmReadBack file;
    QVERIFY(file.load(m_chineseFile));
    const std::vector<DcmItem *> items = DcmReadBack::items(file.set(), DCM_WaveformAnnotationSequence);
    QVERIFY(int(items.size()) > index);
    DcmItem &item = *items[size_t(index)];
    QCOMPARE(DcmReadBack::code(item, DCM_ConceptNameCodeSequence), concept);
    QCOMPARE(DcmReadBack::code(item, DCM_MeasurementUnitsCodeSequence), units);
    QCOMPARE(DcmReadBack::vr(item, DCM_NumericValue), QStringLiteral("DS"));
    QCOMPARE(DcmReadBack::value(item, DCM_NumericValue), value);
    // The pair names multiplex group 1, the rhythm, and channel 0, which DICOM uses for every
    // channel of that group. The annotation group is 0.
    QCOMPARE(DcmReadBack::value(item, DCM_ReferencedWaveformChannels), QByteArray("1\\0"));
    QCOMPARE(DcmReadBack::value(item, DCM_AnnotationGroupNumber), QByteArray("0"));
}

void TstEcgToDcm::fiducials_data()
{
    QTest::addColumn<QByteArray>("matrix");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<QStringList>("points");        // "meaning=position" in file order

    // Milliseconds of the median beat at 1000 samples per second: positions
    // in the median-beat group, counted from 1.
    const QStringList all = { "P onset=43", "P offset=143", "QRS onset=131", "QRS offset=227", "T offset=471" };
    QTest::newRow("doctored matrix") << stMatrix() << false << all;
    QTest::newRow("no matrix") << QByteArray() << false << QStringList();
    // A matrix this short gives no points, even though its rows are well formed.
    QTest::newRow("matrix under 100 characters") << QByteArray("P Ons 40 42\nP Dur 96 100\n") << false
                                                 << QStringList();
    QTest::newRow("no T duration row: no T offset") << stMatrix(false) << false << QStringList(all.mid(0, 4));
    // With one number in the P Ons row there is no second field to read. Both P points go, and the
    // others stay.
    QTest::newRow("P onset row short of a field: no P points") << stMatrix(true, false) << false
                                                               << QStringList(all.mid(2));
    // QRS onset 0 gives position 1, the beat's first sample. The QRS offset then is 1 + 96 = 97.
    QByteArray zero = stMatrix();
    zero.replace("QRS Ons 128 130", "QRS Ons 128 0");
    QTest::newRow("onset 0 is the beat's first sample")
        << zero << false << QStringList{ "P onset=43", "P offset=143", "QRS onset=1", "QRS offset=97", "T offset=471" };
    // T onset 9900 puts the T offset past the median beat, which holds between 500 and 2000
    // samples. That point alone is left out.
    QByteArray late = stMatrix();
    late.replace("T Ons 300 310", "T Ons 300 9900");
    QTest::newRow("a point past the beat is left out") << late << false << QStringList(all.mid(0, 4));
    // A flat record of all-zero words has no median beat, so there is nothing to place points on.
    QTest::newRow("a flat record has no median beat: no points") << stMatrix() << true << QStringList();
}

// The matrix's points are milliseconds of the median beat: they refer to
// the median-beat group, which holds every lead's beat at one set of beat
// positions.
void TstEcgToDcm::fiducials()
{
    QFETCH(QByteArray, matrix);
    QFETCH(bool, flat);
    QFETCH(QStringList, points);

    TestRecordOptions o;
    // The doctor either deletes the ST matrix or sets the row's. For flat rows it also replaces
    // the waveform with 13 × 10000 zero words: 10000 frames of 12 leads plus a status word.
    const QString dicom = convert(QStringLiteral("fiducials"), o, [&](ecg_head_t *head) {
        if (matrix.isEmpty())
            ecg_delopt(head, ECG_NO_MEASURE_ST_MATRIX);
        else
            ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX, matrix.constData());
        if (flat)
            setWaveform(head, std::vector<qint16>(size_t(13 * 10000), 0));
    });
    QVERIFY(!dicom.isEmpty());
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    const std::vector<DcmItem *> groups = DcmReadBack::items(file.set(), DCM_WaveformSequence);
    // The flat record gets the rhythm group only.
    QCOMPARE(int(groups.size()), flat ? 1 : 2);
    if (!flat) {
        // The second group is the median beat: derived, with 12 channels and between 500 and 2000
        // samples.
        DcmItem &median = *groups[1];
        QCOMPARE(DcmReadBack::value(median, DCM_MultiplexGroupLabel), QByteArray("MEDIAN BEAT"));
        QCOMPARE(DcmReadBack::value(median, DCM_WaveformOriginality), QByteArray("DERIVED"));
        QCOMPARE(DcmReadBack::value(median, DCM_NumberOfWaveformChannels), QByteArray("12"));
        const int samples = DcmReadBack::value(median, DCM_NumberOfWaveformSamples).toInt();
        QVERIFY2(samples > 500 && samples < 2000, qPrintable(QString::number(samples)));
        QCOMPARE(int(DcmReadBack::items(median, DCM_ChannelDefinitionSequence).size()), 12);
        const Uint16 *words = nullptr;
        unsigned long count = 0;
        QVERIFY(median.findAndGetUint16Array(DCM_WaveformData, words, &count).good());
        QCOMPARE(int(count), samples * 12);
        // A beat: lead II swings by more than half a millivolt.
        qint16 low = 0, high = 0;
        // Lead II is channel index 1 of each 12-word frame. At the channel sensitivity of 1.0 µV,
        // a swing of more than 500 counts is more than half a millivolt.
        for (int k = 0; k < samples; ++k) {
            low = std::min(low, qint16(words[k * 12 + 1]));
            high = std::max(high, qint16(words[k * 12 + 1]));
        }
        QVERIFY2(high - low > 500, qPrintable(QStringLiteral("%1..%2").arg(low).arg(high)));
    }
    // The measurements (RR the interval of the rate; no P duration), the
    // two statements, then the points.
    const std::vector<DcmItem *> items = DcmReadBack::items(file.set(), DCM_WaveformAnnotationSequence);
    // There are 12 measurements here, because convert sets no P duration, followed by 2
    // statements. Items from index 14 on are therefore the points.
    QCOMPARE(int(items.size()), 12 + 2 + points.size());
    QStringList found;
    for (size_t k = 14; k < items.size(); ++k) {
        DcmItem &item = *items[k];
        const QByteArray code = DcmReadBack::code(item, DCM_ConceptNameCodeSequence);
        // Each point has an SCPECG code, a POINT range, UL sample positions and annotation group
        // 1. Its channels 2\0 mean every channel of multiplex group 2, the median beat.
        QCOMPARE(code.split('|').value(1), QByteArray("SCPECG"));
        QCOMPARE(DcmReadBack::value(item, DCM_TemporalRangeType), QByteArray("POINT"));
        QCOMPARE(DcmReadBack::vr(item, DCM_ReferencedSamplePositions), QStringLiteral("UL"));
        QCOMPARE(DcmReadBack::value(item, DCM_AnnotationGroupNumber), QByteArray("1"));
        QCOMPARE(DcmReadBack::value(item, DCM_ReferencedWaveformChannels), QByteArray("2\\0"));
        // The meaning (the code's fourth part) and the sample position make up the
        // "meaning=position" strings of the row.
        found << QString::fromLatin1(code.split('|').value(3) + '='
                                     + DcmReadBack::value(item, DCM_ReferencedSamplePositions));
    }
    QCOMPARE(found, points);
}

void TstEcgToDcm::unmeasuredLeftOut_data()
{
    QTest::addColumn<bool>("flat");
    QTest::addColumn<QVector<int>>("values");       // hr, pr, qrs, qt, qtc, P, QRS, T axis
    QTest::addColumn<QStringList>("numerics");

    // These amplitudes come from the default options: 1.250 and 0.750 mV, with their sum 2.000.
    const QStringList amplitudes = { "RV5=1.250", "SV1=0.750", "RV5+SV1=2.000" };
    QTest::newRow("flat record: nothing measured") << true << QVector<int>{ 0, 0, 0, 0, 0, 0, 0, 0 } << QStringList();
    // The RR interval follows from the rate: 60000 / 75 = 800 ms. PR 0 and P axis 0 mean no P
    // wave, so neither appears.
    QTest::newRow("no P wave: no P axis")
        << false << QVector<int>{ 75, 0, 96, 380, 410, 0, 30, 40 }
        << QStringList({ "Ventricular Heart Rate=75", "RR Interval=800", "QRS Duration=96", "QT Interval=380",
                         "QTc Interval=410", "QRS Axis=30", "T Axis=40" }) + amplitudes;
    QTest::newRow("measured 0 degree axes stay")
        << false << QVector<int>{ 75, 160, 96, 380, 410, 0, 0, 0 }
        << QStringList({ "Ventricular Heart Rate=75", "RR Interval=800", "PR Interval=160", "QRS Duration=96",
                         "QT Interval=380", "QTc Interval=410", "P Axis=0", "QRS Axis=0", "T Axis=0" }) + amplitudes;
    // With QRS duration 0, all three axes and the amplitudes go, even though the P, QRS and T axes
    // are non-zero.
    QTest::newRow("no QRS duration: no axes, no amplitudes")
        << false << QVector<int>{ 75, 160, 0, 380, 410, 50, 30, 40 }
        << QStringList({ "Ventricular Heart Rate=75", "RR Interval=800", "PR Interval=160", "QT Interval=380",
                         "QTc Interval=410" });
}

// Only measurements are stated: a rate or duration of 0, the P axis of a
// record without P wave, and the axes and amplitudes of a record in which no
// QRS was measured are left out; a 0 degree axis of a measured wave stays.
void TstEcgToDcm::unmeasuredLeftOut()
{
    QFETCH(bool, flat);
    QFETCH(QVector<int>, values);
    QFETCH(QStringList, numerics);

    // Takes the row's eight numbers in the order given in the column comment.
    TestRecordOptions o;
    o.setIntervalsAndAxes(values);
    const QString dicom = convert(QStringLiteral("unmeasured"), o, [flat](ecg_head_t *head) {
        if (flat)
            setWaveform(head, std::vector<qint16>(size_t(13 * 10000), 0));
    });
    QVERIFY(!dicom.isEmpty());
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    QStringList found;
    // Every annotation with a Numeric Value counts, in file order. Statements and points have no
    // Numeric Value.
    for (DcmItem *item : DcmReadBack::items(file.set(), DCM_WaveformAnnotationSequence)) {
        if (DcmReadBack::has(*item, DCM_NumericValue))
            found << QString::fromLatin1(DcmReadBack::code(*item, DCM_ConceptNameCodeSequence).split('|').value(3)
                                         + '=' + DcmReadBack::value(*item, DCM_NumericValue));
    }
    QCOMPARE(found, numerics);
}

void TstEcgToDcm::contentDatedByChange_data()
{
    QTest::addColumn<QDateTime>("changed");
    QTest::addColumn<QByteArray>("contentDateTime");
    QTest::addColumn<QByteArray>("instanceNumber");

    // The record is of 2026-03-05 09:08:07.
    QTest::newRow("never changed: the recording's time, number 1") << QDateTime() << QByteArray("20260305090807")
                                                                   << QByteArray("1");
    // 09:28:07 is 1200 s after the recording at 09:08:07, so the number is 1 + 1200 = 1201.
    QTest::newRow("signed 20 minutes later: 1 + 1200 s") << QDateTime(QDate(2026, 3, 5), QTime(9, 28, 7))
                                                         << QByteArray("20260305092807") << QByteArray("1201");
    // From 09:08:07 to 00:00:07 two days later is 86400 + 53520 = 139920 s, so the number is
    // 139921.
    QTest::newRow("signed two days later, after midnight")
        << QDateTime(QDate(2026, 3, 7), QTime(0, 0, 7)) << QByteArray("20260307000007") << QByteArray("139921");
    // A change time before the recording falls back to the recording's time and to number 1.
    QTest::newRow("a clock set before the recording: the recording's time")
        << QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)) << QByteArray("20260305090807") << QByteArray("1");
}

// The content is the report: it is dated by the report's last change, and
// numbered by the seconds from the recording to it, so that a later change
// is the newer instance to a receiver, whichever folder it came through.
void TstEcgToDcm::contentDatedByChange()
{
    QFETCH(QDateTime, changed);
    QFETCH(QByteArray, contentDateTime);
    QFETCH(QByteArray, instanceNumber);

    const QString record = path(QStringLiteral("dated.zelecg"));
    const QString dicom = path(QStringLiteral("dated.dcm"));
    QFile::remove(dicom);
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    // No creation time is set; this test does not look at it.
    EcgToDcm writer;
    EcgToDcm::Report report = chineseReport();
    // A null QDateTime means the report never changed.
    report.changed = changed;
    writer.setReport(report);
    QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    DcmReadBack file;
    QVERIFY(file.load(dicom));
    QCOMPARE(DcmReadBack::value(file.set(), DCM_ContentDate) + DcmReadBack::value(file.set(), DCM_ContentTime),
             contentDateTime);
    QCOMPARE(DcmReadBack::value(file.set(), DCM_InstanceNumber), instanceNumber);
    // The study and the acquisition keep the recording's time.
    QCOMPARE(DcmReadBack::value(file.set(), DCM_StudyDate) + DcmReadBack::value(file.set(), DCM_StudyTime),
             DcmRecordValues().recordTime);
    QCOMPARE(DcmReadBack::value(file.set(), DCM_AcquisitionDateTime), DcmRecordValues().recordTime);
}

void TstEcgToDcm::update_data()
{
    QTest::addColumn<QByteArray>("secondId");
    QTest::addColumn<int>("secondHour");
    QTest::addColumn<int>("shift");                 // the second record's signal from this sample on
    QTest::addColumn<bool>("dicomFirst");           // false: an unrelated file is at the path
    QTest::addColumn<bool>("renamedStudy");         // the file's study named otherwise (an earlier version)
    QTest::addColumn<bool>("sameIdentifiers");

    // A file that is not this recording's stays, and the export is a new
    // file beside it.
    const QByteArray id = "P20261205";
    // Only a file of this very recording, same patient id, second and samples, is updated in
    // place.
    QTest::newRow("same recording: updated") << id << 9 << 0 << true << false << true;
    QTest::newRow("same recording, study named otherwise: updated, its study kept")
        << id << 9 << 0 << true << true << true;
    QTest::newRow("same id and second, another signal: kept, new file beside it")
        << id << 9 << 2500 << true << false << false;
    QTest::newRow("same id and second, another signal, study named otherwise: kept, new file beside it")
        << id << 9 << 2500 << true << true << false;
    QTest::newRow("another patient: kept, new file beside it")
        << QByteArray("P99") << 9 << 0 << true << false << false;
    QTest::newRow("another recording time: kept, new file beside it") << id << 10 << 0 << true << false << false;
    QTest::newRow("not a DICOM file: kept, new file beside it") << id << 9 << 0 << false << false << false;
}

void TstEcgToDcm::update()
{
    QFETCH(QByteArray, secondId);
    QFETCH(int, secondHour);
    QFETCH(int, shift);
    QFETCH(bool, dicomFirst);
    QFETCH(bool, renamedStudy);
    QFETCH(bool, sameIdentifiers);

    const QString dicom = path(QStringLiteral("update.dcm"));
    // The name a second file gets when update.dcm is not this recording's.
    const QString beside = path(QStringLiteral("update_2.dcm"));
    const QByteArray dicomName = QFile::encodeName(dicom);
    // Both names are removed, so nothing from an earlier row is found.
    QFile::remove(dicom);
    QFile::remove(beside);
    const TestRecordOptions first = chineseOptions();
    const QString firstRecord = path(QStringLiteral("first.zelecg"));
    // Both records carry the ST matrix, so each export has five points.
    QVERIFY(makeDcmRecord(firstRecord, first, [](ecg_head_t *head) {
        ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX, stMatrix().constData());
    }));
    // dicomFirst puts this recording's first export at the path; otherwise a plain text file goes
    // there.
    if (dicomFirst) {
        EcgToDcm writer;
        writer.setCreationTime(kFirstExport);
        QVERIFY(writer.fileCreate(QFile::encodeName(firstRecord).constData(), dicomName.constData()));
        if (renamedStudy) {
            DcmFileFormat file;
            // All of it read before it is written over.
            QVERIFY(file.loadFile(dicomName.constData()).good() && file.loadAllDataIntoMemory().good());
            // Replaces the study UID with one not derived from these samples. The update must
            // still accept the file and keep that study where the samples match.
            QVERIFY(file.getDataset()->putAndInsertString(DCM_StudyInstanceUID, "1.2.826.0.1.3680043.2.1143.7").good());
            QVERIFY(file.saveFile(dicomName.constData(), EXS_LittleEndianExplicit).good());
        }
    } else {
        QFile other(dicom);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("not a DICOM file");
    }
    // Only a real DICOM file at the path loads; the plain text one does not.
    DcmReadBack before;
    const bool hadDicom = before.load(dicom);
    QCOMPARE(hadDicom, dicomFirst);
    // The earlier bytes are kept to show later that a file not of this recording is left
    // untouched.
    QFile earlier(dicom);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    earlier.close();

    // The second export: a corrected name and diagnosis.
    TestRecordOptions second = first;
    second.patientId = secondId;
    // The name and diagnosis change in every row, so the content always differs from the first
    // export.
    second.name = "李四";
    DcmRecordValues values;
    values.hour = secondHour;
    values.diagnosis = "窦性心动过缓";
    const QString secondRecord = path(QStringLiteral("second.zelecg"));
    QVERIFY(makeDcmRecord(secondRecord, second, [shift](ecg_head_t *head) {
        ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX, stMatrix().constData());
        if (shift == 0)
            return;
        QVector<qint16> words = RecordBuilder::packedWaveform(12, 10);
        // As in instanceNamedByContent, a rotation by whole 13-word frames: the same samples,
        // starting shift frames later.
        std::rotate(words.begin(), words.begin() + shift * 13, words.end());
        setWaveform(head, std::vector<qint16>(words.begin(), words.end()));
    }, values));
    EcgToDcm writer;
    writer.setCreationTime(kSecondExport);
    QVERIFY2(writer.fileCreate(QFile::encodeName(secondRecord).constData(), dicomName.constData()),
             qPrintable(writer.errorString()));
    // An update writes to the given path; otherwise the export goes to update_2.dcm.
    QCOMPARE(writer.writtenPath(), sameIdentifiers ? dicom : beside);
    if (!sameIdentifiers) {
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), earlierBytes);
    }

    DcmReadBack after;
    QVERIFY(after.load(writer.writtenPath()));
    // Changed content is a new instance; an update keeps study and series.
    const DcmTagKey identifiers[] = { DCM_SOPInstanceUID, DCM_StudyInstanceUID, DCM_SeriesInstanceUID };
    // When the path held a DICOM file, study and series match it exactly when it was updated. The
    // SOP instance never matches, because the content changed.
    for (const DcmTagKey &tag : identifiers) {
        const QByteArray now = DcmReadBack::value(after.set(), tag);
        QVERIFY(!now.isEmpty());
        if (hadDicom)
            QCOMPARE(now == DcmReadBack::value(before.set(), tag), sameIdentifiers && tag != DCM_SOPInstanceUID);
    }
    QCOMPARE(DcmReadBack::value(after.meta(), DCM_MediaStorageSOPInstanceUID),
             DcmReadBack::value(after.set(), DCM_SOPInstanceUID));
    // The second export's creation date and time appear in either case. The instance number
    // checked after them is 2 for an update, following the earlier file's 1, and 1 for a new file.
    QCOMPARE(DcmReadBack::value(after.set(), DCM_InstanceCreationDate), QByteArray("20261202"));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_InstanceCreationTime), QByteArray("131415"));
    // The changed report is numbered after the file it updates.
    QCOMPARE(DcmReadBack::value(after.set(), DCM_InstanceNumber), QByteArray(sameIdentifiers ? "2" : "1"));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_PatientName), gb18030("李四"));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_PatientID), secondId);
    QCOMPARE(DcmReadBack::value(after.set(), DCM_UnformattedTextValue), gb18030("窦性心动过缓"));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_SpecificCharacterSet), QByteArray("GB18030"));
    // The hour is zero-padded to two digits: 9 gives "09" and 10 gives "10", between the
    // recording's date and its minutes and seconds.
    QCOMPARE(DcmReadBack::value(after.set(), DCM_AcquisitionDateTime),
             QByteArray("20260305") + QByteArray::number(secondHour).rightJustified(2, '0') + "0807");
    // The rhythm and the median beat, and one set of annotations, however
    // often written.
    QCOMPARE(int(DcmReadBack::items(after.set(), DCM_WaveformSequence).size()), 2);
    // 12 measurements, one statement and the matrix's five points make the count of a single
    // export. An update must therefore replace the earlier sequences, not add to them.
    QCOMPARE(int(DcmReadBack::items(after.set(), DCM_WaveformAnnotationSequence).size()), 12 + 1 + 5);
    // Nothing left beside the files but the two records.
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("update*") }, QDir::Files),
             sameIdentifiers ? QStringList{ QStringLiteral("update.dcm") }
                             : QStringList({ QStringLiteral("update.dcm"), QStringLiteral("update_2.dcm") }));
}

// Reports changed within one second of each other (or edited where no
// save stamps a time) share a change time: in the folder of the earlier
// export each new content is still numbered after the file there, and an
// unchanged one stays as it is.
void TstEcgToDcm::changeAtOneTimeNumberedAfterFile()
{
    const QString record = path(QStringLiteral("onetime.zelecg"));
    const QString dicom = path(QStringLiteral("onetime.dcm"));
    QFile::remove(dicom);
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    struct Export { QByteArray bytes, sop, number; };
    auto exportAs = [&](const QString &reader, const QDateTime &creation) {
        Export e;
        EcgToDcm writer;
        writer.setCreationTime(creation);
        EcgToDcm::Report report = chineseReport();
        report.readingPhysician = reader;
        // Every export shares this change time, 1200 s after the recording. A first file is
        // therefore numbered 1 + 1200 = 1201.
        report.changed = QDateTime(QDate(2026, 3, 5), QTime(9, 28, 7));
        writer.setReport(report);
        DcmReadBack file;
        QFile bytes(dicom);
        if (writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData())
            && file.load(dicom) && bytes.open(QIODevice::ReadOnly))
            e = { bytes.readAll(), DcmReadBack::value(file.set(), DCM_SOPInstanceUID),
                  DcmReadBack::value(file.set(), DCM_InstanceNumber) };
        return e;
    };
    const QString a = QStringLiteral("王医生"), b = QStringLiteral("李医生");
    // All four exports go to the same path, so each one finds the file the previous one left.
    const Export first = exportAs(a, kFirstExport);
    const Export changed = exportAs(b, kSecondExport);
    const Export unchanged = exportAs(b, kSecondExport.addDays(1));
    const Export back = exportAs(a, kSecondExport.addDays(2));
    QVERIFY(!first.sop.isEmpty() && !changed.sop.isEmpty() && !unchanged.sop.isEmpty() && !back.sop.isEmpty());
    // The first export carries the plain number for the change time.
    QCOMPARE(first.number, QByteArray("1201"));
    // Changed content with the same change time is numbered one past the file at the path: 1202.
    QCOMPARE(changed.number, QByteArray("1202"));
    // Unchanged content leaves the file byte for byte, even though this export's creation time is
    // a day later.
    QCOMPARE(unchanged.bytes, changed.bytes);
    // Returning to the first reader numbers the content after the file there again: 1203. The SOP
    // instance UID differs from both earlier ones.
    QCOMPARE(back.number, QByteArray("1203"));
    QVERIFY(changed.sop != first.sop);
    QVERIFY(back.sop != first.sop && back.sop != changed.sop);
}

void TstEcgToDcm::updateMakesAbsentIdentifiers()
{
    const QString record = path(QStringLiteral("absent.zelecg"));
    const QString dicom = path(QStringLiteral("absent.dcm"));
    const QByteArray recordName = QFile::encodeName(record);
    const QByteArray dicomName = QFile::encodeName(dicom);
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    {
        EcgToDcm writer;
        // A plain first export: no report and no creation time set.
        QVERIFY(writer.fileCreate(recordName.constData(), dicomName.constData()));
    }
    // The examination's file, stripped of its study identifiers elsewhere.
    QByteArray sop;
    {
        DcmFileFormat file;
        QVERIFY(file.loadFile(dicomName.constData()).good() && file.loadAllDataIntoMemory().good());
        DcmDataset &set = *file.getDataset();
        sop = DcmReadBack::value(set, DCM_SOPInstanceUID);
        // DcmItem::remove hands the removed element back to the caller, who deletes it.
        delete set.remove(DCM_StudyInstanceUID);
        delete set.remove(DCM_StudyID);
        // Saved in the Explicit VR Little Endian transfer syntax, the same one the writer uses.
        QVERIFY(file.saveFile(dicomName.constData(), EXS_LittleEndianExplicit).good());
    }
    EcgToDcm writer;
    QVERIFY(writer.fileCreate(recordName.constData(), dicomName.constData()));
    DcmReadBack after;
    QVERIFY(after.load(dicom));
    // The identifiers made again are the examination's: the content is the
    // first export's again, and so is the instance.
    QCOMPARE(DcmReadBack::value(after.set(), DCM_SOPInstanceUID), sop);
    // The study UID is made again from the root 2.25., and the Study ID is the recording time once
    // more.
    QVERIFY(DcmReadBack::value(after.set(), DCM_StudyInstanceUID).startsWith("2.25."));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_StudyID), DcmRecordValues().recordTime);
}

// The same examination exported again unchanged is the same instance: the
// file stays byte for byte, its creation time the first export's.
void TstEcgToDcm::unchangedContentKeepsInstance()
{
    const QString record = path(QStringLiteral("unchanged.zelecg"));
    const QString dicom = path(QStringLiteral("unchanged.dcm"));
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    QByteArray first;
    // Two exports at different creation times. The second must leave the first's file byte for
    // byte, creation time included.
    for (const QDateTime &time : { kFirstExport, kSecondExport }) {
        EcgToDcm writer;
        writer.setCreationTime(time);
        writer.setReport(chineseReport());
        QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
        QFile file(dicom);
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (first.isEmpty())
            first = file.readAll();
        else
            QCOMPARE(file.readAll(), first);
    }
    // A changed report is a changed instance.
    EcgToDcm writer;
    writer.setCreationTime(kSecondExport);
    EcgToDcm::Report report = chineseReport();
    report.readingPhysician = QStringLiteral("李医生");
    writer.setReport(report);
    QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    DcmReadBack before, after;
    // The first bytes go to a temporary file, because the export path now holds the changed
    // instance.
    QTemporaryFile firstFile;
    QVERIFY(firstFile.open());
    firstFile.write(first);
    firstFile.close();
    QVERIFY(before.load(firstFile.fileName()));
    QVERIFY(after.load(dicom));
    // The changed report is a new instance in the same study and series.
    QVERIFY(DcmReadBack::value(after.set(), DCM_SOPInstanceUID) != DcmReadBack::value(before.set(), DCM_SOPInstanceUID));
    for (const DcmTagKey &tag : { DCM_StudyInstanceUID, DCM_SeriesInstanceUID })
        QCOMPARE(DcmReadBack::value(after.set(), tag), DcmReadBack::value(before.set(), tag));
    // A rewritten file carries the current export's creation time.
    QCOMPARE(DcmReadBack::value(after.set(), DCM_InstanceCreationTime), QByteArray("131415"));
    // No temporary or backup file is left beside the record and its export.
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("unchanged*") }, QDir::Files),
             QStringList({ QStringLiteral("unchanged.dcm"), QStringLiteral("unchanged.zelecg") }));
}

// The comparison with the earlier file covers all of it: the same content
// followed by a further element is not the same file, and is written anew,
// as the same instance (its content is the same) created now.
void TstEcgToDcm::earlierFileWithMoreBytesIsChanged()
{
    const QString record = path(QStringLiteral("longer.zelecg"));
    const QString dicom = path(QStringLiteral("longer.dcm"));
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    QByteArray first;
    {
        EcgToDcm writer;
        writer.setCreationTime(kFirstExport);
        QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
        QFile file(dicom);
        // Opened read-write: readAll leaves the position at the end, so the following write
        // appends.
        QVERIFY(file.open(QIODevice::ReadWrite));
        first = file.readAll();
        // Appends one empty UN element in group 0x7fe1 after the real content. It takes 12 bytes:
        // a 4-byte tag, the 2-byte VR, 2 reserved bytes and a 32-bit length.
        QCOMPARE(file.write(element(0x7fe1, 0x0010, "UN", QByteArray())), qint64(12));
    }
    EcgToDcm writer;
    writer.setCreationTime(kSecondExport);
    QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    DcmReadBack after;
    QVERIFY(after.load(dicom));
    const QByteArray sop = DcmReadBack::value(after.set(), DCM_SOPInstanceUID);
    QVERIFY(sop.startsWith("2.25."));
    // The rewritten file keeps the instance UID of the first export.
    QVERIFY(first.contains(sop));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_InstanceCreationTime), QByteArray("131415"));
    // The file is back to the first export's size, so the appended element is gone.
    QCOMPARE(QFileInfo(dicom).size(), qint64(first.size()));
}

void TstEcgToDcm::readOnlyTarget()
{
    const QString record = path(QStringLiteral("readonly.zelecg"));
    const QString dicom = path(QStringLiteral("readonly.dcm"));
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    {
        EcgToDcm writer;
        QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    }
    QFile file(dicom);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // Read-only for owner, group and others.
    QVERIFY(::chmod(QFile::encodeName(dicom).constData(), 0444) == 0);

    EcgToDcm writer;
    writer.setCreationTime(kSecondExport);
    // The export fails, and errorString names the file.
    QVERIFY(!writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    QCOMPARE(writer.errorString(), QStringLiteral("DICOM 文件“%1”不可写！").arg(dicom));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The content and the permissions of the file are unchanged.
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(QFileInfo(dicom).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    ::chmod(QFile::encodeName(dicom).constData(), 0644);
}

void TstEcgToDcm::hostileThingAtName_data()
{
    QTest::addColumn<int>("thing");

    // What anyone with write access to the export folder (a shared drop
    // folder, another program, another account) may leave at the name.
    // Most are this recording's own file with something added that only a
    // bound tells apart.
    QTest::newRow("20,000 nested sequences after this recording's file") << 0;
    QTest::newRow("1 MiB of zeros") << 1;
    QTest::newRow("1 GiB (sparse) after this recording's file") << 2;
    QTest::newRow("100,000 empty elements after this recording's file") << 3;
    QTest::newRow("this recording's file cut in half") << 4;
    QTest::newRow("another patient's file") << 5;
    QTest::newRow("a directory") << 6;
    QTest::newRow("a FIFO") << 7;
    QTest::newRow("a symbolic link to this recording's file") << 8;
}

// Nothing at the export's name ends, hangs or floods the export, and
// nothing there that is not this recording's is replaced: the export is a
// file of its own beside it.
void TstEcgToDcm::hostileThingAtName()
{
    QFETCH(int, thing);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("exam.zelecg"));
    const QString dicom = dir.filePath(QStringLiteral("exam.dcm"));
    const QString beside = dir.filePath(QStringLiteral("exam_2.dcm"));
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    // own.dcm is this recording's export under another name. Its bytes are the base of several
    // cases and the expected size of the file written beside.
    const QString own = dir.filePath(QStringLiteral("own.dcm"));
    {
        EcgToDcm writer;
        QVERIFY(writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(own).constData()));
    }
    const QByteArray ownBytes = fileBytes(own);
    QVERIFY(!ownBytes.isEmpty());
    const QByteArray dicomName = QFile::encodeName(dicom);
    switch (thing) {
    case 0:
        // Appends the output of nestedSequences(20000) to this recording's own bytes.
        QVERIFY(writeFile(dicom, ownBytes + nestedSequences(20000)));
        break;
    case 1:
        QVERIFY(writeFile(dicom, QByteArray(1 << 20, '\0')));
        break;
    case 2: {
        // A valid element whose value is a hole in the file.
        const qint64 size = qint64(1) << 30;
        // Appends the header of an OB element (0x7fe1,0x1000): the tag, "OB", two reserved bytes
        // and then a 32-bit length. The length is chosen so the value ends exactly at 1 GiB: head
        // + 4 + length = 2^30.
        const QByteArray head = ownBytes + le16(0x7fe1) + le16(0x1000) + "OB" + le16(0);
        QVERIFY(writeFile(dicom, head + le32(quint32(size - head.size() - 4))));
        // truncate extends the file to 1 GiB without writing any data.
        QVERIFY(::truncate(dicomName.constData(), size) == 0);
        break;
    }
    case 3: {
        QByteArray junk;
        // k / 0xe000 picks the group: 0x7001 for the first 57344 elements, then 0x7003. k % 0xe000
        // picks the element, from 0x1000 up to at most 0xefff, so the tags keep rising.
        for (int k = 0; k < 100000; ++k)
            junk += element(quint16(0x7001 + 2 * (k / 0xe000)), quint16(0x1000 + k % 0xe000), "UN", QByteArray());
        QVERIFY(writeFile(dicom, ownBytes + junk));
        break;
    }
    case 4:
        // Only the first half of this recording's bytes.
        QVERIFY(writeFile(dicom, ownBytes.left(ownBytes.size() / 2)));
        break;
    case 5: {
        TestRecordOptions other = chineseOptions();
        other.patientId = "P-OTHER";
        const QString otherRecord = dir.filePath(QStringLiteral("other.zelecg"));
        QVERIFY(makeDcmRecord(otherRecord, other));
        EcgToDcm writer;
        // A real export of another patient, written under the target name.
        QVERIFY(writer.fileCreate(QFile::encodeName(otherRecord).constData(), dicomName.constData()));
        break;
    }
    case 6:
        QVERIFY(QDir().mkdir(dicom));
        break;
    case 7:
        QVERIFY(::mkfifo(dicomName.constData(), 0644) == 0);
        break;
    case 8:
        // A symbolic link under the target name, pointing at own.dcm.
        QVERIFY(QFile::link(own, dicom));
        break;
    }
    // Stamped before the export, to show afterwards that nothing at the name was replaced or
    // written.
    const QByteArray stamp = entryStamp(dicom);
    // The bytes of what can be read without waiting or at once.
    const bool readable = thing != 2 && thing != 6 && thing != 7;
    // Some things are not read: the 1 GiB file, which is too large to hold, the directory, and the
    // FIFO, where a read would wait for a writer.
    const QByteArray bytes = readable ? fileBytes(dicom) : QByteArray();

    EcgToDcm writer;
    bool ok = false;
    // The export runs while standard error is counted by size.
    const qint64 printed = stderrBytes([&] {
        ok = writer.fileCreate(QFile::encodeName(record).constData(), dicomName.constData());
    });
    // Every case must succeed.
    QVERIFY2(ok, qPrintable(writer.errorString()));
    // Less than 4096 bytes may reach standard error, so a malformed neighbour cannot flood the
    // output with diagnostics.
    QVERIFY2(printed >= 0 && printed < 4096, qPrintable(QString::number(printed)));
    // What was there is as it was; this recording's file is beside it.
    QCOMPARE(entryStamp(dicom), stamp);
    // The entry's stamp is unchanged, and where it could be read, so are its bytes.
    if (readable)
        QCOMPARE(fileBytes(dicom), bytes);
    // In every case the export goes to exam_2.dcm, also for the link to this recording's own file.
    QCOMPARE(writer.writtenPath(), beside);
    DcmReadBack file;
    QVERIFY(file.load(beside));
    QCOMPARE(DcmReadBack::value(file.set(), DCM_PatientID), chineseOptions().patientId);
    // Same size as own.dcm, a whole export.
    QCOMPARE(fileBytes(beside).size(), ownBytes.size());
}

void TstEcgToDcm::earlierIdentifiersTakenWhenValid_data()
{
    QTest::addColumn<QByteArray>("study");          // put into the earlier file; empty: as written
    QTest::addColumn<QByteArray>("series");
    QTest::addColumn<QByteArray>("sop");
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("studyKept");
    QTest::addColumn<bool>("seriesKept");

    const QByteArray none;
    // Study and series named otherwise than by these samples: an earlier
    // version's file, whose rhythm holds these very samples.
    const QByteArray earlierStudy = "1.2.826.0.1.3680043.2.1143.7", earlierSeries = "1.2.826.0.1.3680043.2.1143.8";
    // A 17-digit Instance Number is not accepted; the new number is the first export's.
    QTest::newRow("a 17-digit Instance Number: numbered as a new file")
        << none << none << none << QByteArray("12345678901234567") << false << false;
    QTest::newRow("Instance Number not an integer: numbered as a new file")
        << none << none << none << QByteArray("1e9") << false << false;
    // "01.2.3.abc." plus 70 sevens is 81 characters, over the UI limit of 64, with letters and a
    // leading zero.
    QTest::newRow("an 81-character Series UID with letters and a leading zero: this recording's series")
        << none << QByteArray("01.2.3.abc." + QByteArray(70, '7')) << none << none << false << false;
    QTest::newRow("another patient's series under this recording's study: this recording's series")
        << none << earlierSeries << none << none << false << false;
    QTest::newRow("a SOP Instance UID with letters: named as a new file")
        << none << none << QByteArray("2.25.x1") << none << false << false;
    QTest::newRow("an earlier version's study and series: kept")
        << earlierStudy << earlierSeries << none << none << true << true;
    QTest::newRow("an earlier version's study with a leading zero: this recording's study, its series kept")
        << QByteArray("1.2.03.4") << earlierSeries << none << none << false << true;
    // "1.2." plus 61 threes is 65 characters, one over the limit.
    QTest::newRow("an earlier version's series of 65 characters: its study kept, this recording's series")
        << earlierStudy << QByteArray("1.2." + QByteArray(61, '3')) << none << none << true << false;
}

// The earlier file's identifiers are taken only when they are valid for
// their types and the file is this recording's (its study is named by
// these samples, and then names the series too, or its rhythm holds them);
// anything else is named as for a new file: the file a first export into
// an empty folder writes, but for kept values.
void TstEcgToDcm::earlierIdentifiersTakenWhenValid()
{
    QFETCH(QByteArray, study);
    QFETCH(QByteArray, series);
    QFETCH(QByteArray, sop);
    QFETCH(QByteArray, number);
    QFETCH(bool, studyKept);
    QFETCH(bool, seriesKept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("exam.zelecg"));
    const QString dicom = dir.filePath(QStringLiteral("exam.dcm"));
    const QByteArray recordName = QFile::encodeName(record), dicomName = QFile::encodeName(dicom);
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    QByteArray fresh[4];                            // study, series, SOP, number of a first export
    {
        EcgToDcm writer;
        writer.setCreationTime(kFirstExport);
        QVERIFY(writer.fileCreate(recordName.constData(), dicomName.constData()));
        DcmReadBack file;
        QVERIFY(file.load(dicom));
        int k = 0;
        // Read back in the order of fresh's comment: study, series, SOP, number.
        for (const DcmTagKey &tag : { DCM_StudyInstanceUID, DCM_SeriesInstanceUID, DCM_SOPInstanceUID, DCM_InstanceNumber })
            fresh[k++] = DcmReadBack::value(file.set(), tag);
    }
    {
        DcmFileFormat file;
        QVERIFY(file.loadFile(dicomName.constData()).good() && file.loadAllDataIntoMemory().good());
        DcmDataset &set = *file.getDataset();
        const std::pair<DcmTagKey, QByteArray> doctored[] = {
            { DCM_StudyInstanceUID, study }, { DCM_SeriesInstanceUID, series }, { DCM_SOPInstanceUID, sop },
            { DCM_InstanceNumber, number } };
        // Only non-empty row values are put into the file; the rest stay as the first export wrote
        // them.
        for (const auto &value : doctored)
            if (!value.second.isEmpty())
                QVERIFY(set.putAndInsertString(value.first, value.second.constData()).good());
        QVERIFY(file.saveFile(dicomName.constData(), EXS_LittleEndianExplicit).good());
    }

    EcgToDcm writer;
    writer.setCreationTime(kSecondExport);
    QVERIFY2(writer.fileCreate(recordName.constData(), dicomName.constData()), qPrintable(writer.errorString()));
    // The doctored file is this recording's in every row, so it is updated in place. The last
    // check confirms that no exam_2.dcm appears.
    QCOMPARE(writer.writtenPath(), dicom);
    DcmReadBack after;
    QVERIFY(after.load(dicom));
    QCOMPARE(DcmReadBack::value(after.set(), DCM_StudyInstanceUID), studyKept ? study : fresh[0]);
    QCOMPARE(DcmReadBack::value(after.set(), DCM_SeriesInstanceUID), seriesKept ? series : fresh[1]);
    // Under the first export's names the same content is its instance,
    // numbered as it was.
    if (!studyKept && !seriesKept) {
        QCOMPARE(DcmReadBack::value(after.set(), DCM_SOPInstanceUID), fresh[2]);
        QCOMPARE(DcmReadBack::value(after.set(), DCM_InstanceNumber), fresh[3]);
    }
    QCOMPARE(DcmReadBack::value(after.meta(), DCM_MediaStorageSOPInstanceUID),
             DcmReadBack::value(after.set(), DCM_SOPInstanceUID));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("exam_2.dcm"))));
}

// Three patients recorded in one second, exported under one name: the
// first takes the name, the others the next free names; each export of a
// recording again finds its own file, beside the others', and updates it.
void TstEcgToDcm::nameOfItsOwnKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // All three recordings are exported under this one name.
    const QString dicom = dir.filePath(QStringLiteral("20260305090807.dcm"));
    const QByteArray dicomName = QFile::encodeName(dicom);
    QStringList records;
    for (const char *id : { "P-A", "P-B", "P-C" }) {
        TestRecordOptions o = chineseOptions();
        o.patientId = id;
        records << dir.filePath(QString::fromLatin1(id) + QStringLiteral(".zelecg"));
        QVERIFY(makeDcmRecord(records.last(), o));
    }
    // Each export uses kFirstExport and a report holding only the given reading physician. It
    // returns the path written, or an empty string on failure.
    auto exportOnce = [&](int k, const QString &reader) {
        EcgToDcm writer;
        writer.setCreationTime(kFirstExport);
        EcgToDcm::Report report;
        report.readingPhysician = reader;
        writer.setReport(report);
        return writer.fileCreate(QFile::encodeName(records.at(k)).constData(), dicomName.constData())
            ? writer.writtenPath() : QString();
    };
    // alternativeName(dicom, k) puts _k before the extension, as the check of the third name
    // shows.
    const QStringList names = { dicom, EcgToDcm::alternativeName(dicom, 2), EcgToDcm::alternativeName(dicom, 3) };
    QCOMPARE(names.at(2), dir.filePath(QStringLiteral("20260305090807_3.dcm")));
    // In the order A, B, C, each recording takes the first name not held by another recording's
    // file.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(exportOnce(k, QString()), names.at(k));
    // The bytes are kept to compare after the re-exports.
    QByteArray bytes[3];
    for (int k = 0; k < 3; ++k)
        bytes[k] = fileBytes(names.at(k));
    // Unchanged: every file stays as it is.
    for (int k : { 2, 1, 0 })
        QCOMPARE(exportOnce(k, QString()), names.at(k));
    // Re-exported in reverse order, each recording finds its own file among the three and leaves
    // it unchanged.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(fileBytes(names.at(k)), bytes[k]);
    // The second patient's report signed: only its file changes.
    QCOMPARE(exportOnce(1, QStringLiteral("王医生")), names.at(1));
    // Signing the second patient's report rewrites only the second name; the other two files stay
    // as they were.
    QCOMPARE(fileBytes(names.at(0)), bytes[0]);
    QVERIFY(fileBytes(names.at(1)) != bytes[1]);
    QCOMPARE(fileBytes(names.at(2)), bytes[2]);
    for (int k = 0; k < 3; ++k) {
        DcmReadBack file;
        QVERIFY(file.load(names.at(k)));
        QCOMPARE(DcmReadBack::value(file.set(), DCM_PatientID), QByteArray("P-") + char('A' + k));
    }
    // The pattern also matches names that continue after .dcm, so a leftover temporary file would
    // raise the count above three.
    QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("*.dcm*") }, QDir::Files).size(), 3);
}

// With every name taken by other files the export fails, naming the file,
// and writes nothing.
void TstEcgToDcm::everyNameTaken()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("exam.zelecg"));
    const QString dicom = dir.filePath(QStringLiteral("exam.dcm"));
    QVERIFY(makeDcmRecord(record, chineseOptions()));
    QVERIFY(writeFile(dicom, "not a DICOM file"));
    // Fills every alternative name from 2 to kMaxNames with a file that is not DICOM.
    for (int k = 2; k <= EcgToDcm::kMaxNames; ++k)
        QVERIFY(writeFile(EcgToDcm::alternativeName(dicom, k), "not a DICOM file"));
    // A snapshot of the folder, to show afterwards that nothing was added or removed.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);

    EcgToDcm writer;
    QVERIFY(!writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    // The error names the requested path.
    QVERIFY2(writer.errorString().contains(dicom), qPrintable(writer.errorString()));
    QVERIFY(writer.writtenPath().isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    QCOMPARE(fileBytes(dicom), QByteArray("not a DICOM file"));
}

// Two recordings exported under one name at once (two workstations, one
// folder): each is written whole, under a name of its own.
void TstEcgToDcm::twoWritersOneName()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray records[2];
    for (int k = 0; k < 2; ++k) {
        TestRecordOptions o = chineseOptions();
        o.patientId = k == 0 ? "P-A" : "P-B";
        const QString path = dir.filePath(QString::fromLatin1(o.patientId) + QStringLiteral(".zelecg"));
        QVERIFY(makeDcmRecord(path, o));
        records[k] = QFile::encodeName(path);
    }
    const QString dicom = dir.filePath(QStringLiteral("one.dcm"));
    const QByteArray dicomName = QFile::encodeName(dicom);
    // Five rounds give the race several chances. Each round starts with both names free.
    for (int round = 0; round < 5; ++round) {
        QFile::remove(dicom);
        QFile::remove(EcgToDcm::alternativeName(dicom, 2));
        QString written[2];
        std::thread threads[2];
        for (int k = 0; k < 2; ++k)
            threads[k] = std::thread([&, k] {
                EcgToDcm writer;
                if (writer.fileCreate(records[k].constData(), dicomName.constData()))
                    written[k] = writer.writtenPath();
            });
        for (std::thread &t : threads)
            t.join();
        // Both exports succeed, and between them they take exactly the two names, in either order.
        QVERIFY(!written[0].isEmpty() && !written[1].isEmpty());
        QCOMPARE(QSet<QString>({ written[0], written[1] }), QSet<QString>({ dicom, EcgToDcm::alternativeName(dicom, 2) }));
        for (int k = 0; k < 2; ++k) {
            DcmReadBack file;
            QVERIFY(file.load(written[k]));
            // Each name written holds the patient of the record that wrote it, so neither file is
            // the other's or a mix.
            QCOMPARE(DcmReadBack::value(file.set(), DCM_PatientID), QByteArray(k == 0 ? "P-A" : "P-B"));
        }
    }
}

void TstEcgToDcm::refusals_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("type 1") << 0 << QStringLiteral("DICOM 文件只支持常规心电和节律分析记录！")
                            << QByteArray("Dicom format ECG files only support standard ECG and rhythm analysis!");
    QTest::newRow("8 leads") << 1 << QStringLiteral("心电数据文件的导联数（8）异常！")
                             << QByteArray("Abnormal ecg file format!");
    QTest::newRow("no recording time") << 2 << QStringLiteral("心电数据文件没有有效的采集时间！")
                                       << QByteArray("no recording time");
    QTest::newRow("channel index outside the leads") << 3
                                                     << QStringLiteral("节律分析记录的通道号（12）不是导联范围内的通道！")
                                                     << QByteArray("channel index outside the leads");
    QTest::newRow("negative channel index") << 4 << QStringLiteral("节律分析记录的通道号（-1）不是导联范围内的通道！")
                                            << QByteArray("channel index outside the leads");
    QTest::newRow("no whole frame") << 5 << QStringLiteral("心电数据文件没有波形数据！") << QByteArray("no waveform");
    // An identifier is never cut: 65 characters (of one byte each) give no file.
    QTest::newRow("patient id over 64 characters")
        << 6 << QStringLiteral("标识 PatientID 有 65 个字符，超过 DICOM 允许的 64 个字符；标识不能截断，未写入 DICOM 文件！")
        << QByteArray("Identifier longer than its value representation allows: PatientID");
    QTest::newRow("serial number over 64 characters")
        << 7 << QStringLiteral("标识 DeviceSerialNumber 有 70 个字符，超过 DICOM 允许的 64 个字符；标识不能截断，未写入 DICOM 文件！")
        << QByteArray("Identifier longer than its value representation allows: DeviceSerialNumber");
}

void TstEcgToDcm::refusals()
{
    QFETCH(int, fault);
    QFETCH(QString, reason);
    QFETCH(QByteArray, message);

    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("refused.zelecg"));
    const QString dicom = dir.filePath(QStringLiteral("refused.dcm"));
    // Starts from default options. The doctor breaks exactly one thing, chosen by fault.
    QVERIFY(makeDcmRecord(record, TestRecordOptions(), [fault](ecg_head_t *head) {
        switch (fault) {
        case 0: ecg_set_int(head, ECG_NO_BASE_TYPE, 1); break;
        case 1: ecg_set_int(head, ECG_NO_BASE_LEAD, 8); break;
        case 2: ecg_delopt(head, ECG_NO_BASE_TIME); break;
        // Type 7 with channel index 12, one past the last of 12 leads, whose indexes run from 0 to
        // 11.
        case 3: ecg_set_int(head, ECG_NO_BASE_TYPE, 7); ecg_set_int(head, ECG_NO_3585, 12); break;
        case 4: ecg_set_int(head, ECG_NO_BASE_TYPE, 7); ecg_set_int(head, ECG_NO_3585, -1); break;
        case 5: setWaveform(head, std::vector<qint16>(12, 5)); break;   // 12 words, a frame is 13
        case 6: ecg_set_text(head, ECG_NO_PATIENT_ID, QByteArray(65, 'A').constData()); break;
        case 7: ecg_set_text(head, ECG_NO_BASE_SN, QByteArray(70, '9').constData()); break;
        }
    }));
    EcgToDcm writer;
    bool ok = true;
    // The writer also prints an English message to standard output; it is captured and searched.
    const QByteArray out = captureStdout([&] {
        ok = writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData());
    });
    QVERIFY(!ok);
    QCOMPARE(writer.errorString(), reason);
    QVERIFY2(out.contains(message), out.constData());
    // Nothing is written: the folder holds only the record.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
             QStringList{ QStringLiteral("refused.zelecg") });
}

void TstEcgToDcm::dumps_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<bool>("meta");
    QTest::addColumn<bool>("dataset");

    QTest::newRow("whole file") << 0 << QByteArray("Dicom Info") << true << true;
    QTest::newRow("meta header") << 1 << QByteArray("Dicom MetaInfo") << true << false;
    QTest::newRow("data set") << 2 << QByteArray("Dicom Dataset") << false << true;
}

void TstEcgToDcm::dumps()
{
    QFETCH(int, which);
    QFETCH(QByteArray, title);
    QFETCH(bool, meta);
    QFETCH(bool, dataset);

    // The three dump functions share the signature int(const char *), so one table indexed by the
    // row serves all three.
    int (*const dump[3])(const char *) = { &EcgToDcm::dicomInfo, &EcgToDcm::dicomMetaInfo, &EcgToDcm::dicomDataset };
    int result = -1;
    QByteArray out = captureStdout([&] { result = dump[which](QFile::encodeName(m_chineseFile).constData()); });
    // 1 for a DICOM file.
    QCOMPARE(result, 1);
    const QByteArray stars(40, '*');
    // The output starts with 40 stars, the row's title and 40 stars. It ends with a line ending in
    // a star, followed by an empty line.
    QVERIFY2(out.startsWith(stars + ' ' + title + ' ' + stars + '\n'), out.left(200).constData());
    QVERIFY(out.endsWith("*\n\n"));
    // (0002,0010), the Transfer Syntax UID, stands for the meta header. (0010,0020), the Patient
    // ID, stands for the data set.
    QCOMPARE(out.contains("(0002,0010)"), meta);
    QCOMPARE(out.contains("(0010,0020)"), dataset);

    // A file that is not DICOM prints nothing.
    const QString other = path(QStringLiteral("notdicom.txt"));
    // A plain text file that no DICOM reader accepts.
    QFile file(other);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    file.close();
    out = captureStdout([&] { result = dump[which](QFile::encodeName(other).constData()); });
    // A file that is not DICOM returns 0 and prints no banner.
    QCOMPARE(result, 0);
    QVERIFY(!out.contains(stars));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgToDcm)
#include "tst_ecgtodcm.moc"
