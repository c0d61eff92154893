#include "programentry.h"

#include "ecgsession.h"
#include "ecguser.h"
#include "uxapppath.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "uxqss.h"
#include "uxsingleinstance.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// The user of every operation-log line until the first login.
const char startUser[] = "admin";

} // namespace

bool ProgramEntry::start(EcgUser *controller, UxSingleInstance *instance)
{
    // The language comes first, so that the warning below is in it.
    controller->languageInit();
    if (instance->isRunning()) {
        const QString text = QStringLiteral("\n")
                             + (instance->isBlocked() ? instance->blockedText()
                                                      : QCoreApplication::translate("QObject", "Meridel软件已经在运行！"))
                             + QStringLiteral("\n\n");
        UxHintWindow::instance()->messageBox(QString(), QCoreApplication::translate("QObject", "Meridel软件"), text,
                                             UxMessageBox::Warning, UxMessageBox::Ok, QString());
        return false;
    }

    UxLog4Qt *log = UxLog4Qt::instance();
    log->setUser(QLatin1String(startUser));
    log->init(UxAppPath::filePath(QStringLiteral("logconfig/log4qt.conf"))); // missing: the log stays silent
    EcgSession::instance();
    controller->start();

    // Set after the login window exists: it applies to that window too.
    UxQss qss;
    qApp->setStyleSheet(qss.defaultStyle(StyleMask));
    return true;
}
