/*
 * Sets the process-wide default font: it registers fallback families for the main family, then
 * makes a font of that family at pointSize the QApplication font.
 */
#include "uxappfont.h"

#include <QApplication>
#include <QFont>

QString UxAppFont::family()
{
    return QStringLiteral("Microsoft YaHei");
}

QString UxAppFont::substitute()
{
    return QStringLiteral("WenQuanYi Micro Hei");
}

QStringList UxAppFont::substitutes()
{
    return { substitute(), QStringLiteral("Noto Sans") };
}

void UxAppFont::apply()
{
    QFont::insertSubstitutions(family(), substitutes());
    QFont font;
    font.setPointSize(pointSize);
    font.setFamily(family());
    QApplication::setFont(font);
}
