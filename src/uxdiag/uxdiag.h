#ifndef UXDIAG_H
#define UXDIAG_H

#include <QDebug>
#include <QString>

// Diagnostic lines: one line on the Qt debug stream, prefixed with the source
// file name, the line number and the function name in square brackets. They
// are for developers only; never shown to the user, never in the operation log.
//
//     UX_DIAG() << QStringLiteral("配置文件“%1”不存在！").arg(fileName);
//     -> [uxjsonfile.cpp,16,read] 配置文件“...”不存在！

// The "[file,line,function] " prefix; file is reduced to its base name.
QString uxDiagPrefix(const char *file, int line, const char *function);

#define UX_DIAG() (qDebug().noquote().nospace() << uxDiagPrefix(__FILE__, __LINE__, __func__))

// A note, not a fault: something normal that a reader of the lines might
// otherwise take for one (a configuration file that a fresh installation
// does not have yet). Written as "[file,line,function] 说明：...".
#define UX_NOTE() (qDebug().noquote().nospace() << uxDiagPrefix(__FILE__, __LINE__, __func__) << QStringLiteral("说明："))

#endif // UXDIAG_H
