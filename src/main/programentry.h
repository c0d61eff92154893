#ifndef PROGRAMENTRY_H
#define PROGRAMENTRY_H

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
    // log nor the session. Otherwise configures the operation log (user
    // "admin" until the first login), loads the session, writes the run line,
    // shows the login window, sets the style sheet and returns true.
    static bool start(EcgUser *controller, UxSingleInstance *instance);

private:
    ProgramEntry() = delete;
};

#endif // PROGRAMENTRY_H
