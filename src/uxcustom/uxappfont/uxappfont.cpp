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

void UxAppFont::apply()
{
    QFont::insertSubstitution(family(), substitute());
    QFont font;
    font.setPointSize(pointSize);
    font.setFamily(family());
    QApplication::setFont(font);
}
