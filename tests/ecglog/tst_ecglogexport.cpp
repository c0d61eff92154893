/*
 * Tests EcgLogExport's writers and helpers, with cells passed as a flat list, five per row. Text,
 * HTML and XML output is compared byte for byte with golden files. xmllint checks that the XML and
 * HTML parse and that escaped texts come back unchanged. A Python openpyxl script reads workbooks
 * back as JSON to check values, cell types, cut cells and rows spilling onto further sheets.
 * Suffix helpers are checked against the dialog filter list, and a file-size limit forces failed
 * writes so the test can see the earlier file kept and no leftovers.
 */
#include "ecglogexport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"

#include <csignal>

#include <sys/resource.h>

// The export writers: the files of one row and of an empty selection, the
// writer chosen by the suffix, the escaping checked by xmllint, the workbook
// read back by openpyxl, and files written whole or not at all.
class TstEcgLogExport : public QObject
{
    Q_OBJECT

private slots:
    void golden_data();
    void golden();
    void formatBySuffix_data();
    void formatBySuffix();
    void suffixFromFilter_data();
    void suffixFromFilter();
    void xmllintReadsEscapedTexts_data();
    void xmllintReadsEscapedTexts();
    void xmlDropsCharactersItCannotCarry();
    void htmlDropsControlCharacters();
    void workbookReadBack();
    void workbookCutsOverlongCell();
    void workbookSpillsOntoFurtherSheets();
    void failedWriteKeepsEarlierFile_data();
    void failedWriteKeepsEarlierFile();

private:
    // One directory serves the whole test object; rows that need an empty directory make their
    // own.
    QTemporaryDir m_dir;
};

namespace {

// A fixed creation time keeps the golden files and the workbook's first row the same on every run.
const QDateTime created(QDate(2021, 10, 1), QTime(8, 30, 0));
// One row of five cells; the user and text cells exercise plain ASCII and characters beyond
// Latin-1 in UTF-8 output.
const QStringList oneRow = { "12", "2021-09-29 10:15:30", "INFO", "wang", "【用户管理】" };

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, which fails any comparison with
    // expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program; its standard output, or a null array when it failed.
QByteArray run(const QString &program, const QStringList &args, QByteArray *errors = nullptr)
{
    QProcess p;
    p.start(program, args);
    // A timeout, crash or nonzero exit logs standard error and returns a null array; callers tell
    // failure from empty output by isNull.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return QByteArray();
    }
    // Standard error is handed back only on success, so callers can also require it to be empty.
    if (errors)
        *errors = p.readAllStandardError();
    QByteArray out = p.readAllStandardOutput();
    // Empty output becomes a non-null empty array, keeping it apart from the null that marks
    // failure.
    return out.isNull() ? QByteArray("") : out;
}

// What xmllint --xpath prints for a string: the string and a line end.
QString xpathString(const QByteArray &out)
{
    QString text = QString::fromUtf8(out);
    // Only one line end is chopped, so a text that itself ends in a newline keeps its own.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString xmllint()
{
    // Empty when xmllint is not on the PATH; xmllintReadsEscapedTexts turns that into a failed
    // check with a message.
    return QStandardPaths::findExecutable(QStringLiteral("xmllint"));
}

// The sheets of a workbook as openpyxl reads them: [{"title", "rows": [[...]],
// "types": [[...]]}], each value as text (a whole number without a fraction,
// a date as "yyyy-MM-dd HH:mm:ss") and its type as openpyxl gives it ("int",
// "float", "datetime", "str", "NoneType").
QJsonArray readWorkbook(const QString &path)
{
    // The script walks each sheet twice, once for text and once for type names. A float with no
    // fraction prints as an integer, so a serial stored as 12.0 reads "12" like the input.
    static const char script[] =
        "import json, sys, datetime, openpyxl\n"
        "def text(c):\n"
        "    if c is None: return ''\n"
        "    if isinstance(c, datetime.datetime): return c.strftime('%Y-%m-%d %H:%M:%S')\n"
        "    if isinstance(c, float) and c.is_integer(): return str(int(c))\n"
        "    return str(c)\n"
        "wb = openpyxl.load_workbook(sys.argv[1], read_only=True)\n"
        "out = [{'title': ws.title, 'rows': [[text(c) for c in row] for row in ws.iter_rows(values_only=True)],\n"
        "        'types': [[type(c).__name__ for c in row] for row in ws.iter_rows(values_only=True)]}\n"
        "       for ws in wb.worksheets]\n"
        "sys.stdout.write(json.dumps(out, ensure_ascii=False))\n";
    // A failed run gives null output, which parses to an empty array, so the callers' sheet-count
    // checks then fail.
    const QByteArray out = run(QStringLiteral("/usr/bin/python3"), { "-c", QString::fromLatin1(script), path });
    return QJsonDocument::fromJson(out).array();
}

QStringList rowTexts(const QJsonArray &rows, int row)
{
    QStringList texts;
    for (const QJsonValue &v : rows.at(row).toArray())
        texts.append(v.toString());
    // Trailing empty cells are dropped because rows come back padded to the sheet's width. For
    // example, the two-cell creation row of a five-column sheet compares as two cells, and the
    // blank row as an empty list.
    while (!texts.isEmpty() && texts.last().isEmpty())
        texts.removeLast();
    return texts;
}

// Serial numbers count down from count to 1 while texts are numbered from 0 up; rows(2) gives "2",
// …, text+"0" then "1", …, text+"1".
QStringList rows(int count, const QString &text = QStringLiteral("文本"))
{
    QStringList cells;
    for (int i = 0; i < count; ++i)
        cells << QString::number(count - i) << "2021-09-29 10:15:30" << "INFO" << "wang" << text + QString::number(i);
    return cells;
}

} // namespace

void TstEcgLogExport::golden_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("golden");

    // The empty rows check that a selection with no entries still writes a file matching its own
    // golden.
    QTest::newRow("text, one row") << int(EcgLogExport::Text) << oneRow << "onerow.txt";
    QTest::newRow("text, empty") << int(EcgLogExport::Text) << QStringList() << "empty.txt";
    QTest::newRow("html, one row") << int(EcgLogExport::Html) << oneRow << "onerow.html";
    QTest::newRow("html, empty") << int(EcgLogExport::Html) << QStringList() << "empty.html";
    QTest::newRow("xml, one row") << int(EcgLogExport::Xml) << oneRow << "onerow.xml";
    QTest::newRow("xml, empty") << int(EcgLogExport::Xml) << QStringList() << "empty.xml";
}

void TstEcgLogExport::golden()
{
    QFETCH(int, format);
    QFETCH(QStringList, cells);
    QFETCH(QString, golden);
    const QString path = m_dir.filePath(golden);
    // Five cells make one row, matching oneRow's length.
    QVERIFY(EcgLogExport::write(EcgLogExport::Format(format), path, cells, 5, created));
    // Both sides are decoded as UTF-8 so a mismatch prints readably; the golden directory comes
    // from the ECGLOG_GOLDEN_DIR macro.
    QCOMPARE(QString::fromUtf8(readFile(path)), QString::fromUtf8(readFile(QStringLiteral(ECGLOG_GOLDEN_DIR "/") + golden)));
}

void TstEcgLogExport::formatBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");

    // The suffix match ignores case (LOG.TXT, A.XLSX), and .xls maps to the workbook writer as
    // well.
    QTest::newRow("LOG.TXT") << "LOG.TXT" << int(EcgLogExport::Text);
    QTest::newRow(".htm") << "/tmp/a.htm" << int(EcgLogExport::Html);
    QTest::newRow(".html") << "a.html" << int(EcgLogExport::Html);
    QTest::newRow(".xml") << "a.xml" << int(EcgLogExport::Xml);
    QTest::newRow(".xlsx") << "a.xlsx" << int(EcgLogExport::Workbook);
    QTest::newRow(".xls") << "a.xls" << int(EcgLogExport::Workbook);
    QTest::newRow(".XLSX") << "A.XLSX" << int(EcgLogExport::Workbook);
    // Only the last suffix counts, so log.xml.bak gets no format.
    QTest::newRow("log.xml.bak") << "log.xml.bak" << int(EcgLogExport::NoFormat);
    QTest::newRow("no suffix") << "export" << int(EcgLogExport::NoFormat);
}

void TstEcgLogExport::formatBySuffix()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QCOMPARE(int(EcgLogExport::formatFor(name)), format);
}

void TstEcgLogExport::suffixFromFilter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("result");

    // Filter indexes follow dialogFilter's order, as the expected suffixes show: 0 text, 1 HTML
    // (.htm), 2 XML, 3 workbook (.xlsx).
    QTest::newRow("no suffix, text") << "/d/log" << 0 << "/d/log.txt";
    QTest::newRow("no suffix, html") << "/d/log" << 1 << "/d/log.htm";
    QTest::newRow("no suffix, workbook") << "/d/log" << 3 << "/d/log.xlsx";
    // A dot in a folder name is not a suffix, so .xml is still appended.
    QTest::newRow("dot in a folder") << "/d.v2/log" << 2 << "/d.v2/log.xml";
    // A name that already has a suffix keeps it, even when the chosen filter is the workbook's.
    QTest::newRow("own suffix kept") << "/d/log.TXT" << 3 << "/d/log.TXT";
}

void TstEcgLogExport::suffixFromFilter()
{
    QFETCH(QString, name);
    QFETCH(int, filterIndex);
    QFETCH(QString, result);
    const QStringList filters = EcgLogExport::dialogFilter().split(QStringLiteral(";;"));
    // ";;" separates filters in a Qt file dialog filter string; exactly four are expected.
    QCOMPARE(filters.size(), 4);
    QCOMPARE(EcgLogExport::withFilterSuffix(name, filters.at(filterIndex)), result);
}

void TstEcgLogExport::xmllintReadsEscapedTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("markup characters") << "a < b & c > \"d\" 'e'";
    QTest::newRow("looks like a tag") << "<script>alert('x')</script>";
    QTest::newRow("entity text") << "&amp; &lt;";
    // XML attribute normalisation turns a literal tab into a space, so this row passes only if the
    // tab reaches the parser as a character reference.
    QTest::newRow("tab kept") << "a\tb";
    // A character beyond the basic plane is a surrogate pair in QString and must come out as one
    // character.
    QTest::newRow("beyond the basic plane") << QStringLiteral("心电 \U0001F600 end");
}

void TstEcgLogExport::xmllintReadsEscapedTexts()
{
    QFETCH(QString, text);
    QVERIFY2(!xmllint().isEmpty(), "xmllint (libxml2-utils) is installed");
    // The user cell holds both quote kinds, so the attribute is checked whichever quote delimits
    // it.
    const QStringList cells = { "1", "2021-09-29 10:15:30", "INFO", "o'neil \"x\"", text };

    const QString xml = m_dir.filePath(QStringLiteral("escaped.xml"));
    QVERIFY(EcgLogExport::write(EcgLogExport::Xml, xml, cells, 5, created));
    QByteArray errors;
    QVERIFY(!run(xmllint(), { "--noout", xml }, &errors).isNull());
    QCOMPARE(errors, QByteArray());
    // The paths fix the layout the XML writer must keep: a RECORDS root, a RECORD per row, and
    // each column as an attribute.
    QCOMPARE(xpathString(run(xmllint(), { "--xpath", "string(/RECORDS/RECORD/@logInfo)", xml })), text);
    QCOMPARE(xpathString(run(xmllint(), { "--xpath", "string(/RECORDS/RECORD/@user)", xml })),
             cells.at(3));

    const QString html = m_dir.filePath(QStringLiteral("escaped.html"));
    QVERIFY(EcgLogExport::write(EcgLogExport::Html, html, cells, 5, created));
    QVERIFY(!run(xmllint(), { "--html", "--noout", html }, &errors).isNull());
    QCOMPARE(errors, QByteArray());
    // tr[2] skips the heading row, and td[5] is the text column.
    QCOMPARE(xpathString(run(xmllint(), { "--html", "--xpath", "string(//tr[2]/td[5])", html })), text);
}

void TstEcgLogExport::xmlDropsCharactersItCannotCarry()
{
    // U+0001 and U+001F are not allowed in XML 1.0, U+FFFE is a noncharacter, and U+D800 is a lone
    // surrogate.
    const QString text = QStringLiteral("a") + QChar(0x01) + QChar(0x1F) + QStringLiteral("b") + QChar(0xFFFE)
                         + QStringLiteral("c") + QChar(0xD800) + QStringLiteral("d");
    const QString xml = m_dir.filePath(QStringLiteral("control.xml"));
    QVERIFY(EcgLogExport::write(EcgLogExport::Xml, xml, { "1", "t", "INFO", "u", text }, 5, created));
    QVERIFY(!run(xmllint(), { "--noout", xml }).isNull());
    // a, b and c keep their order with the three forbidden characters gone, while the lone
    // surrogate comes back as U+FFFD, the replacement character.
    QCOMPARE(xpathString(run(xmllint(), { "--xpath", "string(/RECORDS/RECORD/@logInfo)", xml })),
             QStringLiteral("abc") + QChar(0xFFFD) + QStringLiteral("d"));
}

// Control characters written raw are HTML parse errors: they are dropped,
// and the page parses without an error.
void TstEcgLogExport::htmlDropsControlCharacters()
{
    QString text = QStringLiteral("a");
    // The list covers C0 controls, DEL, C1 controls and the two noncharacters at the end of the
    // basic plane; eleven entries, each followed by a b, leave eleven b's.
    for (const ushort u : { 0x00, 0x01, 0x08, 0x0B, 0x1B, 0x1F, 0x7F, 0x85, 0x9F, 0xFFFE, 0xFFFF })
        text += QChar(u) + QStringLiteral("b");
    const QString html = m_dir.filePath(QStringLiteral("control.html"));
    QVERIFY(EcgLogExport::write(EcgLogExport::Html, html, { "1", "t", "INFO", "u", text }, 5, created));
    QByteArray errors;
    QVERIFY(!run(xmllint(), { "--html", "--noout", html }, &errors).isNull());
    QCOMPARE(errors, QByteArray());
    QCOMPARE(xpathString(run(xmllint(), { "--html", "--xpath", "string(//tr[2]/td[5])", html })),
             QStringLiteral("a") + QString(11, QLatin1Char('b')));
}

void TstEcgLogExport::workbookReadBack()
{
    const QString path = m_dir.filePath(QStringLiteral("three.xlsx"));
    QStringList cells;
    cells << "3" << "2021-09-29 10:15:32" << "ERROR" << "王医生" << "【用户管理】冻结用户“李前”：成功"
          << "2" << "2021-09-29 10:15:31" << "WARN" << "o'neil" << "a < b & \"c\""
          << "1" << "2021-09-29 10:15:30" << "INFO" << "admin" << "【运行】Meridel Veltrin";
    QVERIFY(EcgLogExport::write(EcgLogExport::Workbook, path, cells, 5, created));
    // An xlsx file is a zip archive, and zip files begin with the bytes PK.
    QVERIFY(readFile(path).startsWith("PK")); // an Office Open XML package

    const QJsonArray sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 1);
    const QJsonArray rows = sheets.at(0).toObject().value("rows").toArray();
    // Row 0 holds the creation time, row 1 is blank and row 2 has the headings, so log rows start
    // at index 3 and three log rows make six in all.
    QCOMPARE(rowTexts(rows, 0), QStringList({ "创建时间", "2021-10-01 08:30:00" }));
    QCOMPARE(rowTexts(rows, 1), QStringList());
    QCOMPARE(rowTexts(rows, 2), QStringList({ "序号", "时间", "消息级别", "操作用户", "消息描述" }));
    QCOMPARE(rows.size(), 6);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(rowTexts(rows, 3 + k), cells.mid(5 * k, 5));
    // The serial number is a number and the time a date, for sorting and
    // sums in the spreadsheet; the rest is text.
    const QJsonArray types = sheets.at(0).toObject().value("types").toArray();
    for (int k = 3; k < 6; ++k) {
        const QStringList kinds = rowTexts(types, k);
        // The serial may come back as int or float depending on how the number is stored; either
        // is accepted.
        QVERIFY2(kinds.size() == 5 && (kinds.at(0) == "int" || kinds.at(0) == "float") && kinds.at(1) == "datetime"
                     && kinds.mid(2) == QStringList({ "str", "str", "str" }),
                 qPrintable(kinds.join(',')));
    }
}

// A row longer than a workbook cell takes: that cell is cut and marked, and
// every other cell and row is exported as it stands.
void TstEcgLogExport::workbookCutsOverlongCell()
{
    const QString path = m_dir.filePath(QStringLiteral("long.xlsx"));
    QStringList cells = rows(3);
    QString longText;
    // The text is built past 40000 characters and then cut to exactly 40000, long enough that the
    // workbook cell must be cut.
    for (int i = 0; longText.size() < 40000; ++i)
        longText += QStringLiteral("心电%1 ").arg(i);
    longText.truncate(40000);
    // Index 5 + 4 is the text cell of the second row, so the first and third rows must come back
    // untouched.
    cells[5 + 4] = longText;
    QVERIFY(EcgLogExport::write(EcgLogExport::Workbook, path, cells, 5, created));

    const QJsonArray sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 1);
    const QJsonArray r = sheets.at(0).toObject().value("rows").toArray();
    QCOMPARE(r.size(), 6);
    QCOMPARE(rowTexts(r, 3), cells.mid(0, 5));
    QCOMPARE(rowTexts(r, 5), cells.mid(10, 5));
    const QStringList cut = rowTexts(r, 4);
    QCOMPARE(cut.mid(0, 4), cells.mid(5, 4));
    const QString mark = QString::fromUtf8(EcgLogExport::WorkbookCutMark);
    QCOMPARE(cut.at(4).size(), EcgLogExport::WorkbookCellChars);
    QVERIFY(cut.at(4).endsWith(mark));
    // The kept part is WorkbookCellChars minus the mark's length, so the cut cell with its mark is
    // exactly WorkbookCellChars long.
    QCOMPARE(cut.at(4), longText.left(EcgLogExport::WorkbookCellChars - mark.size()) + mark);

    // A cut never splits a character beyond the basic plane.
    const QString pairs = QString(EcgLogExport::WorkbookCellChars - mark.size() - 1, QLatin1Char('x'))
                          + QStringLiteral("\U0001F600\U0001F600\U0001F600");
    const QString cell = EcgLogExport::workbookCell(pairs);
    QVERIFY(cell.size() <= EcgLogExport::WorkbookCellChars);
    // The x run ends one unit before the cut point, so a plain cut would split the first emoji's
    // surrogate pair. The expected cell drops that whole pair and is one unit shorter than the
    // limit.
    QCOMPARE(cell, pairs.left(EcgLogExport::WorkbookCellChars - mark.size() - 1) + mark);
    const QString fits(EcgLogExport::WorkbookCellChars, QLatin1Char('y'));
    // A text of exactly WorkbookCellChars stays whole, so the limit is inclusive.
    QCOMPARE(EcgLogExport::workbookCell(fits), fits);
}

void TstEcgLogExport::workbookSpillsOntoFurtherSheets()
{
    const QString path = m_dir.filePath(QStringLiteral("spill.xlsx"));
    const QStringList cells = rows(5);
    // Three heading rows and two log rows per sheet.
    QVERIFY(EcgLogExport::write(EcgLogExport::Workbook, path, cells, 5, created, 5));
    const QJsonArray sheets = readWorkbook(path);
    QCOMPARE(sheets.size(), 3);
    QStringList seen;
    for (const QJsonValue &sheet : sheets) {
        const QJsonArray r = sheet.toObject().value("rows").toArray();
        QCOMPARE(rowTexts(r, 0).first(), QStringLiteral("创建时间"));
        QCOMPARE(rowTexts(r, 2).first(), QStringLiteral("序号"));
        QVERIFY(r.size() <= 5);
        for (int i = 3; i < r.size(); ++i)
            seen += rowTexts(r, i);
    }
    // The log rows of all sheets, joined, must equal the input in order, with none lost or
    // repeated at a sheet boundary.
    QCOMPARE(seen, cells);
}

void TstEcgLogExport::failedWriteKeepsEarlierFile_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");

    QTest::newRow("text") << int(EcgLogExport::Text) << "cut.txt";
    QTest::newRow("html") << int(EcgLogExport::Html) << "cut.html";
    QTest::newRow("xml") << int(EcgLogExport::Xml) << "cut.xml";
    QTest::newRow("workbook") << int(EcgLogExport::Workbook) << "cut.xlsx";
}

// A file-size limit stops the write half-way, as a full disk would.
void TstEcgLogExport::failedWriteKeepsEarlierFile()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier export");
    }
    // 20000 rows are far beyond 8192 bytes in every format, so the limit is hit part-way through
    // the write.
    const QStringList cells = rows(20000);

    struct rlimit old;
    // The old limit is saved and restored before any check, so a failing QVERIFY cannot return
    // early and leave the process capped.
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 8192;
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of killing the test
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so restoring the old limit afterwards is allowed.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = EcgLogExport::write(EcgLogExport::Format(format), path, cells, 5, created);
    setrlimit(RLIMIT_FSIZE, &old);

    QVERIFY(!written);
    QCOMPARE(readFile(path), QByteArray("earlier export"));
    // Hidden files are listed too, so a dot-named temporary file left behind would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(name)); // no leftovers

    // An unwritable place fails too.
    QVERIFY(!EcgLogExport::write(EcgLogExport::Format(format), dir.filePath(QStringLiteral("none/") + name), cells,
                                 5, created));
    // And with room the same rows are written.
    QVERIFY(EcgLogExport::write(EcgLogExport::Format(format), path, cells, 5, created));
    // A file over the 8192-byte cap shows the earlier failure came from the limit, not from the
    // rows.
    QVERIFY(QFileInfo(path).size() > 8192);
    if (format == EcgLogExport::Workbook) {
        const QJsonArray sheets = readWorkbook(path);
        QCOMPARE(sheets.size(), 1);
        const QJsonArray r = sheets.at(0).toObject().value("rows").toArray();
        // 20000 log rows plus three heading rows, all on one sheet when no per-sheet cap is
        // passed.
        QCOMPARE(r.size(), 20003);
        // The last row read back must be the last five cells, so the file was written to its end.
        QCOMPARE(rowTexts(r, 20002), cells.mid(5 * 19999));
    } else {
        QVERIFY(readFile(path).contains(cells.last().toUtf8()));
    }
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgLogExport)
#include "tst_ecglogexport.moc"
