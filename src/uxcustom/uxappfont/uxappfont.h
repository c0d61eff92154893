#ifndef UXAPPFONT_H
#define UXAPPFONT_H

#include <QString>
#include <QStringList>

// The application font of both programs: "Microsoft YaHei", 11 pt. Where
// that family is not installed, the font database maps it to WenQuanYi
// Micro Hei, so the look stays the same on a Linux desktop, and then to Noto
// Sans for the letters WenQuanYi lacks (Romanian ș ț with comma below, ẞ).
// Painters on printed pages ask for the same family, so pages use them too.
class UxAppFont
{
public:
    static const int pointSize = 11;

    static QString family();       // "Microsoft YaHei"
    static QString substitute();   // "WenQuanYi Micro Hei"
    static QStringList substitutes(); // WenQuanYi Micro Hei, then Noto Sans

    // Registers the substitution and makes the font the application's.
    // Needs the QApplication.
    static void apply();

private:
    UxAppFont() = delete;
};

#endif // UXAPPFONT_H
