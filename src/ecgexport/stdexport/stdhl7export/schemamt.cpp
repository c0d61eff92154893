/*
 * Reads the message-type schema into the SchemaMt members in one pass over the top-level children
 * of its root. Included file names go to the file list, and top-level elements set the root name
 * and type. Each named complex type becomes a template element holding a placeholder for each
 * child its sequences keep. The node map collects, per type, the element names that use it,
 * whether or not a placeholder was kept. Children are handled in document order, so the root
 * template receives its namespace attributes only when the top-level element comes before its
 * complex type.
 */
#include "schemamt.h"

#include "schemafile.h"
#include "xmlprint.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

bool loadSchemaDocument(const char *path, TiXmlDocument &document, std::string &declaration, QString *reason)
{
    std::string detail;
    if (!SchemaFile::parse(path, document, reason, &detail)) {
        std::printf("加载HL7 schema MT文件失败 -- %s\n错误原因：%s\n", path, detail.c_str());
        std::fflush(stdout);
        return false;
    }
    // Set ahead of the declaration and root checks so that either failure leaves this reason.
    // readDeclaration prints its own message, and a missing root prints none.
    if (reason)
        *reason = SchemaFile::malformedText();
    if (!XmlPrint::readDeclaration(document.FirstChild(), declaration))
        return false;
    if (!document.RootElement())
        return false;
    if (reason)
        reason->clear();
    return true;
}

// The attribute as text, or null when absent.
static const char *attr(const TiXmlElement *element, const char *name)
{
    return element->Attribute(name);
}

static bool isNamed(const TiXmlElement *element, const char *name)
{
    return std::strcmp(element->Value(), name) == 0;
}

// The part of a path after its last '/' or '\'.
static std::string fileNameOf(const std::string &path)
{
    const std::string::size_type cut = path.find_last_of("/\\");
    // For example "a/b\c.xsd" yields "c.xsd"; a path without a separator is returned whole.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

SchemaMt::SchemaMt() = default;
SchemaMt::~SchemaMt() = default;

bool SchemaMt::load(const char *path)
{
    TiXmlDocument document;
    // m_error receives the reason, and the members are only added to after the file has loaded.
    if (!loadSchemaDocument(path, document, m_declaration, &m_error))
        return false;
    parseSchema(document.RootElement());
    return true;
}

void SchemaMt::parseSchema(const TiXmlElement *schema)
{
    for (const TiXmlElement *child = schema->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isNamed(child, "xs:include")) {
            if (const char *location = attr(child, "schemaLocation"))
                m_mtFileList.push_back(fileNameOf(location));
        } else if (isNamed(child, "xs:element")) {
            const char *type = attr(child, "type");
            const char *name = attr(child, "name");
            if (type && name) {
                // emplace keeps an existing entry, so a type already recorded keeps its first name
                // list, while the root name and type follow the last such element.
                m_nodeMap.emplace(type, std::vector<std::string>{ name });
                m_rootName = name;
                m_rootType = type;
            }
        } else if (isNamed(child, "xs:complexType")) {
            parseComplexType(child);
        }
    }
}

void SchemaMt::parseComplexType(const TiXmlElement *complexType)
{
    const char *name = attr(complexType, "name");
    if (!name)
        return;
    auto element = std::make_unique<TiXmlElement>(name);
    if (m_rootType == name)
        initTemplate(element.get());
    for (const TiXmlElement *child = complexType->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isNamed(child, "xs:sequence")) {
            parseSequence(child, name, element.get());
        } else if (isNamed(child, "xs:attribute")) {
            const char *attributeName = attr(child, "name");
            const char *value = attr(child, "default");
            // Only attributes with a default and no nested definition are copied. Only absence is
            // checked, so an empty default still sets an empty attribute.
            if (attributeName && value && !child->FirstChildElement())
                element->SetAttribute(attributeName, value);
        }
    }
    // emplace keeps the first template, so a later complex type of the same name is discarded.
    m_smtMap.emplace(name, std::move(element));
}

void SchemaMt::parseSequence(const TiXmlElement *sequence, const std::string &owner, TiXmlElement *target)
{
    for (const TiXmlElement *element = sequence->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        // Each child of the sequence is passed on whatever its tag, and parseElement filters by
        // its attributes alone.
        parseElement(element, owner, target);
        const char *type = attr(element, "type");
        const char *name = attr(element, "name");
        // Recorded even when parseElement kept no placeholder, so optional children appear here
        // too; operator[] creates the list on first use.
        if (type && name)
            m_nodeMap[type].push_back(name);
    }
}

void SchemaMt::parseElement(const TiXmlElement *element, const std::string &owner, TiXmlElement *target)
{
    const char *type = attr(element, "type");
    const char *name = attr(element, "name");
    int minOccurs = 0;
    // A missing or non-integer minOccurs drops the element, so the schema's default of one is not
    // assumed.
    if (!type || !name || element->QueryIntAttribute("minOccurs", &minOccurs) != TIXML_SUCCESS)
        return;
    // For example, minOccurs 0 of type PORT_MT020001.Component8 inside PORT_MT020001.Series is
    // kept through the table, while minOccurs 2 under an owner that is not listed is dropped.
    if (minOccurs != 1 && !keepsOptional(owner, type))
        return;
    TiXmlElement placeholder(type);
    placeholder.SetAttribute("name", name);
    target->InsertEndChild(placeholder);
}

// The optional elements that the document writer knows how to fill, by the
// type that declares them.
bool SchemaMt::keepsOptional(const std::string &owner, const std::string &type) const
{
    static const struct { const char *owner; const char *type; } kept[] = {
        { "PORT_MT020001.Series", "PORT_MT020001.Component8" },
        { "PORT_MT020001.Series", "PORT_MT020001.Subject2" },
        { "PORT_MT020001.Series", "PORT_MT020001.Author1" },
        { "PORT_MT020001.Series", "PORT_MT020001.ControlVariable6" },
        { "PORT_MT020001.Series", "PORT_MT020001.DerivedFrom" },
        { "PORT_MT020001.SequenceSet", "PORT_MT020001.Component9" },
        { "PORT_MT020001.TrialSubject", "PORT_MT020001.DemographicPerson" },
        { "PORT_MT020001.AnnotationSet", "PORT_MT020001.Component" },
        { "PORT_MT020001.Annotation", "xs:anyType" },
    };
    // Under the root type only Component5 is kept and the table is not consulted. Every optional
    // child of DemographicPerson is kept.
    if (owner == m_rootType)
        return type == "PORT_MT020001.Component5";
    if (owner == "PORT_MT020001.DemographicPerson")
        return true;
    for (const auto &row : kept) {
        if (owner == row.owner && type == row.type)
            return true;
    }
    return false;
}

void SchemaMt::initTemplate(TiXmlElement *element) const
{
    element->SetAttribute("xmlns", "urn:hl7-org:v3");
    element->SetAttribute("xmlns:voc", "urn:hl7-org:v3/voc");
    element->SetAttribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    element->SetAttribute("xsi:schemaLocation", "urn:hl7-org:v3 ../schema/PORT_MT020001.xsd");
}

void SchemaMt::dump() const
{
    std::printf("%s\n", std::string(58, '*').c_str());
    std::printf("m_mtFileList: \n");
    for (const std::string &file : m_mtFileList)
        std::printf("%s\n", file.c_str());
    std::printf("m_nodeMap: \n");
    for (const auto &entry : m_nodeMap) {
        std::printf("%s\n        %zu: ", entry.first.c_str(), entry.second.size());
        for (const std::string &name : entry.second)
            std::printf("%s ", name.c_str());
        std::printf("\n");
    }
    std::printf("m_smtMap: \n");
    // Each template is printed with its placeholders as nested tags.
    for (const auto &entry : m_smtMap)
        XmlPrint::printTree(entry.second.get(), 0);
}
