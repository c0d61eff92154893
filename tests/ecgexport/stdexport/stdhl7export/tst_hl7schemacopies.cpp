// The schema copies beside the program, as a hostile or damaged installation
// leaves them: each copy that may not or cannot serve ends the conversion with
// the "cannot read" outcome, a message naming the file and the reason, and
// nothing written; none of them ends, hangs or forges the conversion. And the
// depth measure that keeps the XML library's recursion bounded, against the
// library itself.

#include "ecgtohl7.h"
#include "hl7testrecord.h"
#include "schemafile.h"
#include "stdoutcapture.h"
#include "testdata.h"
#include "veltrintest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray kSchemaOpen = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";
const QByteArray kIncludes = "<xs:include schemaLocation=\"../dt/datatypes.xsd\"/>\n"
                             "<xs:include schemaLocation=\"../voc/voc.xsd\"/>\n";
// The user id of nobody: another user than the test's.
const uid_t kOtherUser = 65534;

// Returns an empty array when the file cannot be opened. A missing fixture therefore reaches the
// copy as empty text instead of failing here, and the "no include" row then stops at its contains
// check.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Removing first means a FIFO, a folder entry or a file with other modes at the path gives way to
// a new regular file. The result is true only if the open, the full write and the owner-only
// permissions all succeed. The written copy then passes the ownership and mode checks, so only its
// content is at fault.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A message type whose root type holds the first of count types, each
// holding fanOut elements of the next; the last holds fanOut identifiers.
QByteArray typeTree(int count, int fanOut)
{
    // For example, typeTree(2, 2) gives Doc of T0; T0 holds e0 and e1 of T1; T1 holds e0 and e1 of
    // II. Expanded, that is 2^2 = 4 leaves. The "fan-out" row's typeTree(10, 10) expands to 10^10
    // leaves, and the "type chain" row's typeTree(20000, 1) expands 20,000 levels deep.
    QByteArray text = kDeclaration + kSchemaOpen + kIncludes + "<xs:element name=\"Doc\" type=\"T0\"/>\n";
    for (int k = 0; k < count; ++k) {
        // Each type names its successor, and the last names II. With count 3: T0 → T1, T1 → T2, T2
        // → II.
        const QByteArray next = k + 1 < count ? "T" + QByteArray::number(k + 1) : QByteArray("II");
        text += "<xs:complexType name=\"T" + QByteArray::number(k) + "\"><xs:sequence>";
        for (int j = 0; j < fanOut; ++j)
            text += "<xs:element name=\"e" + QByteArray::number(j) + "\" type=\"" + next + "\" minOccurs=\"1\"/>";
        text += "</xs:sequence></xs:complexType>\n";
    }
    return text + "</xs:schema>\n";
}

// The depth of the tree the XML library built, also when it stopped at an
// error (it keeps what it had parsed): how deep its recursion went.
int treeDepth(const TiXmlNode *node)
{
    // Only element nodes add a level. The document, text, comments and declarations add 0. For
    // example, "<a><b/></a>" gives document 0 + a 1 + b 1 = 2.
    int deepest = 0;
    for (const TiXmlNode *c = node->FirstChild(); c; c = c->NextSibling())
        deepest = std::max(deepest, treeDepth(c));
    return deepest + (node->ToElement() ? 1 : 0);
}

int libraryDepth(const std::string &text)
{
    // Eight zero bytes after the text mean that a parser reading a few characters ahead at the end
    // of the text still reads inside the string's own buffer.
    std::string padded = text;
    padded.append(8, '\0');
    TiXmlDocument document;
    // The parse result is ignored on purpose. Even after an error, the partially built tree is
    // what gets measured (the first check of depthNeverBelowTheLibrarys relies on this).
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
    return treeDepth(&document);
}

} // namespace

class TstHl7SchemaCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void copies_data();
    void copies();
    void depthAsTheLibraryReads_data();
    void depthAsTheLibraryReads();
    void depthNeverBelowTheLibrarys();
};

void TstHl7SchemaCopies::initTestCase()
{
    // Every row converts with the carried schemas. An empty folder path stops the case before any
    // row runs.
    QVERIFY(!carriedSchemaFolder().isEmpty());
}

void TstHl7SchemaCopies::copies_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("copy");      // the file the message names
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");    // in the message's parentheses
    // This is writer.progress() after start(). The rows fix where each failure stops it: 10 for
    // message-type copies, 20 for data-type or vocabulary copies and the missing include, 40 for a
    // message type whose expansion is too large, and 100 once written.
    QTest::addColumn<unsigned>("progress");
    const QString mt = QStringLiteral("PORT_MT020001.xsd");
    const QString dt = QStringLiteral("datatypes.xsd");
    const QString voc = QStringLiteral("voc.xsd");
    const int unreadable = EcgToHl7::SchemaUnreadable;
    const QString tooLarge = QStringLiteral("层次过深或内容过多");
    // An empty copy gives an empty path, so no fault branch below matches and the untouched layout
    // must convert.
    QTest::newRow("as laid out") << "none" << QString() << int(EcgToHl7::Written) << QString() << 100u;
    QTest::newRow("folder for the message type") << "folder" << mt << unreadable << "不是普通文件" << 10u;
    QTest::newRow("folder for the data types") << "folder" << dt << unreadable << "不是普通文件" << 20u;
    QTest::newRow("named pipe for the vocabulary") << "fifo" << voc << unreadable << "不是普通文件" << 20u;
    QTest::newRow("symlink to another user's file") << "symlink to other's" << mt << unreadable << "属于其他用户" << 10u;
    QTest::newRow("another user's folder") << "other's folder" << mt << unreadable << "所在文件夹属于其他用户" << 10u;
    QTest::newRow("group-writable copy") << "group-writable" << dt << unreadable << "可被其他用户修改" << 20u;
    QTest::newRow("group-writable folder") << "group-writable folder" << mt << unreadable
                                           << "所在文件夹可被其他用户修改" << 10u;
    QTest::newRow("oversize file") << "oversize" << dt << unreadable << "大于4 MiB" << 20u;
    QTest::newRow("100,000 nested elements") << "deep nesting" << dt << unreadable << tooLarge << 20u;
    QTest::newRow("chain of 20,000 types") << "type chain" << mt << unreadable << tooLarge << 40u;
    QTest::newRow("10 types holding 10 of the next") << "fan-out" << mt << unreadable << tooLarge << 40u;
    QTest::newRow("over-read fixture") << "over-read" << mt << unreadable << "不是有效的UTF-8文本" << 10u;
    QTest::newRow("message type without the data-type include")
        << "no include" << mt << int(EcgToHl7::SchemaNotIncluded) << "未包含“datatypes.xsd”" << 20u;
}

void TstHl7SchemaCopies::copies()
{
    QFETCH(QString, fault);
    QFETCH(QString, copy);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    QFETCH(unsigned, progress);
    // chown to another user needs root, so only these two rows skip when not run as root.
    const bool anotherUser = fault == "symlink to other's" || fault == "other's folder";
    if (anotherUser && ::geteuid() != 0)
        QSKIP("giving a file to another user takes root");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("hl7schema"));
    // Each row lays out a fresh owner-only folder in its own temporary directory, so each row
    // breaks exactly one copy.
    QVERIFY(EcgToHl7::layOutSchemas(folder));
    const QString path = copy.isEmpty() ? QString() : QDir(folder).filePath(copy);
    const QByteArray name = QFile::encodeName(path);
    if (fault == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
    } else if (fault == "fifo") {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (fault == "symlink to other's") {
        // The real copy moves out of the folder to the other user, and a symlink with the copy's
        // name points at it. The expected message names the link's path, not the target's.
        const QString other = dir.filePath(QStringLiteral("other.xsd"));
        QVERIFY(QFile::rename(path, other));
        QCOMPARE(::chown(QFile::encodeName(other).constData(), kOtherUser, kOtherUser), 0);
        QVERIFY(QFile::link(other, path));
    } else if (fault == "other's folder") {
        // Only the folder changes owner. The copies inside stay the test's, so the refusal must
        // come from the folder.
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), kOtherUser, kOtherUser), 0);
    } else if (fault == "group-writable") {
        QCOMPARE(::chmod(name.constData(), 0660), 0);
    } else if (fault == "group-writable folder") {
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0770), 0);
    } else if (fault == "oversize") {
        QFile file(path);
        // The file grows to one byte over SchemaFile::kMaxBytes (Qt fills the new bytes with
        // zeros), so the size limit is hit before any parse.
        QVERIFY(file.resize(SchemaFile::kMaxBytes + 1));
    } else if (fault == "deep nesting") {
        // This gives 100,000 nested elements inside an otherwise well-formed schema. The measure
        // must refuse it before the XML library recurses that deep.
        const int levels = 100000;
        QByteArray text = kDeclaration + kSchemaOpen;
        text += QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels) + "</xs:schema>\n";
        QVERIFY(writeAll(path, text));
    } else if (fault == "type chain") {
        QVERIFY(writeAll(path, typeTree(20000, 1)));
    } else if (fault == "fan-out") {
        QVERIFY(writeAll(path, typeTree(10, 10)));
    } else if (fault == "over-read") {
        QVERIFY(writeAll(path, readAll(testDataPath(QStringLiteral("fixtures/hl7schema-readname-overread.xsd")))));
    } else if (fault == "no include") {
        QByteArray text = readAll(path);
        // Checking that the include is present first keeps the row from passing with an already
        // different copy.
        QVERIFY(text.contains("<xs:include schemaLocation=\"../dt/datatypes.xsd\"/>"));
        QVERIFY(writeAll(path, text.replace("<xs:include schemaLocation=\"../dt/datatypes.xsd\"/>", "")));
    }

    const QString record = dir.filePath(QStringLiteral("r.zelecg"));
    QVERIFY(buildHl7Record(record, TestRecordOptions(), Hl7RecordTweaks()));
    const QString out = dir.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(out));
    const QString output = out + QStringLiteral("/r.aECG");
    // Stdout is captured around start(), so the writer's log can be checked below.
    StdoutCapture capture;
    EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(output).constData());
    giveSchemas(writer, folder);
    const EcgToHl7::Result result = writer.start();
    const QByteArray log = capture.take();
    QCOMPARE(int(result.outcome), outcome);
    QCOMPARE(writer.progress(), progress);
    if (outcome == EcgToHl7::Written) {
        QVERIFY(QFile::exists(output));
        return;
    }
    QCOMPARE(result.reason, QStringLiteral("HL7模板文件“%1”无法读取（%2）！").arg(path, reason));
    // Only failures at progress 10 or 20 are expected to print the load-failure line with the
    // copy's encoded path. The rows stopping at 40 are not checked for it.
    if (outcome == EcgToHl7::SchemaUnreadable && progress < 40)
        QVERIFY2(log.contains("加载HL7 schema MT文件失败 -- " + name + "\n错误原因："), log.constData());
    // A refused conversion leaves the output folder empty, hidden files included.
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TstHl7SchemaCopies::depthAsTheLibraryReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("depth"); // -1: refused
    QTest::newRow("elements") << QByteArray("<a><b><c/></b><b>t</b></a>") << 3;
    // A "/>" inside a quoted value does not close the tag, so both a elements stay open: 2.
    QTest::newRow("\"/>\" in a quoted value") << QByteArray("<a x=\"/>\"><a y='/>'>") << 2;
    QTest::newRow("quote in a comment") << QByteArray("<a><!-- ' --><b></b></a>") << 2;
    QTest::newRow("markup in CDATA") << QByteArray("<a><![CDATA[<b><c>]]></a>") << 1;
    // The instruction ends at its first '>' even inside quotes. The library then reads <a><b> as
    // elements: 2.
    QTest::newRow("instruction ends at its first >") << QByteArray("<?pi '><a><b>'?>") << 2;
    QTest::newRow("declaration of the plain form") << QByteArray("<?xml version='1.0' encoding=\"UTF-8\"?><a/>") << 1;
    QTest::newRow("declaration with markup in a value") << QByteArray("<?xml version='></a>' ?><a><a>") << -1;
    QTest::newRow("declaration with a blank in a value") << QByteArray("<?XML a=\"x version=\" ?>") << -1;
    QTest::newRow("reference reaching over markup") << QByteArray("<a>&#x</a>x41;<a>") << -1;
    QTest::newRow("plain references") << QByteArray("<a>&#x41;&#65;&amp;</a>") << 1;
    // End tags at depth 0 do not drive the count below zero. The two following starts give 2.
    QTest::newRow("end tags at the top") << QByteArray("</a></a><a><a>") << 2;
    // "<1" does not start an element. "<_a>" and "<é>" (UTF-8 bytes) do: 2.
    QTest::newRow("letter after <") << QByteArray("<1><_a><\xc3\xa9>") << 2;
    // An unfinished start tag still counts as a level: a and b give 2.
    QTest::newRow("start tag without end") << QByteArray("<a><b x='1'") << 2;
}

// The measure counts the elements as the XML library nests them, and refuses
// the forms in which the library would read past markup.
void TstHl7SchemaCopies::depthAsTheLibraryReads()
{
    QFETCH(QByteArray, text);
    QFETCH(int, depth);
    QCOMPARE(SchemaFile::nestingDepth(text.toStdString()), depth);
    // The library is compared only where the measure accepts. A refused text (-1) has no bound to
    // hold.
    if (depth >= 0)
        QVERIFY(libraryDepth(text.toStdString()) <= depth);
}

// Random markup: the library never nests deeper than the measure said.
void TstHl7SchemaCopies::depthNeverBelowTheLibrarys()
{
    // Checks that the library keeps an unfinished tree. Without that, libraryDepth would be 0 on
    // most random texts and the comparison below would prove nothing.
    QCOMPARE(libraryDepth("<a><a><a>"), 3); // an unfinished document keeps its tree
    static const char *const pieces[] = {
        "<a>", "</a>", "<b>", "</b>", "<a/>", "<a x='1'>", "<a x=\"/>\">", "<a x='>'>", "'", "\"", ">", "/>", "<",
        "<!--", "-->", "<![CDATA[", "]]>", "<?xml version='1.0'?>", "<?xml ", "?>", "<?pi ", "<!DOCTYPE d [", "]",
        "&#x41;", "&#x", "x41;", "&amp;", "text", " ", "\n", "<_", "<1", "</", "=", "<a x=", "x", "\xc3\xa9",
        "<\xc3\xa9>", "< a>", "<a\n/>",
    };
    // The fixed seed makes the 4,000 texts the same on every run. A failing text is printed
    // through QVERIFY2.
    std::mt19937 random(82);
    std::uniform_int_distribution<int> piece(0, int(sizeof pieces / sizeof *pieces) - 1);
    std::uniform_int_distribution<int> length(1, 40);
    int measured = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += pieces[piece(random)];
        const int depth = SchemaFile::nestingDepth(text);
        if (depth < 0)
            continue;
        ++measured;
        QVERIFY2(depth >= libraryDepth(text), text.c_str());
    }
    // Requiring more than 1,000 accepted texts keeps the check from passing only because the
    // measure refused most of them.
    QVERIFY(measured > 1000);
}

VELTRIN_TEST_MAIN(TstHl7SchemaCopies)
#include "tst_hl7schemacopies.moc"
