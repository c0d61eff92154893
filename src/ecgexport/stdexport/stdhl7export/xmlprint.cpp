/*
 * Turns parsed TinyXML nodes back into text for diagnostics. The XML declaration is rebuilt from
 * its version, encoding and standalone values, and element trees are printed to standard output
 * with four spaces of indent per level. printTree prints a start tag with printElement, recurses
 * into child elements one level deeper, then closes with printEndTag. printFile drives this for a
 * whole schema file after the same checked parse the loaders use.
 */
#include "xmlprint.h"

#include "schemafile.h"

#include <tinyxml.h>

#include <cstdio>

bool XmlPrint::readDeclaration(const TiXmlNode *first, std::string &text)
{
    if (!first) {
        std::printf("xml文件格式异常！\n");
        return false;
    }
    const TiXmlDeclaration *declaration = nullptr;
    // Passes over leading comments or other nodes up to the first declaration, and stops looking
    // once one is found.
    for (const TiXmlNode *node = first; node && !declaration; node = node->NextSibling())
        declaration = node->ToDeclaration();
    if (!declaration) {
        std::printf("xml文件头信息缺失，文件格式异常！\n");
        return false;
    }
    text = declarationText(*declaration, " = ");
    return true;
}

std::string XmlPrint::declarationText(const TiXmlDeclaration &declaration, const char *equals)
{
    std::string text = "<?xml";
    const struct { const char *name; const char *value; } parts[] = {
        { "version", declaration.Version() },
        { "encoding", declaration.Encoding() },
        { "standalone", declaration.Standalone() },
    };
    for (const auto &part : parts) {
        // Absent or empty values are left out. For example, version 1.0 and encoding UTF-8 with
        // equals " = " give <?xml version = "1.0" encoding = "UTF-8" ?> and a line feed.
        if (part.value && *part.value) {
            text += ' ';
            text += part.name;
            text += equals;
            text += '"';
            text += part.value;
            text += '"';
        }
    }
    return text + " ?>\n";
}

static void indent(int depth)
{
    for (int i = 0; i < depth; ++i)
        std::fputs("    ", stdout);
}

void XmlPrint::printElement(const TiXmlElement *element, int depth)
{
    indent(depth);
    std::printf("<%s", element->Value());
    if (element->FirstAttribute()) {
        std::fputc(' ', stdout);
        for (const TiXmlAttribute *a = element->FirstAttribute(); a; a = a->Next())
            std::printf("%s = \"%s\" ", a->Name(), a->Value());
    }
    const TiXmlNode *first = element->FirstChild();
    // Text that is the first child is printed inline. The end tag is written here only when no
    // child element follows, since printTree writes it otherwise. Text after the first child is
    // never printed.
    if (first && first->ToText()) {
        std::printf(">%s", first->Value());
        if (!element->FirstChildElement())
            std::printf("</%s>", element->Value());
    } else if (element->FirstChildElement()) {
        std::fputc('>', stdout);
    } else {
        // An element with neither leading text nor child elements is self-closed.
        std::fputs("/>", stdout);
    }
    std::fputc('\n', stdout);
}

void XmlPrint::printEndTag(const TiXmlElement *element, int depth)
{
    indent(depth);
    std::printf("</%s>\n", element->Value());
}

void XmlPrint::printTree(const TiXmlElement *element, int depth)
{
    // Walks the siblings after element as well, so a call on a first child prints that whole
    // level.
    for (; element; element = element->NextSiblingElement()) {
        printElement(element, depth);
        if (element->FirstChildElement()) {
            printTree(element->FirstChildElement(), depth + 1);
            printEndTag(element, depth);
        }
    }
}

void XmlPrint::printFile(const char *path)
{
    TiXmlDocument document;
    std::string detail;
    if (!SchemaFile::parse(path, document, nullptr, &detail)) {
        std::printf("加载HL7 schema MT文件失败 -- %s\n错误原因：%s\n", path, detail.c_str());
        return;
    }
    std::string declaration;
    if (!readDeclaration(document.FirstChild(), declaration))
        return;
    std::printf("Declaration: %s", declaration.c_str());
    const TiXmlElement *root = document.RootElement();
    if (!root) {
        std::printf("xml文件中无数据！\n");
        return;
    }
    std::printf("root: %s\n", root->Value());
    printTree(root, 0);
}
