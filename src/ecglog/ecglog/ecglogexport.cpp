/*
 * Turns the viewer's selected cells, a flat list read row after row, into one of four export files
 * and writes each whole or not at all. write() checks that the cells form whole rows and picks a
 * writer. Text, HTML and XML are built in memory by their content functions and saved through
 * writeWhole's QSaveFile. A workbook is written by libxlsxwriter to a temporary file beside the
 * target, read back part by part by workbookIsWhole, and only then renamed over the target. The
 * escapers and workbookCell keep each cell within what its format can carry, and headers() and the
 * creation time head every format.
 */
#include "ecglogexport.h"

#include "uxdiag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zlib.h>

#include <cstdio>

namespace {

// The one time layout: the text of the creation time, and the form writeCell expects in the first
// 19 characters of a time cell.
const char timeFormat[] = "yyyy-MM-dd HH:mm:ss";

QString createdText(const QDateTime &created)
{
    return created.toString(QLatin1String(timeFormat));
}


// Whether HTML takes the character as text: the controls other than tab,
// line feed, form feed and carriage return (C0, DEL, C1) and the
// noncharacters U+FFFE and U+FFFF are parse errors.
bool htmlCarries(ushort u)
{
    // Below space only the four whitespace controls pass; for example 0x09 is kept and 0x07 is
    // dropped.
    if (u < 0x20)
        return u == '\t' || u == '\n' || u == '\f' || u == '\r';
    // From space up, DEL, the block 0x7F to 0x9F and the two noncharacters are refused and all
    // else passes, surrogates included, so escapeHtml must settle surrogates before it calls this.
    return !(u >= 0x7F && u <= 0x9F) && u != 0xFFFE && u != 0xFFFF;
}

} // namespace

QString EcgLogExport::workbookCell(const QString &text)
{
    // Texts up to the limit pass unchanged; a longer one is cut so that the kept part plus the
    // mark is at most WorkbookCellChars units.
    if (text.size() <= WorkbookCellChars)
        return text;
    // The cut falls between two characters, never inside a surrogate pair.
    const QString mark = QString::fromUtf8(WorkbookCutMark);
    int keep = WorkbookCellChars - mark.size();
    // keep - 1 is the last unit kept: with the three-unit mark keep is 32764, and if unit 32763 is
    // a high surrogate keep drops to 32763, giving 32766 units, so a pair is never split.
    if (text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep) + mark;
}

EcgLogExport::Format EcgLogExport::formatFor(const QString &fileName)
{
    // Only the text after the last dot is tested, so "a.xml.txt" gives Text; a name without a dot
    // gives an empty suffix and NoFormat.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1);
    const struct {
        const char *word;
        Format format;
    } words[] = { { "txt", Text }, { "htm", Html }, { "xml", Xml }, { "xls", Workbook } };
    // contains() rather than equality lets "html" match "htm" and "xlsx" match "xls"; the first
    // word found wins, so "txtxml" gives Text.
    for (const auto &w : words) {
        if (suffix.contains(QLatin1String(w.word), Qt::CaseInsensitive))
            return w.format;
    }
    return NoFormat;
}

QString EcgLogExport::dialogFilter()
{
    // Every pattern here is one formatFor accepts: *.html contains "htm" and *.xlsx contains
    // "xls".
    return QStringLiteral("%1 (*.txt);;%2 (*.htm *.html);;%3 (*.xml);;%4 (*.xlsx)")
        .arg(QCoreApplication::translate("EcgLog", "文本文件"), QCoreApplication::translate("EcgLog", "HTML文件"), QCoreApplication::translate("EcgLog", "XML文件"), QCoreApplication::translate("EcgLog", "Excel数据表"));
}

QString EcgLogExport::withFilterSuffix(const QString &fileName, const QString &selectedFilter)
{
    // An empty name, or a name that already has any suffix, even one formatFor will not accept, is
    // returned as it is.
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    // The first pattern of the filter: "Name (*.htm *.html)" gives "htm".
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)")).match(selectedFilter);
    if (!m.hasMatch())
        return fileName;
    // For example "log" with the filter "Name (*.xlsx)" becomes "log.xlsx".
    return fileName + QLatin1Char('.') + m.captured(1);
}

QStringList EcgLogExport::headers()
{
    // The order matches the cell columns and the attribute names in xmlContent.
    return { QCoreApplication::translate("EcgLog", "序号"), QCoreApplication::translate("EcgLog", "时间"), QCoreApplication::translate("EcgLog", "消息级别"), QCoreApplication::translate("EcgLog", "操作用户"), QCoreApplication::translate("EcgLog", "消息描述") };
}

QString EcgLogExport::escapeHtml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        // Each of the five markup characters becomes an entity, and continue skips the appending
        // below so the character itself is not added as well.
        case '&': out += QLatin1String("&amp;"); continue;
        case '<': out += QLatin1String("&lt;"); continue;
        case '>': out += QLatin1String("&gt;"); continue;
        case '"': out += QLatin1String("&quot;"); continue;
        case '\'': out += QLatin1String("&#39;"); continue;
        default: break;
        }
        // A well-formed surrogate pair is copied as one character, and i moves past its low half.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter); // an unpaired half
        } else if (htmlCarries(c.unicode())) {
            out += c;
        }
    }
    return out;
}

QString EcgLogExport::escapeXml(const QString &text)
{
    QString out;
    // An eighth more room is reserved for the longer entity and character references.
    out.reserve(text.size() + text.size() / 8);
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        switch (u) {
        case '&': out += QLatin1String("&amp;"); continue;
        case '<': out += QLatin1String("&lt;"); continue;
        case '>': out += QLatin1String("&gt;"); continue;
        case '"': out += QLatin1String("&quot;"); continue;
        // XML has the named entity &apos;, where escapeHtml uses &#39;.
        case '\'': out += QLatin1String("&apos;"); continue;
        // An attribute value would turn them into blanks.
        case '\t': out += QLatin1String("&#9;"); continue;
        case '\n': out += QLatin1String("&#10;"); continue;
        case '\r': out += QLatin1String("&#13;"); continue;
        default: break;
        }
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c; // a pair: a character beyond U+FFFF, which XML carries
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter); // an unpaired half
            continue;
        }
        // The characters of XML 1.0 below U+10000.
        if (u >= 0x20 && u != 0xFFFE && u != 0xFFFF)
            out += c;
    }
    return out;
}

QByteArray EcgLogExport::textContent(const QStringList &cells, int columnCount, const QDateTime &created)
{
    QString out;
    // The file starts with the creation-time line and one empty line.
    out += QCoreApplication::translate("EcgLog", "创建时间") + QStringLiteral(": ") + createdText(created) + QStringLiteral("\n\n");
    const QStringList head = headers();
    // The header line has fixed tab counts and always five names, whatever columnCount is.
    out += head.at(0) + QStringLiteral("\t\t") + head.at(1) + QStringLiteral("\t\t\t\t ") + head.at(2)
           + QStringLiteral("\t") + head.at(3) + QStringLiteral("\t\t") + head.at(4) + QStringLiteral("\n");
    for (int i = 0; i < cells.size(); ++i) {
        out += cells.at(i);
        // Every cell, including the last of a row, is followed by tabs: three after column 3 and
        // two after the others; with 5 columns, cell i=8 is column 3 of the second row.
        out += (i % columnCount == 3) ? QStringLiteral("\t\t\t") : QStringLiteral("\t\t");
        // The line feed comes after the row's trailing tabs; write() has made cells.size() a
        // multiple of columnCount, so the last row is closed too.
        if ((i + 1) % columnCount == 0)
            out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

QByteArray EcgLogExport::htmlContent(const QStringList &cells, int columnCount, const QDateTime &created)
{
    QString out;
    // The page declares UTF-8 to match the toUtf8() encoding at the end.
    out += QStringLiteral("<html>\n<head>\n"
                          "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
                          "</head>\n<body bgcolor=\"#FFFFFF\">\n");
    // Only the translated label is escaped; the time text is made of digits and the separators of
    // timeFormat.
    out += QStringLiteral("    <p>") + escapeHtml(QCoreApplication::translate("EcgLog", "创建时间")) + QStringLiteral(": ") + createdText(created)
           + QStringLiteral("</p>\n<br><table border=\"1\">\n");
    out += QStringLiteral("<tr>\n");
    // The header row always has all five headers, even when columnCount is smaller.
    for (const QString &h : headers())
        out += QStringLiteral("<td>") + escapeHtml(h) + QStringLiteral("</td>\n");
    out += QStringLiteral("</tr>\n");
    // Only whole rows are taken, so a trailing partial row would be skipped; write() already
    // refuses such input.
    for (int i = 0; i + columnCount <= cells.size(); i += columnCount) {
        out += QStringLiteral("<tr>\n");
        for (int c = 0; c < columnCount; ++c)
            out += QStringLiteral("<td>") + escapeHtml(cells.at(i + c)) + QStringLiteral("</td>\n");
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n</body>\n</html>");
    return out.toUtf8();
}

QByteArray EcgLogExport::xmlContent(const QStringList &cells, int columnCount, const QDateTime &created)
{
    // Attribute names for columns 0 to 4, in the order headers() gives.
    static const char *const attributes[] = { "id", "dateTime", "logLevel", "user", "logInfo" };
    QString out;
    out += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<RECORDS>\n");
    // The creation time is an element ahead of the records; its text comes from timeFormat and
    // needs no escaping.
    out += QStringLiteral("    <CREATETIME>") + createdText(created) + QStringLiteral("</CREATETIME>\n");
    for (int i = 0; i + columnCount <= cells.size(); i += columnCount) {
        out += QStringLiteral("    <RECORD");
        // c < 5 keeps the index inside attributes even if columnCount were larger.
        for (int c = 0; c < columnCount && c < 5; ++c) {
            out += QLatin1Char(' ') + QLatin1String(attributes[c]) + QStringLiteral("=\"")
                   + escapeXml(cells.at(i + c)) + QLatin1Char('"');
        }
        out += QStringLiteral("/>\n");
    }
    out += QStringLiteral("</RECORDS>");
    return out.toUtf8();
}

bool EcgLogExport::writeWhole(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and renames it over path only in commit(), so a failure
    // leaves any earlier file as it was.
    QSaveFile file(path);
    // A full disk cuts the buffered write short when it is flushed, and
    // commit() would not notice: flush first.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
        || !file.commit()) {
        UX_DIAG() << path << file.errorString();
        // cancelWriting() discards the temporary file after the path and error have been logged.
        file.cancelWriting();
        return false;
    }
    return true;
}

namespace {

quint32 le32(const uchar *p)
{
    // Little-endian reads, the byte order of every ZIP field.
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar *p)
{
    return quint16(p[0] | p[1] << 8);
}

// Whether every XML part of a workbook package is a whole document.
//
// The workbook library writes each part to a temporary file before it packs
// it and does not check those writes: on a full disk a part is cut short and
// the package, consistent in itself, still closes without an error. So the
// package is read back: its directory (ZIP: end record, central directory,
// local headers) and each part inflated and parsed to its end.
bool workbookIsWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const int endRecord = 22; // ZIP end-of-central-directory record without comment
    // The end record is looked for only in the last 22 bytes, so a package that carries an archive
    // comment would fail the signature test.
    if (size < endRecord || !file.seek(size - endRecord))
        return false;
    const QByteArray end = file.read(endRecord);
    const auto *e = reinterpret_cast<const uchar *>(end.constData());
    if (end.size() != endRecord || le32(e) != 0x06054b50)
        return false;
    // Offsets 10, 12 and 16 of the end record give the total entry count, the directory size and
    // the directory offset; an empty package, or a directory that runs past the end of the file,
    // fails.
    const int entries = le16(e + 10);
    const quint32 directorySize = le32(e + 12);
    const quint32 directoryOffset = le32(e + 16);
    if (entries == 0 || qint64(directoryOffset) + directorySize > size || !file.seek(directoryOffset))
        return false;
    const QByteArray directory = file.read(directorySize);
    if (directory.size() != int(directorySize))
        return false;

    int at = 0;
    for (int n = 0; n < entries; ++n) {
        const auto *d = reinterpret_cast<const uchar *>(directory.constData()) + at;
        // Each directory entry is 46 fixed bytes followed by its name, extra field and comment,
        // and it starts with the signature 0x02014b50.
        if (at + 46 > directory.size() || le32(d) != 0x02014b50)
            return false;
        // Fixed offsets 10, 20, 28, 30, 32 and 42 hold the method, compressed size, the three
        // variable lengths and the local header offset.
        const int method = le16(d + 10);
        const quint32 compressed = le32(d + 20);
        const int nameLength = le16(d + 28);
        const int extraLength = le16(d + 30);
        const int commentLength = le16(d + 32);
        const quint32 local = le32(d + 42);
        const QByteArray name = directory.mid(at + 46, nameLength);
        // at moves to the next entry before the name test, so skipped entries still advance the
        // walk.
        at += 46 + nameLength + extraLength + commentLength;
        // Only .xml and .rels parts are checked; other entries are not read.
        if (!name.endsWith(".xml") && !name.endsWith(".rels"))
            continue;

        QByteArray header;
        // The 30-byte local header must carry 0x04034b50; its own name and extra lengths at
        // offsets 26 and 28, which may differ from the directory's, give where the data starts.
        if (!file.seek(local) || (header = file.read(30)).size() != 30
            || le32(reinterpret_cast<const uchar *>(header.constData())) != 0x04034b50)
            return false;
        const auto *h = reinterpret_cast<const uchar *>(header.constData());
        if (!file.seek(qint64(local) + 30 + le16(h + 26) + le16(h + 28)))
            return false;

        QXmlStreamReader xml;
        z_stream z = {};
        // Method 8 is deflate; the negative window size makes zlib read raw deflate data without
        // the zlib header, as ZIP stores it.
        if (method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        // Exactly the directory's compressed size is read, in chunks of at most 64 KiB.
        quint32 left = compressed;
        bool ok = true;
        int status = Z_OK;
        while (ok && left > 0) {
            QByteArray in = file.read(qMin<quint32>(left, 1 << 16));
            // A file that ends before the stated size fails the part.
            if (in.isEmpty()) {
                ok = false;
                break;
            }
            left -= quint32(in.size());
            // Method 0 is stored data, which goes to the parser as it is.
            if (method == 0) {
                xml.addData(in);
            } else if (method == 8) {
                z.next_in = reinterpret_cast<Bytef *>(in.data());
                z.avail_in = uInt(in.size());
                do {
                    char out[1 << 16];
                    z.next_out = reinterpret_cast<Bytef *>(out);
                    z.avail_out = sizeof out;
                    // Inflation repeats while a round fills the whole output buffer; Z_BUF_ERROR
                    // only means no progress this round and is not treated as a failure.
                    status = inflate(&z, Z_NO_FLUSH);
                    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                        ok = false;
                        break;
                    }
                    xml.addData(QByteArray(out, int(sizeof out - z.avail_out)));
                } while (z.avail_out == 0 && status != Z_STREAM_END);
            } else {
                // Any other compression method fails the part.
                ok = false;
            }
            // The parser reads as far as the data so far allows; a premature end is expected until
            // the last chunk has been added.
            while (ok && !xml.atEnd() && xml.readNext() != QXmlStreamReader::Invalid) {
            }
            if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                ok = false;
        }
        if (method == 8) {
            // A deflate part counts as whole only if its stream reached its end marker; inflateEnd
            // frees zlib's state on every path.
            ok = ok && status == Z_STREAM_END;
            inflateEnd(&z);
        }
        // The parser reads the document to its end tag, or it was cut short.
        while (ok && !xml.atEnd())
            xml.readNext();
        if (!ok || xml.hasError())
            return false;
    }
    return true;
}

// One value of a row: the serial number (column 0) as a number, the time
// (column 1) as a date cell, the rest, and any value that does not read as
// its column's kind, as text.
bool writeCell(lxw_worksheet *ws, lxw_row_t row, lxw_col_t column, const QString &value, lxw_format *timeCell)
{
    // Column 0 becomes a number only if the whole text parses as an integer: "42" gives 42, while
    // "42a" falls through to text.
    if (column == 0) {
        bool isNumber = false;
        const qlonglong number = value.toLongLong(&isNumber);
        if (isNumber)
            return worksheet_write_number(ws, row, column, double(number), nullptr) == LXW_NO_ERROR;
    } else if (column == 1) {
        // Only the first 19 characters, the length of timeFormat's output, are parsed, so trailing
        // text does not block the date cell; seconds are stored as whole numbers.
        const QDateTime time = QDateTime::fromString(value.left(19), QLatin1String(timeFormat));
        if (time.isValid()) {
            lxw_datetime cell = {time.date().year(), time.date().month(), time.date().day(),
                                 time.time().hour(), time.time().minute(), double(time.time().second())};
            return worksheet_write_datetime(ws, row, column, &cell, timeCell) == LXW_NO_ERROR;
        }
    }
    // Text cells pass through workbookCell, which keeps them within WorkbookCellChars.
    const QByteArray text = EcgLogExport::workbookCell(value).toUtf8();
    return worksheet_write_string(ws, row, column, text.constData(), nullptr) == LXW_NO_ERROR;
}

} // namespace

bool EcgLogExport::writeWorkbook(const QString &path, const QStringList &cells, int columnCount,
                                 const QDateTime &created, int sheetRows)
{
    // At most five columns, the number of headers, and at least one data row below the HeadRows
    // head rows on each sheet.
    if (columnCount <= 0 || columnCount > 5 || sheetRows <= HeadRows)
        return false;
    // The workbook goes to a temporary name beside the target first.
    const QFileInfo target(path);
    // The template puts a dot-prefixed temporary name in the target's own folder, so the final
    // rename stays within one file system.
    QTemporaryFile temporary(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
    if (!temporary.open()) {
        UX_DIAG() << path << temporary.errorString();
        return false;
    }
    const QByteArray tempPath = QFile::encodeName(temporary.fileName());
    const QByteArray tmpDir = QFile::encodeName(target.absolutePath());
    // The file is closed but keeps its name; the QTemporaryFile still removes it when it goes out
    // of scope unless setAutoRemove(false) is reached.
    temporary.close();

    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE; // rows go to disk as they are written
    // The library's own temporary part files also go to the target's folder.
    options.tmpdir = const_cast<char *>(tmpDir.constData());
    options.use_zip64 = LXW_FALSE; // the check below reads plain ZIP only
    lxw_workbook *workbook = workbook_new_opt(tempPath.constData(), &options);
    if (!workbook) {
        UX_DIAG() << path << "the workbook cannot be made";
        return false;
    }
    // Times are date cells shown as the text shows them.
    lxw_format *timeCell = workbook_add_format(workbook);
    format_set_num_format(timeCell, "yyyy-mm-dd hh:mm:ss");
    const QByteArray createdLabel = QCoreApplication::translate("EcgLog", "创建时间").toUtf8();
    const QByteArray createdValue = createdText(created).toUtf8();
    QList<QByteArray> head;
    for (const QString &h : headers())
        head.append(h.toUtf8());

    // Rows are spread over sheets: sheetRows 5 leaves 2 data rows per sheet, so 5 rows fill sheets
    // of 2, 2 and 1.
    const int rows = cells.size() / columnCount;
    const int rowsPerSheet = sheetRows - HeadRows;
    bool ok = true;
    int row = 0;
    int sheet = 0;
    // A do-while loop, so an export with no rows still gets one sheet with its head.
    do {
        lxw_worksheet *ws = workbook_add_worksheet(workbook, nullptr);
        if (!ws) {
            ok = false;
            break;
        }
        ++sheet;
        // Row 0 holds the label and the time, row 1 stays empty, row 2 holds the headers, and data
        // starts at row HeadRows.
        ok = worksheet_write_string(ws, 0, 0, createdLabel.constData(), nullptr) == LXW_NO_ERROR
             && worksheet_write_string(ws, 0, 1, createdValue.constData(), nullptr) == LXW_NO_ERROR;
        for (int c = 0; ok && c < head.size(); ++c)
            ok = worksheet_write_string(ws, 2, lxw_col_t(c), head.at(c).constData(), nullptr) == LXW_NO_ERROR;
        for (int r = 0; ok && r < rowsPerSheet && row < rows; ++r, ++row) {
            for (int c = 0; ok && c < columnCount; ++c)
                ok = writeCell(ws, lxw_row_t(HeadRows + r), lxw_col_t(c), cells.at(row * columnCount + c), timeCell);
        }
    } while (ok && row < rows);
    // The workbook is closed on every path, whether writing failed or not.
    const lxw_error closed = workbook_close(workbook);
    // The read-back runs only when writing and closing both reported success.
    if (ok && closed == LXW_NO_ERROR && !workbookIsWhole(temporary.fileName())) {
        UX_DIAG() << path << "the workbook was written short";
        ok = false;
    }
    if (!ok || closed != LXW_NO_ERROR) {
        UX_DIAG() << path << "the workbook was not written:" << lxw_strerror(closed);
        // On failure the temporary file is removed, and any earlier file at path stays untouched.
        QFile::remove(temporary.fileName());
        return false;
    }
    // rename() replaces the target in one step.
    if (std::rename(tempPath.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        UX_DIAG() << path << "the workbook cannot replace the file";
        QFile::remove(temporary.fileName());
        return false;
    }
    // The file now lives at path, so the temporary object must not delete it when it goes out of
    // scope.
    temporary.setAutoRemove(false);
    // Set explicitly because QTemporaryFile creates its file owner-only, and the renamed workbook
    // would otherwise keep that.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);
    return true;
}

bool EcgLogExport::write(Format format, const QString &path, const QStringList &cells, int columnCount,
                         const QDateTime &created, int sheetRows)
{
    // Checked for every format: a zero column count is refused before the modulo, and a partial
    // row would fall outside the row loops.
    if (columnCount <= 0 || cells.size() % columnCount != 0)
        return false;
    switch (format) {
    case Text: return writeWhole(path, textContent(cells, columnCount, created));
    case Html: return writeWhole(path, htmlContent(cells, columnCount, created));
    case Xml: return writeWhole(path, xmlContent(cells, columnCount, created));
    case Workbook: return writeWorkbook(path, cells, columnCount, created, sheetRows);
    case NoFormat: break;
    }
    // NoFormat, or a value outside the enum, gives false.
    return false;
}
