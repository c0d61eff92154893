#ifndef PROGRAMENTRY_H
#define PROGRAMENTRY_H

#include <QStringList>

class EcgUser;
class UxSingleInstance;

// The start-up of the workstation between the application object and its
// event loop, in its fixed order: language, instance check, operation log,
// session, login window, style sheet.
class ProgramEntry
{
public:
    // The style-sheet mask: the 17 widget classes that have a style resource.
    static const int StyleMask = 0x1B4387CF;

    // Applies the stored language, then checks for another instance: when one
    // runs (or another user's lock file is in the way, which the warning then
    // names), shows the warning and returns false, having touched neither the
    // log nor the session. Otherwise warns of delivered files missing from the
    // program directory (missingFilesText), configures the operation log
    // (user "admin" until the first login), loads the session, writes the run
    // line, shows the login window, sets the style sheet and returns true.
    static bool start(EcgUser *controller, UxSingleInstance *instance);

    // What the program reads beside itself and cannot make, relative to the
    // program directory (a folder ends in "/" and must hold a file): the
    // built-in accounts, the device network settings, the log configuration,
    // the translations and the statement dictionary. A folder named by
    // VELTRIN_APP_DIR needs a copy of each.
    static QStringList deliveredFiles();
    // Those missing from appDir, in the order above.
    static QStringList missingFiles(const QString &appDir);
    // The warning that start() shows when appDir lacks some (empty when it
    // lacks none), in the current language: what is missing, what will not
    // work, and where the copies are (programDir, the executable's folder,
    // when that has them). Without the translations it adds the English
    // text from programDir's catalogue, when that has one.
    static QString missingFilesText(const QString &appDir, const QString &programDir);

private:
    ProgramEntry() = delete;
};

#endif // PROGRAMENTRY_H
