#include "ecgtohl7.h"
#include "schemadtvoc.h"
#include "schemamt.h"
#include "stdoutcapture.h"
#include "veltrintest.h"
#include "xmlprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    QStringList out;
    for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next())
        out << QString::fromUtf8(a->Name()) + QLatin1Char('=') + QString::fromUtf8(a->Value());
    return out;
}

// "depth element name=value ..." per element of a tree, in document order.
void listTree(const TiXmlElement *e, int depth, QStringList &out)
{
    QStringList line { QString::number(depth), QString::fromUtf8(e->Value()) };
    line += attributesOf(e);
    out << line.join(QLatin1Char(' '));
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
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    static QByteArray carried(const char *name)
    {
        return QFile::encodeName(QStringLiteral(VELTRIN_HL7_TEMPLATE_DIR "/") + QLatin1String(name));
    }

    QTemporaryDir m_dir;

private slots:
    void initTestCase();
    void deliveredEqualsCompiledIn();
    void carriedMessageType();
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

static void initHl7Schemas()
{
    Q_INIT_RESOURCE(hl7schema);
}

void TstSchemaReaders::initTestCase()
{
    QVERIFY(m_dir.isValid());
    initHl7Schemas();
}

// The document templates are compiled in, as the source tree has them;
// nothing is delivered beside the program (a receiver would take such files
// for HL7's schema, which they are not).
void TstSchemaReaders::deliveredEqualsCompiledIn()
{
    QVERIFY(!QFileInfo::exists(QStringLiteral(VELTRIN_BIN_DIR "/hl7schema")));
    for (const char *name : { "PORT_MT020001.xsd", "datatypes.xsd", "voc.xsd" }) {
        QFile compiled(QStringLiteral(":/hl7schema/") + QLatin1String(name));
        QFile source(QFile::decodeName(carried(name)));
        QVERIFY2(compiled.open(QIODevice::ReadOnly), name);
        QVERIFY2(source.open(QIODevice::ReadOnly), name);
        QCOMPARE(source.readAll(), compiled.readAll());
    }
}

void TstSchemaReaders::carriedMessageType()
{
    SchemaMt mt;
    QVERIFY(mt.load(carried("PORT_MT020001.xsd").constData()));
    QCOMPARE(mt.fileList(), (std::vector<std::string>{ "datatypes.xsd", "voc.xsd" }));
    QCOMPARE(mt.rootName(), std::string("AnnotatedECG"));
    QCOMPARE(mt.rootType(), std::string("PORT_MT020001.AnnotatedECG"));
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
             (QStringList{ "II(id)", "CD(code)", "IVL_TS(effectiveTime)", "PORT_MT020001.ComponentOf(componentOf)",
                           "PORT_MT020001.Component5(component)" }));
    // The node map lists the element names declared with each type.
    const auto ii = mt.nodeMap().find("II");
    QVERIFY(ii != mt.nodeMap().end());
    QVERIFY(ii->second.size() >= 4);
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
    const QByteArray root = "RootType";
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
    const TiXmlElement *placeholder = found->second->FirstChildElement();
    QCOMPARE(placeholder != nullptr, kept);
    if (kept) {
        QCOMPARE(QByteArray(placeholder->Attribute("name")), QByteArray("child"));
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
    QTest::newRow("default") << QByteArray("PQ") << QByteArray("default=\"1\"") << false << "a=1";
    QTest::newRow("default wins over required") << QByteArray("PQ") << QByteArray("use=\"required\" default=\"x\"") << false
                                                << "a=x";
    QTest::newRow("required") << QByteArray("PQ") << QByteArray("use=\"required\"") << false << "a=";
    QTest::newRow("prohibited") << QByteArray("SC") << QByteArray("use=\"prohibited\"") << false << "a=";
    QTest::newRow("optional") << QByteArray("PQ") << QByteArray("use=\"optional\"") << false << "";
    QTest::newRow("empty use") << QByteArray("PQ") << QByteArray("use=\"\"") << false << "";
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
    for (bool extension : { false, true }) {
        const QByteArray body = extension ? "<xs:complexContent><xs:extension base=\"ANY\">" + declaration
                                                + "</xs:extension></xs:complexContent>"
                                          : declaration;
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
    QTest::newRow("once") << QByteArray("X") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\" minOccurs=\"1\" maxOccurs=\"1\"/></xs:sequence>")
                          << QStringList{ "PQ(e)" };
    QTest::newRow("optional") << QByteArray("X") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\" minOccurs=\"0\" maxOccurs=\"1\"/></xs:sequence>")
                              << QStringList();
    QTest::newRow("occurrences not written") << QByteArray("X") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\"/></xs:sequence>")
                                             << QStringList();
    QTest::newRow("IVL_TS: every element") << QByteArray("IVL_TS") << QByteArray("<xs:sequence><xs:element name=\"e\" type=\"PQ\"/></xs:sequence>")
                                           << QStringList{ "PQ(e)" };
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
    QCOMPARE(placeholdersOf(map.at("IVL_TS").get()),
             (QStringList{ "IVXB_TS(low)", "PQ(width)", "IVXB_TS(high)", "TS(center)", "PQ(width)" }));
    QCOMPARE(attributesOf(map.at("II").get()), (QStringList{ "root=", "extension=", "displayable=" }));
    QCOMPARE(attributesOf(map.at("CD").get()),
             (QStringList{ "code=", "codeSystem=", "codeSystemName=", "codeSystemVersion=", "displayName=" }));
    QCOMPARE(attributesOf(map.at("CE").get()), QStringList{ "base=CD" });
    QCOMPARE(attributesOf(map.at("TS").get()), QStringList{ "value=" });
    QCOMPARE(attributesOf(map.at("PQ").get()), QStringList{ "unit=1" });
    QCOMPARE(attributesOf(map.at("IVXB_TS").get()), QStringList{ "inclusive=true" });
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
    QVERIFY(dt.load(carried("voc.xsd").constData()));
    std::vector<std::string> after;
    for (const auto &entry : dt.typeMap())
        after.push_back(entry.first);
    QCOMPARE(after, before);
    // A type loaded twice keeps its first template.
    const QString second = write("again.xsd", kDeclaration + kSchemaOpen
                                                  + "<xs:complexType name=\"PQ\"><xs:attribute name=\"other\" default=\"2\"/>"
                                                    "</xs:complexType>\n</xs:schema>\n");
    QVERIFY(dt.load(QFile::encodeName(second).constData()));
    QCOMPARE(attributesOf(dt.typeMap().at("PQ").get()), QStringList{ "unit=1" });
}

void TstSchemaReaders::declarations_data()
{
    QTest::addColumn<QByteArray>("text");       // null: no file at all
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QByteArray>("log");
    const QByteArray schema = kSchemaOpen + "</xs:schema>\n";
    QTest::newRow("declaration first") << kDeclaration + schema << true << QByteArray();
    QTest::newRow("comment before the declaration") << "<!-- note -->\n" + kDeclaration + schema << true << QByteArray();
    QTest::newRow("no declaration") << schema << false << QByteArray("xml文件头信息缺失，文件格式异常！\n");
    QTest::newRow("not well-formed") << kDeclaration + kSchemaOpen << false << QByteArray("错误原因：");
    QTest::newRow("missing file") << QByteArray() << false << QByteArray("加载HL7 schema MT文件失败 -- ");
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
    QFile::remove(path);
    if (!text.isNull())
        write("declaration.xsd", text);
    const QByteArray file = QFile::encodeName(path);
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
        if (log.startsWith("加载"))
            QVERIFY(printed.startsWith("加载HL7 schema MT文件失败 -- " + file + "\n错误原因："));
    }
    // A document without any node.
    StdoutCapture capture;
    std::string declaration = "kept";
    QVERIFY(!XmlPrint::readDeclaration(nullptr, declaration));
    QCOMPARE(capture.take(), QByteArray("xml文件格式异常！\n"));
    QCOMPARE(declaration, std::string("kept"));
}

// The skeleton from the carried schemas, as the writer fills it.
void TstSchemaReaders::skeleton()
{
    SchemaMt mt;
    SchemaDtVoc dt;
    QVERIFY(mt.load(carried("PORT_MT020001.xsd").constData()));
    QVERIFY(dt.load(carried("datatypes.xsd").constData()));
    QVERIFY(dt.load(carried("voc.xsd").constData()));
    std::unique_ptr<TiXmlElement> root(EcgToHl7::buildSkeleton(mt, dt));
    QVERIFY(root);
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
          "7 manufacturerModelName compression= integrityCheck= integrityCheckAlgorithm=\n"
          "7 softwareName compression= integrityCheck= integrityCheckAlgorithm=\n"
          "6 manufacturerOrganization type=Organization\n7 name\n"
          "4 controlVariable type=ActRelationship\n5 controlVariable type=Observation\n6 code " + code + "\n"
        + "4 component " + component + "\n4 subjectOf type=ActRelationship\n"
          "4 derivation type=ActRelationship contextControlCode=OP contextConductionInd=true";
    QStringList actual;
    listTree(root.get(), 1, actual);
    const QStringList want = expected.split(QLatin1Char('\n'));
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
    QCOMPARE(actual.mid(1), (QStringList{ "2 value code=", "2 deeper base=CD", "2 Unknown name=other" }));
}

// Types that contain each other end the expansion instead of looping.
void TstSchemaReaders::typeCycleEnds()
{
    const QString mtPath = write("cycle.xsd", kDeclaration + kSchemaOpen
                                                  + "<xs:element name=\"Doc\" type=\"A\"/>"
                                                    "<xs:complexType name=\"A\"><xs:sequence>"
                                                    "<xs:element name=\"left\" type=\"A\" minOccurs=\"1\"/>"
                                                    "<xs:element name=\"right\" type=\"A\" minOccurs=\"1\"/>"
                                                    "</xs:sequence></xs:complexType>\n</xs:schema>\n");
    SchemaMt mt;
    SchemaDtVoc dt;
    QVERIFY(mt.load(QFile::encodeName(mtPath).constData()));
    StdoutCapture capture;
    std::unique_ptr<TiXmlElement> root(EcgToHl7::buildSkeleton(mt, dt));
    const QByteArray log = capture.take();
    QVERIFY(root);
    QStringList actual;
    listTree(root.get(), 1, actual);
    QVERIFY(actual.size() > 2);
    QVERIFY(actual.size() < 20000);
    QVERIFY(log.contains("Schema types nest too deep at A"));
}

// The diagnostic printer's layout.
void TstSchemaReaders::printing()
{
    TiXmlDocument document;
    document.Parse("<a x=\"1\" y=\"2\"><b>text</b><c/><d><e/></d></a>");
    StdoutCapture capture;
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
    QCOMPARE(file.take(), QByteArray("Declaration: <?xml version = \"1.0\" encoding = \"UTF-8\" ?>\nroot: r\n<r>\n    <s/>\n</r>\n"));
}

VELTRIN_TEST_MAIN(TstSchemaReaders)
#include "tst_schemareaders.moc"
