#include "ecgtohl7.h"

#include "schemadtvoc.h"
#include "schemafile.h"
#include "schemamt.h"
#include "xmlprint.h"
#include "exportfile.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include "ecgaveragealgorithm.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtMath>

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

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

// Stands in the document's id until the content it is made from is known.
const char kIdMark[] = "document-id";
// The stored index of the lead whose beats give the positions at which every
// lead's representative beat is averaged: lead II, as in the median-beat
// window.
const int kAnalysisLead = 1;

// The part of a path after its last '/' or '\'.
std::string fileNameOf(const std::string &path)
{
    const std::string::size_type cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The class attributes the message type gives default values; the document
// states them on its root only.
void removeClassAttributes(TiXmlElement *element)
{
    element->RemoveAttribute("type");
    element->RemoveAttribute("contextConductionInd");
    element->RemoveAttribute("contextControlCode");
}

// Removes every child element whose name is not one of names.
void keepOnly(TiXmlElement *element, std::initializer_list<const char *> names)
{
    TiXmlElement *e = element->FirstChildElement();
    while (e) {
        TiXmlElement *next = e->NextSiblingElement();
        bool kept = false;
        for (const char *name : names)
            kept = kept || e->ValueStr() == name;
        if (!kept)
            element->RemoveChild(e);
        e = next;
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
        out += XmlPrint::declarationText(declaration, "=");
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

// The carried schemas are resources of this static library.
static void initHl7SchemaResource()
{
    Q_INIT_RESOURCE(hl7schema);
}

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

void EcgToHl7::setSchemaPath(const char *mtPath, const char *dtPath, const char *vocPath)
{
    if (mtPath)
        m_mtPath = mtPath;
    if (dtPath)
        m_dtPath = dtPath;
    if (vocPath)
        m_vocPath = vocPath;
}

const std::vector<std::string> &EcgToHl7::schemaNames()
{
    static const std::vector<std::string> names { "PORT_MT020001.xsd", "datatypes.xsd", "voc.xsd" };
    return names;
}

bool EcgToHl7::layOutSchemas(const QString &folder, QString *error)
{
    initHl7SchemaResource();
    auto failed = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The copies drive the documents: the folder is its owner's alone, and
    // one of this user's that an earlier version left open is closed.
    if (!UxAppPath::makeOwnerOnlyDir(folder))
        return failed(tr("HL7模板文件夹“%1”无法创建！").arg(folder));
    struct stat st;
    const bool closedFolder = ::stat(QFile::encodeName(folder).constData(), &st) == 0 && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0;
    for (const std::string &name : schemaNames()) {
        const QString target = QDir(folder).filePath(QString::fromStdString(name));
        QFile resource(QStringLiteral(":/hl7schema/") + QString::fromStdString(name));
        if (!resource.open(QIODevice::ReadOnly))
            return failed(tr("HL7模板文件“%1”无法写入（%2）！").arg(target, resource.errorString()));
        const QByteArray carried = resource.readAll();
        if (::lstat(QFile::encodeName(target).constData(), &st) == 0) {
            // A copy in place is the one the writer reads. One that others
            // may change (laid out under an open umask by an earlier
            // version) but that still holds the carried bytes is laid out
            // again, owner-only; the writer refuses any other.
            const bool openCarried = closedFolder && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                && (st.st_mode & 022) != 0 && st.st_size == carried.size();
            QFile copy(target);
            if (!openCarried || !copy.open(QIODevice::ReadOnly) || copy.readAll() != carried)
                continue;
        }
        QString reason;
        if (!ExportFile::writeBytes(target, carried, &reason))
            return failed(tr("HL7模板文件“%1”无法写入（%2）！").arg(target, reason));
        QFile written(target);
        if (!written.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return failed(tr("HL7模板文件“%1”无法写入（%2）！").arg(target, written.errorString()));
    }
    return true;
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
    m_mt = std::make_unique<SchemaMt>();
    if (!m_mt->load(m_mtPath.c_str()))
        return fail(SchemaUnreadable,
                    SchemaFile::cannotReadText(QFile::decodeName(m_mtPath.c_str()), m_mt->errorString()));
    if (!running())
        return stopped;
    setConvertProgress(20);
    const Result dtVoc = schemaDtVocParse();
    if (!dtVoc.ok())
        return dtVoc;
    if (!running())
        return stopped;
    setConvertProgress(30);
    return genaralHL7();
}

EcgToHl7::Result EcgToHl7::schemaDtVocParse()
{
    // The message type names the two other files it includes.
    for (const std::string *path : { &m_dtPath, &m_vocPath }) {
        const std::string name = fileNameOf(*path);
        const std::vector<std::string> &included = m_mt->fileList();
        if (std::find(included.begin(), included.end(), name) == included.end()) {
            HL7_LOG(*path + " file missing!");
            // The message type lacks the include, not the file.
            const QString reason = SchemaFile::notIncludedText(QFile::decodeName(name.c_str()));
            return fail(SchemaNotIncluded, SchemaFile::cannotReadText(QFile::decodeName(m_mtPath.c_str()), reason));
        }
    }
    m_dtVoc = std::make_unique<SchemaDtVoc>();
    for (const std::string *path : { &m_dtPath, &m_vocPath }) {
        if (!m_dtVoc->load(path->c_str()))
            return fail(SchemaUnreadable,
                        SchemaFile::cannotReadText(QFile::decodeName(path->c_str()), m_dtVoc->errorString()));
    }
    return Result();
}

EcgToHl7::Result EcgToHl7::genaralHL7()
{
    const Result stopped { Stopped, tr("HL7文件导出已取消！") };
    const auto rootTemplate = m_mt->typeMap().find(m_mt->rootType());
    if (rootTemplate == m_mt->typeMap().end()) {
        HL7_LOG("PORT_MT020001.xsd parsing exception!");
        return fail(NoRootTemplate, tr("HL7模板文件格式异常！"));
    }
    auto root = std::make_unique<TiXmlElement>(*rootTemplate->second);
    root->SetValue(m_mt->rootName());
    if (!running())
        return stopped;
    setConvertProgress(40);
    if (!expandDocument(root.get(), *m_mt, *m_dtVoc)) {
        HL7_LOG("PORT_MT020001.xsd expands past the bounds!");
        return fail(SchemaUnreadable, SchemaFile::cannotReadText(QFile::decodeName(m_mtPath.c_str()),
                                                                 SchemaFile::tooLargeText()));
    }
    if (!running())
        return stopped;
    setConvertProgress(60);
    // The waveforms, the measurements and the beats are the bulk of the fill.
    fillElement(root.get(), true);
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
    // The declaration of the message-type schema; the document's bytes are
    // UTF-8 whatever encoding it names.
    TiXmlDocument parsed;
    parsed.Parse(m_mt->declaration().c_str());
    const TiXmlDeclaration *schema = parsed.FirstChild() ? parsed.FirstChild()->ToDeclaration() : nullptr;
    TiXmlDocument document;
    document.LinkEndChild(new TiXmlDeclaration(schema && *schema->Version() ? schema->Version() : "1.0", "UTF-8",
                                               schema ? schema->Standalone() : ""));
    document.InsertEndChild(root);
    DocumentPrinter printer;
    document.Accept(&printer);
    // The id is made from everything else the document states: the first
    // "root" value of the printed text is the document's id.
    const std::string mark = std::string(" root=\"") + kIdMark + '"';
    const std::string::size_type at = printer.out.find(mark);
    if (at != std::string::npos)
        printer.out.replace(at + 7, std::strlen(kIdMark), documentId(printer.out));

    const QString target = QFile::decodeName(m_outputPath.c_str());
    QString error;
    if (!ExportFile::writeBytes(target, QByteArray::fromStdString(printer.out), &error)) {
        HL7_LOG("Cannot save " + m_outputPath + ": " + error.toStdString());
        return fail(WriteFailed, tr("HL7文件“%1”写入失败（%2）！").arg(target, error));
    }
    return Result();
}

std::string EcgToHl7::documentId(const std::string &content) const
{
    // One examination (the patient and the time) and what the document says
    // of it: the same content keeps its id, changed content gets another.
    const QByteArray idText = QByteArray::fromStdString(m_patientId);
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(content), QCryptographicHash::Sha256);
    const QByteArray name = QByteArray::number(idText.size()) + ':' + idText + QByteArray::fromStdString(m_recordTime)
        + ':' + digest.toHex();
    return QUuid::createUuidV5(kIdNamespace, name).toString(QUuid::WithoutBraces).toStdString();
}

// ---------------------------------------------------------------------------
// The skeleton

namespace {

// Takes the elements and attributes of e from *budget; false as soon as the
// budget is spent (without walking the rest of e).
bool charge(const TiXmlElement &e, long *budget)
{
    if (--*budget < 0)
        return false;
    for (const TiXmlAttribute *a = e.FirstAttribute(); a; a = a->Next()) {
        if (--*budget < 0)
            return false;
    }
    for (const TiXmlElement *c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
        if (!charge(*c, budget))
            return false;
    }
    return true;
}

// Steps 1 to 3 of the expansion for each placeholder child of parent, in the
// order they had before any replacement. Every copy is paid from *budget
// before it is made; false when the budget or the depth of message types
// runs out.
bool expandPlaceholders(TiXmlElement *parent, const SchemaMt &mt, const SchemaDtVoc &dt,
                        std::vector<std::string> *path, long *budget)
{
    std::vector<TiXmlElement *> placeholders;
    for (TiXmlElement *c = parent->FirstChildElement(); c; c = c->NextSiblingElement())
        placeholders.push_back(c);
    for (TiXmlElement *p : placeholders) {
        TiXmlElement x("");
        if (!EcgToHl7::expandElement(*p, &x, mt, dt, path, budget))
            return false;
        if (!x.ValueStr().empty()) {
            parent->ReplaceChild(p, x);
            continue;
        }
        // A data type: its template, or its base type's for a restriction
        // (one level).
        const auto data = dt.typeMap().find(p->ValueStr());
        if (data == dt.typeMap().end())
            continue;
        const TiXmlElement *source = data->second.get();
        if (const char *base = source->Attribute("base")) {
            const auto baseType = dt.typeMap().find(base);
            if (baseType != dt.typeMap().end())
                source = baseType->second.get();
        }
        if (!charge(*source, budget))
            return false;
        TiXmlElement y(*source);
        for (const TiXmlElement *c = y.FirstChildElement(); c; c = c->NextSiblingElement()) {
            const auto child = dt.typeMap().find(c->ValueStr());
            if (child != dt.typeMap().end() && !child->second->FirstChildElement() && !charge(*child->second, budget))
                return false;
        }
        if (y.FirstChildElement())
            dt.expandChildren(&y);
        const char *name = p->Attribute("name");
        y.SetValue(name ? name : "");
        parent->ReplaceChild(p, y);
    }
    return true;
}

} // namespace

bool EcgToHl7::expandElement(const TiXmlElement &placeholder, TiXmlElement *out, const SchemaMt &mt,
                             const SchemaDtVoc &dt, std::vector<std::string> *path, long *budget)
{
    std::vector<std::string> own;
    if (!path)
        path = &own;
    long ownBudget = SchemaFile::kMaxTemplateItems;
    if (!budget)
        budget = &ownBudget;
    out->SetValue("");
    const std::string type = placeholder.ValueStr();
    const auto complex = mt.typeMap().find(type);
    // A type inside its own expansion ends there.
    if (complex == mt.typeMap().end() || std::find(path->begin(), path->end(), type) != path->end())
        return true;
    if (path->size() >= size_t(SchemaFile::kMaxTypeDepth) || !charge(*complex->second, budget))
        return false;
    *out = *complex->second;
    const char *name = placeholder.Attribute("name");
    out->SetValue(name ? name : "");
    path->push_back(type);
    const bool expanded = expandPlaceholders(out, mt, dt, path, budget);
    path->pop_back();
    return expanded;
}

bool EcgToHl7::expandDocument(TiXmlElement *root, const SchemaMt &mt, const SchemaDtVoc &dt)
{
    std::vector<std::string> path { mt.rootType() };
    long budget = SchemaFile::kMaxTemplateItems;
    return charge(*root, &budget) && expandPlaceholders(root, mt, dt, &path, &budget);
}

TiXmlElement *EcgToHl7::buildSkeleton(const SchemaMt &mt, const SchemaDtVoc &dt)
{
    const auto root = mt.typeMap().find(mt.rootType());
    if (root == mt.typeMap().end())
        return nullptr;
    auto document = std::make_unique<TiXmlElement>(*root->second);
    document->SetValue(mt.rootName());
    if (!expandDocument(document.get(), mt, dt))
        return nullptr;
    return document.release();
}

// ---------------------------------------------------------------------------
// The fill walk
//
// One walk over the skeleton in document order: below the root every element
// loses the class attributes the message type gives defaults; a rule by the
// names of parent and child fills, trims or replaces the child, then the
// child is visited. Where HL7's files give the skeleton more or less than the
// document states, the rules decide: the series' sequence set and annotation
// set (required there) and its derived series are replaced by the waveforms,
// the measurements and the beats; the device's elements and the manufacturer
// (optional there, so not in the skeleton) are stated by the device's rule;
// elements the record has no value for are removed.

void EcgToHl7::fillElement(TiXmlElement *element, bool isRoot)
{
    if (!isRoot)
        removeClassAttributes(element);
    TiXmlElement *child = element->FirstChildElement();
    while (child) {
        TiXmlElement *next = child->NextSiblingElement();
        if (!fillChild(element, child))
            return; // element was replaced and is gone
        child = next;
    }
}

// Applies the rule for parent and child, then visits the child; false when
// the rule replaced parent.
bool EcgToHl7::fillChild(TiXmlElement *parent, TiXmlElement *child)
{
    const std::string p = parent->ValueStr();
    const std::string c = child->ValueStr();
    const QByteArray idText = QByteArray::fromStdString(m_patientId);
    const std::string patientUuid = QUuid::createUuidV5(kIdNamespace, idText).toString(QUuid::WithoutBraces).toStdString();
    bool keep = true;
    if (p == m_mt->rootName()) {
        if (c == "id") {
            child->SetAttribute("root", kIdMark); // made from the content at the save
            child->RemoveAttribute("displayable");
            child->RemoveAttribute("extension");
        } else if (c == "code") {
            child->SetAttribute("code", "93000");
            child->SetAttribute("codeSystem", "2.16.840.1.113883.6.12");
            child->SetAttribute("codeSystemName", "CPT-4");
            child->RemoveAttribute("displayName");
            child->RemoveAttribute("codeSystemVersion");
        } else if (c == "effectiveTime") {
            keepOnly(child, { "center" });
            for (TiXmlElement *e = child->FirstChildElement(); e; e = e->NextSiblingElement())
                e->SetAttribute("value", m_recordTime);
        }
    } else if (p == "trialSubject") {
        if (c == "id") {
            // The patient id is the trial subject's id.
            child->SetAttribute("root", patientUuid);
            if (m_patientId.empty())
                child->RemoveAttribute("extension");
            else
                child->SetAttribute("extension", m_patientId);
            child->RemoveAttribute("displayable");
        } else if (c == "subjectDemographicPerson") {
            fillPatient(child);
        }
    } else if (p == "clinicalTrial") {
        if (c == "id") {
            child->SetAttribute("root", patientUuid);
            child->RemoveAttribute("displayable");
            child->RemoveAttribute("extension");
        }
    } else if (p == "series") {
        if (c == "code") {
            child->SetAttribute("code", "RHYTHM");
            child->SetAttribute("codeSystem", kActCode);
            child->SetAttribute("codeSystemName", "ActCode");
            // A code system version is a non-empty text; there is none to give.
            child->RemoveAttribute("codeSystemVersion");
            child->SetAttribute("displayName", "Rhythm Waveforms");
        } else if (c == "effectiveTime") {
            // From the first sample to the end of the last one.
            keepOnly(child, { "low", "high" });
            for (TiXmlElement *e = child->FirstChildElement(); e; e = e->NextSiblingElement()) {
                const bool high = e->ValueStr() == "high";
                e->SetAttribute("inclusive", high ? "false" : "true");
                e->SetAttribute("value", high ? timeAfter(rhythmMilliseconds()) : m_recordTime);
            }
        } else if (c == "component") {
            // The schema's sequence set is a form of what is appended here.
            child->Clear();
            addRhythmSequenceSet(child);
        } else if (c == "subjectOf") {
            child->Clear();
            addAnnotationSet(child);
        } else if (c == "derivation") {
            child->Clear();
            keep = addDerivedSeries(child); // no beat: no derived series
        }
    } else if (p == "seriesAuthor") {
        if (c == "manufacturedSeriesDevice") {
            fillDevice(child);
            // The manufacturer is optional in the message type and has no
            // place in the template: it follows the device.
            if (!parent->FirstChildElement("manufacturerOrganization")) {
                TiXmlElement organization("manufacturerOrganization");
                addChild(&organization, "name");
                fillOrganization(parent->InsertAfterChild(child, organization)->ToElement());
            }
        } else if (c == "manufacturerOrganization") {
            fillOrganization(child);
        }
    } else if (p == "controlVariable" && c != "code") {
        replaceControlVariables(parent);
        return false;
    }
    if (!keep) {
        parent->RemoveChild(child);
        return true;
    }
    if (child->FirstChildElement())
        fillElement(child, false);
    else
        removeClassAttributes(child);
    return true;
}

void EcgToHl7::fillPatient(TiXmlElement *person) const
{
    const uxecgst::patientInfo_t &patient = m_record->patientInfo();
    TiXmlElement *e = person->FirstChildElement();
    while (e) {
        TiXmlElement *next = e->NextSiblingElement();
        const std::string name = e->ValueStr();
        if (name == "name") {
            addText(e, xmlText(patient.name));
        } else if (name == "administrativeGenderCode") {
            // M and F, everything else (unknown, not given) undifferentiated.
            e->SetAttribute("code", patient.gender == 'M' ? "M" : patient.gender == 'F' ? "F" : "UN");
            e->SetAttribute("codeSystem", "2.16.840.1.113883.5.1");
            e->RemoveAttribute("codeSystemName");
            e->RemoveAttribute("codeSystemVersion");
            e->RemoveAttribute("displayName");
        } else if (name == "birthTime") {
            if (isDigits(patient.birthday) && patient.birthday.size() <= 14)
                e->SetAttribute("value", patient.birthday.toStdString());
            else
                e->RemoveAttribute("value"); // no birthday: no empty time stamp
        } else if (name == "raceCode" && raceCode(patient.race)) {
            e->SetAttribute("code", raceCode(patient.race));
            e->SetAttribute("codeSystem", kRaceCodeSystem);
            e->SetAttribute("codeSystemName", "Race");
            e->RemoveAttribute("codeSystemVersion");
            e->RemoveAttribute("displayName");
        } else {
            // No race when the record gives none; and the person's other
            // optional elements have no value in the record.
            person->RemoveChild(e);
        }
        e = next;
    }
    // The message type has no place for the age (the birth time stands for
    // it) and states the patient id as the trial subject's id.
}

void EcgToHl7::fillDevice(TiXmlElement *device) const
{
    // The message type makes every element of the device optional and the
    // template keeps none: the device's elements are stated here, in the
    // message type's order, whatever the template holds.
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    device->Clear();
    // The serial number is the device's identifier.
    const std::string serial = xmlText(info.serialNumber);
    if (!serial.empty()) {
        TiXmlElement *id = addChild(device, "id");
        id->SetAttribute("root", kSerialNumberRoot);
        id->SetAttribute("extension", serial);
    }
    addText(addChild(device, "manufacturerModelName"), xmlText(info.deviceModel));
    addText(addChild(device, "softwareName"), xmlText(info.softwareVersion));
}

void EcgToHl7::fillOrganization(TiXmlElement *organization) const
{
    TiXmlElement *e = organization->FirstChildElement();
    while (e) {
        TiXmlElement *next = e->NextSiblingElement();
        if (e->ValueStr() == "name")
            addText(e, manufacturerName());
        else
            organization->RemoveChild(e);
        e = next;
    }
}

void EcgToHl7::replaceControlVariables(TiXmlElement *placeholder) const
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
    TiXmlNode *series = placeholder->Parent();
    for (const auto &filter : filters) {
        TiXmlElement outer("controlVariable");
        TiXmlElement *variable = addChild(&outer, "controlVariable");
        addCode(variable, filter.code, kMdc, "MDC", filter.display);
        TiXmlElement *inner = addChild(addChild(variable, "component"), "controlVariable");
        addCode(inner, filter.innerCode, kMdc, "MDC", filter.innerDisplay);
        TiXmlElement *value = addChild(inner, "value");
        value->SetAttribute("xsi:type", "PQ");
        if (filter.known)
            value->SetAttribute("value", filter.value);
        value->SetAttribute("unit", "Hz");
        series->InsertBeforeChild(placeholder, outer);
    }
    series->RemoveChild(placeholder);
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
        if (digits[k].empty())
            continue;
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
    // one the template window shows, at the beats of one lead for every lead:
    // every lead's beat starts the same time before the same R waves. The
    // library writes why it found no beat.
    const uxecgst::fileInfo_t &info = m_record->fileInfo();
    QVector<QVector<qint16>> leads;
    for (int k = 0; k < info.leadCount; ++k)
        leads << leadSamples(k);
    const QVector<QVector<qint16>> beats =
        EcgAverageAlgorithm::averageLeadsAt(leads, info.fileType == 7 ? info.tag3585 : kAnalysisLead);
    if (beats.isEmpty()) {
        HL7_LOG("No representative beat in this record");
        return {};
    }
    // A lead without samples (in a rhythm record) has no beat to state.
    std::vector<std::string> out;
    for (const QVector<qint16> &beat : beats)
        out.push_back(beat.isEmpty() ? std::string() : digitsText(beat));
    return out;
}

void EcgToHl7::addAnnotationSet(TiXmlElement *subjectOf)
{
    const uxecgst::measureInfo_t &m = m_record->measureInfo();
    TiXmlElement *set = addChild(subjectOf, "annotationSet");
    addChild(set, "activityTime")->SetAttribute("value", m_recordTime);
    // Only measurements are stated (uxecgst::statedValues): a rate or
    // duration of 0 (no beats, no P wave), the P axis without a P wave and the
    // axes and amplitudes of a record without a measured QRS are left out; an
    // axis of 0 degrees of a measured wave is one.
    const uxecgst::statedValues_t stated = uxecgst::statedValues(m, m_record->fileInfo().leadCount);
    const int rr = uxecgst::statedRr(m, m_rr);
    // MDC codes where MDC has the measurement, the program's own otherwise.
    const struct {
        const char *code; const char *system; const char *systemName; std::string value; const char *unit; bool known;
    } values[] = {
        { "MDC_ECG_HEART_RATE", kMdc, "MDC", number(m.hr), "bpm", stated.hr },
        { "MDC_ECG_TIME_PD_RR", kMdc, "MDC", number(rr), "ms", rr > 0 },
        { "MDC_ECG_TIME_PD_P", kMdc, "MDC", number(m.pDuration), "ms", stated.pDuration },
        { "MDC_ECG_TIME_PD_PR", kMdc, "MDC", number(m.pr), "ms", stated.pr },
        { "MDC_ECG_TIME_PD_QRS", kMdc, "MDC", number(m.qrs), "ms", stated.qrs },
        { "MDC_ECG_TIME_PD_QT", kMdc, "MDC", number(m.qt), "ms", stated.qt },
        { "MDC_ECG_TIME_PD_QTc", kMdc, "MDC", number(m.qtc), "ms", stated.qtc },
        { "MDC_ECG_ANGLE_P_FRONT", kMdc, "MDC", number(m.pAxis), "deg", stated.pAxis },
        { "MDC_ECG_ANGLE_QRS_FRONT", kMdc, "MDC", number(m.qrsAxis), "deg", stated.qrsAxis },
        { "MDC_ECG_ANGLE_T_FRONT", kMdc, "MDC", number(m.tAxis), "deg", stated.tAxis },
        { "TOBRELL_ECG_RV5", kOwnCodes, kOwnCodesName, formatted("%.3f", double(m.rv5)), "mV", stated.rv5 },
        { "TOBRELL_ECG_SV1", kOwnCodes, kOwnCodesName, formatted("%.3f", double(m.sv1)), "mV", stated.sv1 },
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

bool EcgToHl7::addDerivedSeries(TiXmlElement *derivation)
{
    // No beat, no representative beat series (and no wave boundaries, which
    // are times of the beat).
    const std::vector<std::string> beats = beatDigits();
    if (beats.empty())
        return false;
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
    addLeadSequences(set, beats);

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
    return true;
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
