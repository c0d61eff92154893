#ifndef PROGRAMGRAB_H
#define PROGRAMGRAB_H

// What the programs that start the whole workstation and grab the screen
// share (not tests; run under xvfb-run): a copy of the program directory, a
// clinician's account, the login and the screen grab. Header only: the
// programs link the program's modules, the test support library does not.

#include "usermgrlib.h"
#include "usermgroperate.h"
#include "userlogin.h"
#include "userpassword.h"
#include "uxapplanguage.h"
#include "widgettest.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QThread>

namespace programgrab {

// The account the grabs log in with.
inline QString userName() { return QStringLiteral("zhangsan"); }
inline QString password() { return QStringLiteral("grab-Pw-1"); }

// Lets the program run for about rounds x 50 ms.
inline void settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
}

// Lets the program run until done() holds, for at most limitMs (a minute by
// default: a busy machine may take long, a program that never gets there
// fails the caller). Whether done() held.
template <typename Done>
bool settleUntil(Done done, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

inline bool grabScreen(const QString &png)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(png);
}

inline bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Copies what the program reads beside itself from binDir into appDir.
inline void copyProgramDir(const QString &binDir, const QString &appDir)
{
    for (const char *part : { "language", "logconfig", "config", "data" })
        copyTree(binDir + QLatin1Char('/') + QLatin1String(part), appDir + QLatin1Char('/') + QLatin1String(part));
}

// The index of a language of the table by its suffix ("deu" for _deu.qm);
// -1 for none.
inline int languageIndex(const QString &suffix)
{
    for (int i = 0; i < UxAppLanguage::LanguageCount; ++i) {
        if (UxAppLanguage::fileSuffix(i) == QLatin1Char('_') + suffix + QLatin1String(".qm"))
            return i;
    }
    return -1;
}

// Stores the language in the program directory's config/language.json, where
// the workstation reads it at start-up.
inline bool writeLanguage(const QString &appDir, int index)
{
    QDir().mkpath(appDir + QStringLiteral("/config"));
    QFile file(appDir + QStringLiteral("/config/language.json"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral(R"({"LanguageSetting": {"Language": %1}})").arg(index).toUtf8());
    return true;
}

// A clinician's account in the user database of the program directory.
inline void createUser(const QString &name = QStringLiteral("张三"))
{
    openUserMgrDb();
    UserMgrOperate::checkUserInfoTable();
    uxuserst::userInfo_t user;
    user.username = userName();
    user.password = UserPassword::hash(password());
    user.name = name;
    user.gender = 'M';
    user.createTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    user.enabled = 1;
    UserMgrOperate::insertUserInfo(user);
}

// Logs in through the visible login window; false without one.
inline bool logIn()
{
    UserLogin *login = visibleWindows<UserLogin>().value(0);
    if (!login)
        return false;
    login->findChild<QLineEdit *>(QStringLiteral("pledit_username"))->setText(userName());
    login->findChild<QLineEdit *>(QStringLiteral("pledit_password"))->setText(password());
    login->findChild<QPushButton *>(QStringLiteral("pbtn_login"))->click();
    // The password check runs on a worker thread: the login window goes once
    // it has answered, however long a busy machine takes for it.
    const QPointer<UserLogin> window(login);
    if (!settleUntil([&window] { return window.isNull() || !window->isVisible(); }))
        return false;
    settle();
    return true;
}

} // namespace programgrab

#endif // PROGRAMGRAB_H
