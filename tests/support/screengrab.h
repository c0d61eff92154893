#ifndef SCREENGRAB_H
#define SCREENGRAB_H

// Helpers of the programs that run the workstation in their own process
// under xvfb-run and grab the screen as the user sees it.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QThread>
#include <QWidget>

// Processes events for rounds x 50 ms, so that windows fade in and pages draw.
inline void settle(int rounds = 20)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
}

// The whole screen into a PNG file; false when it cannot be written.
inline bool grabScreen(const QString &png)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(png);
}

// The first visible top-level window of a class, or null.
template <typename T>
T *visibleWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(top); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Copies a directory tree; false at the first entry that cannot be copied.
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

#endif // SCREENGRAB_H
