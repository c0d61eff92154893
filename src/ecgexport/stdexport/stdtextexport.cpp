/*
 * Fills a text template with one ECG record's values and writes the result as a file. Each public
 * to* operation sets missingValue for its form and passes a template path to toText. toText reads
 * the template with getTemplateInfo, fills it with replaceTemplate and writes it with saveText;
 * any failure goes through fail, which keeps the message for errorString. replaceTemplate takes
 * its values from placeholderValues, which reads the facade under its lock, and passes each value
 * through escape for the form.
 */
#include "stdtextexport.h"

#include "diagnoseinfo.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include <QFile>
#include "exportfile.h"

#include <QFile>
#include <QSaveFile>

#include <unistd.h>
#include <QtMath>
#include <QtEndian>

#include <algorithm>

namespace {

const char kResourceDir[] = ":/stdexport/texttemplate";

// Function-local static, so the override exists before any caller needs it; it is shared by every
// StdTextExport in the process.
QString &templateDirOverride()
{
    static QString dir;
    return dir;
}

// 0.000001: below this a real counts as not given.
const double kRealEpsilon = 0.000001;

// Decimal text of an integer, so that every whole-number placeholder shares one format.
QString number(qint64 value)
{
    return QString::number(value);
}

// The waveform copy as its stored bytes: 16-bit little-endian values.
QByteArray waveBytes(const UxEcgFile &file)
{
    const qint16 *samples = nullptr;
    qint32 length = 0;
    // waveData fills the pointer and the sample count; length counts samples, not bytes.
    file.waveData(samples, length);
    if (!samples || length <= 0)
        return QByteArray();
    // Two bytes per sample, e.g. 5000 samples make 10000 bytes; "$size" reports this byte count
    // before Base64.
    QByteArray bytes(length * 2, Qt::Uninitialized);
    qToLittleEndian<qint16>(samples, length, bytes.data());
    return bytes;
}

} // namespace

// The templates live in this static library: without this call the linker
// may drop the resource's registration.
static bool initTemplateResource()
{
    // Registers the resource once; templateDir calls this through a function-local static the
    // first time it runs.
    Q_INIT_RESOURCE(stdexport);
    return true;
}

StdTextExport::StdTextExport(QObject *parent) : QObject(parent) {}

StdTextExport::~StdTextExport()
{
    UX_DIAG() << "~StdTextExport";
}

void StdTextExport::setTemplateDir(const QString &dir)
{
    // An empty dir makes templateDir fall back to the built-in resource folder.
    templateDirOverride() = dir;
}

QString StdTextExport::templateDir()
{
    // The initialiser runs only on the first call, so the resource is registered before the first
    // path into it is returned.
    static const bool registered = initTemplateResource();
    Q_UNUSED(registered)
    const QString &dir = templateDirOverride();
    return dir.isEmpty() ? QString::fromLatin1(kResourceDir) : dir;
}

bool StdTextExport::fail(const QString &error)
{
    // Keeps the message for errorString and returns false, so a caller can write "return
    // fail(...)".
    m_error = error;
    return false;
}

bool StdTextExport::toIni(const QString &fileName)
{
    // missingValue must be set before toText, because placeholderValues reads it; INI and XML
    // leave a missing number empty.
    missingValue.clear();
    return toText(fileName, templateDir() + QStringLiteral("/template.ini"), Ini);
}

bool StdTextExport::toJson(const QString &fileName)
{
    // "0" also makes placeholderValues write "null" for a measurement that is none.
    missingValue = QStringLiteral("0");
    return toText(fileName, templateDir() + QStringLiteral("/template.json"), Json);
}

bool StdTextExport::toXml(const QString &fileName)
{
    missingValue.clear();
    return toText(fileName, templateDir() + QStringLiteral("/template.xml"), Xml);
}

bool StdTextExport::toXmlNotWave(const QString &fileName)
{
    missingValue.clear();
    return toText(fileName, templateDir() + QStringLiteral("/template_not.xml"), Xml);
}

bool StdTextExport::toText(const QString &fileName, const QString &templatePath, Form form)
{
    QString text;
    if (!getTemplateInfo(templatePath, text))
        return false;
    // Also true when the file's first byte was NUL, because getTemplateInfo cuts the text there.
    if (text.isEmpty()) {
        UX_DIAG() << "文本模板文件格式异常！";
        return fail(tr("文本模板文件格式异常！"));
    }
    // The template is checked first, so a broken template is reported even when no record is set.
    if (!m_file)
        return fail(tr("心电文件未打开！"));
    return saveText(fileName, replaceTemplate(text, form));
}

bool StdTextExport::getTemplateInfo(const QString &templatePath, QString &text)
{
    QFile file(templatePath);
    // Text mode turns each line ending into a single line feed while reading, so the written file
    // has single line feeds.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UX_DIAG() << file.errorString();
        return fail(tr("文本模板文件读取失败！"));
    }
    QByteArray bytes = file.readAll();
    file.close();
    // Everything from the first NUL byte on is dropped, e.g. "ab\0cd" gives "ab".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return true;
}

bool StdTextExport::saveText(const QString &fileName, const QString &text)
{
    // The line feed is appended to the bytes here, so every form ends with exactly one more line
    // feed.
    const QByteArray bytes = text.toUtf8() + '\n';
    QString error;
    const bool written = ExportFile::writeWhole(fileName, [&](const QString &part) {
        QFile file(part);
        // The lambda writes to the path that writeWhole hands it, then flushes and fsyncs so the
        // bytes are on disk before it reports success; any failing step records QFile's message.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
            || !file.flush() || ::fsync(file.handle()) != 0) {
            error = file.errorString();
            return false;
        }
        return true;
    }, &error);
    if (!written) {
        UX_DIAG() << error;
        return fail(error);
    }
    return true;
}

// Whether c must be written otherwise than as itself in form.
static bool needsEscape(QChar c, StdTextExport::Form form)
{
    const ushort u = c.unicode();
    switch (form) {
    case StdTextExport::Json:
        return u < 0x20 || u == '"' || u == '\\';
    case StdTextExport::Ini:
        return u == '"' || u == '\\' || u == '\n' || u == '\r';
    case StdTextExport::Xml:
        // The carriage return falls under the control-character test and is written as a character
        // reference; tab and line feed pass as themselves.
        return (u < 0x20 && u != '\t' && u != '\n') || u == '&' || u == '<' || u == '>' || u == '"' || u == '\''
               || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF;
    }
    return false;
}

QString StdTextExport::escape(const QString &value, Form form)
{
    // Most values (numbers, the waveform's Base64) need nothing.
    int first = 0;
    // Finds the first character that needs work; when there is none the value is returned as it
    // is.
    while (first < value.size() && !needsEscape(value.at(first), form))
        ++first;
    if (first == value.size())
        return value;

    // Copies the clean prefix once, then works character by character from the first one that
    // needs escaping.
    QString out = value.left(first);
    out.reserve(value.size() + 16);
    for (int i = first; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (!needsEscape(c, form)) {
            out += c;
            continue;
        }
        const ushort u = c.unicode();
        switch (form) {
        case Json:
            switch (u) {
            case '"': out += QLatin1String("\\\""); break;
            case '\\': out += QLatin1String("\\\\"); break;
            case '\b': out += QLatin1String("\\b"); break;
            case '\f': out += QLatin1String("\\f"); break;
            case '\n': out += QLatin1String("\\n"); break;
            case '\r': out += QLatin1String("\\r"); break;
            case '\t': out += QLatin1String("\\t"); break;
            default: out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
            }
            break;
        case Ini:
            // The escapes QSettings undoes inside a double-quoted value.
            switch (u) {
            case '"': out += QLatin1String("\\\""); break;
            case '\\': out += QLatin1String("\\\\"); break;
            case '\n': out += QLatin1String("\\n"); break;
            // Only the carriage return reaches this case, because needsEscape lets nothing else
            // through for INI.
            default: out += QLatin1String("\\r"); break;
            }
            break;
        case Xml:
            switch (u) {
            case '&': out += QLatin1String("&amp;"); break;
            case '<': out += QLatin1String("&lt;"); break;
            case '>': out += QLatin1String("&gt;"); break;
            case '"': out += QLatin1String("&quot;"); break;
            case '\'': out += QLatin1String("&apos;"); break;
            // A parser turns a literal carriage return into a line feed.
            case '\r': out += QLatin1String("&#13;"); break;
            default:
                // A whole surrogate pair is one character XML carries; a lone
                // half, another control character, U+FFFE and U+FFFF are not.
                if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
                    out += c;
                    out += value.at(++i);
                }
            }
            break;
        }
    }
    return out;
}

QVector<QPair<QString, QString>> StdTextExport::placeholderValues(bool withWaveform) const
{
    QVector<QPair<QString, QString>> v;
    // Without a record, the list is empty and replaceTemplate leaves every "$" as it is.
    if (!m_file)
        return v;
    // Holds the facade's lock while all three info structs are read, so the values come from one
    // state of the record.
    UxEcgFile::Locker lock(m_file);
    const uxecgst::fileInfo_t &f = m_file->fileInfo();
    const uxecgst::patientInfo_t &p = m_file->patientInfo();
    const uxecgst::measureInfo_t &m = m_file->measureInfo();
    auto add = [&v](const char *name, const QString &value) { v.append({QLatin1String(name), value}); };
    auto text = [](const QByteArray &bytes) { return QString::fromUtf8(bytes); };

    add("$createTime", UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    add("$version", text(f.softwareVersion));
    add("$deviceId", text(f.deviceModel));
    add("$checkTime", f.recordTime.isEmpty() ? QString() : text(m_file->createTime()));
    add("$ecgType", UxEcgVocabulary::examinationTypeText(f.fileType, ExamTypeExported));
    // Only 6, 12, 15 and 18 leads count; any other count is written as the missing-value text.
    const bool knownLeads = f.leadCount == 6 || f.leadCount == 12 || f.leadCount == 15 || f.leadCount == 18;
    add("$ecgLead", knownLeads ? number(f.leadCount) : missingValue);
    add("$sample", f.sampleRate > 0 ? number(f.sampleRate) : missingValue);
    // Written in milliseconds and only above 1000, e.g. 800 is missing and 10000 stays "10000".
    add("$second", f.durationMs > 1000 ? number(f.durationMs) : missingValue);

    add("$pid", text(p.id));
    add("$name", text(p.name));
    // The age needs a positive value and a unit other than 'U'; a unit other than Y, M or D is
    // written as "U", and an age that is not shown also leaves its unit empty.
    const bool hasAge = p.age > 0 && p.ageUnit != 'U';
    QString unit;
    if (hasAge)
        unit = p.ageUnit == 'Y' || p.ageUnit == 'M' || p.ageUnit == 'D' ? QString(QLatin1Char(p.ageUnit))
                                                                       : QStringLiteral("U");
    add("$ageUnit", unit);
    add("$age", hasAge ? number(p.age) : missingValue);
    // 'M' and 'F' are kept, 'U' becomes empty text and any other code becomes "U".
    QString gender = QStringLiteral("U");
    if (p.gender == 'M' || p.gender == 'F')
        gender = QLatin1Char(p.gender);
    else if (p.gender == 'U')
        gender.clear();
    add("$gender", gender);
    add("$department", text(p.department));
    add("$bedNo", text(p.bedNumber));
    add("$height", p.height > 0 ? number(p.height) : missingValue);
    // Six significant digits, e.g. 65.5 stays "65.5"; a weight up to kRealEpsilon counts as
    // missing.
    add("$weight", p.weight > kRealEpsilon ? QString::number(double(p.weight), 'g', 6) : missingValue);

    add("$frequency", f.mainsFilter > 0 ? number(f.mainsFilter) : missingValue);
    // Two decimals, e.g. 0.5 gives "0.50".
    add("$baseline", f.baselineFilter > kRealEpsilon ? QString::number(double(f.baselineFilter), 'f', 2)
                                                     : missingValue);
    add("$myoelectricity", f.myoFilter > 0 ? number(f.myoFilter) : missingValue);

    // Only measurements are stated (uxecgst::statedValues): a rate or
    // duration of 0 (no beat was found, or the analysis could not measure
    // it), the P axis without a P wave, the axes and amplitudes of a record
    // without a measured QRS and a value that is no number are none: JSON
    // keeps its key with null. An axis of 0 degrees of a measured wave stays.
    const QString noNumber = missingValue == QLatin1String("0") ? QStringLiteral("null") : missingValue;
    const uxecgst::statedValues_t stated = uxecgst::statedValues(m, f.leadCount);
    auto integer = [&noNumber](bool known, qint32 value) { return known ? number(value) : noNumber; };
    auto real = [&noNumber](bool known, float value) {
        return known ? QString::number(double(value), 'f', 3) : noNumber;
    };
    add("$hr", integer(stated.hr, m.hr));
    // The report's RR, else the interval of its rate: the one rule of every
    // format.
    const qint32 rr = uxecgst::statedRr(m, m_rr);
    // A non-positive result of statedRr is written as none.
    add("$rr", integer(rr > 0, rr));
    add("$pr", integer(stated.pr, m.pr));
    add("$qtc", integer(stated.qtc, m.qtc));
    add("$qt", integer(stated.qt, m.qt));
    add("$pAxis", integer(stated.pAxis, m.pAxis));
    add("$qrsAxis", integer(stated.qrsAxis, m.qrsAxis));
    add("$tAxis", integer(stated.tAxis, m.tAxis));
    // Three decimals, e.g. 1.2 gives "1.200".
    add("$rv5", real(stated.rv5, m.rv5));
    add("$sv1", real(stated.sv1, m.sv1));
    add("$minnesotaCode", text(m.minnesota));
    add("$diagnosis", text(m.diagnosis));
    add("$qrs", integer(stated.qrs, m.qrs));
    add("$p", integer(stated.pDuration, m.pDuration));

    // The waveform is costly (megabytes for a long record): made only for a
    // template that holds it.
    const QByteArray wave = withWaveform ? waveBytes(*m_file) : QByteArray();
    // "$size" is empty when there is no wave, while "$data" is then the Base64 of nothing, also
    // empty.
    add("$size", wave.isEmpty() ? QString() : number(wave.size()));
    add("$data", QString::fromLatin1(wave.toBase64()));

    // One pass tries the longest name first, so "$p" never takes "$pid".
    std::stable_sort(v.begin(), v.end(), [](const QPair<QString, QString> &a, const QPair<QString, QString> &b) {
        return a.first.size() > b.first.size();
    });
    return v;
}

QString StdTextExport::replaceTemplate(const QString &text, Form form) const
{
    // The waveform is read only when the template names "$size" or "$data".
    const QVector<QPair<QString, QString>> values =
        placeholderValues(text.contains(QLatin1String("$size")) || text.contains(QLatin1String("$data")));
    QString out;
    out.reserve(text.size() + 1024);
    int from = 0;
    for (;;) {
        const int at = text.indexOf(QLatin1Char('$'), from);
        if (at < 0) {
            out += text.midRef(from);
            break;
        }
        out += text.midRef(from, at - from);
        const QPair<QString, QString> *match = nullptr;
        for (const auto &pair : values) {
            // The first name in the list that starts at this "$" wins; the list's order makes the
            // longest possible name match first.
            if (text.midRef(at, pair.first.size()) == pair.first) {
                match = &pair;
                break;
            }
        }
        if (!match) {
            // A "$" that starts no known name is copied, and the scan goes on after it.
            out += QLatin1Char('$');
            from = at + 1;
            continue;
        }
        // The diagnosis keeps one statement per line: JSON and INI carry a
        // line break by their escapes, XML as itself.
        out += escape(match->second, form);
        // The scan goes on after the placeholder in the template, not in the output, so
        // placeholder text inside a value is never replaced.
        from = at + match->first.size();
    }
    return out;
}
