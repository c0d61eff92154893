#ifndef ECGLOGEXPORT_H
#define ECGLOGEXPORT_H

#include <QDateTime>
#include <QString>
#include <QStringList>

// The writers of the operation-log export: a text file, an HTML page, an XML
// document or an Office Open XML workbook of the rows the viewer selected
// (cells row after row, columns id, dateTime, logLevel, user, logInfo),
// each with a creation time and the five column headers.
//
// Files are written whole or not at all: each writer writes a temporary file
// beside the target, checks every write, and renames it over the target only
// when all went well, so a full disk or an unwritable folder leaves an
// earlier file of that name as it was. HTML and XML escape & < > " '; each
// drops the characters it cannot carry (control characters, noncharacters).
// A workbook cell holds at most WorkbookCellChars characters: a longer text
// is cut and ends with WorkbookCutMark, and the rest of the export goes on.
// The workbook holds at most
// SheetRows rows per sheet (the creation time, an empty row and the headers
// come first); further rows go on further sheets, each with the same head.
//
// Runs on any one thread; the texts are translated in the context EcgLog.
class EcgLogExport
{
public:
    enum Format { NoFormat, Text, Html, Xml, Workbook };

    // Rows per worksheet, the head included.
    static const int SheetRows = 1048576;
    static const int HeadRows = 3;
    // The characters (UTF-16 units) a workbook cell can hold, and what ends a
    // text cut to that length.
    static const int WorkbookCellChars = 32767;
    static constexpr const char *WorkbookCutMark = "[\u2026]";

    // The writer for a file name: the text after the last "." must contain,
    // case ignored and tested in this order, "txt", "htm", "xml" or "xls".
    static Format formatFor(const QString &fileName);
    // The save dialog's filters, in Format order from Text.
    static QString dialogFilter();
    // A name without a suffix takes the suffix of the chosen filter.
    static QString withFilterSuffix(const QString &fileName, const QString &selectedFilter);

    // "序号", "时间", "消息级别", "操作用户", "消息描述", translated.
    static QStringList headers();

    // Writes the file in the given format. False when the format is none,
    // the rows are not whole rows, or the file could not be written whole.
    static bool write(Format format, const QString &path, const QStringList &cells, int columnCount,
                      const QDateTime &created, int sheetRows = SheetRows);

    // Escaped for HTML text; control characters and noncharacters are
    // dropped, an unpaired surrogate becomes U+FFFD.
    static QString escapeHtml(const QString &text);
    // The text as a workbook cell takes it (cut and marked when too long).
    static QString workbookCell(const QString &text);
    // Escaped for an XML attribute value; characters XML 1.0 cannot carry
    // are dropped, tabs and line breaks kept as character references.
    static QString escapeXml(const QString &text);

    static QByteArray textContent(const QStringList &cells, int columnCount, const QDateTime &created);
    static QByteArray htmlContent(const QStringList &cells, int columnCount, const QDateTime &created);
    static QByteArray xmlContent(const QStringList &cells, int columnCount, const QDateTime &created);
    static bool writeWorkbook(const QString &path, const QStringList &cells, int columnCount,
                              const QDateTime &created, int sheetRows);

private:
    static bool writeWhole(const QString &path, const QByteArray &content);
};

#endif // ECGLOGEXPORT_H
