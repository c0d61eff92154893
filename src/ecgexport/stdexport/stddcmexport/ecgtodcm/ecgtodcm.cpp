#include "ecgtodcm.h"

#include "diagnoseinfo.h"
#include "ecgaveragealgorithm.h"
#include "exportfile.h"
#include "uxecgfile.h"
#include "uxiconv.h"

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dctk.h>
#include <dcmtk/dcmdata/dcwcache.h>
#include <dcmtk/oflog/oflog.h>

#include <QByteArray>
#include <QtEndian>
#include <QtMath>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <openssl/evp.h>

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>

namespace {

// Examination types this writer accepts.
const int kStandardEcg = 0;
const int kRhythmAnalysis = 7;

// Fixed values of the file; peers may match on them, so they stay as they are.
const char kImplementationVersion[] = "tobrell ecg";
const char kImplementationClassUid[] = "1.2.276.0.7230010.3.0.1";
// The name space of the UIDs made from an examination's own values.
const QUuid kExaminationUidNamespace(0x3c9d4f61, 0x28a7, 0x5e10, 0xb4, 0x3f, 0x91, 0x6e, 0x0d, 0x5a, 0x27, 0xc8);
const char kManufacturer[] = "tobrell";
// Longest values of the value representations the texts take, counted in
// characters (not bytes: a character of GB18030 or UTF-8 may take several).
const int kMaxLo = 64;
const int kMaxPn = 64;
const int kMaxSt = 1024;
const char kGb18030[] = "GB18030";
// The largest Instance Number (an IS holds a signed 32-bit value).
const qint64 kMaxInstanceNumber = 2147483647;
const char kUtf8[] = "ISO_IR 192";
// How every file is written (and an update compared).
const E_TransferSyntax kTransferSyntax = EXS_LittleEndianExplicit;
const E_EncodingType kEncoding = EET_ExplicitLength;
// No set built here holds a group length element (gggg,0000) (the meta
// header's own is the library's): left unchanged they are none, as a
// recalculation would leave them, without a pass over every length.
const E_GrpLenEncoding kGroupLengths = EGL_noChange;

// One diagnostic line: "[file,line,function] text".
void report(int line, const char *function, const char *text)
{
    const char *file = std::strrchr(__FILE__, '/');
    std::printf("[%s,%d,%s] %s\n", file ? file + 1 : __FILE__, line, function, text);
    std::fflush(stdout);
}
#define DCM_REPORT(function, text) report(__LINE__, function, text)

bool acceptedLeadCount(int leads)
{
    return leads == 6 || leads == 12 || leads == 15 || leads == 18;
}

const DicomCode kMicrovolt = { "uV", "UCUM", "1.4", "microvolt" };
const DicomCode kBpm = { "bpm", "UCUM", "1.4", "heart beats per minute" };
const DicomCode kMs = { "ms", "UCUM", "1.4", "milliseconds" };
const DicomCode kDegree = { "deg", "UCUM", "1.4", "degree" };
const DicomCode kMillivolt = { "mV", "UCUM", "1.4", "millivolt" };

// The global measurements: which record value each annotation carries.
enum class Measure { Hr, PDuration, Rr, Pr, Qrs, Qt, Qtc, PAxis, QrsAxis, TAxis, Rv5, Sv1, Rv5PlusSv1 };
struct NumericRow
{
    DicomCode concept;
    const DicomCode *units;
    Measure measure;
};
const NumericRow kNumerics[] = {
    { { "5.10.2.5-1", "SCPECG", "1.3", "Ventricular Heart Rate" }, &kBpm, Measure::Hr },
    { { "5.13.5-5", "SCPECG", "1.3", "P Duration" }, &kMs, Measure::PDuration },
    { { "5.10.2.1-3", "SCPECG", "1.3", "RR Interval" }, &kMs, Measure::Rr },
    { { "5.13.5-7", "SCPECG", "1.3", "PR Interval" }, &kMs, Measure::Pr },
    { { "5.13.5-9", "SCPECG", "1.3", "QRS Duration" }, &kMs, Measure::Qrs },
    { { "5.13.5-11", "SCPECG", "1.3", "QT Interval" }, &kMs, Measure::Qt },
    { { "5.10.2.5-5", "SCPECG", "1.3", "QTc Interval" }, &kMs, Measure::Qtc },
    { { "5.10.3-11", "SCPECG", "1.3", "P Axis" }, &kDegree, Measure::PAxis },
    { { "5.10.3-13", "SCPECG", "1.3", "QRS Axis" }, &kDegree, Measure::QrsAxis },
    { { "5.10.3-15", "SCPECG", "1.3", "T Axis" }, &kDegree, Measure::TAxis },
    // SCP-ECG has no codes for these: the program's local ones.
    { { "RV5", "99VELTRIN", "1", "RV5" }, &kMillivolt, Measure::Rv5 },
    { { "SV1", "99VELTRIN", "1", "SV1" }, &kMillivolt, Measure::Sv1 },
    { { "RV5+SV1", "99VELTRIN", "1", "RV5+SV1" }, &kMillivolt, Measure::Rv5PlusSv1 },
};

// The fiducial points in file order; their positions come from
// EcgToDcm::fiducialPositions in the same order.
const DicomCode kFiducials[5] = {
    { "5.10.3-1", "SCPECG", "1.3", "P onset" },   { "5.10.3-2", "SCPECG", "1.3", "P offset" },
    { "5.10.3-3", "SCPECG", "1.3", "QRS onset" }, { "5.10.3-4", "SCPECG", "1.3", "QRS offset" },
    { "5.10.3-5", "SCPECG", "1.3", "T offset" },
};

std::string printed(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string printed(const char *format, ...)
{
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

void putString(DcmItem &item, const DcmTagKey &tag, const std::string &value)
{
    item.putAndInsertOFStringArray(DcmTag(tag), OFString(value.data(), value.size()), OFTrue);
}

void putCode(DcmItem &item, const DcmTagKey &sequence, const DicomCode &code)
{
    DcmItem *entry = nullptr;
    if (item.findOrCreateSequenceItem(sequence, entry, -2).bad() || !entry)
        return;
    entry->putAndInsertString(DCM_CodeValue, code.value);
    entry->putAndInsertString(DCM_CodingSchemeDesignator, code.scheme);
    entry->putAndInsertString(DCM_CodingSchemeVersion, code.version);
    entry->putAndInsertString(DCM_CodeMeaning, code.meaning);
}

// The multiplex groups: the rhythm of the whole recording, and the median
// beat when there is one.
const Uint16 kRhythmGroup = 1;
const Uint16 kMedianBeatGroup = 2;

// The pair (multiplex group, channel 0 = all its channels) an annotation
// refers to.
void putReferencedChannels(DcmItem &item, Uint16 group = kRhythmGroup)
{
    const Uint16 channels[2] = { group, 0 };
    item.putAndInsertUint16Array(DCM_ReferencedWaveformChannels, channels, 2);
}

// The birth date of a stored 14-digit birthday: its first eight digits when
// they are a real date, else nothing (an unknown date is an empty value).
std::string birthDate(const QByteArray &birthday)
{
    const QByteArray day = birthday.left(8);
    if (day.size() != 8 || !QDate::fromString(QString::fromLatin1(day), QStringLiteral("yyyyMMdd")).isValid())
        return std::string();
    return day.toStdString();
}

// Patient's Sex: M, F, O for '*' (other); anything else is unknown, empty.
std::string sex(char gender)
{
    switch (gender) {
    case 'M':
    case 'F':
        return std::string(1, gender);
    case '*':
        return "O";
    default:
        return std::string();
    }
}

// Patient's Age: three digits and the unit (045Y); empty for no age, an age
// that does not fit three digits, or a unit other than Y, M, D.
std::string age(int value, char unit)
{
    if (value <= 0 || value > 999 || (unit != 'Y' && unit != 'M' && unit != 'D'))
        return std::string();
    return printed("%03d%c", value, unit);
}

// Whether a text is 14 digits naming a real date and time.
bool validRecordTime(const QByteArray &time)
{
    if (time.size() != 14)
        return false;
    for (char c : time)
        if (c < '0' || c > '9')
            return false;
    return QDateTime::fromString(QString::fromLatin1(time), QStringLiteral("yyyyMMddHHmmss")).isValid();
}

// A one-line value (PN, LO, SH): a backslash would split it into two values
// and control characters are no part of these types, so they become '/' and
// a blank (before conversion: in GB18030 a backslash byte may be half of a
// character).
QByteArray singleValue(QByteArray text)
{
    for (char &c : text) {
        if (c == '\\')
            c = '/';
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    }
    return text;
}

// A person name (PN) typed as one text: its "^" (component) and "="
// (group) marks stay while they form a name the type allows (at most three
// groups of at most five components), else they become blanks.
QByteArray personName(QByteArray text)
{
    text = singleValue(text);
    bool valid = text.count('=') <= 2;
    for (const QByteArray &group : text.split('='))
        valid = valid && group.count('^') <= 4;
    if (!valid) {
        for (char &c : text)
            if (c == '^' || c == '=')
                c = ' ';
    }
    return text;
}

// A text value (ST): lines end in carriage returns, as the peers reading it
// expect; the other control characters but form feed become blanks.
QByteArray textValue(QByteArray text)
{
    for (char &c : text) {
        if (c == '\n')
            c = '\r';
        else if ((static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\f') || c == 0x7f)
            c = ' ';
    }
    return text;
}

// A UID made from a name: "2.25." and the decimal value of the name-based
// (SHA-1) UUID of the name, the form the standard gives UUIDs. The same
// name always gives the same UID, at most 44 characters long.
std::string uidFromName(const QByteArray &name)
{
    const QByteArray bytes = QUuid::createUuidV5(kExaminationUidNamespace, name).toRfc4122();
    unsigned __int128 value = 0;
    for (char b : bytes)
        value = (value << 8) | static_cast<unsigned char>(b);
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value != 0);
    return "2.25." + digits;
}

bool isDictionaryLoaded()
{
    return dcmDataDict.isDictionaryLoaded();
}

// The mode of a new file, as every export writer gives it (0666 less the
// process's file-creation mask).
QFileDevice::Permissions newFilePermissions()
{
    const unsigned mode = ExportFile::newFileMode();
    QFileDevice::Permissions p;
    if (mode & 0400) p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200) p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0040) p |= QFileDevice::ReadGroup;
    if (mode & 0020) p |= QFileDevice::WriteGroup;
    if (mode & 0004) p |= QFileDevice::ReadOther;
    if (mode & 0002) p |= QFileDevice::WriteOther;
    return p;
}

// True when the file on disk is saved (its data reached the device).
bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A stream that writes nowhere: it compares what a save would write with
// the bytes of the earlier file that was read and identified, so that an
// unchanged file is found without writing a second one.
class ComparingConsumer : public DcmConsumer
{
public:
    explicit ComparingConsumer(const DcmFileScan &earlier) : m_earlier(earlier), m_block(size_t(kBlock)) {}

    OFBool good() const override { return OFTrue; }
    OFCondition status() const override { return EC_Normal; }
    OFBool isFlushed() const override { return OFTrue; }
    offile_off_t avail() const override { return offile_off_t(1) << 20; }
    offile_off_t write(const void *buf, offile_off_t buflen) override
    {
        // The library writes an element's parts a few bytes at a time: the
        // file is read a block at a time, not once for each.
        const char *bytes = static_cast<const char *>(buf);
        for (offile_off_t done = 0; m_same && done < buflen;) {
            if (m_at == m_blockStart + m_blockBytes) {
                m_blockStart = m_at;
                m_blockBytes = std::min<qint64>(kBlock, m_earlier.size() - m_at);
                m_same = m_blockBytes > 0 && m_earlier.readAt(m_blockStart, m_block.data(), m_blockBytes);
                if (!m_same)
                    break;
            }
            const qint64 n = std::min<qint64>(buflen - done, m_blockStart + m_blockBytes - m_at);
            m_same = std::memcmp(m_block.data() + (m_at - m_blockStart), bytes + done, size_t(n)) == 0;
            m_at += n;
            done += n;
        }
        return buflen;
    }
    void flush() override {}

    // True when every byte matched and the file has no more.
    bool same() const { return m_same && m_at == m_earlier.size(); }

private:
    static constexpr qint64 kBlock = 1 << 18;
    const DcmFileScan &m_earlier;
    std::vector<char> m_block;
    qint64 m_blockStart = 0;
    qint64 m_blockBytes = 0;
    qint64 m_at = 0;
    bool m_same = true;
};

class ComparingStream : public DcmOutputStream
{
public:
    explicit ComparingStream(DcmConsumer *consumer) : DcmOutputStream(consumer) {}
};

// SHA-256 by OpenSSL, which runs at memory speed on processors with SHA
// instructions (Qt's own runs at a tenth of it).
class Sha256
{
public:
    Sha256() : m_context(EVP_MD_CTX_new())
    {
        m_good = m_context && EVP_DigestInit_ex(m_context, EVP_sha256(), nullptr) == 1;
    }
    ~Sha256() { EVP_MD_CTX_free(m_context); }
    Q_DISABLE_COPY(Sha256)

    void add(const void *data, size_t size) { m_good = m_good && EVP_DigestUpdate(m_context, data, size) == 1; }
    // The 32 bytes of the digest; empty when OpenSSL failed.
    QByteArray result()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_good || EVP_DigestFinal_ex(m_context, digest, &length) != 1)
            return QByteArray();
        m_good = false;                             // finished: no more data
        return QByteArray(reinterpret_cast<const char *>(digest), int(length));
    }

private:
    EVP_MD_CTX *m_context;
    bool m_good;
};

// What goes into a hash a few bytes at a time (a tag, a length, a short
// value): gathered and hashed in blocks, since each call into the hash
// costs more than its bytes.
class HashBlocks
{
public:
    explicit HashBlocks(Sha256 &hash) : m_hash(hash) { m_block.reserve(kBlock); }
    ~HashBlocks() { flush(); }
    Q_DISABLE_COPY(HashBlocks)

    void write(const void *data, size_t size)
    {
        const char *bytes = static_cast<const char *>(data);
        if (m_block.size() + size > kBlock)
            flush();
        if (size >= kBlock)
            m_hash.add(bytes, size);
        else
            m_block.insert(m_block.end(), bytes, bytes + size);
    }
    void flush()
    {
        if (!m_block.empty())
            m_hash.add(m_block.data(), m_block.size());
        m_block.clear();
    }

private:
    static constexpr size_t kBlock = 1 << 16;
    Sha256 &m_hash;
    std::vector<char> m_block;
};

// Feeds the elements of an item to a hash in one canonical form: for each
// element in tag order its tag, VR, value length and value (a text as the
// library holds it, without padding; numbers in the machine's byte order),
// for a sequence the number of its items and each item's elements, closed
// by an item delimiter. The same values in the same places give the same
// bytes, and any other value other bytes, as the serialised set would; the
// library's output stream does about ten times this work per element.
void hashElements(HashBlocks &hash, DcmItem &item, std::vector<Uint8> &buffer)
{
    const Uint32 itemEnd = 0xfffee00d;
    for (unsigned long i = 0, n = item.card(); i < n; ++i) {
        DcmElement *element = item.getElement(i);
        const DcmTag &tag = element->getTag();
        Uint32 head[3] = { (Uint32(tag.getGroup()) << 16) | tag.getElement(), Uint32(element->ident()), 0 };
        if (element->ident() == EVR_SQ) {
            auto &sequence = static_cast<DcmSequenceOfItems &>(*element);
            head[2] = Uint32(sequence.card());
            hash.write(head, sizeof head);
            for (unsigned long k = 0; k < sequence.card(); ++k) {
                hashElements(hash, *sequence.getItem(k), buffer);
                hash.write(&itemEnd, sizeof itemEnd);
            }
            continue;
        }
        const void *value = nullptr;
        if (auto *text = dynamic_cast<DcmByteString *>(element)) {
            char *string = nullptr;
            Uint32 length = 0;
            if (text->getString(string, length).good() && string)
                value = string, head[2] = length;
        } else if (const Uint32 length = element->getLength(); length > 0) {
            buffer.resize(length);
            if (element->getPartialValue(buffer.data(), 0, length).good())
                value = buffer.data(), head[2] = length;
        }
        hash.write(head, sizeof head);
        if (value)
            hash.write(value, head[2]);
    }
}

} // namespace

// The record texts as the file carries them, all in one character set.
struct EcgToDcm::Texts
{
    const char *charset = kGb18030;
    std::string patientId, name, location, diagnosis, model, serialNumber, softwareVersion, institution,
        readingPhysician;
    std::vector<std::string> statements;
};

EcgToDcm::EcgToDcm()
{
    // The library names every faulty element of what it reads or writes as
    // a warning on standard error: a file of a million of them would print
    // gigabytes. Its errors stay; set once, for the whole process.
    static std::once_flag quiet;
    std::call_once(quiet, [] { OFLog::configure(OFLogger::ERROR_LOG_LEVEL); });
}

EcgToDcm::~EcgToDcm() = default;

void EcgToDcm::fail(int line, const char *function, const QString &reason, const char *message)
{
    m_error = reason;
    if (message)
        report(line, function, message);
}

bool EcgToDcm::fileLoad(const char *recordPath)
{
    m_checked = false;
    m_medianBeatMade = false;
    m_medianBeat.clear();
    m_sampleDigest.clear();
    m_digestNs = 0;
    m_record.reset(new UxEcgFile);
    if (!recordPath || !m_record->load(recordPath)) {
        m_error = tr("心电数据文件“%1”读取失败！").arg(QFile::decodeName(recordPath ? recordPath : ""));
        m_record.reset();
        return false;
    }
    return true;
}

bool EcgToDcm::fileCreate(const char *recordPath, const char *dicomPath)
{
    m_error.clear();
    m_writtenPath.clear();
    if (!dicomPath || !*dicomPath) {
        m_error = tr("DICOM 文件路径为空！");
        return false;
    }
    if (!fileLoad(recordPath) || !checkRecord())
        return false;

    // The name given, then the name with "_2", "_3", ... before its
    // suffix: the first that is free or holds this recording's file. A
    // file that is not this recording's is never replaced. A name taken,
    // or a file changed, while this export wrote is looked at again.
    const QString target = QFile::decodeName(dicomPath);
    for (int k = 1; k <= kMaxNames; ++k) {
        const QString path = k == 1 ? target : alternativeName(target, k);
        for (int attempt = 0; attempt < kAttemptsPerName; ++attempt) {
            DcmFileScan earlier;
            Identifiers ids;
            const Found found = examine(path, earlier, ids);
            if (found == Found::Other)
                break;
            const Outcome outcome = found == Found::Ours ? write(path, ids, &earlier, "fileUpdate")
                                                         : write(path, Identifiers(), nullptr, "fileCreate");
            if (outcome == Outcome::Failed)
                return false;
            if (outcome == Outcome::Written) {
                m_writtenPath = path;
                if (k > 1)
                    DCM_REPORT("fileCreate", "The file at the export's name is not this recording's: written beside it");
                return true;
            }
        }
    }
    fail(__LINE__, "fileCreate",
         tr("“%1”不是本次检查的文件，“%2”至“%3”也都已被其他文件占用；文件未被替换，未写入 DICOM 文件！")
             .arg(target, alternativeName(target, 2), alternativeName(target, kMaxNames)),
         "Every name of the export holds another file: nothing written!");
    return false;
}

QString EcgToDcm::alternativeName(const QString &path, int number)
{
    // Before the suffix of the file name ("a.b_2.dcm"); a name without one
    // takes it at its end.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString mark = QStringLiteral("_%1").arg(number);
    if (dot <= slash + 1)
        return path + mark;
    return path.left(dot) + mark + path.mid(dot);
}

bool EcgToDcm::checkRecord()
{
    if (m_checked)
        return true;
    if (!m_record) {
        m_error = tr("没有载入心电数据文件！");
        return false;
    }
    // Without its dictionary the library writes elements of unknown type.
    if (!isDictionaryLoaded()) {
        fail(__LINE__, "fileCreate", tr("DICOM 数据字典未加载，无法生成 DICOM 文件！"),
             "DICOM data dictionary not loaded (DCMDICTPATH)!");
        return false;
    }
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    if (f.fileType == kStandardEcg) {
        DCM_REPORT("fileCreate", "Standard ECG: ZELECG format to Dicom format");
    } else if (f.fileType == kRhythmAnalysis) {
        DCM_REPORT("fileCreate", "Rhythm analysis: ZELECG format to Dicom format");
    } else {
        fail(__LINE__, "fileCreate", tr("DICOM 文件只支持常规心电和节律分析记录！"),
             "Dicom format ECG files only support standard ECG and rhythm analysis!");
        return false;
    }
    if (!acceptedLeadCount(f.leadCount)) {
        fail(__LINE__, "fileCreate", tr("心电数据文件的导联数（%1）异常！").arg(f.leadCount), "Abnormal ecg file format!");
        return false;
    }
    // Content Date and Time and Acquisition DateTime are required values.
    if (!validRecordTime(f.recordTime)) {
        fail(__LINE__, "fileCreate", tr("心电数据文件没有有效的采集时间！"), "Abnormal ecg file format: no recording time!");
        return false;
    }
    if (f.sampleRate <= 0) {
        fail(__LINE__, "fileCreate", tr("心电数据文件的采样率（%1）异常！").arg(f.sampleRate),
             "Abnormal ecg file format: no sample rate!");
        return false;
    }
    if (f.fileType == kRhythmAnalysis && (f.tag3585 < 0 || f.tag3585 >= f.leadCount)) {
        fail(__LINE__, "fileCreate", tr("节律分析记录的通道号（%1）不是导联范围内的通道！").arg(f.tag3585),
             "Abnormal ecg file format: channel index outside the leads!");
        return false;
    }
    // Waveform Data is a required value: a record without one whole frame
    // gives no file.
    if (frameCount() == 0) {
        fail(__LINE__, "fileCreate", tr("心电数据文件没有波形数据！"), "Abnormal ecg file format: no waveform!");
        return false;
    }
    m_checked = true;
    return true;
}

unsigned EcgToDcm::frameCount() const
{
    const qint16 *samples = nullptr;
    qint32 length = 0;
    m_record->waveData(samples, length);
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    if (!samples || length <= 0 || !acceptedLeadCount(f.leadCount))
        return 0;
    if (f.fileType == kRhythmAnalysis)
        return unsigned(length);
    return unsigned(length / (f.leadCount + 1));    // a trailing partial frame is dropped
}

namespace {

// The tags read from an earlier file, as the scan keys them.
quint32 tagKey(const DcmTagKey &tag)
{
    return (quint32(tag.getGroup()) << 16) | tag.getElement();
}

// A value without its padding: trailing blanks and NULs, and for the types
// whose leading blanks carry no meaning (LO, DT, IS) the leading blanks.
QByteArray unpadded(QByteArray value, bool leading = false)
{
    while (value.endsWith(' ') || value.endsWith('\0'))
        value.chop(1);
    int first = 0;
    while (leading && first < value.size() && value.at(first) == ' ')
        ++first;
    return value.mid(first);
}

// Whether a value is a UID as the UI type allows it: at most 64
// characters, components of digits separated by single dots, none empty
// and none with a leading zero but "0" itself.
bool validUid(const QByteArray &uid)
{
    if (uid.isEmpty() || uid.size() > 64)
        return false;
    for (const QByteArray &component : uid.split('.')) {
        if (component.isEmpty() || (component.size() > 1 && component.at(0) == '0'))
            return false;
        for (char c : component)
            if (c < '0' || c > '9')
                return false;
    }
    return true;
}

// An Instance Number as an IS value may hold it (at most 12 characters, an
// integer) and as this writer numbers instances (1 and above); 0 otherwise.
qint64 validInstanceNumber(const QByteArray &stored, qint64 largest)
{
    if (stored.size() > 12)
        return 0;
    const QByteArray value = unpadded(stored, true);
    const int start = value.startsWith('+') ? 1 : 0;
    if (value.size() <= start)
        return 0;
    for (int k = start; k < value.size(); ++k)
        if (value.at(k) < '0' || value.at(k) > '9')
            return 0;
    const qint64 number = value.mid(start).toLongLong();
    return number >= 1 && number <= largest ? number : 0;
}

// A DA value: eight digits of a real date.
bool validDate(const QByteArray &date)
{
    return date.size() == 8 && QDate::fromString(QString::fromLatin1(date), QStringLiteral("yyyyMMdd")).isValid();
}

// A TM value as this writer writes it: HHMMSS of a real time.
bool validTime(const QByteArray &time)
{
    return time.size() == 6 && QTime::fromString(QString::fromLatin1(time), QStringLiteral("HHmmss")).isValid();
}

// A UTF-8 text in a file's character set, converted as this writer
// converts it: GB18030 or UTF-8, and for any other set (where only an
// ASCII text can match) UTF-8 too. False when it has no such form.
bool encodedAs(const QByteArray &utf8, const QByteArray &characterSet, QByteArray &out)
{
    out = utf8;
    if (characterSet != kGb18030)
        return true;
    UxIconv *iconv = UxIconv::instance();
    const char *converted = iconv->utf8ToGb18030(utf8.constData(), size_t(utf8.size()));
    if (converted)
        out = QByteArray(converted, int(iconv->resultLength()));
    return converted != nullptr;
}

} // namespace

DcmFileScan::Limits EcgToDcm::earlierFileLimits() const
{
    // The largest file this recording's export can be, with room to spare:
    // the rhythm, a median beat no longer than the rhythm, the texts of the
    // diagnosis (each statement an item of some 40 bytes around its text,
    // each byte of the record at most 3 in the file) and the rest (names
    // and ids cut to 64 characters, 13 measurements, 5 points, two groups
    // of up to 18 channels: some 40 KB), with a diagnosis of an earlier
    // report of 64 KB.
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    const qint64 rhythm = qint64(frameCount()) * f.leadCount * 2;
    const qint64 diagnosis = m_record->measureInfo().diagnosis.size();
    DcmFileScan::Limits limits;
    limits.maxBytes = std::min<qint64>(kMaxEarlierFileBytes, (4 << 20) + 2 * rhythm + 64 * diagnosis);
    // Its deepest sequence is three down (Waveform Sequence, Channel
    // Definition Sequence, Channel Source Sequence).
    limits.maxDepth = 4;
    // Some 1,100 elements and items for 18 leads, four more per statement.
    limits.maxElements = int(std::min<qint64>(1 << 24, (1 << 16) + 16 * diagnosis));
    return limits;
}

EcgToDcm::Found EcgToDcm::examine(const QString &path, DcmFileScan &file, Identifiers &ids)
{
    ids = Identifiers();
    const DcmFileScan::Result result = file.read(path, earlierFileLimits());
    if (result == DcmFileScan::Missing)
        return Found::Nothing;
    if (result != DcmFileScan::Scanned) {
        report(__LINE__, "fileCreate",
               (std::string("The file at the export's name is not read: ") + DcmFileScan::resultName(result)).c_str());
        return Found::Other;
    }
    if (!readExamination(file, ids)) {
        DCM_REPORT("fileCreate", "The file at the export's name is not this recording's");
        return Found::Other;
    }
    return Found::Ours;
}

bool EcgToDcm::readExamination(const DcmFileScan &file, Identifiers &ids)
{
    ids = Identifiers();
    auto value = [&file](const DcmTagKey &tag, bool leading = false) {
        return unpadded(file.value(tagKey(tag)), leading);
    };
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    // The patient id compared in the file's own character set, whichever
    // the record's other texts made it then and make it now.
    QByteArray ownId;
    if (value(DCM_SOPClassUID) != kSopClassUid || value(DCM_AcquisitionDateTime, true) != f.recordTime
        || !encodedAs(QString::fromUtf8(singleValue(m_record->patientInfo().id)).toUtf8(),
                      value(DCM_SpecificCharacterSet, true), ownId)
        || value(DCM_PatientID, true) != unpadded(ownId, true))
        return false;
    // Patient id and second do not tell two recordings apart: the study
    // named by these samples does (and then names the series too), and a
    // file whose study is named otherwise (an earlier version's) is this
    // recording's only when its rhythm holds them; its study and series
    // are kept when they are UIDs at all.
    const QByteArray study = value(DCM_StudyInstanceUID);
    if (study != QByteArray::fromStdString(uidFromName("study:" + recordingName()))) {
        qint64 offset = 0, length = 0;
        if (!file.valueAt(tagKey(DCM_WaveformData), tagKey(DCM_WaveformSequence), offset, length)
            || !sameRhythm(file, offset, length))
            return false;
        const QByteArray series = value(DCM_SeriesInstanceUID);
        if (validUid(study))
            ids.studyInstanceUid = study.toStdString();
        if (validUid(series) && series != study)
            ids.seriesInstanceUid = series.toStdString();
    }
    // What names and dates the earlier instance, where its type allows it;
    // anything else is made as for a new file.
    const QByteArray sop = value(DCM_SOPInstanceUID);
    if (validUid(sop))
        ids.sopInstanceUid = sop.toStdString();
    if (const qint64 number = validInstanceNumber(unpadded(file.value(tagKey(DCM_InstanceNumber))), kMaxInstanceNumber))
        ids.instanceNumber = std::to_string(number);
    const QByteArray date = value(DCM_InstanceCreationDate), time = value(DCM_InstanceCreationTime);
    if (validDate(date) && validTime(time)) {
        ids.creationDate = date.toStdString();
        ids.creationTime = time.toStdString();
    }
    return true;
}

bool EcgToDcm::fileCreate(const char *dicomPath)
{
    m_writtenPath.clear();
    const QString path = QFile::decodeName(dicomPath);
    const Outcome outcome = write(path, Identifiers(), nullptr, "fileCreate");
    if (outcome == Outcome::Moved)
        fail(__LINE__, "fileCreate", tr("DICOM 文件“%1”已存在，未被替换！").arg(path), "Dicom file exists: not replaced!");
    if (outcome != Outcome::Written)
        return false;
    m_writtenPath = path;
    return true;
}

bool EcgToDcm::fileUpdate(const char *dicomPath)
{
    m_writtenPath.clear();
    if (!checkRecord())
        return false;
    const QString path = QFile::decodeName(dicomPath);
    DcmFileScan earlier;
    Identifiers ids;
    const Outcome outcome =
        examine(path, earlier, ids) == Found::Ours ? write(path, ids, &earlier, "fileUpdate") : Outcome::Moved;
    if (outcome == Outcome::Moved)
        fail(__LINE__, "fileUpdate", tr("DICOM 文件“%1”不是本次检查的文件！").arg(path),
             "Dicom file is not this examination's!");
    if (outcome != Outcome::Written)
        return false;
    m_writtenPath = path;
    return true;
}

namespace {

// The characters of a text (a pair of surrogates is one).
int characterCount(const QString &text)
{
    int n = 0;
    for (int i = 0; i < text.size(); ++i)
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++n;
    return n;
}

// The first max characters of a text.
QString leftCharacters(const QString &text, int max)
{
    int n = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            continue;
        if (n++ == max)
            return text.left(i);
    }
    return text;
}

// A statement in pieces of at most max characters, in order. A piece does
// not end in a blank where it can help it (readers drop the trailing blanks
// of a text value; leading ones are kept), so the pieces joined are the
// statement.
QStringList textPieces(const QString &statement, int max)
{
    QStringList pieces;
    QString rest = statement;
    while (characterCount(rest) > max) {
        QString piece = leftCharacters(rest, max);
        int end = piece.size();
        while (end > 0 && piece.at(end - 1) == QLatin1Char(' '))
            --end;
        if (end > 0)
            piece.truncate(end);
        pieces << piece;
        rest.remove(0, piece.size());
    }
    pieces << rest;
    return pieces;
}

} // namespace

bool EcgToDcm::recordTexts(const char *function, Texts &texts)
{
    // GB18030 when every text converts and no converted one-line text holds
    // a 0x5C byte (only the second byte of a character can be one: the
    // backslashes themselves are gone); otherwise the file is UTF-8
    // throughout, invalid bytes replaced.
    const uxecgst::patientInfo_t &p = m_record->patientInfo();
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    QByteArray location = p.department;             // "CCU 12"; empty when both are
    if (!p.bedNumber.isEmpty())
        location += (location.isEmpty() ? "" : " ") + p.bedNumber;
    texts = Texts();
    struct Field
    {
        QByteArray utf8;
        int maxCharacters;
        const char *keyword;
        std::string *target;
        bool identifier;                            // never cut: too long, no file
        bool wholeInItems = false;                  // a copy: the statement items hold all of it
    };
    std::vector<Field> fields = {
        { singleValue(p.id), kMaxLo, "PatientID", &texts.patientId, true },
        { personName(p.name), kMaxPn, "PatientName", &texts.name, false },
        { singleValue(location), kMaxLo, "CurrentPatientLocation", &texts.location, false },
        { singleValue(f.deviceModel), kMaxLo, "ManufacturerModelName", &texts.model, false },
        { singleValue(f.serialNumber), kMaxLo, "DeviceSerialNumber", &texts.serialNumber, true },
        { singleValue(f.softwareVersion), kMaxLo, "SoftwareVersions", &texts.softwareVersion, false },
        { singleValue(m_report.institution.toUtf8()), kMaxLo, "InstitutionName", &texts.institution, false },
        { personName(m_report.readingPhysician.toUtf8()), kMaxPn, "NameOfPhysiciansReadingStudy",
          &texts.readingPhysician, false },
        // The top-level copy of the diagnosis, kept for readers of the
        // earlier files; the statement items below hold every statement
        // whole, so cutting this copy loses nothing.
        { textValue(m_record->measureInfo().diagnosis), kMaxSt, "UnformattedTextValue", &texts.diagnosis, false,
          true },
    };
    // One statement per line of the diagnosis, empty lines left out; a
    // statement longer than a text value continues in the next items, so
    // that nothing of the diagnosis is lost.
    const QList<QByteArray> lines = m_record->measureInfo().diagnosis.split('\n');
    QList<QByteArray> pieces;
    for (const QByteArray &line : lines) {
        const QByteArray statement = textValue(line).trimmed();
        if (statement.isEmpty())
            continue;
        for (const QString &piece : textPieces(QString::fromUtf8(statement), kMaxSt))
            pieces << piece.toUtf8();
    }
    texts.statements.resize(size_t(pieces.size()));
    for (int k = 0; k < pieces.size(); ++k)
        fields.push_back({ pieces.at(k), kMaxSt, "WaveformAnnotationSequence/UnformattedTextValue",
                           &texts.statements[size_t(k)], false });

    // An identifier is kept whole or the file is not written: a cut one
    // could name another patient (or device) to a receiver.
    for (const Field &field : fields) {
        const int length = characterCount(QString::fromUtf8(field.utf8));
        if (field.identifier && length > field.maxCharacters) {
            fail(__LINE__, function,
                 tr("标识 %1 有 %2 个字符，超过 DICOM 允许的 %3 个字符；标识不能截断，未写入 DICOM 文件！")
                     .arg(QLatin1String(field.keyword)).arg(length).arg(field.maxCharacters),
                 (std::string("Identifier longer than its value representation allows: ") + field.keyword).c_str());
            return false;
        }
    }

    UxIconv *iconv = UxIconv::instance();
    for (const Field &field : fields) {
        const char *converted = iconv->utf8ToGb18030(field.utf8.constData(), size_t(field.utf8.size()));
        const bool oneLine = field.maxCharacters != kMaxSt;
        if (!converted || (oneLine && std::memchr(converted, '\\', iconv->resultLength()))) {
            texts.charset = kUtf8;
            break;
        }
    }
    if (texts.charset == kUtf8)
        DCM_REPORT(function, "Texts are not valid UTF-8 or hold 0x5C inside GB18030 characters: written as ISO_IR 192");

    // Each text in the file's set, cut at a character boundary to its value
    // representation's length in characters.
    auto encoded = [&](const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        if (texts.charset == kUtf8)
            return utf8.toStdString();
        const char *converted = iconv->utf8ToGb18030(utf8.constData(), size_t(utf8.size()));
        return converted ? std::string(converted, iconv->resultLength()) : std::string();
    };
    for (const Field &field : fields) {
        QString text = QString::fromUtf8(field.utf8);
        if (characterCount(text) > field.maxCharacters) {
            // Only a value lost is named: a cut copy whose whole text the
            // statement items carry is none.
            if (!field.wholeInItems && !m_cutFields.contains(QLatin1String(field.keyword)))
                m_cutFields << QLatin1String(field.keyword);
            text = leftCharacters(text, field.maxCharacters);
            DCM_REPORT(function, (std::string(field.wholeInItems ? "Copy cut to its length, whole in the items: "
                                                                 : "Value cut to its length: ")
                                  + field.keyword)
                                     .c_str());
        }
        *field.target = encoded(text);
    }
    return true;
}

EcgToDcm::Outcome EcgToDcm::write(const QString &target, const Identifiers &kept, const DcmFileScan *earlier,
                                   const char *function)
{
    if (!checkRecord())
        return Outcome::Failed;
    // This recording's file that nobody may write is left alone, whoever
    // runs the export: the rename below would replace it otherwise.
    if (earlier) {
        const QFileInfo info(target);
        const QFileDevice::Permissions writable =
            QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!info.isWritable() || !(info.permissions() & writable)) {
            fail(__LINE__, function, tr("DICOM 文件“%1”不可写！").arg(target), "Dicom file write failed!");
            return Outcome::Failed;
        }
    }

    m_cutFields.clear();
    Texts texts;
    if (!recordTexts(function, texts))
        return Outcome::Failed;
    // Identifiers an update keeps; absent ones are made as for a new file.
    // The recording names its study, and the study its one series.
    const QByteArray recording = recordingName();
    if (m_sampleDigest.isEmpty()) {
        fail(__LINE__, function, tr("DICOM 文件“%1”写入失败！").arg(target), "Dicom file write failed!");
        return Outcome::Failed;
    }
    Identifiers ids = kept;
    if (ids.studyInstanceUid.empty())
        ids.studyInstanceUid = uidFromName("study:" + recording);
    if (ids.seriesInstanceUid.empty())
        ids.seriesInstanceUid = uidFromName("series:" + recording);
    qint64 changeNumber = 1;
    contentStamp(ids, changeNumber);
    // The number of the change, or of the earlier file where that is as
    // high (a file numbered after another with the same change time): the
    // content is compared with the earlier file's under the number it may
    // have kept (a kept number is a valid one).
    const bool update = earlier != nullptr;
    bool numbered = false;
    const qint64 earlierNumber = QByteArray::fromStdString(kept.instanceNumber).toLongLong(&numbered);
    const bool earlierNumberKept = update && !kept.sopInstanceUid.empty() && numbered && earlierNumber >= changeNumber;
    ids.instanceNumber = earlierNumberKept ? kept.instanceNumber : std::to_string(changeNumber);

    DcmFileFormat file;
    build(file, ids, texts);
    // The earlier file's instance UID and creation time put back, a save
    // would write that file's bytes when the content is unchanged: the file
    // stays as it is.
    if (update && !kept.sopInstanceUid.empty()) {
        putInstance(file, kept);
        if (writesSameAs(file, *earlier))
            return stillThere(target, *earlier) ? Outcome::Written : Outcome::Moved;
    }

    // The instance is named by the recording and its content: everything
    // the data set holds but the instance's own UID and creation time. The
    // same content exported again, also into an emptied folder, is the same
    // instance (a receiver that stored it answers "already stored"); changed
    // content is a new instance in the same series.
    auto named = [&](std::string &uid) {
        QByteArray digest;
        if (!contentDigest(file, digest)) {
            fail(__LINE__, function, tr("DICOM 文件“%1”写入失败！").arg(target), "Dicom file write failed!");
            return false;
        }
        uid = uidFromName("instance:" + recording + ':' + digest.toHex());
        return true;
    };
    std::string contentUid;
    if (!named(contentUid))
        return Outcome::Failed;
    // Changed content under the earlier file's number is a new instance
    // numbered after it, so that a receiver takes it for the newest also
    // when the change time did not move. The same content in a file that
    // differs otherwise is written again as the same instance.
    if (earlierNumberKept && contentUid != kept.sopInstanceUid && earlierNumber < kMaxInstanceNumber) {
        ids.instanceNumber = std::to_string(earlierNumber + 1);
        putString(*file.getDataset(), DCM_InstanceNumber, ids.instanceNumber);
        if (!named(contentUid))
            return Outcome::Failed;
    }
    ids.sopInstanceUid = contentUid;
    ids.creationDate.clear();
    ids.creationTime.clear();
    putInstance(file, ids);
    return save(file, target, earlier, function);
}

bool EcgToDcm::contentDigest(DcmFileFormat &file, QByteArray &digest)
{
    // The data set's elements, without the instance's UID and creation date
    // and time (the meta header holds nothing else of the instance: its
    // class, the fixed transfer syntax and the library's identification).
    DcmDataset &set = *file.getDataset();
    for (const DcmTagKey &tag : { DCM_SOPInstanceUID, DCM_InstanceCreationDate, DCM_InstanceCreationTime })
        delete set.remove(tag);
    QElapsedTimer timer;
    timer.start();
    // The rhythm's samples, nearly all of the bytes, are hashed once: their
    // digest stands in for their element while the rest is hashed.
    // A set without them (its buffer could not be had) is never written.
    DcmItem *group = nullptr;
    DcmElement *samples = nullptr;
    if (set.findAndGetSequenceItem(DCM_WaveformSequence, group, 0).good() && group)
        samples = group->remove(DCM_WaveformData);
    if (!samples)
        return false;
    Sha256 hash;
    HashBlocks blocks(hash);
    std::vector<Uint8> buffer;
    hashElements(blocks, set, buffer);
    group->insert(samples, OFTrue);
    blocks.flush();
    const QByteArray &sampleHash = sampleDigest();
    hash.add(sampleHash.constData(), size_t(sampleHash.size()));
    digest = hash.result();
    m_digestNs += timer.nsecsElapsed();
    return !digest.isEmpty() && !sampleHash.isEmpty();
}

bool EcgToDcm::writesSameAs(DcmFileFormat &file, const DcmFileScan &earlier)
{
    ComparingConsumer consumer(earlier);
    ComparingStream stream(&consumer);
    DcmWriteCache cache;
    // As save() writes it.
    file.transferInit();
    const OFCondition written = file.write(stream, kTransferSyntax, kEncoding, &cache, kGroupLengths, EPD_noChange);
    file.transferEnd();
    return written.good() && consumer.same();
}

bool EcgToDcm::stillThere(const QString &path, const DcmFileScan &earlier)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == earlier.device()
        && status.st_ino == earlier.inode();
}

void EcgToDcm::build(DcmFileFormat &file, const Identifiers &ids, const Texts &texts)
{
    DcmDataset &set = *file.getDataset();
    putMetaInfo(file);
    putGeneral(set, texts, ids);
    putPatient(set, texts);
    putEquipment(set, texts);
    putStudySeries(set, ids);
    putVisit(set, texts);
    putCodedAndText(set);
    putAnnotations(set, texts);
    putString(set, DCM_UnformattedTextValue, texts.diagnosis);
    putWaveform(set);
}

EcgToDcm::Outcome EcgToDcm::save(DcmFileFormat &file, const QString &target, const DcmFileScan *earlier,
                                  const char *function)
{
    const QFileInfo info(target);
    // A unique name beside the target (the rename stays on one file system,
    // and two exports never share a temporary file) that never looks like a
    // finished file, held locked while it is written: what a killed export
    // leaves is found and removed by the next one.
    ExportFile::LockedPart temporary(info.absoluteFilePath());
    if (!temporary.isValid()) {
        fail(__LINE__, function, tr("DICOM 文件“%1”写入失败！").arg(target), "Dicom file write failed!");
        return Outcome::Failed;
    }
    const QString temporaryName = temporary.fileName();
    const QByteArray temporaryPath = temporary.encodedName();
    const QByteArray targetPath = QFile::encodeName(info.absoluteFilePath());
    DCM_REPORT(function, temporaryPath.constData());

    const OFCondition saved =
        file.saveFile(temporaryPath.constData(), kTransferSyntax, kEncoding, kGroupLengths, EPD_noChange);
    const QFileDevice::Permissions permissions = earlier ? info.permissions() : newFilePermissions();
    if (saved.bad() || !syncFile(temporaryName) || !QFile::setPermissions(temporaryName, permissions)) {
        fail(__LINE__, function, tr("DICOM 文件“%1”写入失败！").arg(target), "Dicom file write failed!");
        return Outcome::Failed;
    }
    // An update replaces the file it read, and only while it is there; a
    // new file takes a free name, and a name another writer took
    // meanwhile is looked at again.
    int renamed = -1;
    if (earlier) {
        if (!stillThere(target, *earlier))
            return Outcome::Moved;
        renamed = std::rename(temporaryPath.constData(), targetPath.constData());
    } else {
        // Never replaces a file: another writer's file of that name stays.
        const int code = ExportFile::takeName(temporaryPath, targetPath);
        if (code == EEXIST)
            return Outcome::Moved;
        renamed = code == 0 ? 0 : -1;
    }
    if (renamed != 0) {
        fail(__LINE__, function, tr("DICOM 文件“%1”写入失败！").arg(target), "Dicom file write failed!");
        return Outcome::Failed;
    }
    temporary.keep();                               // renamed: nothing left to remove
    return Outcome::Written;
}

void EcgToDcm::putInstance(DcmFileFormat &file, const Identifiers &ids)
{
    const QDateTime now = m_creationTime.isValid() ? m_creationTime : QDateTime::currentDateTime();
    DcmDataset &set = *file.getDataset();
    putString(*file.getMetaInfo(), DCM_MediaStorageSOPInstanceUID, ids.sopInstanceUid);
    putString(set, DCM_SOPInstanceUID, ids.sopInstanceUid);
    putString(set, DCM_InstanceCreationDate,
              ids.creationDate.empty() ? now.toString(QStringLiteral("yyyyMMdd")).toStdString() : ids.creationDate);
    putString(set, DCM_InstanceCreationTime,
              ids.creationTime.empty() ? now.toString(QStringLiteral("HHmmss")).toStdString() : ids.creationTime);
}

void EcgToDcm::putMetaInfo(DcmFileFormat &file)
{
    DcmMetaInfo &meta = *file.getMetaInfo();
    meta.putAndInsertString(DCM_MediaStorageSOPClassUID, kSopClassUid);
    meta.putAndInsertString(DCM_TransferSyntaxUID, UID_LittleEndianExplicitTransferSyntax);
    // The save puts the library's own implementation identification here.
    meta.putAndInsertString(DCM_ImplementationClassUID, kImplementationClassUid);
    meta.putAndInsertString(DCM_ImplementationVersionName, kImplementationVersion);
}

void EcgToDcm::putGeneral(DcmItem &set, const Texts &texts, const Identifiers &ids)
{
    const std::string time = m_record->fileInfo().recordTime.toStdString();
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    std::string filters = printed("%.3f-%dHz AC %dHz", double(f.baselineFilter), f.myoFilter, f.mainsFilter);
    if (!qIsFinite(f.baselineFilter))
        filters = printed("%dHz AC %dHz", f.myoFilter, f.mainsFilter);

    set.putAndInsertString(DCM_SpecificCharacterSet, texts.charset);
    set.putAndInsertString(DCM_SOPClassUID, kSopClassUid);
    putString(set, DCM_StudyDate, time.substr(0, 8));
    // The content is the report: dated by its last change.
    putString(set, DCM_ContentDate, ids.contentDate);
    putString(set, DCM_AcquisitionDateTime, time);
    putString(set, DCM_StudyTime, time.substr(8, 6));
    putString(set, DCM_ContentTime, ids.contentTime);
    // Type 2 values the program does not know are empty.
    set.insertEmptyElement(DCM_AccessionNumber, OFTrue);
    set.putAndInsertString(DCM_Modality, "ECG");
    set.putAndInsertString(DCM_Manufacturer, kManufacturer);
    if (!texts.institution.empty())
        putString(set, DCM_InstitutionName, texts.institution);
    set.insertEmptyElement(DCM_ReferringPhysicianName, OFTrue);
    putString(set, DCM_StudyDescription, filters);
    if (!texts.readingPhysician.empty())
        putString(set, DCM_NameOfPhysiciansReadingStudy, texts.readingPhysician);
    putString(set, DCM_ManufacturerModelName, texts.model);
}

void EcgToDcm::putPatient(DcmItem &set, const Texts &texts)
{
    const uxecgst::patientInfo_t &p = m_record->patientInfo();
    putString(set, DCM_PatientName, texts.name);
    putString(set, DCM_PatientID, texts.patientId);
    putString(set, DCM_PatientBirthDate, birthDate(p.birthday));
    putString(set, DCM_PatientSex, sex(p.gender));
    putString(set, DCM_PatientAge, age(p.age, p.ageUnit));
    // Size in metres, weight in kilograms, when the report gives them.
    if (p.height > 0 && p.height < 1000)
        putString(set, DCM_PatientSize, printed("%.2f", p.height / 100.0));
    if (p.weight > 0 && p.weight < 100000)
        putString(set, DCM_PatientWeight, printed("%d", p.weight));
}

void EcgToDcm::putEquipment(DcmItem &set, const Texts &texts)
{
    putString(set, DCM_DeviceSerialNumber, texts.serialNumber);
    if (!texts.softwareVersion.empty())
        putString(set, DCM_SoftwareVersions, texts.softwareVersion);
}

void EcgToDcm::putStudySeries(DcmItem &set, const Identifiers &ids)
{
    putString(set, DCM_StudyInstanceUID, ids.studyInstanceUid);
    putString(set, DCM_SeriesInstanceUID, ids.seriesInstanceUid);
    // The examination's recording time names the study; each study has the
    // one series this file is.
    putString(set, DCM_StudyID, m_record->fileInfo().recordTime.toStdString());
    set.putAndInsertString(DCM_SeriesNumber, "1");
    putString(set, DCM_InstanceNumber, ids.instanceNumber);
    // No Laterality: the body part is unpaired.
}

void EcgToDcm::putVisit(DcmItem &set, const Texts &texts)
{
    if (!texts.location.empty())
        putString(set, DCM_CurrentPatientLocation, texts.location);
}

void EcgToDcm::putCodedAndText(DcmItem &set)
{
    // The protocol names the leads the record has: the standard's code for
    // twelve, a local code ("99" designator) of the program's for the others.
    const int leads = m_record->fileInfo().leadCount;
    const std::string value = printed("ECG-%d", leads), meaning = printed("%d-lead ECG", leads);
    const DicomCode protocol = leads == 12 ? DicomCode{ "P2-3120A", "SRT", "1.3", "12-lead ECG" }
                                           : DicomCode{ value.c_str(), "99VELTRIN", "1", meaning.c_str() };
    putCode(set, DCM_PerformedProtocolCodeSequence, protocol);

    DcmItem *context = nullptr;
    if (set.findOrCreateSequenceItem(DCM_AcquisitionContextSequence, context, -2).good() && context) {
        context->putAndInsertString(DCM_ValueType, "CODE");
        putCode(*context, DCM_ConceptNameCodeSequence, { "5.4.5-33-1", "SCPECG", "1.3", "Electrode Placement" });
        putCode(*context, DCM_ConceptCodeSequence, { "5.4.5-33-1-0", "SCPECG", "1.3", "Unspecified" });
    }
    set.insertEmptyElement(DCM_ReasonForTheRequestedProcedure, OFTrue);
}

void EcgToDcm::rhythmWords(unsigned first, unsigned count, quint16 *out) const
{
    const qint16 *samples = nullptr;
    qint32 length = 0;
    m_record->waveData(samples, length);
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    const size_t leads = size_t(f.leadCount);
    // Channel-interleaved: sample k of channel c at word k * leads + c; the
    // values are the record's, one unit one microvolt.
    if (f.fileType == kRhythmAnalysis) {
        std::fill(out, out + size_t(count) * leads, quint16(0));
        for (unsigned k = 0; k < count; ++k)
            out[size_t(k) * leads + size_t(f.tag3585)] = quint16(samples[first + k]);
        return;
    }
    const size_t stride = leads + 1;                // the leads and a status word, which is dropped
    for (unsigned k = 0; k < count; ++k) {
        const qint16 *frame = samples + size_t(first + k) * stride;
        quint16 *words = out + size_t(k) * leads;
        for (size_t c = 0; c < leads; ++c)
            words[c] = quint16(frame[c]);
    }
}

template <typename Use>
void EcgToDcm::forRhythmPieces(Use use) const
{
    // Pieces that stay in the processor's cache between their making and
    // their use: the rhythm is never held whole but in the file's element.
    const unsigned frames = frameCount();
    const unsigned leads = unsigned(m_record->fileInfo().leadCount);
    const unsigned piece = std::max(1u, 16384u / leads);
    std::vector<quint16> words(size_t(piece) * leads);
    for (unsigned first = 0; first < frames; first += piece) {
        const unsigned count = std::min(piece, frames - first);
        rhythmWords(first, count, words.data());
        if (!use(size_t(first) * leads, words.data(), size_t(count) * leads))
            return;
    }
}

const QByteArray &EcgToDcm::sampleDigest()
{
    if (!m_sampleDigest.isEmpty() || !m_record)
        return m_sampleDigest;
    QElapsedTimer timer;
    timer.start();
    // The words as the file holds them, little-endian.
    Sha256 hash;
    forRhythmPieces([&hash](size_t, quint16 *words, size_t count) {
        qToLittleEndian<quint16>(words, qsizetype(count), words);
        hash.add(words, count * sizeof(quint16));
        return true;
    });
    m_sampleDigest = hash.result();
    m_digestNs += timer.nsecsElapsed();
    return m_sampleDigest;
}

bool EcgToDcm::sameRhythm(const DcmFileScan &file, qint64 offset, qint64 length) const
{
    const size_t words = size_t(frameCount()) * size_t(m_record->fileInfo().leadCount);
    if (length < 0 || size_t(length) != words * sizeof(quint16))
        return false;
    bool same = true;
    std::vector<char> stored;
    // The words as the file holds them, little-endian.
    forRhythmPieces([&](size_t at, quint16 *piece, size_t n) {
        qToLittleEndian<quint16>(piece, qsizetype(n), piece);
        stored.resize(n * sizeof(quint16));
        same = file.readAt(offset + qint64(at * sizeof(quint16)), stored.data(), qint64(stored.size()))
            && std::memcmp(stored.data(), piece, stored.size()) == 0;
        return same;
    });
    return same;
}

QByteArray EcgToDcm::recordingName()
{
    // The patient id as stored, with its length (no id can run into the
    // time), the recording time and the digest of the samples.
    const QByteArray &patientId = m_record->patientInfo().id;
    return QByteArray::number(patientId.size()) + ':' + patientId + m_record->fileInfo().recordTime + ':'
        + sampleDigest().toHex();
}

void EcgToDcm::contentStamp(Identifiers &ids, qint64 &number) const
{
    // Both times are local wall-clock times: counted as such, a change of
    // the clock for summer time shifts no number.
    const QDateTime recorded(
        QDate::fromString(QString::fromLatin1(m_record->fileInfo().recordTime.left(8)), QStringLiteral("yyyyMMdd")),
        QTime::fromString(QString::fromLatin1(m_record->fileInfo().recordTime.mid(8, 6)), QStringLiteral("HHmmss")),
        Qt::UTC);
    QDateTime content = recorded;
    const QDateTime &changed = m_report.changed;
    if (changed.isValid()) {
        const QTime time = changed.time();
        const QDateTime wall(changed.date(), QTime(time.hour(), time.minute(), time.second()), Qt::UTC);
        // A report is not changed before its recording: a clock that says
        // so is wrong, and the content keeps the recording time.
        if (wall > recorded)
            content = wall;
    }
    ids.contentDate = content.toString(QStringLiteral("yyyyMMdd")).toStdString();
    ids.contentTime = content.toString(QStringLiteral("HHmmss")).toStdString();
    number = std::min<qint64>(kMaxInstanceNumber, 1 + recorded.secsTo(content));
}

QVector<QVector<qint16>> EcgToDcm::leadSamples() const
{
    const qint16 *samples = nullptr;
    qint32 length = 0;
    m_record->waveData(samples, length);
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    const int leads = f.leadCount;
    const int frames = int(frameCount());
    QVector<QVector<qint16>> out(leads, QVector<qint16>(frames, 0));
    if (f.fileType == kRhythmAnalysis) {
        std::copy(samples, samples + frames, out[f.tag3585].begin());
        return out;
    }
    // One pass over the frames (a pass per lead would read the whole
    // record once for each).
    std::vector<qint16 *> lead(size_t(leads), nullptr);
    for (int c = 0; c < leads; ++c)
        lead[size_t(c)] = out[c].data();
    const size_t stride = size_t(leads) + 1;        // the leads and a status word
    for (int k = 0; k < frames; ++k) {
        const qint16 *frame = samples + size_t(k) * stride;
        for (int c = 0; c < leads; ++c)
            lead[size_t(c)][k] = frame[c];
    }
    return out;
}

const std::vector<QVector<qint16>> &EcgToDcm::medianBeat() const
{
    if (m_medianBeatMade || !m_record)
        return m_medianBeat;
    m_medianBeatMade = true;
    m_medianBeat.clear();
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    if (!acceptedLeadCount(f.leadCount) || frameCount() == 0)
        return m_medianBeat;
    int analysisChannel = 0;
    if (f.fileType == kRhythmAnalysis) {
        analysisChannel = f.tag3585;
    } else {
        for (int c = 0; c < f.leadCount; ++c)
            if (UxEcgVocabulary::leadAt(f.leadCount, c) == LeadII)
                analysisChannel = c;
    }
    // One set of beat positions for every lead: the beats line up, and the
    // matrix's milliseconds count from one common beat start.
    const QVector<QVector<qint16>> leads = leadSamples();
    const QVector<QVector<qint16>> averaged = EcgAverageAlgorithm::averageLeadsAt(leads, analysisChannel);
    if (averaged.isEmpty()) {
        DCM_REPORT("medianBeat", "No beats detected: no median beat");
        return m_medianBeat;
    }
    std::vector<QVector<qint16>> beats;
    for (const QVector<qint16> &beat : averaged) {
        if (beat.isEmpty()) {
            DCM_REPORT("medianBeat", "Too few beats: no median beat");
            return m_medianBeat;
        }
        beats.push_back(beat);
    }
    m_medianBeat = beats;
    return m_medianBeat;
}

std::vector<unsigned> EcgToDcm::fiducialPositions() const
{
    std::vector<unsigned> positions(5, 0);
    if (!m_record)
        return positions;
    const QByteArray &matrix = m_record->stMatrix();
    if (matrix.size() < UxEcgFile::kMinStMatrixLength) {
        DCM_REPORT("ecgPQRSTWaveData", "There is no ST segment data in the ECG file!");
        return positions;
    }
    // The matrix counts milliseconds from the start of the median beat: its
    // points lie in the median-beat group, at sample positions counted
    // from 1; a point outside the beat is none.
    const std::vector<QVector<qint16>> &beat = medianBeat();
    if (beat.empty())
        return positions;
    const long long samples = beat.front().size();
    const long long rate = m_record->fileInfo().sampleRate;
    // A wave the matrix does not give has no points.
    const QVector<UxEcgFile::WaveBoundary> waves = UxEcgFile::waveBoundaries(matrix);
    struct Point { int wave; bool onset; };
    const Point order[5] = { { UxEcgFile::WaveP, true }, { UxEcgFile::WaveP, false }, { UxEcgFile::WaveQrs, true },
                             { UxEcgFile::WaveQrs, false }, { UxEcgFile::WaveT, false } };
    for (int k = 0; k < 5; ++k) {
        const UxEcgFile::WaveBoundary &wave = waves[order[k].wave];
        if (!wave.given)
            continue;
        const long long ms = order[k].onset ? wave.onset : wave.offset;
        const long long index = (ms * rate + 500) / 1000;
        if (ms >= 0 && index < samples)
            positions[size_t(k)] = unsigned(index + 1);
    }
    return positions;
}

void EcgToDcm::putAnnotations(DcmItem &set, const Texts &texts)
{
    set.insertEmptyElement(DCM_WaveformAnnotationSequence, OFTrue);
    const uxecgst::measureInfo_t &m = m_record->measureInfo();
    // Only measurements are stated (uxecgst::statedValues): a rate or
    // duration of 0, the axes and amplitudes of a record without a measured
    // QRS and the P axis without a P wave are left out. An axis of 0 degrees
    // of a measured wave is a measured axis.
    const uxecgst::statedValues_t stated = uxecgst::statedValues(m, m_record->fileInfo().leadCount);
    const qint32 rr = uxecgst::statedRr(m, m_report.rr);
    auto real = [](bool known, float value) { return known ? printed("%.3f", double(value)) : std::string(); };
    auto integer = [](bool known, qint32 value) { return known ? printed("%d", value) : std::string(); };
    for (const NumericRow &row : kNumerics) {
        std::string value;
        switch (row.measure) {
        case Measure::Hr: value = integer(stated.hr, m.hr); break;
        case Measure::PDuration: value = integer(stated.pDuration, m.pDuration); break;
        case Measure::Rr: value = integer(rr > 0, rr); break;
        case Measure::Pr: value = integer(stated.pr, m.pr); break;
        case Measure::Qrs: value = integer(stated.qrs, m.qrs); break;
        case Measure::Qt: value = integer(stated.qt, m.qt); break;
        case Measure::Qtc: value = integer(stated.qtc, m.qtc); break;
        case Measure::PAxis: value = integer(stated.pAxis, m.pAxis); break;
        case Measure::QrsAxis: value = integer(stated.qrsAxis, m.qrsAxis); break;
        case Measure::TAxis: value = integer(stated.tAxis, m.tAxis); break;
        case Measure::Rv5: value = real(stated.rv5, m.rv5); break;
        case Measure::Sv1: value = real(stated.sv1, m.sv1); break;
        case Measure::Rv5PlusSv1: value = real(stated.rv5PlusSv1, m.rv5 + m.sv1); break;
        }
        if (value.empty())
            continue;
        DcmItem *item = nullptr;
        if (set.findOrCreateSequenceItem(DCM_WaveformAnnotationSequence, item, -2).bad() || !item)
            continue;
        putCode(*item, DCM_ConceptNameCodeSequence, row.concept);
        putCode(*item, DCM_MeasurementUnitsCodeSequence, *row.units);
        putReferencedChannels(*item);
        item->putAndInsertUint16(DCM_AnnotationGroupNumber, 0);
        putString(*item, DCM_NumericValue, value);
    }
    // The statements, one unformatted-text item each.
    for (const std::string &statement : texts.statements) {
        DcmItem *item = nullptr;
        if (set.findOrCreateSequenceItem(DCM_WaveformAnnotationSequence, item, -2).bad() || !item)
            continue;
        putString(*item, DCM_UnformattedTextValue, statement);
        putReferencedChannels(*item);
        item->putAndInsertUint16(DCM_AnnotationGroupNumber, 2);
    }
    const std::vector<unsigned> positions = fiducialPositions();
    for (int k = 0; k < 5; ++k) {
        if (positions[size_t(k)] == 0)
            continue;                               // the matrix gives no such point
        DcmItem *item = nullptr;
        if (set.findOrCreateSequenceItem(DCM_WaveformAnnotationSequence, item, -2).bad() || !item)
            continue;
        putCode(*item, DCM_ConceptNameCodeSequence, kFiducials[k]);
        putReferencedChannels(*item, kMedianBeatGroup);
        item->putAndInsertString(DCM_TemporalRangeType, "POINT");
        item->putAndInsertUint32(DCM_ReferencedSamplePositions, positions[size_t(k)]);
        item->putAndInsertUint16(DCM_AnnotationGroupNumber, 1);
    }
}

void EcgToDcm::putChannels(DcmItem &group)
{
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    const int leads = f.leadCount;
    const std::string low = printed("%.3f", double(f.baselineFilter));
    const std::string high = printed("%d", f.myoFilter);
    const std::string notch = printed("%d", f.mainsFilter);
    for (int c = 0; c < leads; ++c) {
        // The channel's lead, named by the vocabulary's lead table.
        const UxLeadRow *lead = UxEcgVocabulary::leadRow(UxEcgVocabulary::leadAt(leads, c));
        DcmItem *channel = nullptr;
        if (!lead || group.findOrCreateSequenceItem(DCM_ChannelDefinitionSequence, channel, -2).bad() || !channel)
            continue;
        putCode(*channel, DCM_ChannelSourceSequence, { lead->scpCode, "SCPECG", "1.3", lead->name });
        channel->putAndInsertString(DCM_ChannelStatus, "OK");
        channel->putAndInsertString(DCM_ChannelSensitivity, "1.0");
        putCode(*channel, DCM_ChannelSensitivityUnitsSequence, kMicrovolt);
        channel->putAndInsertString(DCM_ChannelSensitivityCorrectionFactor, "1");
        channel->putAndInsertString(DCM_ChannelBaseline, "0");
        channel->putAndInsertString(DCM_ChannelSampleSkew, "0");
        channel->putAndInsertUint16(DCM_WaveformBitsStored, 16);
        if (qIsFinite(f.baselineFilter))
            putString(*channel, DCM_FilterLowFrequency, low);
        putString(*channel, DCM_FilterHighFrequency, high);
        putString(*channel, DCM_NotchFilterFrequency, notch);
    }
}

void EcgToDcm::putWaveform(DcmItem &set)
{
    const uxecgst::fileInfo_t &f = m_record->fileInfo();
    const int leads = f.leadCount;
    const unsigned frames = frameCount();

    set.insertEmptyElement(DCM_WaveformSequence, OFTrue);
    DcmItem *group = nullptr;
    if (set.findOrCreateSequenceItem(DCM_WaveformSequence, group, -2).bad() || !group)
        return;
    group->putAndInsertString(DCM_WaveformOriginality, "ORIGINAL");
    group->putAndInsertUint16(DCM_NumberOfWaveformChannels, Uint16(leads));
    group->putAndInsertUint32(DCM_NumberOfWaveformSamples, frames);
    putString(*group, DCM_SamplingFrequency, printed("%d", f.sampleRate));
    group->putAndInsertString(DCM_MultiplexGroupLabel, "RHYTHM");
    putChannels(*group);
    group->putAndInsertUint16(DCM_WaveformBitsAllocated, 16);
    group->putAndInsertString(DCM_WaveformSampleInterpretation, "SS");
    const Uint16 padding = 0;
    group->putAndInsertUint16Array(DCM_WaveformPaddingValue, &padding, 1);

    // Made in the element's own buffer: the rhythm is the bulk of the file.
    auto *data = new DcmOtherByteOtherWord(DcmTag(DCM_WaveformData, EVR_OW));
    Uint16 *words = nullptr;
    if (data->createUint16Array(Uint32(size_t(frames) * size_t(leads)), words).bad() || !words
        || group->insert(data, OFTrue).bad()) {
        delete data;
        return;
    }
    rhythmWords(0, frames, words);

    // The median beat, derived from the rhythm, in the same channels.
    const std::vector<QVector<qint16>> &beat = medianBeat();
    if (beat.empty())
        return;
    DcmItem *median = nullptr;
    if (set.findOrCreateSequenceItem(DCM_WaveformSequence, median, -2).bad() || !median)
        return;
    const int beatSamples = beat.front().size();
    median->putAndInsertString(DCM_WaveformOriginality, "DERIVED");
    median->putAndInsertUint16(DCM_NumberOfWaveformChannels, Uint16(leads));
    median->putAndInsertUint32(DCM_NumberOfWaveformSamples, Uint32(beatSamples));
    putString(*median, DCM_SamplingFrequency, printed("%d", f.sampleRate));
    median->putAndInsertString(DCM_MultiplexGroupLabel, "MEDIAN BEAT");
    putChannels(*median);
    median->putAndInsertUint16(DCM_WaveformBitsAllocated, 16);
    median->putAndInsertString(DCM_WaveformSampleInterpretation, "SS");
    median->putAndInsertUint16Array(DCM_WaveformPaddingValue, &padding, 1);
    std::vector<Uint16> beatData(size_t(beatSamples) * size_t(leads), 0);
    for (int c = 0; c < leads; ++c)
        for (int k = 0; k < beatSamples; ++k)
            beatData[size_t(k) * size_t(leads) + size_t(c)] = Uint16(beat[size_t(c)][k]);
    median->putAndInsertUint16Array(DCM_WaveformData, beatData.data(), unsigned(beatData.size()));
}

namespace {

// Loads the file and prints one part of it between banner lines.
template <typename Print>
int dump(const char *path, const char *title, Print print)
{
    DcmFileFormat file;
    if (!path || file.loadFile(path, EXS_Unknown, EGL_noChange, DCM_MaxReadLength, ERM_autoDetect).bad())
        return 0;
    const std::string stars(40, '*');
    std::fflush(stdout);
    std::cout << stars << ' ' << title << ' ' << stars << '\n';
    print(file);
    std::cout << std::string(stars.size() * 2 + std::strlen(title) + 2, '*') << "\n\n";
    std::cout.flush();
    return 1;
}

} // namespace

int EcgToDcm::dicomInfo(const char *path)
{
    return dump(path, "Dicom Info", [](DcmFileFormat &file) { file.print(std::cout); });
}

int EcgToDcm::dicomMetaInfo(const char *path)
{
    return dump(path, "Dicom MetaInfo", [](DcmFileFormat &file) { file.getMetaInfo()->print(std::cout); });
}

int EcgToDcm::dicomDataset(const char *path)
{
    return dump(path, "Dicom Dataset", [](DcmFileFormat &file) { file.getDataset()->print(std::cout); });
}
