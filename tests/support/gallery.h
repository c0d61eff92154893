#ifndef GALLERY_H
#define GALLERY_H

// The set-up of the programs that render windows to PNG files for looking at
// (not tests): a temporary program directory with the built translations, and
// the application's font and style sheet. Header only: the programs link the
// widget modules, the test support library does not. Each program defines
// VELTRIN_BIN_DIR.

#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "uxqss.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

// Makes dir the program directory and copies the built translations into it.
inline void galleryProgramDir(const QTemporaryDir &dir)
{
    qputenv("VELTRIN_APP_DIR", dir.path().toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("language")));
    for (const QFileInfo &qm : QDir(QStringLiteral(VELTRIN_BIN_DIR "/language")).entryInfoList({"*.qm"}))
        QFile::copy(qm.absoluteFilePath(), dir.filePath(QStringLiteral("language/") + qm.fileName()));
}

// The program's look; message boxes answer at once instead of blocking.
inline void galleryLook(QApplication &app)
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSize(10);
    app.setFont(font);
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    UxHintWindow::instance()->setTestMode(true);
}

// The languages to render: those of the argument "--language=deu,rus,rou"
// (suffixes of the language table) when the program was given one, else
// Chinese and English.
inline QList<int> galleryLanguages()
{
    for (const QString &arg : QCoreApplication::arguments()) {
        if (!arg.startsWith(QLatin1String("--language=")))
            continue;
        QList<int> indexes;
        for (const QString &suffix : arg.mid(11).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            for (int i = 0; i < UxAppLanguage::LanguageCount; ++i) {
                if (UxAppLanguage::fileSuffix(i) == QLatin1Char('_') + suffix + QLatin1String(".qm"))
                    indexes << i;
            }
        }
        return indexes;
    }
    return { 0, 1 };
}

// The suffix of a language ("deu"), for file names.
inline QString galleryLanguageTag(int index)
{
    return UxAppLanguage::fileSuffix(index).mid(1).chopped(3);
}

// Lets pending events (animations, deferred layouts) run for about ms
// milliseconds, at least once, then repaints w.
inline void gallerySettle(QWidget *w, int ms)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QCoreApplication::processEvents();
        if (timer.elapsed() >= ms)
            break;
        QThread::msleep(10);
    }
    w->repaint();
}

#endif // GALLERY_H
