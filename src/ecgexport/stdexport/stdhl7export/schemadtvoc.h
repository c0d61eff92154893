#ifndef SCHEMADTVOC_H
#define SCHEMADTVOC_H

#include "schemamt.h"

#include <string>

class TiXmlElement;

// Reads the data-type and vocabulary schemas into one map of data-type
// templates (see SchemaTemplateMap). Each file is loaded once; a type already
// in the map keeps its first template. The vocabulary holds simple types only
// and adds nothing; it is loaded for its check.
class SchemaDtVoc
{
public:
    SchemaDtVoc();
    virtual ~SchemaDtVoc();

    bool load(const char *path);
    // Why the last load failed, in the user's language.
    const QString &errorString() const { return m_error; }

    const SchemaTemplateMap &typeMap() const { return m_dtVocMap; }
    // The declaration of the last file loaded.
    const std::string &declaration() const { return m_declaration; }

    // Replaces each placeholder child of element whose data type has a template
    // without child elements by a copy of that template, named after the
    // placeholder's "name". Other placeholders stay as they are.
    void expandChildren(TiXmlElement *element) const;

    void dump() const;

private:
    SchemaDtVoc(const SchemaDtVoc &) = delete;
    SchemaDtVoc &operator=(const SchemaDtVoc &) = delete;

    void parseSchema(const TiXmlElement *schema);
    void parseComplexType(const TiXmlElement *complexType);
    void parseElement(const TiXmlElement *element, const std::string &owner, TiXmlElement *target) const;
    void parseAttribute(const TiXmlElement *attribute, const std::string &owner, TiXmlElement *target) const;

    QString m_error;
    std::string m_declaration;
    SchemaTemplateMap m_dtVocMap;
};

#endif // SCHEMADTVOC_H
