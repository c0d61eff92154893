#ifndef SCHEMAFILE_H
#define SCHEMAFILE_H

#include <QCoreApplication>
#include <QString>

#include <string>

class TiXmlDocument;

// How a schema copy is read. The copies beside the program drive the
// documents the HL7 writer builds, so what stands in their folder is checked
// before any of it is believed, and the XML library only ever parses text it
// handles safely.
//
// A copy is read only when it is a regular file of the program's user that
// neither group nor others may write, in a folder of that user that neither
// group nor others may write, and at most kMaxBytes long. The folder and the
// file are opened first (the file without blocking, so a named pipe is
// refused instead of waited for) and the checks apply to what was opened, so
// nothing can be swapped in between.
//
// The text must be UTF-8 without control characters (a sequence cut at the
// end would make the XML library step over the end of its buffer), its
// character references and XML declarations must have their plain form, and
// its elements may nest at most kMaxNesting deep (the library parses
// recursively): the depth is measured on the raw text before the library
// sees it, the way the library will read it. The document is then parsed
// from memory, with spare terminators after the text.
//
// Every refusal gives a reason in the user's language (for
// cannotReadText) and a line for developers. Any thread; no state.
class SchemaFile
{
    Q_DECLARE_TR_FUNCTIONS(SchemaFile)

public:
    // Bounds, far above what HL7's files need (at most 132 KiB, elements
    // nested 11 deep, message types 8 deep, a skeleton of some 200 elements
    // and attributes).
    static constexpr long kMaxBytes = 4L * 1024 * 1024;
    static constexpr int kMaxNesting = 256;
    // Message types expanded inside each other, and elements plus attributes
    // of the expanded skeleton (EcgToHl7::expandDocument).
    static constexpr int kMaxTypeDepth = 64;
    static constexpr long kMaxTemplateItems = 100000;

    // Reads and parses path into document (UTF-8). False, with the reason and
    // the developer's line, when the copy may not or cannot be read or is not
    // well-formed.
    static bool parse(const char *path, TiXmlDocument &document, QString *reason, std::string *detail);

    // The checked text of path (line ends made line feeds, as XML reads them).
    static bool readText(const char *path, std::string *text, QString *reason, std::string *detail);

    // The deepest nesting of elements the XML library reaches on text (never
    // less; past limit it stops counting and returns more than limit), or -1
    // when text holds a character reference or an XML declaration in another
    // than its plain form.
    static int nestingDepth(const std::string &text, int limit = kMaxNesting);

    // "HL7 schema file %1 cannot be read (%2)!"
    static QString cannotReadText(const QString &path, const QString &reason);
    // The reason for a copy that is not well-formed XML, and for one that
    // nests or expands past the bounds.
    static QString malformedText();
    static QString tooLargeText();
    // The reason for a message type that includes no file of that name.
    static QString notIncludedText(const QString &name);

private:
    SchemaFile() = delete;
};

#endif // SCHEMAFILE_H
