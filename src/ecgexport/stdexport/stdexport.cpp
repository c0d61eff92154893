/*
 * Runs one export of a resting-ECG record into the formats the settings name. setExportArg parses
 * the settings JSON into m_exportArg, setDiagnoseArg writes the report values into the facade, and
 * exec builds each target path and writes one file per format name. Each name is looked up in the
 * format table and dispatched through writeCaught and writeFormat to a writer. A writer that fails
 * calls writerFailed, and exec copies that reason into m_failures and goes on, while fail keeps
 * the reason why a whole step failed in m_error. An empty format list copies the stored record
 * file instead, and the HL7 and DICOM writers read the facade through a RecordCopy.
 */
#include "stdexport.h"
#include "uxapppath.h"

#include "ecgtohl7.h"
#include "ecgtodcm.h"
#include "stdecgexport.h"
#include "stdtextexport.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxreportsettings.h"
#include "exportfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <QTemporaryFile>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

const QVector<StdExport::ExportFormat> &StdExport::exportFormats()
{
    // The order is the bit order of FormatKind. The function-local static is built once, so the
    // pointers findFormat returns stay valid for the life of the program.
    static const QVector<ExportFormat> formats = {
        {"pdf", FormatPdf, ".pdf"},
        {"png", FormatPng, ".png"},
        {"jpg", FormatJpg, ".jpg"},
        {"xml", FormatXml, ".xml"},
        {"hl7", FormatHl7, ".aECG"},
        {"dicom", FormatDicom, ".dcm"},
        {"png_wave", FormatPngWave, "-wave.png"},
        {"jpg_wave", FormatJpgWave, "-wave.jpg"},
        {"ini", FormatIni, ".ini"},
        {"json", FormatJson, ".json"},
        {"xml_not_wave", FormatXmlNotWave, "-nw.xml"},
    };
    return formats;
}

const StdExport::ExportFormat *StdExport::findFormat(const QString &name)
{
    for (const ExportFormat &f : exportFormats()) {
        // The match is exact and case-sensitive: "PDF" gives null, and exec then skips that name
        // without recording a failure.
        if (name == QLatin1String(f.name))
            return &f;
    }
    return nullptr;
}

StdExport::StdExport(QObject *parent) : QObject(parent) {}

StdExport::~StdExport()
{
    UX_DIAG() << "~StdExport";
}

QString StdExport::formatUnavailableText()
{
    return tr("导出格式不可用！");
}

bool StdExport::fail(const QString &error)
{
    // Returns false so that callers can write "return fail(...)". It is kept apart from
    // m_writerError so that a file's reason never overwrites the reason a step failed.
    m_error = error;
    return false;
}

bool StdExport::writerFailed(const QString &reason)
{
    m_writerError = reason;
    return false;
}

// ------------------------------------------------------------------ settings

bool StdExport::setExportArg(const QString &checkTime, const QString &patientId, const QString &exportInfo)
{
    if (exportInfo.isEmpty()) {
        UX_DIAG() << "传入参数异常";
        return fail(tr("导出设置异常！"));
    }
    return updateExportInfo(checkTime, patientId, exportInfo);
}

bool StdExport::updateExportInfo(const QString &checkTime, const QString &patientId, const QString &exportInfo)
{
    QJsonObject root;
    QString error;
    // m_exportArg is assigned only at the end, so a parse failure leaves the previous settings in
    // place.
    if (!UxReportSettings::parse(exportInfo, &root, &error)) {
        UX_DIAG() << error;
        return fail(tr("导出设置异常！"));
    }
    StdEcgExportArg arg;
    arg.exportPath = UxReportSettings::text(root, UxReportSettings::ExportPath);
    // An empty or absent name rule gives an empty file name, and exec then falls back to the
    // record's base name.
    arg.fileName = getExportFileName(UxReportSettings::value(root, UxReportSettings::NameMode).toArray(), checkTime,
                                     patientId);
    arg.institutionName = UxReportSettings::text(root, UxReportSettings::InstitutionName);
    arg.format = UxReportSettings::text(root, UxReportSettings::Format);
    arg.scaling = UxReportSettings::value(root, UxReportSettings::Scaling).toDouble();
    arg.grid = UxReportSettings::wordIndex(root, UxReportSettings::Grid);
    arg.dpi = UxReportSettings::dpi(root, kMinDpi);
    arg.direction = UxReportSettings::wordIndex(root, UxReportSettings::Direction);
    arg.pageSize = UxReportSettings::wordIndex(root, UxReportSettings::PageSize);
    m_exportArg = arg;
    return true;
}

// -------------------------------------------------------------- file names

QString StdExport::getExportFileName(const QJsonArray &nameMode, const QString &checkTime, const QString &patientId)
{
    QString name;
    for (const QJsonValue &item : nameMode) {
        const QJsonObject o = item.toObject();
        // A mode other than 1 or 2 adds nothing, but its delimiter is still appended. For example,
        // [{Mode:1,Delimit:"_"},{Mode:2,Delimit:""}] with id "P7" and time "0930" gives "P7_0930".
        const int mode = o.value(QStringLiteral("Mode")).toInt();
        if (mode == 1)
            name += patientId;
        else if (mode == 2)
            name += checkTime;
        name += o.value(QStringLiteral("Delimit")).toString();
    }
    return cleanFileName(name);
}

QString StdExport::cleanFileName(const QString &name)
{
    QString out = UxAppPath::replaceReservedCharacters(name);
    // This check comes before the dot loop, which would otherwise turn "." into "_". An empty
    // result instead makes exec use the record's base name.
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        return QString();
    // A name starting with "." is a hidden file that listings and file
    // dialogs do not show: its leading dots become "_".
    for (int i = 0; i < out.size() && out.at(i) == QLatin1Char('.'); ++i)
        out[i] = QLatin1Char('_');
    // Cut at a character boundary: never between the halves of a surrogate pair.
    while (out.toUtf8().size() > kMaxNameBytes) {
        // Chops one UTF-16 unit at a time and re-measures the UTF-8 size on every pass. If the new
        // last unit is a high surrogate, it is dropped too, so a pair is never split. For example,
        // 201 ASCII characters lose one and end at 200 bytes.
        out.chop(1);
        if (!out.isEmpty() && out.at(out.size() - 1).isHighSurrogate())
            out.chop(1);
    }
    if (out == QLatin1String(".") || out == QLatin1String(".."))
        return QString();
    return out;
}

QString StdExport::recordBaseName(const QString &ecgPath)
{
    const QString file = QFileInfo(ecgPath).fileName();
    // The name is cut at the first dot, so "a.b.zelecg" gives "a".
    const int dot = file.indexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}

bool StdExport::insideFolder(const QString &folder, const QString &target)
{
    const QFileInfo info(target);
    const QString name = info.fileName();
    // A target ending in "/" has an empty name and one ending in ".." has the name "..". Both are
    // rejected, because they would not name a file in the folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Both paths are made absolute and cleaned before they are compared, so "x/../out" matches
    // "out". Symbolic links are not resolved.
    return QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(QDir(folder).absolutePath());
}

// ------------------------------------------------------------------ writing

bool StdExport::writeWhole(const QString &target, const std::function<bool(const QString &)> &write,
                           QString *error)
{
    return ExportFile::writeWhole(target, write, error);
}

StdExport::RecordCopy::RecordCopy(UxEcgFile *file) : m_dir(ExportFile::temporaryFolderTemplate())
{
    // The folder's lock, held while this object lives, tells a later export
    // that the folder is not a killed one's.
    if (!m_dir.isValid() || !file || !ExportFile::lockFolder(m_dir.path(), &m_lock)) {
        m_error = StdExport::tr("保存心电临时文件失败！");
        return;
    }
    const QString path = m_dir.filePath(QStringLiteral("record.zelecg"));
    // save writes the facade's in-memory state, so the copy holds the report values that
    // setDiagnoseArg applied.
    if (!file->save(QFile::encodeName(path).constData())) {
        UX_DIAG() << "保存ECG临时文件失败！";
        m_error = StdExport::tr("保存心电临时文件失败！");
        return;
    }
    m_path = path;
}

bool StdExport::setDiagnoseArg(const QString &diagnoseInfo)
{
    const DiagnoseInfo::ApplyResult result = DiagnoseInfo::applyReportText(m_file, diagnoseInfo, &m_diagnoseArg);
    // NoReport (an empty report text) counts as success. NoRecord means there is no facade, and
    // any other result is reported as a bad report text.
    if (result == DiagnoseInfo::Applied || result == DiagnoseInfo::NoReport)
        return true;
    return fail(result == DiagnoseInfo::NoRecord ? tr("心电文件打开失败！") : tr("诊断数据格式异常！"));
}

bool StdExport::exec(const std::atomic<bool> *cancel)
{
    // These are cleared so that failures() and writtenFiles() describe only this run.
    m_failures.clear();
    m_written.clear();
    m_error.clear();
    auto cancelled = [cancel] { return cancel && cancel->load(); };

    StdEcgExportArg &arg = m_exportArg;
    if (arg.fileName.isEmpty())
        arg.fileName = cleanFileName(recordBaseName(m_ecgPath));
    if (arg.exportPath.isEmpty())
        return fail(tr("导出路径为空！"));
    // For example, exportPath "/out" and fileName "P7_0930" give the base "/out/P7_0930", and the
    // PDF target "/out/P7_0930.pdf".
    const QString base = QStringLiteral("%1/%2").arg(arg.exportPath, arg.fileName);

    if (!QDir().mkpath(arg.exportPath)) {
        const QString reason = tr("无法创建导出目录！");
        m_failures.append({arg.exportPath, reason});
        return fail(reason);
    }
    // What a killed export left: its part files and its record copies.
    ExportFile::removeExportLeftovers(arg.exportPath);
    // The cleanup runs on every exec, after the folder exists and before any file is written.
    ExportFile::removeTemporaryLeftovers();

    // This branch copies the stored file from m_ecgPath. It runs before the facade check and emits
    // no progress, so it works without a facade.
    if (arg.format.isEmpty()) {
        const QString target = base + QStringLiteral(".zelecg");
        m_writerError.clear();
        if (!insideFolder(arg.exportPath, target))
            m_failures.append({target, tr("导出文件不在导出目录内！")});
        else if (!recordCopy(target))
            m_failures.append({target, m_writerError});
        else
            m_written.append(target);
        return m_failures.isEmpty();
    }

    // Empty names count in n, so "pdf,,png" still advances progress by three steps. findFormat
    // returns null for the empty name and it is skipped.
    const QStringList names = arg.format.split(QLatin1Char(','), Qt::KeepEmptyParts);
    const int n = names.size();
    UX_DIAG() << arg.exportPath << " " << arg.fileName << " " << names.join(QLatin1Char(',')) << " "
              << arg.direction;
    UX_DIAG() << m_diagnoseArg.StartMs << " " << m_diagnoseArg.Sign;
    emit sigExportProgress(kProgressStart);

    // This check comes after progress 35 has been emitted, so a run without a facade fails after
    // signalling its start.
    if (!m_file)
        return fail(tr("心电文件打开失败！"));
    for (int k = 0; k < n; ++k) {
        // A cancel stops before the next format. Progress then stays below 100, and the result is
        // true unless an earlier file failed.
        if (cancelled()) {
            UX_DIAG() << "用户取消导出操作！";
            break;
        }
        if (const ExportFormat *format = findFormat(names.at(k))) {
            const QString target = base + QLatin1String(format->suffix);
            m_writerError.clear();
            if (!insideFolder(arg.exportPath, target))
                m_failures.append({target, tr("导出文件不在导出目录内！")});
            else if (!writeCaught(*format, target))
                m_failures.append({target, m_writerError});
            else
                m_written.append(target);
        }
        // The division is integer division. With n = 3 the steps are 56, 78 and 100.
        emit sigExportProgress((k + 1) * 65 / n + kProgressStart);
    }
    return m_failures.isEmpty();
}

QString StdExport::exceptionText(const std::exception *e)
{
    // bad_alloc gets a fixed text, because its what() is not in the user's language. Any other
    // exception's text is decoded as local 8-bit.
    const QString what = !e                                            ? QStringLiteral("unknown exception")
        : dynamic_cast<const std::bad_alloc *>(e) ? tr("内存不足")
                                                                       : QString::fromLocal8Bit(e->what());
    return tr("导出时出错（%1）！").arg(what);
}

bool StdExport::writeCaught(const ExportFormat &format, const QString &fileName)
{
    try {
        // Any exception stops here, so only this file fails and exec goes on with the next format.
        return writeFormat(format, fileName);
    } catch (const std::exception &e) {
        UX_DIAG() << fileName << e.what();
        return writerFailed(exceptionText(&e));
    } catch (...) {
        UX_DIAG() << fileName << "unknown exception";
        return writerFailed(exceptionText(nullptr));
    }
}

bool StdExport::writeFormat(const ExportFormat &format, const QString &fileName)
{
    switch (format.kind) {
    case FormatPdf:
    case FormatPng:
    case FormatJpg:
    case FormatPngWave:
    case FormatJpgWave:
        return reportExport(QLatin1String(format.name), fileName);
    case FormatHl7:
        return hl7Export(fileName);
    case FormatDicom:
        return dicomExport(fileName);
    // The remaining kinds are xml, ini, json and xml_not_wave. textExport gives
    // formatUnavailableText for any other kind.
    default:
        return textExport(fileName, format.kind);
    }
}

bool StdExport::reportExport(const QString &format, const QString &fileName)
{
    StdEcgExport painter;
    painter.setEcgFile(m_file);
    // The signature fields are set on a copy, so m_exportArg never carries them into later
    // formats.
    StdEcgExportArg arg = m_exportArg;
    arg.signPath = m_diagnoseArg.Sign;
    arg.signer = m_diagnoseArg.DiagnosticDoctor;
    arg.signTime = m_diagnoseArg.DiagnosticTime;
    if (!painter.exportReport(format, fileName, arg))
        return writerFailed(painter.errorString());
    return true;
}

bool StdExport::textExport(const QString &fileName, int kind)
{
    StdTextExport text;
    text.setEcgFile(m_file);
    text.setRrInterval(m_diagnoseArg.RR);
    bool ok = false;
    switch (kind) {
    case FormatXml:
        ok = text.toXml(fileName);
        break;
    case FormatIni:
        ok = text.toIni(fileName);
        break;
    case FormatJson:
        ok = text.toJson(fileName);
        break;
    case FormatXmlNotWave:
        ok = text.toXmlNotWave(fileName);
        break;
    default:
        return writerFailed(formatUnavailableText());
    }
    // Returns true, or false with the text writer's reason recorded.
    return ok || writerFailed(text.errorString());
}

bool StdExport::hl7Export(const QString &fileName)
{
    // The copy's temporary folder is removed when this function returns, so the writer has to
    // finish with the record file before then.
    const RecordCopy copy(m_file);
    if (!copy.isValid())
        return writerFailed(copy.errorString());
    // The schemas the documents are built from: the copies in the folder
    // "hl7schema" beside the program, laid out from the carried ones where
    // one is missing (a copy in place is kept).
    const QString schemaFolder = UxAppPath::filePath(QStringLiteral("hl7schema"));
    QString error;
    if (!EcgToHl7::layOutSchemas(schemaFolder, &error))
        return writerFailed(error);
    QByteArrayList schemas;
    for (const std::string &name : EcgToHl7::schemaNames())
        schemas << QFile::encodeName(QDir(schemaFolder).filePath(QString::fromStdString(name)));
    // The writer saves through a part file beside the target itself.
    EcgToHl7 writer(QFile::encodeName(copy.path()).constData(), QFile::encodeName(fileName).constData());
    writer.setSchemaPath(schemas[0].constData(), schemas[1].constData(), schemas[2].constData());
    writer.setRrInterval(m_diagnoseArg.RR);
    const EcgToHl7::Result result = writer.start();
    return result.ok() || writerFailed(result.reason);
}

bool StdExport::dicomExport(const QString &fileName)
{
    const RecordCopy copy(m_file);
    if (!copy.isValid())
        return writerFailed(copy.errorString());
    // The writer saves through a temporary file beside the target itself: an
    // update of the examination's earlier file reads that file first, so it
    // is handed the target, not a part file.
    EcgToDcm writer;
    EcgToDcm::Report report;
    report.institution = m_exportArg.institutionName;
    // A signed report names its doctor as the one who read the study, with
    // or without a signature image.
    report.readingPhysician = m_diagnoseArg.DiagnosticDoctor.trimmed();
    report.rr = m_diagnoseArg.RR;
    // Every save of a report signs it with the time of the save: its last
    // change, which dates the instance and orders it in its series.
    report.changed = QDateTime::fromString(m_diagnoseArg.DiagnosticTime, QLatin1String(DiagnoseInfo::timeFormat()));
    writer.setReport(report);
    const QByteArray target = QFile::encodeName(fileName);
    if (!writer.fileCreate(QFile::encodeName(copy.path()).constData(), target.constData()))
        return writerFailed(writer.errorString());
    // What the writer did besides writing the file is never silent: a file
    // at the name that is not this recording's was kept and this file
    // written under a name of its own, or a value was cut to the length its
    // type allows. The file is written, and still listed among the
    // failures, with the reasons.
    QStringList notes;
    // The writer reports where it actually wrote. A different path means the file already at the
    // target name was kept.
    if (writer.writtenPath() != QFile::decodeName(target))
        notes << tr("该文件不是本次检查的文件，未被替换；本次检查的 DICOM 文件已写入“%1”。")
                     .arg(QFileInfo(writer.writtenPath()).fileName());
    if (!writer.cutFields().isEmpty())
        notes << tr("DICOM 文件已写入，但以下字段过长，已截断：%1").arg(writer.cutFields().join(QStringLiteral(", ")));
    // Any note makes the result false, so exec lists the file under failures and not under written
    // files, even though a file was written.
    return notes.isEmpty() || writerFailed(notes.join(QLatin1Char(' ')));
}

bool StdExport::recordCopy(const QString &fileName)
{
    QFile source(m_ecgPath);
    // The source is opened before writeWhole, so a missing record fails without creating a part
    // file.
    if (!source.open(QIODevice::ReadOnly))
        return writerFailed(tr("心电文件打开失败！"));
    QString error;
    const bool written = writeWhole(fileName, [&](const QString &part) {
        QFile target(part);
        if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error = target.errorString();
            return false;
        }
        char buffer[1 << 16];
        for (;;) {
            const qint64 n = source.read(buffer, sizeof buffer);
            if (n < 0) {
                error = source.errorString();
                return false;
            }
            if (n == 0)
                break;
            if (target.write(buffer, n) != n) {
                error = target.errorString();
                return false;
            }
        }
        // The data is flushed and synced to disk before writeWhole renames the part file over the
        // target.
        if (!target.flush() || ::fsync(target.handle()) != 0) {
            error = target.errorString();
            return false;
        }
        return true;
    }, &error);
    return written || writerFailed(error);
}
