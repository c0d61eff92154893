#ifndef UXCOMMON_H
#define UXCOMMON_H

#include <string>

// Date, number and path texts on narrow byte strings, for the file writers
// of the report export. Every result is a new std::string; nothing is kept
// between calls, so the helpers may run on any thread.
//
// Paths take both '/' and '\' as separators and are first trimmed of blanks
// (' ' only) at both ends; a null path gives an empty text.
class UxCommon
{
public:
    virtual ~UxCommon();

    // Local date "YYYYMMDD" and time "hhmmss", each read once per call.
    static std::string currentDate();
    static std::string currentTime();

    // "%d", and "%.3f" cut after its 19th character.
    static std::string intToString(int value);
    static std::string floatToString(float value);

    // The directory part: "." for a path without a separator or with one
    // only at its start; a trailing separator is dropped first.
    static std::string dirName(const char *path);
    // The last component: the path itself when it has no separator or one
    // only at its start; a trailing separator is dropped first.
    static std::string fileName(const char *path);
    // fileName up to its first dot (a dot at its start does not count).
    static std::string baseName(const char *path);
    // fileName after its first dot, or empty.
    static std::string completeSuffix(const char *path);
    // fileName after its last dot, or empty.
    static std::string suffix(const char *path);

    // Writes "[YYYY-MM-DD hh:mm:ss][first second number] " to standard
    // output and flushes it.
    static void printDebugPrefix(const char *first, const char *second, int number);
};

#endif // UXCOMMON_H
