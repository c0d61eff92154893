#ifndef UXAPPFONT_H
#define UXAPPFONT_H

#include <QString>

// The application font of both programs: "Microsoft YaHei", 11 pt. Where
// that family is not installed, the font database maps it to WenQuanYi
// Micro Hei, so the look stays the same on a Linux desktop.
class UxAppFont
{
public:
    static const int pointSize = 11;

    static QString family();       // "Microsoft YaHei"
    static QString substitute();   // "WenQuanYi Micro Hei"

    // Registers the substitution and makes the font the application's.
    // Needs the QApplication.
    static void apply();

private:
    UxAppFont() = delete;
};

#endif // UXAPPFONT_H
