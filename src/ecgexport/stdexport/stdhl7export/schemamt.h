#ifndef SCHEMAMT_H
#define SCHEMAMT_H

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

// One template element per type: the element is named after the type, carries
// the attributes the schema gives a value (some empty) and holds one
// placeholder per child element the reader keeps. A placeholder is named after
// the child's type and has one attribute "name", the child's element name.
using SchemaTemplateMap = std::map<std::string, std::unique_ptr<TiXmlElement>>;

// Loads a schema file (SchemaFile::parse): the document, then its declaration
// text. Logs and returns false when the file may not or cannot be read or is
// not well-formed, has no node or no XML declaration; returns false silently
// when it has no element. reason (may be null) receives why, in the user's
// language.
bool loadSchemaDocument(const char *path, TiXmlDocument &document, std::string &declaration,
                        QString *reason = nullptr);

// Reads the annotated-ECG message-type schema: the file names it includes, its
// top-level element and one template per named complex type. Element and
// attribute names are compared as plain text (the "xs:" prefix is part of
// them). Filled by load and not changed afterwards.
class SchemaMt
{
public:
    SchemaMt();
    virtual ~SchemaMt();

    bool load(const char *path);
    // Why the last load failed, in the user's language.
    const QString &errorString() const { return m_error; }

    const std::string &declaration() const { return m_declaration; }
    const std::string &rootName() const { return m_rootName; }
    const std::string &rootType() const { return m_rootType; }
    const std::vector<std::string> &fileList() const { return m_mtFileList; }
    const std::map<std::string, std::vector<std::string>> &nodeMap() const { return m_nodeMap; }
    const SchemaTemplateMap &typeMap() const { return m_smtMap; }

    // Diagnostic print of the file list, the node map and the templates.
    void dump() const;

private:
    SchemaMt(const SchemaMt &) = delete;
    SchemaMt &operator=(const SchemaMt &) = delete;

    void parseSchema(const TiXmlElement *schema);
    void parseComplexType(const TiXmlElement *complexType);
    void parseSequence(const TiXmlElement *sequence, const std::string &owner, TiXmlElement *target);
    void parseElement(const TiXmlElement *element, const std::string &owner, TiXmlElement *target);
    void initTemplate(TiXmlElement *element) const;
    bool keepsOptional(const std::string &owner, const std::string &type) const;

    QString m_error;
    std::string m_declaration;
    std::string m_rootName;
    std::string m_rootType;
    std::vector<std::string> m_mtFileList;
    std::map<std::string, std::vector<std::string>> m_nodeMap;
    SchemaTemplateMap m_smtMap;
};

#endif // SCHEMAMT_H
