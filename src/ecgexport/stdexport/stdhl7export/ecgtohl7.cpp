#include "ecgtohl7.h"

#include "exportfile.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include "ecgaveragealgorithm.h"

#include <QDateTime>
#include <QFile>
#include <QUuid>
#include <QtMath>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// One log line on standard output: "[file,line,function] message".
#define HL7_LOG(message) hl7Log(__FILE__, __LINE__, __func__, (message))

static void hl7Log(const char *file, int line, const char *function, const std::string &message)
{
    const QByteArray prefix = uxDiagPrefix(file, line, function).toUtf8();
    std::printf("%s%s\n", prefix.constData(), message.c_str());
    std::fflush(stdout);
}

namespace {

// Text written for a lead that has no data.
const char kNoData[] = "0 0 0 0 0 0 0 0";
// The system's only sample rate, taken when a record gives none.
const int kDefaultSampleRate = 1000;
// Namespace of the name-based identifiers of documents, subjects and trials.
const QUuid kIdNamespace(0x5b2f0e1a, 0x7c3d, 0x4e8b, 0x9a, 0x61, 0x2d, 0x47, 0xc1, 0x08, 0xe3, 0x5f);

const char kMdc[] = "2.16.840.1.113883.6.24";
const char kActCode[] = "2.16.840.1.113883.5.4";
// The program's own object identifier: the UUID above as a 2.25 arc. Codes
// that MDC does not have (RV5, SV1) are of its code system ".1"; device
// serial numbers are identifiers under ".2".
#define VELTRIN_OID "2.25.121204071620895414439696681826916033375"
const char kOwnCodes[] = VELTRIN_OID ".1";
const char kOwnCodesName[] = "Veltrin";
const char kSerialNumberRoot[] = VELTRIN_OID ".2";
#undef VELTRIN_OID
// The race vocabulary and the codes of the registration's race letters.
const char kRaceCodeSystem[] = "2.16.840.1.113883.5.104";
const char *raceCode(char letter)
{
    switch (letter) {
    case 'C': return "2106-3";  // White
    case 'N': return "2054-5";  // Black or African American
    case 'M': return "2028-9";  // Asian
    case 'O': return "2131-1";  // Other Race
    default: return nullptr;    // unknown or not given: no race stated
    }
}

// Appends a new child element and returns it.
TiXmlElement *addChild(TiXmlNode *parent, const char *name)
{
    return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

void addText(TiXmlElement *element, const std::string &text)
{
    element->LinkEndChild(new TiXmlText(text));
}

// A coded element: code, code system and, when given, its name and display.
TiXmlElement *addCode(TiXmlNode *parent, const char *code, const char *codeSystem, const char *systemName = nullptr,
                      const char *displayName = nullptr, const char *element = "code")
{
    TiXmlElement *e = addChild(parent, element);
    e->SetAttribute("code", code);
    e->SetAttribute("codeSystem", codeSystem);
    if (systemName)
        e->SetAttribute("codeSystemName", systemName);
    if (displayName)
        e->SetAttribute("displayName", displayName);
    return e;
}

// Appends n in decimal and one blank.
inline void appendNumber(std::string &out, int n)
{
    char buffer[16];
    char *end = buffer + sizeof buffer;
    char *p = end;
    unsigned u = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        *--p = char('0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0)
        *--p = '-';
    out.append(p, size_t(end - p));
    out += ' ';
}

std::string digitsText(const qint16 *x, int n, int stride)
{
    std::string out;
    out.reserve(size_t(n) * 6);
    for (int j = 0; j < n; ++j)
        appendNumber(out, x[size_t(j) * size_t(stride)]);
    return out;
}

std::string digitsText(const QVector<qint16> &values)
{
    return digitsText(values.constData(), values.size(), 1);
}

bool isDigits(const QByteArray &text)
{
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return !text.isEmpty();
}

std::string formatted(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string number(int value)
{
    return std::to_string(value);
}

// A printer like the XML library's own (four blanks per level, one element per
// line, an element holding only text on one line) whose escapes every XML
// parser accepts: the library's copies "&#x" sequences of a text through
// unchanged, so a text could smuggle in a character reference.
class DocumentPrinter : public TiXmlVisitor
{
public:
    std::string out;

    bool VisitEnter(const TiXmlElement &element, const TiXmlAttribute *attribute) override
    {
        indent();
        out += '<';
        out += element.Value();
        for (; attribute; attribute = attribute->Next()) {
            out += ' ';
            out += attribute->Name();
            out += "=\"";
            escape(attribute->ValueStr(), true);
            out += '"';
        }
        const TiXmlNode *first = element.FirstChild();
        if (!first) {
            out += " />\n";
        } else if (first->ToText() && first == element.LastChild()) {
            out += '>';
            escape(first->ValueStr(), false);
            out += "</";
            out += element.Value();
            out += ">\n";
        } else {
            out += ">\n";
        }
        ++m_depth;
        return true;
    }
    bool VisitExit(const TiXmlElement &element) override
    {
        --m_depth;
        const TiXmlNode *first = element.FirstChild();
        if (first && !(first->ToText() && first == element.LastChild())) {
            indent();
            out += "</";
            out += element.Value();
            out += ">\n";
        }
        return true;
    }
    bool Visit(const TiXmlText &text) override
    {
        const TiXmlNode *parent = text.Parent();
        if (parent && parent->FirstChild() == &text && parent->LastChild() == &text)
            return true; // printed on its element's line
        indent();
        escape(text.ValueStr(), false);
        out += '\n';
        return true;
    }
    bool Visit(const TiXmlDeclaration &declaration) override
    {
        out += "<?xml";
        const struct { const char *name; const char *value; } parts[] = {
            { "version", declaration.Version() },
            { "encoding", declaration.Encoding() },
            { "standalone", declaration.Standalone() },
        };
        for (const auto &part : parts) {
            if (part.value && *part.value) {
                out += ' ';
                out += part.name;
                out += "=\"";
                out += part.value;
                out += '"';
            }
        }
        out += " ?>\n";
        return true;
    }

private:
    void indent()
    {
        out.append(size_t(m_depth) * 4, ' ');
    }
    void escape(const std::string &text, bool attribute)
    {
        for (char c : text) {
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            case '\r': out += "&#xD;"; break;
            case '\n': out += attribute ? "&#xA;" : "\n"; break;
            case '\t': out += attribute ? "&#x9;" : "\t"; break;
            default: out += c;
            }
        }
    }

    int m_depth = 0;
};

} // namespace

EcgToHl7::EcgToHl7(const char *ecgPath, const char *outputPath)
    : m_ecgPath(ecgPath ? ecgPath : "")
    , m_outputPath(outputPath ? outputPath : "")
{
}

EcgToHl7::~EcgToHl7()
{
    HL7_LOG("");
}

void EcgToHl7::stop()
{
    m_running = false;
    m_progress = 0;
}

void EcgToHl7::setConvertProgress(unsigned value)
{
    m_progress = value;
    HL7_LOG("Progress: " + std::to_string(value));
}

EcgToHl7::Result EcgToHl7::fail(Outcome outcome, const QString &reason)
{
    m_running = false;
    Result result;
    result.outcome = outcome;
    result.reason = reason;
    return result;
}

const char *EcgToHl7::manufacturerName()
{
    return "Meridel Medical Technology";
}

EcgToHl7::Result EcgToHl7::start()
{
    const Result stopped { Stopped, tr("HL7文件导出已取消！") };
    m_running = true;
    m_record = std::make_unique<UxEcgFile>();
    if (!m_record->load(m_ecgPath.c_str()))
        return fail(RecordUnreadable, tr("心电数据文件读取失败！"));

    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    if (info.fileType == 0) {
        HL7_LOG("Standard ECG: ZELECG format to HL7 format");
    } else if (info.fileType == 7) {
        HL7_LOG("Rhythm analysis: ZELECG format to HL7 format");
    } else {
        HL7_LOG("Hl7 format ECG files only support standard ECG and rhythm analysis!");
        return fail(UnsupportedType, tr("HL7文件只支持常规心电图和节律分析记录！"));
    }
    if (leadCodes(info.leadCount).empty()) {
        HL7_LOG("Abnormal ecg file format!");
        return fail(UnsupportedLeads, tr("心电数据文件的导联数异常！"));
    }
    // Every time value of the document is this time stamp; without it the
    // document would state no time at all.
    if (info.recordTime.size() != 14 || !isDigits(info.recordTime)) {
        HL7_LOG("The ECG file has no recording time!");
        return fail(NoRecordTime, tr("心电数据文件没有记录时间！"));
    }
    m_recordTime = info.recordTime.toStdString();
    m_patientId = xmlText(m_record->patientInfo().id);

    if (!running())
        return stopped;
    setConvertProgress(10);
    return genaralHL7();
}

EcgToHl7::Result EcgToHl7::genaralHL7()
{
    const Result stopped { Stopped, tr("HL7文件导出已取消！") };
    if (!running())
        return stopped;
    setConvertProgress(40);
    TiXmlElement *series = nullptr;
    std::unique_ptr<TiXmlElement> root = buildDocument(&series);
    if (!running())
        return stopped;
    setConvertProgress(60);
    // The waveforms, the measurements and the beats: the bulk of the work.
    addRhythmSequenceSet(addChild(series, "component"));
    addAnnotationSet(addChild(series, "subjectOf"));
    addDerivedSeries(addChild(series, "derivation"));
    if (!running())
        return stopped;
    setConvertProgress(90);
    const Result saved = saveHL7(*root);
    if (saved.ok())
        setConvertProgress(100);
    return saved;
}

EcgToHl7::Result EcgToHl7::saveHL7(const TiXmlElement &root)
{
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "no"));
    document.InsertEndChild(root);
    DocumentPrinter printer;
    document.Accept(&printer);

    const QString target = QFile::decodeName(m_outputPath.c_str());
    QString error;
    if (!ExportFile::writeBytes(target, QByteArray::fromStdString(printer.out), &error)) {
        HL7_LOG("Cannot save " + m_outputPath + ": " + error.toStdString());
        return fail(WriteFailed, tr("HL7文件“%1”写入失败（%2）！").arg(target, error));
    }
    return Result();
}

// ---------------------------------------------------------------------------
// The document up to the rhythm series' waveforms

std::unique_ptr<TiXmlElement> EcgToHl7::buildDocument(TiXmlElement **rhythmSeries) const
{
    auto root = std::make_unique<TiXmlElement>("AnnotatedECG");
    root->SetAttribute("xmlns", "urn:hl7-org:v3");
    root->SetAttribute("xmlns:voc", "urn:hl7-org:v3/voc");
    root->SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    root->SetAttribute("xsi:schemaLocation", "urn:hl7-org:v3 ../schema/PORT_MT020001.xsd");
    root->SetAttribute("type", "Observation");

    const QByteArray idText = QByteArray::fromStdString(m_patientId);
    const std::string patientUuid = QUuid::createUuidV5(kIdNamespace, idText).toString(QUuid::WithoutBraces).toStdString();
    // One examination, one identifier: the patient and the time.
    const QByteArray examination = QByteArray::number(idText.size()) + ':' + idText + QByteArray::fromStdString(m_recordTime);
    addChild(root.get(), "id")
        ->SetAttribute("root", QUuid::createUuidV5(kIdNamespace, examination).toString(QUuid::WithoutBraces).toStdString());
    addCode(root.get(), "93000", "2.16.840.1.113883.6.12", "CPT-4");
    addChild(addChild(root.get(), "effectiveTime"), "center")->SetAttribute("value", m_recordTime);

    TiXmlElement *assignment = addChild(addChild(addChild(root.get(), "componentOf"), "timepointEvent"), "componentOf");
    assignment = addChild(assignment, "subjectAssignment");
    TiXmlElement *subject = addChild(addChild(assignment, "subject"), "trialSubject");
    // The patient id is the trial subject's id; the message type has no
    // place for a patient id element or the age (the birth time stands for it).
    TiXmlElement *subjectId = addChild(subject, "id");
    subjectId->SetAttribute("root", patientUuid);
    if (!m_patientId.empty())
        subjectId->SetAttribute("extension", m_patientId);
    addPatient(addChild(subject, "subjectDemographicPerson"));
    addChild(addChild(addChild(assignment, "componentOf"), "clinicalTrial"), "id")->SetAttribute("root", patientUuid);

    TiXmlElement *series = addChild(addChild(root.get(), "component"), "series");
    addCode(series, "RHYTHM", kActCode, "ActCode", "Rhythm Waveforms");
    // From the first sample to the end of the last one.
    TiXmlElement *time = addChild(series, "effectiveTime");
    TiXmlElement *low = addChild(time, "low");
    low->SetAttribute("inclusive", "true");
    low->SetAttribute("value", m_recordTime);
    TiXmlElement *high = addChild(time, "high");
    high->SetAttribute("inclusive", "false");
    high->SetAttribute("value", timeAfter(rhythmMilliseconds()));
    TiXmlElement *author = addChild(addChild(series, "author"), "seriesAuthor");
    addDevice(addChild(author, "manufacturedSeriesDevice"));
    addText(addChild(addChild(author, "manufacturerOrganization"), "name"), manufacturerName());
    addControlVariables(series);
    *rhythmSeries = series;
    return root;
}

void EcgToHl7::addPatient(TiXmlElement *person) const
{
    const uxecgst::patientInfo_t &patient = m_record->patientInfo();
    addText(addChild(person, "name"), xmlText(patient.name));
    // M and F, everything else (unknown, not given) undifferentiated.
    const char *gender = patient.gender == 'M' ? "M" : patient.gender == 'F' ? "F" : "UN";
    addCode(person, gender, "2.16.840.1.113883.5.1", nullptr, nullptr, "administrativeGenderCode");
    TiXmlElement *birth = addChild(person, "birthTime");
    if (isDigits(patient.birthday) && patient.birthday.size() <= 14)
        birth->SetAttribute("value", patient.birthday.toStdString()); // no birthday: no empty time stamp
    // The race the record gives; none when it gives none.
    if (const char *race = raceCode(patient.race))
        addCode(person, race, kRaceCodeSystem, "Race", nullptr, "raceCode");
}

void EcgToHl7::addDevice(TiXmlElement *device) const
{
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    // The serial number is the device's identifier, first of its elements.
    const std::string serial = xmlText(info.serialNumber);
    if (!serial.empty()) {
        TiXmlElement *id = addChild(device, "id");
        id->SetAttribute("root", kSerialNumberRoot);
        id->SetAttribute("extension", serial);
    }
    addText(addChild(device, "manufacturerModelName"), xmlText(info.deviceModel));
    addText(addChild(device, "softwareName"), xmlText(info.softwareVersion));
}

void EcgToHl7::addControlVariables(TiXmlElement *series) const
{
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    // Each value text holds at most four characters (10.50 Hz is 10.5).
    auto cut = [](std::string text) { return text.substr(0, 4); };
    const struct {
        const char *code, *display, *innerCode, *innerDisplay;
        std::string value;
        bool known;
    } filters[] = {
        { "MDC_ECG_CTL_VBL_ATTR_FILTER_LOW_PASS", "Low Pass Filter", "MDC_ECG_CTL_VBL_ATTR_FILTER_CUTOFF_FREQ",
          "Cutoff Frequency", cut(number(info.myoFilter)), true },
        { "MDC_ECG_CTL_VBL_ATTR_FILTER_HIGH_PASS", "High Pass Filter", "MDC_ECG_CTL_VBL_ATTR_FILTER_CUTOFF_FREQ",
          "Cutoff Frequency", cut(formatted("%0.2f", double(info.baselineFilter))), qIsFinite(info.baselineFilter) },
        { "MDC_ECG_CTL_VBL_ATTR_FILTER_NOTCH", "Notch Filter", "MDC_ECG_CTL_VBL_ATTR_FILTER_NOTCH_FREQ",
          "Notch Frequency", cut(number(info.mainsFilter)), true },
    };
    for (const auto &filter : filters) {
        TiXmlElement *variable = addChild(addChild(series, "controlVariable"), "controlVariable");
        addCode(variable, filter.code, kMdc, "MDC", filter.display);
        TiXmlElement *inner = addChild(addChild(variable, "component"), "controlVariable");
        addCode(inner, filter.innerCode, kMdc, "MDC", filter.innerDisplay);
        TiXmlElement *value = addChild(inner, "value");
        value->SetAttribute("xsi:type", "PQ");
        if (filter.known)
            value->SetAttribute("value", filter.value);
        value->SetAttribute("unit", "Hz");
    }
}

// ---------------------------------------------------------------------------
// Series, sequences and annotations

std::vector<std::string> EcgToHl7::leadCodes(int leadCount)
{
    // The stored order and the codes are the vocabulary's lead table.
    std::vector<std::string> out;
    for (int lead : UxEcgVocabulary::leadsOfLeadCount(leadCount))
        out.push_back(UxEcgVocabulary::leadRow(lead)->mdcCode);
    return out;
}

qint64 EcgToHl7::rhythmMilliseconds() const
{
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    const qint16 *wave = nullptr;
    qint32 length = 0;
    m_record->waveData(wave, length);
    if (!wave || length <= 0)
        return 0;
    const qint64 samples = info.fileType == 7 ? length : length / (info.leadCount + 1);
    const int rate = info.sampleRate > 0 ? info.sampleRate : kDefaultSampleRate;
    return samples * 1000 / rate;
}

std::string EcgToHl7::timeAfter(qint64 ms) const
{
    const QDateTime start = QDateTime::fromString(QString::fromStdString(m_recordTime), QStringLiteral("yyyyMMddHHmmss"));
    if (!start.isValid())
        return m_recordTime;
    const QDateTime end = start.addMSecs(ms);
    QString text = end.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (ms % 1000)
        text += end.toString(QStringLiteral(".zzz"));
    return text.toStdString();
}

std::string EcgToHl7::incrementText() const
{
    const int rate = m_record->fileInfo().sampleRate > 0 ? m_record->fileInfo().sampleRate : kDefaultSampleRate;
    return formatted("%.6g", 1.0 / rate);
}

void EcgToHl7::addLeadSequences(TiXmlElement *sequenceSet, const std::vector<std::string> &digits)
{
    const std::vector<std::string> codes = leadCodes(m_record->fileInfo().leadCount);
    for (size_t k = 0; k < codes.size() && k < digits.size(); ++k) {
        TiXmlElement *sequence = addChild(addChild(sequenceSet, "component"), "sequence");
        TiXmlElement *code = addChild(sequence, "code");
        code->SetAttribute("code", codes[k]);
        code->SetAttribute("codeSystem", kMdc);
        code->SetAttribute("codeSystemName", "MDC");
        TiXmlElement *value = addChild(sequence, "value");
        value->SetAttribute("xsi:type", "SLIST_PQ");
        TiXmlElement *origin = addChild(value, "origin");
        origin->SetAttribute("value", "0");
        origin->SetAttribute("unit", "uV");
        TiXmlElement *scale = addChild(value, "scale");
        scale->SetAttribute("value", "1");
        scale->SetAttribute("unit", "uV");
        addText(addChild(value, "digits"), digits[k]);
    }
}

void EcgToHl7::addRhythmSequenceSet(TiXmlElement *component)
{
    TiXmlElement *set = addChild(component, "sequenceSet");
    TiXmlElement *sequence = addChild(addChild(set, "component"), "sequence");
    addCode(sequence, "TIME_ABSOLUTE", kActCode, "ActCode", "Absolute Time");
    TiXmlElement *value = addChild(sequence, "value");
    value->SetAttribute("xsi:type", "GLIST_TS");
    addChild(value, "head")->SetAttribute("value", m_recordTime);
    TiXmlElement *increment = addChild(value, "increment");
    increment->SetAttribute("value", incrementText());
    increment->SetAttribute("unit", "s");
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    // A rhythm record whose lead index names no lead has the time only.
    if (info.fileType == 7 && (info.tag3585 < 0 || info.tag3585 >= info.leadCount))
        return;
    addLeadSequences(set, rhythmDigits());
}

QVector<qint16> EcgToHl7::leadSamples(int k) const
{
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    const qint16 *wave = nullptr;
    qint32 length = 0;
    m_record->waveData(wave, length);
    if (!wave || k < 0 || k >= info.leadCount)
        return QVector<qint16>();
    // A rhythm record holds its one lead alone.
    if (info.fileType == 7)
        return k == info.tag3585 ? QVector<qint16>(wave, wave + length) : QVector<qint16>();
    const int stride = info.leadCount + 1;
    const int samples = length / stride;
    QVector<qint16> lead(qMax(samples, 0));
    for (int j = 0; j < samples; ++j)
        lead[j] = wave[size_t(j) * size_t(stride) + size_t(k)];
    return lead;
}

std::vector<std::string> EcgToHl7::rhythmDigits() const
{
    std::vector<std::string> out;
    for (int k = 0; k < m_record->fileInfo().leadCount; ++k) {
        const QVector<qint16> lead = leadSamples(k);
        out.push_back(lead.isEmpty() ? kNoData : digitsText(lead));
    }
    return out;
}

std::vector<std::string> EcgToHl7::beatDigits() const
{
    // The representative beat is the median-beat library's averaged beat, the
    // one the template window shows; the library writes why it failed.
    std::vector<std::string> out;
    for (int k = 0; k < m_record->fileInfo().leadCount; ++k) {
        const QVector<qint16> lead = leadSamples(k);
        EcgAveragedBeat beat;
        const bool averaged = !lead.isEmpty() && EcgAverageAlgorithm::averageBeat(lead, &beat);
        if (!lead.isEmpty() && !averaged)
            HL7_LOG("No representative beat for this lead");
        out.push_back(averaged ? digitsText(beat.samples) : kNoData);
    }
    return out;
}

void EcgToHl7::addAnnotationSet(TiXmlElement *subjectOf)
{
    const uxecgst::measureInfo_t &m = m_record->measureInfo();
    TiXmlElement *set = addChild(subjectOf, "annotationSet");
    addChild(set, "activityTime")->SetAttribute("value", m_recordTime);
    // MDC codes where MDC has the measurement, the program's own otherwise.
    const struct {
        const char *code; const char *system; const char *systemName; std::string value; const char *unit; bool known;
    } values[] = {
        { "MDC_ECG_HEART_RATE", kMdc, "MDC", number(m.hr), "bpm", true },
        { "MDC_ECG_TIME_PD_RR", kMdc, "MDC", number(m_rr), "ms", m_rr > 0 },
        { "MDC_ECG_TIME_PD_P", kMdc, "MDC", number(m.pDuration), "ms", true },
        { "MDC_ECG_TIME_PD_PR", kMdc, "MDC", number(m.pr), "ms", true },
        { "MDC_ECG_TIME_PD_QRS", kMdc, "MDC", number(m.qrs), "ms", true },
        { "MDC_ECG_TIME_PD_QT", kMdc, "MDC", number(m.qt), "ms", true },
        { "MDC_ECG_TIME_PD_QTc", kMdc, "MDC", number(m.qtc), "ms", true },
        { "MDC_ECG_ANGLE_P_FRONT", kMdc, "MDC", number(m.pAxis), "deg", true },
        { "MDC_ECG_ANGLE_QRS_FRONT", kMdc, "MDC", number(m.qrsAxis), "deg", true },
        { "MDC_ECG_ANGLE_T_FRONT", kMdc, "MDC", number(m.tAxis), "deg", true },
        { "TOBRELL_ECG_RV5", kOwnCodes, kOwnCodesName, formatted("%.3f", double(m.rv5)), "mV", qIsFinite(m.rv5) },
        { "TOBRELL_ECG_SV1", kOwnCodes, kOwnCodesName, formatted("%.3f", double(m.sv1)), "mV", qIsFinite(m.sv1) },
    };
    for (const auto &v : values) {
        if (!v.known)
            continue; // no number to state
        TiXmlElement *annotation = addChild(addChild(set, "component"), "annotation");
        addCode(annotation, v.code, v.system, v.systemName);
        TiXmlElement *value = addChild(annotation, "value");
        value->SetAttribute("xsi:type", "PQ");
        value->SetAttribute("value", v.value);
        value->SetAttribute("unit", v.unit);
    }

    TiXmlElement *interpretation = addChild(addChild(set, "component"), "annotation");
    addCode(interpretation, "MDC_ECG_INTERPRETATION", kMdc);
    // One statement per line of the diagnosis; an empty diagnosis is one empty
    // statement.
    QByteArray diagnosis = m.diagnosis;
    if (!diagnosis.isEmpty()) {
        int begin = 0, end = diagnosis.size();
        while (begin < end && diagnosis[begin] == ' ')
            ++begin;
        while (end > begin && diagnosis[end - 1] == ' ')
            --end;
        while (end > begin && diagnosis[end - 1] == '\n')
            --end;
        while (end > begin && diagnosis[end - 1] == '\r')
            --end;
        diagnosis = diagnosis.mid(begin, end - begin);
    }
    for (QByteArray line : diagnosis.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        TiXmlElement *statement = addChild(addChild(interpretation, "component"), "annotation");
        addCode(statement, "MDC_ECG_INTERPRETATION_STATEMENT", kMdc);
        TiXmlElement *value = addChild(statement, "value");
        value->SetAttribute("xsi:type", "ST");
        const std::string text = xmlText(line);
        if (!text.empty())
            addText(value, text);
    }
}

void EcgToHl7::addDerivedSeries(TiXmlElement *derivation)
{
    TiXmlElement *series = addChild(derivation, "derivedSeries");
    addCode(series, "REPRESENTATIVE_BEAT", kActCode, "ActCode", "Representative Beat Waveforms");
    TiXmlElement *time = addChild(series, "effectiveTime");
    // The recording the beat is derived from, as the rhythm series.
    TiXmlElement *low = addChild(time, "low");
    low->SetAttribute("value", m_recordTime);
    low->SetAttribute("inclusive", "true");
    TiXmlElement *high = addChild(time, "high");
    high->SetAttribute("value", timeAfter(rhythmMilliseconds()));
    high->SetAttribute("inclusive", "false");

    TiXmlElement *set = addChild(addChild(series, "component"), "sequenceSet");
    TiXmlElement *sequence = addChild(addChild(set, "component"), "sequence");
    addCode(sequence, "TIME_RELATIVE", kActCode, "ActCode", "Relative Time");
    TiXmlElement *value = addChild(sequence, "value");
    value->SetAttribute("xsi:type", "GLIST_PQ");
    TiXmlElement *head = addChild(value, "head");
    head->SetAttribute("value", "0.000");
    head->SetAttribute("unit", "s");
    // The beat's values are one sample apart.
    TiXmlElement *increment = addChild(value, "increment");
    increment->SetAttribute("value", incrementText());
    increment->SetAttribute("unit", "s");
    addLeadSequences(set, beatDigits());

    static const char *const waves[] = { "MDC_ECG_WAVC_PWAVE", "MDC_ECG_WAVC_QRSWAVE", "MDC_ECG_WAVC_TWAVE" };
    if (m_record->stMatrix().size() < UxEcgFile::kMinStMatrixLength)
        HL7_LOG("There is no ST segment data in the ECG file!");
    const QVector<UxEcgFile::WaveBoundary> boundaries = m_record->waveBoundaries();
    TiXmlElement *annotations = nullptr;
    for (int w = 0; w < UxEcgFile::WaveCount; ++w) {
        if (!boundaries[w].given)
            continue; // a boundary the matrix does not give is not stated
        if (!annotations)
            annotations = addChild(addChild(series, "subjectOf"), "annotationSet");
        TiXmlElement *annotation = addChild(addChild(annotations, "component"), "annotation");
        addCode(annotation, "MDC_ECG_WAVC", kMdc, "MDC");
        TiXmlElement *wave = addChild(annotation, "value");
        wave->SetAttribute("xsi:type", "CE");
        wave->SetAttribute("code", waves[w]);
        wave->SetAttribute("codeSystem", kMdc);
        TiXmlElement *roi = addChild(addChild(annotation, "support"), "supportingROI");
        addCode(roi, "ROIPS", kActCode);
        TiXmlElement *boundary = addChild(addChild(roi, "component"), "boundary");
        addCode(boundary, "TIME_RELATIVE", kActCode);
        TiXmlElement *interval = addChild(boundary, "value");
        interval->SetAttribute("xsi:type", "IVL_PQ");
        if (w != UxEcgFile::WaveT) { // the T wave has its end only
            TiXmlElement *onset = addChild(interval, "low");
            onset->SetAttribute("value", number(boundaries[w].onset));
            onset->SetAttribute("unit", "ms");
        }
        TiXmlElement *offset = addChild(interval, "high");
        offset->SetAttribute("value", number(boundaries[w].offset));
        offset->SetAttribute("unit", "ms");
    }
}

std::string EcgToHl7::xmlText(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            continue;
        kept += c;
    }
    return kept.toStdString();
}
