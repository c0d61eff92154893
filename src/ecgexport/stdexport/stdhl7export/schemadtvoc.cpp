/*
 * Reads an HL7 data-type or vocabulary schema into one template element per named top-level
 * complex type, kept in m_dtVocMap under the type's name. A template carries the attributes the
 * writer fills (defaults, required ones and some optional ones chosen by type), a "base" attribute
 * for a restriction, and one placeholder child per element chosen from its sequences. load()
 * builds the map once. expandChildren later swaps an element's placeholders for copies of the
 * matching childless templates.
 */
#include "schemadtvoc.h"

#include "xmlprint.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

static bool isNamed(const TiXmlElement *element, const char *name)
{
    return std::strcmp(element->Value(), name) == 0;
}

// True when the attribute is present and reads as the integer 1.
static bool occursOnce(const TiXmlElement *element, const char *name)
{
    int value = 0;
    return element->QueryIntAttribute(name, &value) == TIXML_SUCCESS && value == 1;
}

SchemaDtVoc::SchemaDtVoc() = default;
SchemaDtVoc::~SchemaDtVoc() = default;

bool SchemaDtVoc::load(const char *path)
{
    TiXmlDocument document;
    // On failure nothing is parsed and the map stays as it was.
    if (!loadSchemaDocument(path, document, m_declaration, &m_error))
        return false;
    parseSchema(document.RootElement());
    return true;
}

void SchemaDtVoc::parseSchema(const TiXmlElement *schema)
{
    // Only top-level complex types are read; simple types and anything else are ignored.
    for (const TiXmlElement *child = schema->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isNamed(child, "xs:complexType"))
            parseComplexType(child);
    }
}

void SchemaDtVoc::parseComplexType(const TiXmlElement *complexType)
{
    const char *name = complexType->Attribute("name");
    // A complex type without a name cannot be a map key, so it contributes nothing.
    if (!name)
        return;
    const std::string owner = name;
    auto target = std::make_unique<TiXmlElement>(name);
    auto elementsOf = [&](const TiXmlElement *sequence) {
        for (const TiXmlElement *e = sequence->FirstChildElement("xs:element"); e;
             e = e->NextSiblingElement("xs:element"))
            parseElement(e, owner, target.get());
    };
    for (const TiXmlElement *child = complexType->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (isNamed(child, "xs:sequence")) {
            elementsOf(child);
        } else if (isNamed(child, "xs:attribute")) {
            parseAttribute(child, owner, target.get());
        } else if (isNamed(child, "xs:complexContent")) {
            for (const TiXmlElement *derivation = child->FirstChildElement(); derivation;
                 derivation = derivation->NextSiblingElement()) {
                if (isNamed(derivation, "xs:extension")) {
                    for (const TiXmlElement *part = derivation->FirstChildElement(); part;
                         part = part->NextSiblingElement()) {
                        if (isNamed(part, "xs:attribute")) {
                            parseAttribute(part, owner, target.get());
                        } else if (isNamed(part, "xs:sequence")) {
                            elementsOf(part);
                        } else if (isNamed(part, "xs:choice")) {
                            // Every alternative sequence of a choice adds its placeholders, so the
                            // template holds the elements of all alternatives side by side.
                            for (const TiXmlElement *sequence = part->FirstChildElement("xs:sequence"); sequence;
                                 sequence = sequence->NextSiblingElement("xs:sequence"))
                                elementsOf(sequence);
                        }
                    }
                } else if (isNamed(derivation, "xs:restriction")) {
                    // Only the base name is kept for a restriction, and its own elements and
                    // attributes are not read; the writer uses the base type's template instead.
                    if (const char *base = derivation->Attribute("base"))
                        target->SetAttribute("base", base);
                }
            }
        }
    }
    // emplace keeps the first template read under a name, so a later type of the same name is
    // dropped.
    m_dtVocMap.emplace(owner, std::move(target));
}

// A placeholder for an element that occurs exactly once, and for every element
// of an interval of time stamps (its boundaries are filled by the writer).
void SchemaDtVoc::parseElement(const TiXmlElement *element, const std::string &owner, TiXmlElement *target) const
{
    // For example, minOccurs="1" maxOccurs="1" gives a placeholder, while minOccurs="0"
    // maxOccurs="1" or a missing bound gives none; in IVL_TS every element gives one.
    if (owner != "IVL_TS" && !(occursOnce(element, "minOccurs") && occursOnce(element, "maxOccurs")))
        return;
    const char *type = element->Attribute("type");
    const char *name = element->Attribute("name");
    // The placeholder is named by the element's type so that expandChildren can look it up; the
    // element's own name travels in the "name" attribute.
    TiXmlElement placeholder(type ? type : "");
    placeholder.SetAttribute("name", name ? name : "");
    target->InsertEndChild(placeholder);
}

void SchemaDtVoc::parseAttribute(const TiXmlElement *attribute, const std::string &owner, TiXmlElement *target) const
{
    const char *name = attribute->Attribute("name");
    if (!name || !*name)
        return;
    // A default value is used even when use is also given.
    if (const char *value = attribute->Attribute("default")) {
        target->SetAttribute(name, value);
        return;
    }
    const char *use = attribute->Attribute("use");
    // Any use other than "optional", such as "required", yields an empty attribute for the writer
    // to fill.
    if (use && *use && std::strcmp(use, "optional") != 0) {
        target->SetAttribute(name, "");
        return;
    }
    // An optional attribute is kept in II always, in CD only when it has child elements, in TS
    // only when it has none; elsewhere it is dropped.
    const bool annotated = attribute->FirstChildElement() != nullptr;
    if ((annotated && (owner == "II" || owner == "CD")) || (!annotated && (owner == "II" || owner == "TS")))
        target->SetAttribute(name, "");
}

void SchemaDtVoc::expandChildren(TiXmlElement *element) const
{
    TiXmlElement *child = element->FirstChildElement();
    while (child) {
        // The next sibling is taken first because ReplaceChild removes child from the tree.
        TiXmlElement *next = child->NextSiblingElement();
        const auto found = m_dtVocMap.find(child->Value());
        // Only a template without children replaces a placeholder; a type with children of its own
        // stays a placeholder, and its copy takes the placeholder's element name as its tag.
        if (found != m_dtVocMap.end() && !found->second->FirstChildElement()) {
            TiXmlElement copy(*found->second);
            const char *name = child->Attribute("name");
            copy.SetValue(name ? name : "");
            element->ReplaceChild(child, copy);
        }
        child = next;
    }
}

void SchemaDtVoc::dump() const
{
    std::printf("%s\n", std::string(58, '*').c_str());
    std::printf("m_dtVocMap: \n");
    for (const auto &entry : m_dtVocMap)
        XmlPrint::printTree(entry.second.get(), 0);
    std::printf("%s\n", std::string(58, '*').c_str());
}
