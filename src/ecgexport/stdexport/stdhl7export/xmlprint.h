#ifndef XMLPRINT_H
#define XMLPRINT_H

#include <string>

class TiXmlDeclaration;
class TiXmlElement;
class TiXmlNode;

// Reads the XML declaration of a loaded document and prints element trees for
// diagnostics. Everything goes to standard output; no state.
class XmlPrint
{
public:
    virtual ~XmlPrint() = default;

    // Looks through the top-level nodes from first (the document's first node)
    // for an XML declaration. On success replaces text with the rebuilt
    // declaration ("<?xml" and each of version, encoding and standalone that is
    // present and not empty, then " ?>" and a line feed) and returns true. With
    // no node at all, or no declaration among them, logs why and returns false.
    static bool readDeclaration(const TiXmlNode *first, std::string &text);
    // "<?xml", each of version, encoding and standalone that is present and
    // not empty as a blank, its name, equals and the value in double quotes,
    // then " ?>" and a line feed.
    static std::string declarationText(const TiXmlDeclaration &declaration, const char *equals);

    // One element line at four blanks per depth level, and its end tag.
    static void printElement(const TiXmlElement *element, int depth);
    static void printEndTag(const TiXmlElement *element, int depth);
    // The element, its following siblings and all their children.
    static void printTree(const TiXmlElement *element, int depth);
    // The declaration, the root's name and the tree of a whole file.
    static void printFile(const char *path);
};

#endif // XMLPRINT_H
