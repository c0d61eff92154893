/*
 * These tests cover how the readers turn the carried schema files into templates. SchemaMt reads
 * the message-type file into its root name and type, its declaration, its included file names and
 * one template per named complex type. SchemaDtVoc gathers data-type and vocabulary templates into
 * one type map, and EcgToHl7::buildSkeleton joins both maps into the element tree that the writer
 * fills. initTestCase lays out the carried copies once under m_dir's hl7schema folder; carried()
 * and several tests depend on that layout. The other tests write small schemas next to it with
 * write(), load them and compare templates flattened to text by attributesOf, placeholdersOf and
 * listTree.
 */
#include "ecgtohl7.h"
#include "schemadtvoc.h"
#include "schemamt.h"
#include "filemode.h"
#include "stdoutcapture.h"
#include "testdata.h"
#include "veltrintest.h"
#include "xmlprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <tinyxml.h>

#include <memory>

namespace {

const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray kSchemaOpen = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n";

// "name=value" for each attribute, in order.
QStringList attributesOf(const TiXmlElement *e)
{
    // Attributes come in the order the element keeps them. An empty value still shows its '=', so
    // <x a="1" b=""/> gives "a=1", "b=".
    QStringList out;
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next())
        out << QString::fromUtf8(a->Name()) + QLatin1Char('=') + QString::fromUtf8(a->Value());
    return out;
}

// "depth element name=value ..." per element of a tree, in document order.
void listTree(const TiXmlElement *e, int depth, QStringList &out)
{
    // One line per element: its depth, its value, then its attributes. The II id under the root
    // prints "2 id root= extension= displayable=", and an element without attributes prints just
    // "2 effectiveTime".
    QStringList line { QString::number(depth), QString::fromUtf8(e->Value()) };
    line += attributesOf(e);
    out << line.join(QLatin1Char(' '));
    // Only child elements are walked, so text nodes never appear. Each child is listed one level
    // deeper, in document order, right after its parent.
    for (const TiXmlElement *c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        listTree(c, depth + 1, out);
}

// Child elements as "type(name)".
QStringList placeholdersOf(const TiXmlElement *e)
{
    QStringList out;
    for (const TiXmlElement *c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        out << QStringLiteral("%1(%2)").arg(QString::fromUtf8(c->Value()), QString::fromUtf8(c->Attribute("name")));
    return out;
}

} // namespace

class TstSchemaReaders : public QObject
{
    Q_OBJECT

private:
    QString write(const QString &name, const QByteArray &text)
    {
        // Every file lands in m_dir, and an earlier file of the same name is truncated. Data rows
        // therefore reuse one file name and each load reads only its own row's text.
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    // The carried schema, as the writer reads it: laid out from the resources.
    QByteArray carried(const char *name) const
    {
        // Returns the encoded path of the laid-out copy, since the readers take a const char* file
        // name.
        return QFile::encodeName(m_dir.filePath(QStringLiteral("hl7schema/") + QLatin1String(name)));
    }
    // HL7's file as published, in its layout under the test data.
    static QString published(const char *name)
    {
        const QString file = QLatin1String(name);
        // Maps each of the three file names to its folder in HL7's published layout. Any other
        // name goes to voc.
        const QString folder = file == "PORT_MT020001.xsd" ? QStringLiteral("schema")
            : file == "datatypes.xsd"                     ? QStringLiteral("dt")
                                                          : QStringLiteral("voc");
        return testDataPath(QStringLiteral("hl7-aecg-2003-12/%1/%2").arg(folder, file));
    }

    // Lives for the whole test case. It holds the hl7schema layout and every scratch schema that
    // write() makes.
    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void carriedAreHl7sFiles();
    void layOutKeepsCopies();
    void carriedMessageType();
    void carriedTemplatesAgainstSchemaText_data();
    void carriedTemplatesAgainstSchemaText();
    void includedFileNames_data();
    void includedFileNames();
    void keptElements_data();
    void keptElements();
    void dataTypeAttributes_data();
    void dataTypeAttributes();
    void dataTypeElements_data();
    void dataTypeElements();
    void carriedDataTypes();
    void vocabularyAddsNothing();
    void declarations_data();
    void declarations();
    void skeleton();
    void restrictionExpandsToBase();
    void typeCycleEnds();
    void printing();
};

void TstSchemaReaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Lays out the carried copies once. carried() paths, and the tests that load them, only exist
    // after this succeeds.
    QVERIFY(EcgToHl7::layOutSchemas(m_dir.filePath(QStringLiteral("hl7schema"))));
}

// The program carries HL7's three files byte for byte (notices included), as
// resources and beside the program, and lays out exactly those bytes.
void TstSchemaReaders::carriedAreHl7sFiles()
{
    for (const std::string &name : EcgToHl7::schemaNames()) {
        QFile hl7(published(name.c_str()));
        QVERIFY2(hl7.open(QIODevice::ReadOnly), name.c_str());
        const QByteArray bytes = hl7.readAll();
        // Makes sure the published fixture is the whole file, notice included, so the byte
        // comparisons below compare full files.
        if (name == "PORT_MT020001.xsd")
            QVERIFY(bytes.contains("Copyright (c) 2002, 2003, Health Level Seven. All rights reserved."));
        // Three copies must match the published bytes: the Qt resource, the copy in the build's
        // binary folder, and the one laid out by initTestCase.
        for (const QString &copy : { QStringLiteral(":/hl7schema/%1").arg(QString::fromStdString(name)),
                                     QStringLiteral(VELTRIN_BIN_DIR "/hl7schema/%1").arg(QString::fromStdString(name)),
                                     QFile::decodeName(carried(name.c_str())) }) {
            QFile file(copy);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(copy));
            QVERIFY2(file.readAll() == bytes, qPrintable(copy));
        }
    }
}

// Laying out writes the copies that are missing, owner-only under any umask,
// and keeps a copy in place whatever it holds (it is the one the writer
// reads). A folder of this user's that an earlier version left open is
// closed, and a copy it left open is laid out again when it still holds the
// carried bytes (nobody else's text can be in it), while a changed one stays
// as it is, for the writer to refuse. A folder that cannot be made is a
// failure with its reason.
void TstSchemaReaders::layOutKeepsCopies()
{
    // With umask 002 the new folder and files would default to group-writable. Expecting 0700 and
    // 0600 anyway shows that layOutSchemas sets the modes itself.
    const ScopedUmask umask(002);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("a/hl7schema"));
    QVERIFY(EcgToHl7::layOutSchemas(folder));
    QCOMPARE(fileMode(folder), 0700);
    // The missing parent "a" is created owner-only as well.
    QCOMPARE(fileMode(dir.filePath(QStringLiteral("a"))), 0700);
    for (const std::string &name : EcgToHl7::schemaNames())
        QCOMPARE(fileMode(QDir(folder).filePath(QString::fromStdString(name))), 0600);

    // As an earlier version left them: all open, one copy changed.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                              | QFileDevice::ExeOther));
    // That is 0664 for each copy, matching the 0775 set on the folder above.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    for (const std::string &name : EcgToHl7::schemaNames())
        QVERIFY(QFile::setPermissions(QDir(folder).filePath(QString::fromStdString(name)), open));
    QFile replaced(folder + QStringLiteral("/voc.xsd"));
    QVERIFY(replaced.open(QIODevice::WriteOnly | QIODevice::Truncate));
    replaced.write("changed");
    replaced.close();
    QVERIFY(QFile::remove(folder + QStringLiteral("/datatypes.xsd")));

    // Expected after the second layout: the folder is 0700 again, the unchanged message type is
    // laid out again as 0600, the removed datatypes.xsd is written anew as 0600, and the changed
    // voc.xsd keeps both its text and its 0664.
    QVERIFY(EcgToHl7::layOutSchemas(folder));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{ "PORT_MT020001.xsd", "datatypes.xsd", "voc.xsd" }));
    QCOMPARE(fileMode(folder), 0700);
    QCOMPARE(fileMode(folder + QStringLiteral("/PORT_MT020001.xsd")), 0600);
    QCOMPARE(fileMode(folder + QStringLiteral("/datatypes.xsd")), 0600);
    QCOMPARE(fileMode(folder + QStringLiteral("/voc.xsd")), 0664);
    QFile kept(folder + QStringLiteral("/voc.xsd"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("changed"));
    QFile carriedCopy(folder + QStringLiteral("/PORT_MT020001.xsd"));
    QVERIFY(carriedCopy.open(QIODevice::ReadOnly));
    QFile resource(QStringLiteral(":/hl7schema/PORT_MT020001.xsd"));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    QCOMPARE(carriedCopy.readAll(), resource.readAll());

    // A plain file named "file" means "file/hl7schema" cannot be created. The error must end with
    // the full-width exclamation mark and name the path.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    QVERIFY(!EcgToHl7::layOutSchemas(dir.filePath(QStringLiteral("file/hl7schema")), &error));
    QVERIFY2(error.endsWith(QStringLiteral("！")) && error.contains(QStringLiteral("file/hl7schema")), qPrintable(error));
}

void TstSchemaReaders::carriedMessageType()
{
    SchemaMt mt;
    QVERIFY(mt.load(carried("PORT_MT020001.xsd").constData()));
    // Only the bare file names of the two includes are kept, in the order the file declares them.
    QCOMPARE(mt.fileList(), (std::vector<std::string>{ "datatypes.xsd", "voc.xsd" }));
    QCOMPARE(mt.rootName(), std::string("AnnotatedECG"));
    QCOMPARE(mt.rootType(), std::string("PORT_MT020001.AnnotatedECG"));
    // The declaration is expected rebuilt with blanks around each '=' and a trailing newline, not
    // as the file spells it.
    QCOMPARE(mt.declaration(), std::string("<?xml version = \"1.0\" encoding = \"UTF-8\" standalone = \"no\" ?>\n"));
    // The root template carries the namespaces, then the schema's default.
    const auto root = mt.typeMap().find(mt.rootType());
    QVERIFY(root != mt.typeMap().end());
    QCOMPARE(attributesOf(root->second.get()),
             (QStringList{ "xmlns=urn:hl7-org:v3", "xmlns:voc=urn:hl7-org:v3/voc",
                           "xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance",
                           "xsi:schemaLocation=urn:hl7-org:v3 ../schema/PORT_MT020001.xsd", "type=Observation" }));
    // The optional text of the root type has no placeholder.
    QCOMPARE(placeholdersOf(root->second.get()),
             (QStringList{ "II(id)", "CV(code)", "IVL_TS(effectiveTime)", "PORT_MT020001.Component2(componentOf)",
                           "PORT_MT020001.Component5(component)" }));
    // One template per named complex type of the file.
    QFile text(published("PORT_MT020001.xsd"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QString schema = QString::fromUtf8(text.readAll());
    // Counts the named complex types in the published text: 77. The map must hold exactly one
    // template per named type.
    const int named = schema.count(QRegularExpression(QStringLiteral("<xs:complexType name=\"")));
    QCOMPARE(named, 77);
    QCOMPARE(int(mt.typeMap().size()), named);
    // The node map lists the element names declared with each type.
    const auto ii = mt.nodeMap().find("II");
    QVERIFY(ii != mt.nodeMap().end());
    // At least four element names are declared with II in this file.
    QVERIFY(ii->second.size() >= 4);
}

void TstSchemaReaders::carriedTemplatesAgainstSchemaText_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QStringList>("attributes");
    QTest::addColumn<QStringList>("placeholders");
    // As the schema text declares each type: the required elements, and the
    // optional ones the table keeps for the type; the attributes with a
    // default.
    QTest::newRow("Series") << QByteArray("PORT_MT020001.Series") << QStringList{ "type=Observation" }
                            << QStringList{ "CE(code)", "IVL_TS(effectiveTime)", "PORT_MT020001.Author1(author)",
                                            "PORT_MT020001.ControlVariable6(controlVariable)",
                                            "PORT_MT020001.Component8(component)", "PORT_MT020001.Subject2(subjectOf)",
                                            "PORT_MT020001.DerivedFrom(derivation)" };
    QTest::newRow("DemographicPerson") << QByteArray("PORT_MT020001.DemographicPerson") << QStringList{ "type=Person" }
                                       << QStringList{ "PN(name)", "CE(administrativeGenderCode)", "TS(birthTime)",
                                                       "CV(raceCode)" };
    QTest::newRow("SequenceSet") << QByteArray("PORT_MT020001.SequenceSet") << QStringList{ "type=Observation" }
                                 << QStringList{ "PORT_MT020001.Component9(component)" };
    QTest::newRow("Component8") << QByteArray("PORT_MT020001.Component8")
                                << QStringList{ "type=ActRelationship", "contextConductionInd=true" }
                                << QStringList{ "PORT_MT020001.SequenceSet(sequenceSet)" };
    QTest::newRow("Annotation") << QByteArray("PORT_MT020001.Annotation") << QStringList{ "type=Observation" }
                                << QStringList{ "CE(code)", "xs:anyType(value)" };
}

void TstSchemaReaders::carriedTemplatesAgainstSchemaText()
{
    QFETCH(QByteArray, type);
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, placeholders);
    SchemaMt mt;
    QVERIFY(mt.load(carried("PORT_MT020001.xsd").constData()));
    const auto found = mt.typeMap().find(type.toStdString());
    QVERIFY(found != mt.typeMap().end());
    QCOMPARE(attributesOf(found->second.get()), attributes);
    QCOMPARE(placeholdersOf(found->second.get()), placeholders);
}

void TstSchemaReaders::includedFileNames_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("relative folder") << QByteArray("../dt/datatypes.xsd") << QByteArray("datatypes.xsd");
    QTest::newRow("backslashes") << QByteArray("..\\voc\\voc.xsd") << QByteArray("voc.xsd");
    QTest::newRow("mixed separators") << QByteArray("a/b\\c.xsd") << QByteArray("c.xsd");
    QTest::newRow("bare name") << QByteArray("datatypes.xsd") << QByteArray("datatypes.xsd");
}

void TstSchemaReaders::includedFileNames()
{
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, name);
    // The second, empty xs:include has no schemaLocation, and the expected list shows it adds no
    // name. Each row's location is cut after its last '/' or '\'.
    const QString path = write("include.xsd", kDeclaration + kSchemaOpen + "<xs:include schemaLocation=\"" + location
                                                  + "\"/>\n<xs:include/>\n</xs:schema>\n");
    SchemaMt mt;
    QVERIFY(mt.load(QFile::encodeName(path).constData()));
    QCOMPARE(mt.fileList(), (std::vector<std::string>{ name.toStdString() }));
}

void TstSchemaReaders::keptElements_data()
{
    QTest::addColumn<QByteArray>("owner");
    QTest::addColumn<QByteArray>("element"); // the child's declaration attributes
    QTest::addColumn<bool>("kept");
    // "RootType" is the type of the file's top element, Root, so rows with this owner test the
    // rule for the root type.
    const QByteArray root = "RootType";
    // The rules in these rows: a child with a type and minOccurs="1" is kept. A missing minOccurs
    // or a missing type drops it. An optional child is kept only for the owner and type pairs
    // listed here, and DemographicPerson keeps any optional type.
    QTest::newRow("required element") << QByteArray("Any") << QByteArray("type=\"II\" minOccurs=\"1\"") << true;
    QTest::newRow("element without minOccurs") << QByteArray("Any") << QByteArray("type=\"II\"") << false;
    QTest::newRow("element without type") << QByteArray("Any") << QByteArray("minOccurs=\"1\"") << false;
    QTest::newRow("optional, unknown owner") << QByteArray("Any") << QByteArray("type=\"II\" minOccurs=\"0\"") << false;
    QTest::newRow("root: Component5") << root << QByteArray("type=\"PORT_MT020001.Component5\" minOccurs=\"0\"") << true;
    QTest::newRow("root: optional text") << root << QByteArray("type=\"ED\" minOccurs=\"0\"") << false;
    for (const char *type : { "PORT_MT020001.Component8", "PORT_MT020001.Subject2", "PORT_MT020001.Author1",
                              "PORT_MT020001.ControlVariable6", "PORT_MT020001.DerivedFrom" })
        QTest::newRow(qPrintable(QStringLiteral("Series: %1").arg(type)))
            << QByteArray("PORT_MT020001.Series") << "type=\"" + QByteArray(type) + "\" minOccurs=\"0\"" << true;
    QTest::newRow("Series: optional id") << QByteArray("PORT_MT020001.Series") << QByteArray("type=\"II\" minOccurs=\"0\"")
                                         << false;
    QTest::newRow("SequenceSet: Component9") << QByteArray("PORT_MT020001.SequenceSet")
                                             << QByteArray("type=\"PORT_MT020001.Component9\" minOccurs=\"0\"") << true;
    QTest::newRow("TrialSubject: DemographicPerson") << QByteArray("PORT_MT020001.TrialSubject")
                                                     << QByteArray("type=\"PORT_MT020001.DemographicPerson\" minOccurs=\"0\"")
                                                     << true;
    QTest::newRow("TrialSubject: optional code") << QByteArray("PORT_MT020001.TrialSubject")
                                                 << QByteArray("type=\"CE\" minOccurs=\"0\"") << false;
    QTest::newRow("DemographicPerson: any type") << QByteArray("PORT_MT020001.DemographicPerson")
                                                 << QByteArray("type=\"TS\" minOccurs=\"0\"") << true;
    QTest::newRow("AnnotationSet: Component") << QByteArray("PORT_MT020001.AnnotationSet")
                                              << QByteArray("type=\"PORT_MT020001.Component\" minOccurs=\"0\"") << true;
    QTest::newRow("Annotation: xs:anyType") << QByteArray("PORT_MT020001.Annotation")
                                            << QByteArray("type=\"xs:anyType\" minOccurs=\"0\"") << true;
    QTest::newRow("Annotation: optional ANY") << QByteArray("PORT_MT020001.Annotation")
                                              << QByteArray("type=\"ANY\" minOccurs=\"0\"") << false;
    // Component9 is kept under SequenceSet but not under Component8, so the exception holds for
    // the pair, not for the type alone.
    QTest::newRow("pair under another owner") << QByteArray("PORT_MT020001.Component8")
                                              << QByteArray("type=\"PORT_MT020001.Component9\" minOccurs=\"0\"") << false;
}

// Which elements of a complex type become placeholders.
void TstSchemaReaders::keptElements()
{
    QFETCH(QByteArray, owner);
    QFETCH(QByteArray, element);
    QFETCH(bool, kept);
    const QString path = write("kept.xsd", kDeclaration + kSchemaOpen
                                               + "<xs:element name=\"Root\" type=\"RootType\"/>\n"
                                                 "<xs:complexType name=\"" + owner + "\"><xs:sequence>"
                                                 "<xs:element name=\"child\" " + element + "/>"
                                                 "</xs:sequence></xs:complexType>\n</xs:schema>\n");
    SchemaMt mt;
    QVERIFY(mt.load(QFile::encodeName(path).constData()));
    const auto found = mt.typeMap().find(owner.toStdString());
    QVERIFY(found != mt.typeMap().end());
    // The owner declares a single child, so the first child element, if any, is that child's
    // placeholder.
    const TiXmlElement *placeholder = found->second->FirstChildElement();
    QCOMPARE(placeholder != nullptr, kept);
    if (kept) {
        QCOMPARE(QByteArray(placeholder->Attribute("name")), QByteArray("child"));
        // A kept placeholder is named after the child's type and carries only its name attribute.
        // For "type=\"II\" minOccurs=\"1\"" it is <II name="child"/>.
        QCOMPARE(attributesOf(placeholder).size(), 1);
        QVERIFY(element.contains("\"" + QByteArray(placeholder->Value()) + "\""));
    }
}

void TstSchemaReaders::dataTypeAttributes_data()
{
    QTest::addColumn<QByteArray>("owner");
    QTest::addColumn<QByteArray>("attribute"); // inside xs:attribute name="a"
    QTest::addColumn<bool>("annotated");
    QTest::addColumn<QString>("expected");     // "a=" plus the value, or empty when absent
    // A default gives "a=" plus its value and wins over use. "required" and "prohibited" give an
    // empty "a=". "optional" and an empty use give nothing.
    QTest::newRow("default") << QByteArray("PQ") << QByteArray("default=\"1\"") << false << "a=1";
    QTest::newRow("default wins over required") << QByteArray("PQ") << QByteArray("use=\"required\" default=\"x\"") << false
                                                << "a=x";
    QTest::newRow("required") << QByteArray("PQ") << QByteArray("use=\"required\"") << false << "a=";
    QTest::newRow("prohibited") << QByteArray("SC") << QByteArray("use=\"prohibited\"") << false << "a=";
    QTest::newRow("optional") << QByteArray("PQ") << QByteArray("use=\"optional\"") << false << "";
    QTest::newRow("empty use") << QByteArray("PQ") << QByteArray("use=\"\"") << false << "";
    // Three owners have their own rule regardless of use: II keeps every attribute, CD keeps only
    // annotated ones, and TS keeps only plain ones.
    QTest::newRow("II plain") << QByteArray("II") << QByteArray("use=\"optional\"") << false << "a=";
    QTest::newRow("II annotated") << QByteArray("II") << QByteArray() << true << "a=";
    QTest::newRow("CD annotated") << QByteArray("CD") << QByteArray() << true << "a=";
    QTest::newRow("CD plain") << QByteArray("CD") << QByteArray() << false << "";
    QTest::newRow("TS plain") << QByteArray("TS") << QByteArray() << false << "a=";
    QTest::newRow("TS annotated") << QByteArray("TS") << QByteArray() << true << "";
}

// The data-type attribute rule, both for attributes of the type itself and
// for those of an extension.
void TstSchemaReaders::dataTypeAttributes()
{
    QFETCH(QByteArray, owner);
    QFETCH(QByteArray, attribute);
    QFETCH(bool, annotated);
    QFETCH(QString, expected);
    const QByteArray declaration = "<xs:attribute name=\"a\" " + attribute
        + (annotated ? QByteArray("><xs:annotation><xs:documentation>d</xs:documentation></xs:annotation></xs:attribute>")
                     : QByteArray("/>"));
    // Each row is checked twice, once with the attribute on the type itself and once inside an
    // extension of ANY, and the result must be the same.
    for (bool extension : { false, true }) {
        const QByteArray body = extension ? "<xs:complexContent><xs:extension base=\"ANY\">" + declaration
                                                + "</xs:extension></xs:complexContent>"
                                          : declaration;
        // Both passes write attr.xsd, and the second overwrites the first. A new SchemaDtVoc per
        // pass keeps the first pass's template from surviving.
        const QString path = write("attr.xsd", kDeclaration + kSchemaOpen + "<xs:complexType name=\"" + owner + "\">"
                                                   + body + "</xs:complexType>\n</xs:schema>\n");
        SchemaDtVoc dt;
        QVERIFY(dt.load(QFile::encodeName(path).constData()));
        const auto found = dt.typeMap().find(owner.toStdString());
        QVERIFY(found != dt.typeMap().end());
        QCOMPARE(attributesOf(found->second.get()), expected.isEmpty() ? QStringList() : QStringList{ expected });
    }
}

void TstSchemaReaders::dataTypeElements_data()
{
    QTest::addColumn<QByteArray>("owner");
    QTest::addColumn<QByteArray>("content"); // inside the extension
    QTest::addColumn<QStringList>("placeholders");
    // Outside IVL_TS an element becomes a placeholder only with minOccurs="1". Optional ones, and
    // ones without occurrences, are dropped.
    QTest::newRow("once") << QByteArray("X") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\" minOccurs=\"1\" maxOccurs=\"1\"/></xs:sequence>")
                          << QStringList{ "PQ(e)" };
    QTest::newRow("optional") << QByteArray("X") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\" minOccurs=\"0\" maxOccurs=\"1\"/></xs:sequence>")
                              << QStringList();
    QTest::newRow("occurrences not written") << QByteArray("X") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\"/></xs:sequence>")
                                             << QStringList();
    QTest::newRow("IVL_TS: every element") << QByteArray("IVL_TS") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\"/></xs:sequence>")
                                           << QStringList{ "PQ(e)" };
    // In a choice, each sequence directly under it contributes its own elements. The choice nested
    // inside a sequence ("deep") and the element directly under the choice ("direct") are left
    // out, giving A(a), B(b).
    QTest::newRow("sequences of a choice") << QByteArray("IVL_TS")
                                           << QByteArray("<xs:choice><xs:sequence><xs:element name=\"a\" type=\"A\"/>"
                                                         "<xs:choice><xs:element name=\"deep\" type=\"D\"/></xs:choice></xs:sequence>"
                                                         "<xs:element name=\"direct\" type=\"D\"/>"
                                                         "<xs:sequence><xs:element name=\"b\" type=\"B\"/></xs:sequence></xs:choice>")
                                           << QStringList{ "A(a)", "B(b)" };
    QTest::newRow("without type or name") << QByteArray("IVL_TS") << QByteArray("<xs:sequence><xs:element/></xs:sequence>")
                                          << QStringList{ "()" };
}

void TstSchemaReaders::dataTypeElements()
{
    QFETCH(QByteArray, owner);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, placeholders);
    const QString path = write("elements.xsd", kDeclaration + kSchemaOpen + "<xs:complexType name=\"" + owner
                                                   + "\"><xs:complexContent><xs:extension base=\"ANY\">" + content
                                                   + "</xs:extension></xs:complexContent></xs:complexType>\n</xs:schema>\n");
    SchemaDtVoc dt;
    QVERIFY(dt.load(QFile::encodeName(path).constData()));
    QCOMPARE(placeholdersOf(dt.typeMap().at(owner.toStdString()).get()), placeholders);
}

void TstSchemaReaders::carriedDataTypes()
{
    SchemaDtVoc dt;
    QVERIFY(dt.load(carried("datatypes.xsd").constData()));
    const auto &map = dt.typeMap();
    // One template per named complex type of the file (its text holds one
    // more declaration inside a comment).
    QCOMPARE(int(map.size()), 65);
    // Every element of every sequence of the interval's choice.
    QCOMPARE(placeholdersOf(map.at("IVL_TS").get()),
             (QStringList{ "TS_inc(low)", "PQ(width)", "TS_inc(high)", "TS(center)", "PQ(width)" }));
    QCOMPARE(attributesOf(map.at("TS_inc").get()), QStringList{ "inclusive=true" });
    QCOMPARE(attributesOf(map.at("CV").get()), QStringList{ "base=CD" });
    QCOMPARE(attributesOf(map.at("II").get()), (QStringList{ "root=", "extension=", "displayable=" }));
    QCOMPARE(attributesOf(map.at("CD").get()),
             (QStringList{ "code=", "codeSystem=", "codeSystemName=", "codeSystemVersion=", "displayName=" }));
    QCOMPARE(attributesOf(map.at("CE").get()), QStringList{ "base=CD" });
    QCOMPARE(attributesOf(map.at("TS").get()), QStringList{ "value=" });
    // PQ keeps only the attribute that has a default, with that default's value.
    QCOMPARE(attributesOf(map.at("PQ").get()), QStringList{ "unit=1" });
    QCOMPARE(attributesOf(map.at("SC").get()),
             (QStringList{ "compression=", "integrityCheck=", "integrityCheckAlgorithm=" }));
}

void TstSchemaReaders::vocabularyAddsNothing()
{
    SchemaDtVoc dt;
    QVERIFY(dt.load(carried("datatypes.xsd").constData()));
    std::vector<std::string> before;
    for (const auto &entry : dt.typeMap())
        before.push_back(entry.first);
    QVERIFY(!before.empty());
    // The second load adds to the same map. Comparing the keys before and after shows that voc.xsd
    // adds no type.
    QVERIFY(dt.load(carried("voc.xsd").constData()));
    std::vector<std::string> after;
    for (const auto &entry : dt.typeMap())
        after.push_back(entry.first);
    QCOMPARE(after, before);
    // A type loaded twice keeps its first template.
    const QString second = write("again.xsd", kDeclaration + kSchemaOpen
                                                  + "<xs:complexType name=\"PQ\"><xs:attribute name=\"other\" default=\"2\"/>"
                                                    "</xs:complexType>\n</xs:schema>\n");
    // A later file declaring PQ again must not replace the template read first: the data type's
    // "unit=1" stays.
    QVERIFY(dt.load(QFile::encodeName(second).constData()));
    QCOMPARE(attributesOf(dt.typeMap().at("PQ").get()), QStringList{ "unit=1" });
}

void TstSchemaReaders::declarations_data()
{
    // A null text writes no file, which tests the missing-file path. An empty log expects nothing
    // printed.
    QTest::addColumn<QByteArray>("text");       // null: no file at all
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArray>("log");
    const QByteArray schema = kSchemaOpen + "</xs:schema>\n";
    QTest::newRow("declaration first") << kDeclaration + schema << true << QByteArray();
    // The declaration need not be the first node: a comment before it still loads.
    QTest::newRow("comment before the declaration") << "<!-- note -->\n" + kDeclaration + schema << true << QByteArray();
    QTest::newRow("no declaration") << schema << false << QByteArray("xml文件头信息缺失，文件格式异常！\n");
    QTest::newRow("not well-formed") << kDeclaration + kSchemaOpen << false << QByteArray("错误原因：");
    QTest::newRow("missing file") << QByteArray() << false << QByteArray("加载HL7 schema MT文件失败 -- ");
    // A declaration with no element is refused without any message.
    QTest::newRow("declaration without element") << kDeclaration + "<!-- nothing -->\n" << false << QByteArray("");
}

// Both readers accept a file with an XML declaration and refuse the others,
// each with its message.
void TstSchemaReaders::declarations()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, loads);
    QFETCH(QByteArray, log);
    const QString path = m_dir.filePath(QStringLiteral("declaration.xsd"));
    // Removing the file first keeps a previous row's file from being read by the missing-file row.
    QFile::remove(path);
    if (!text.isNull())
        write("declaration.xsd", text);
    const QByteArray file = QFile::encodeName(path);
    // Both readers must agree on every row, each in its own capture.
    for (int reader = 0; reader < 2; ++reader) {
        StdoutCapture capture;
        bool ok;
        if (reader == 0) {
            SchemaMt mt;
            ok = mt.load(file.constData());
        } else {
            SchemaDtVoc dt;
            ok = dt.load(file.constData());
        }
        const QByteArray printed = capture.take();
        QCOMPARE(ok, loads);
        if (log.isEmpty())
            QCOMPARE(printed, QByteArray());
        else
            QVERIFY2(printed.contains(log), printed.constData());
        // Both readers print the same load-failure prefix with the encoded path, SchemaDtVoc
        // included.
        if (log.startsWith("加载"))
            QVERIFY(printed.startsWith("加载HL7 schema MT文件失败 -- " + file + "\n错误原因："));
    }
    // A document without any node.
    StdoutCapture capture;
    // A null document must fail, print its message and leave the caller's string unchanged.
    std::string declaration = "kept";
    QVERIFY(!XmlPrint::readDeclaration(nullptr, declaration));
    QCOMPARE(capture.take(), QByteArray("xml文件格式异常！\n"));
    QCOMPARE(declaration, std::string("kept"));
}

// The skeleton from HL7's schemas, as the writer fills it. Where HL7's files
// declare more than the rules were made for, the skeleton shows it: the
// series' sequence set and annotation set are required elements there (and
// expand), the device's elements and its manufacturer are optional ones the
// rules do not keep, and the derived series is a series inside a series (it
// stays a placeholder).
void TstSchemaReaders::skeleton()
{
    SchemaMt mt;
    SchemaDtVoc dt;
    QVERIFY(mt.load(carried("PORT_MT020001.xsd").constData()));
    QVERIFY(dt.load(carried("datatypes.xsd").constData()));
    QVERIFY(dt.load(carried("voc.xsd").constData()));
    std::unique_ptr<TiXmlElement> root(EcgToHl7::buildSkeleton(mt, dt));
    QVERIFY(root);
    // These fragments repeat across the tree. The %1 in ivlTs is the depth of the interval's
    // children, so the same text serves at depths 3 and 5.
    const QString code = "code= codeSystem= codeSystemName= codeSystemVersion= displayName=";
    const QString id = "root= extension= displayable=";
    const QString ivlTs = "low inclusive=true\n%1 width unit=1\n%1 high inclusive=true\n%1 center value=\n%1 width unit=1";
    const QString component = "type=ActRelationship contextConductionInd=true";
    const QString expected =
        QStringLiteral("1 AnnotatedECG xmlns=urn:hl7-org:v3 xmlns:voc=urn:hl7-org:v3/voc "
                       "xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance "
                       "xsi:schemaLocation=urn:hl7-org:v3 ../schema/PORT_MT020001.xsd type=Observation\n")
        + "2 id " + id + "\n2 code " + code + "\n2 effectiveTime\n3 " + ivlTs.arg(3) + "\n"
        + "2 componentOf " + component + "\n3 timepointEvent type=ActHeir\n4 componentOf " + component
        + "\n5 subjectAssignment type=Observation\n6 subject type=Participation contextControlCode=OP\n"
          "7 trialSubject type=RoleHeir\n8 id " + id + "\n8 subjectDemographicPerson type=Person\n9 name\n"
          "9 administrativeGenderCode " + code + "\n9 birthTime value=\n9 raceCode " + code + "\n"
        + "6 componentOf " + component + "\n7 clinicalTrial type=Observation\n8 id " + id + "\n"
        + "2 component " + component + "\n3 series type=Observation\n4 code " + code + "\n4 effectiveTime\n5 "
        + ivlTs.arg(5) + "\n4 author type=Participation contextControlCode=OP\n5 seriesAuthor type=RoleHeir\n"
          "6 manufacturedSeriesDevice type=Device\n"
          "4 controlVariable type=ActRelationship\n5 controlVariable type=Observation\n6 code " + code + "\n"
        + "4 component " + component + "\n5 sequenceSet type=Observation\n6 component " + component
        + "\n7 sequence type=Observation\n8 code " + code + "\n8 xs:anyType name=value\n"
          "4 subjectOf type=ActRelationship\n5 annotationSet type=Observation\n6 component type=ActRelationship\n"
          "7 annotation type=Observation\n8 code " + code + "\n8 xs:anyType name=value\n"
          "4 derivation type=ActRelationship contextControlCode=OP contextConductionInd=true\n"
          "5 PORT_MT020001.Series name=derivedSeries";
    QStringList actual;
    listTree(root.get(), 1, actual);
    const QStringList want = expected.split(QLatin1Char('\n'));
    // Comparing line by line first reports the first line that differs. The count check then
    // catches a tree that is only longer or shorter.
    for (int i = 0; i < qMin(actual.size(), want.size()); ++i)
        QCOMPARE(actual[i], want[i]);
    QCOMPARE(actual.size(), want.size());
}

// A restriction data type expands to its base's template, one level deep.
void TstSchemaReaders::restrictionExpandsToBase()
{
    const QString mtPath = write("mt.xsd", kDeclaration + kSchemaOpen
                                               + "<xs:element name=\"Doc\" type=\"DocType\"/>"
                                                 "<xs:complexType name=\"DocType\"><xs:sequence>"
                                                 "<xs:element name=\"value\" type=\"CV\" minOccurs=\"1\"/>"
                                                 "<xs:element name=\"deeper\" type=\"CS\" minOccurs=\"1\"/>"
                                                 "<xs:element name=\"other\" type=\"Unknown\" minOccurs=\"1\"/>"
                                                 "</xs:sequence></xs:complexType>\n</xs:schema>\n");
    const QString dtPath = write("dt.xsd", kDeclaration + kSchemaOpen
                                               + "<xs:complexType name=\"CD\"><xs:attribute name=\"code\">"
                                                 "<xs:annotation/></xs:attribute></xs:complexType>"
                                                 "<xs:complexType name=\"CV\"><xs:complexContent><xs:restriction base=\"CD\"/>"
                                                 "</xs:complexContent></xs:complexType>"
                                                 "<xs:complexType name=\"CS\"><xs:complexContent><xs:restriction base=\"CV\"/>"
                                                 "</xs:complexContent></xs:complexType>\n</xs:schema>\n");
    SchemaMt mt;
    SchemaDtVoc dt;
    QVERIFY(mt.load(QFile::encodeName(mtPath).constData()));
    QVERIFY(dt.load(QFile::encodeName(dtPath).constData()));
    std::unique_ptr<TiXmlElement> root(EcgToHl7::buildSkeleton(mt, dt));
    QVERIFY(root);
    QStringList actual;
    listTree(root.get(), 1, actual);
    // The root line is skipped. CV expands to CD's template ("code="). CS expands only to CV's
    // template ("base=CD"), not on to CD. The unknown type stays a placeholder named after its
    // type, keeping its name attribute.
    QCOMPARE(actual.mid(1), (QStringList{ "2 value code=", "2 deeper base=CD", "2 Unknown name=other" }));
}

// A type is not expanded inside its own expansion: types that contain each
// other end the expansion instead of looping.
void TstSchemaReaders::typeCycleEnds()
{
    const QString mtPath = write("cycle.xsd", kDeclaration + kSchemaOpen
                                                  + "<xs:element name=\"Doc\" type=\"A\"/>"
                                                    "<xs:complexType name=\"A\"><xs:sequence>"
                                                    "<xs:element name=\"b\" type=\"B\" minOccurs=\"1\"/>"
                                                    "<xs:element name=\"self\" type=\"A\" minOccurs=\"1\"/>"
                                                    "</xs:sequence></xs:complexType>"
                                                    "<xs:complexType name=\"B\"><xs:sequence>"
                                                    "<xs:element name=\"a\" type=\"A\" minOccurs=\"1\"/>"
                                                    "<xs:element name=\"b\" type=\"B\" minOccurs=\"1\"/>"
                                                    "</xs:sequence></xs:complexType>\n</xs:schema>\n");
    SchemaMt mt;
    SchemaDtVoc dt;
    QVERIFY(mt.load(QFile::encodeName(mtPath).constData()));
    std::unique_ptr<TiXmlElement> root(EcgToHl7::buildSkeleton(mt, dt));
    QVERIFY(root);
    QStringList actual;
    listTree(root.get(), 1, actual);
    // Trace: the root A expands b of type B. Inside B, a (type A) and b (type B) are already being
    // expanded, so they stay placeholders. self is A inside A's own expansion, so it also stays a
    // placeholder.
    QCOMPARE(actual.mid(1), (QStringList{ "2 b", "3 A name=a", "3 B name=b", "2 A name=self" }));
}

// The diagnostic printer's layout.
void TstSchemaReaders::printing()
{
    TiXmlDocument document;
    document.Parse("<a x=\"1\" y=\"2\"><b>text</b><c/><d><e/></d></a>");
    StdoutCapture capture;
    // Each level is indented four spaces, and attributes are printed as name = "value". An element
    // holding only text stays on one line, and an empty element is self-closed.
    XmlPrint::printTree(document.RootElement(), 0);
    QCOMPARE(capture.take(), QByteArray("<a x = \"1\" y = \"2\" >\n"
                                        "    <b>text</b>\n"
                                        "    <c/>\n"
                                        "    <d>\n"
                                        "        <e/>\n"
                                        "    </d>\n"
                                        "</a>\n"));
    const QString path = write("print.xml", kDeclaration + "<r><s/></r>\n");
    StdoutCapture file;
    XmlPrint::printFile(QFile::encodeName(path).constData());
    // printFile prints the declaration line, then "root:" with the root element's name, then the
    // tree as printTree lays it out.
    QCOMPARE(file.take(), QByteArray("Declaration: <?xml version = \"1.0\" encoding = \"UTF-8\" ?>\nroot: r\n<r>\n    <s/>\n</r>\n"));
}

VELTRIN_TEST_MAIN(TstSchemaReaders)
#include "tst_schemareaders.moc"
