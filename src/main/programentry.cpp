#include "programentry.h"

#include "ecgsession.h"
#include "ecguser.h"
#include "uxapppath.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "uxqss.h"
#include "uxsingleinstance.h"

#include "uxdiag.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <functional>

namespace {

// The user of every operation-log line until the first login.
const char startUser[] = "admin";

const char *const kDeliveredFiles[] = {
    "config/useraccounts.json", "config/devicenet.json", "logconfig/log4qt.conf", "language/", "data/casedict.db",
};
const char kLanguageFolder[] = "language/";
// The catalogue of these texts in English, for a directory without any.
const char kEnglishCatalogue[] = "language/corvane_en.qm";

const char *const kMissingHead = QT_TRANSLATE_NOOP("QObject", "程序目录“%1”缺少程序所需的文件：");
const char *const kMissingEffect =
    QT_TRANSLATE_NOOP("QObject", "没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。");
const char *const kMissingCopy = QT_TRANSLATE_NOOP("QObject", "请从“%1”复制这些文件，然后重新启动。");
const char *const kMissingRebuild = QT_TRANSLATE_NOOP("QObject", "请重新构建或安装程序。");

bool isPresent(const QDir &dir, const QString &name)
{
    if (name.endsWith(QLatin1Char('/')))
        return !QDir(dir.filePath(name)).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
    return QFileInfo(dir.filePath(name)).isFile();
}

} // namespace

QStringList ProgramEntry::deliveredFiles()
{
    QStringList names;
    for (const char *name : kDeliveredFiles)
        names << QString::fromLatin1(name);
    return names;
}

QStringList ProgramEntry::missingFiles(const QString &appDir)
{
    const QDir dir(appDir);
    QStringList missing;
    for (const QString &name : deliveredFiles()) {
        if (!isPresent(dir, name))
            missing << name;
    }
    return missing;
}

QString ProgramEntry::missingFilesText(const QString &appDir, const QString &programDir)
{
    const QStringList missing = missingFiles(appDir);
    if (missing.isEmpty())
        return QString();
    // The copies are of use only when the executable's folder is another
    // one and has every file this one lacks.
    bool copyable = QDir(programDir).canonicalPath() != QDir(appDir).canonicalPath();
    for (const QString &name : missing)
        copyable = copyable && isPresent(QDir(programDir), name);
    QString list;
    for (const QString &name : missing)
        list += QStringLiteral("    ") + name + QLatin1Char('\n');
    const QString folder = QDir::toNativeSeparators(appDir);
    const QString source = QDir::toNativeSeparators(programDir);
    const auto compose = [&](const std::function<QString(const char *)> &tr) {
        return tr(kMissingHead).arg(folder) + QLatin1Char('\n') + list + tr(kMissingEffect) + QLatin1Char('\n')
               + (copyable ? tr(kMissingCopy).arg(source) : tr(kMissingRebuild));
    };
    QString text = compose([](const char *s) { return QCoreApplication::translate("QObject", s); });
    // No catalogue in the folder: the interface can only be Chinese, so
    // the English text follows where the executable's folder has it.
    QTranslator english;
    if (missing.contains(QLatin1String(kLanguageFolder))
        && english.load(QDir(programDir).filePath(QLatin1String(kEnglishCatalogue)))) {
        text += QStringLiteral("\n\n") + compose([&english](const char *s) {
                    const QString translated = english.translate("QObject", s);
                    return translated.isEmpty() ? QString::fromUtf8(s) : translated;
                });
    }
    return text;
}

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

    const QString missing = missingFilesText(UxAppPath::appDir(), QCoreApplication::applicationDirPath());
    if (!missing.isEmpty()) {
        UX_DIAG() << missing;
        UxHintWindow::instance()->messageBox(QString(), QCoreApplication::translate("QObject", "Meridel软件"),
                                             QStringLiteral("\n") + missing + QStringLiteral("\n\n"),
                                             UxMessageBox::Warning, UxMessageBox::Ok, QString());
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
