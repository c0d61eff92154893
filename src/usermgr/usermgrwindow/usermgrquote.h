#ifndef USERMGRQUOTE_H
#define USERMGRQUOTE_H

#include <QString>

// A login or display name as the user-management messages quote it.
inline QString userMgrQuoted(const QString &text)
{
    return QStringLiteral("“") + text + QStringLiteral("”");
}

#endif // USERMGRQUOTE_H
