#ifndef UXAPPPATH_H
#define UXAPPPATH_H

#include <QString>

// The program's directory and the paths that lie below it.
//
// Everything the program reads or writes beside itself goes through here, so
// that one environment variable, VELTRIN_APP_DIR, can move it all (tests point
// it at a temporary directory). Without the variable it is the directory of
// the executable.
class UxAppPath
{
public:
    // The program directory, without a trailing separator.
    static QString appDir();

    // appDir() and a relative path joined with "/".
    static QString filePath(const QString &relative);

    // The configuration directory "config" below the program directory.
    static QString configDir();

    // A file of the configuration directory.
    static QString configFile(const QString &name);

    // Makes the folder and its missing parents like mkpath, each folder it
    // makes readable, writable and searchable by its owner only (0700):
    // patient data and the program's temporaries. Folders that exist keep
    // their mode. True when the folder exists afterwards.
    static bool makeOwnerOnlyPath(const QString &path);
    // The same, and a last folder that exists already and is this user's own
    // is made owner-only too: a folder of the program's own (signatures, the
    // default save root) made before it was kept private.
    static bool makeOwnerOnlyDir(const QString &path);

    // Makes the program directory the working directory, so that relative
    // paths resolve beside the program. Returns false when it cannot.
    static bool enterAppDir();

    // A file or folder name made from outside input, made safe to use as one
    // path component: no separators, no "..", no control or reserved
    // characters. An empty result becomes "_".
    static QString safeFileName(const QString &name);
    // The name with every path separator, reserved character (: * ? " < >
    // |) and control character replaced by "_", and nothing else changed.
    static QString replaceReservedCharacters(const QString &name);

private:
    UxAppPath() = delete;
};

#endif // UXAPPPATH_H
