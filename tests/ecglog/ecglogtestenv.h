#ifndef ECGLOGTESTENV_H
#define ECGLOGTESTENV_H

#include "ecglogdb.h"
#include "ecglogimport.h"
#include "operationlog.h"
#include "tempappdir.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// A program directory for the operation log: the writer configured to write
// log/ecg-log.txt into it, the log database "ecglog" opened in it.
class EcgLogTestEnv
{
public:
    EcgLogTestEnv()
    {
        UxLog4Qt::instance()->setUser(QStringLiteral("admin"));
        restartWriter();
        EcgLogDb::instance()->open(databasePath());
    }
    ~EcgLogTestEnv() { EcgLogDb::instance()->close(); }

    // The writer configured anew, as at a program start.
    static void restartWriter()
    {
        UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
        UxLog4Qt::instance()->reopen();
    }

    QString path() const { return m_dir.path(); }
    QString livePath() const { return m_dir.path() + QStringLiteral("/log/ecg-log.txt"); }
    QString databasePath() const { return m_dir.path() + QStringLiteral("/ecglog"); }

    // The log texts of the table in id order.
    static QStringList tableTexts()
    {
        int columns = 0;
        QStringList values;
        EcgLogDb::instance()->selectSql(QStringLiteral("SELECT logInfo FROM ecglog ORDER BY id"), columns, values);
        return values;
    }

    // The log texts of every file in log/ (archive and live file).
    QStringList fileTexts() const
    {
        QStringList texts;
        QStringList files = EcgLogImport::archivedFiles(livePath());
        files.append(livePath());
        for (const QString &f : files) {
            QFile file(f);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const EcgLogInfo &e : EcgLogImport::parse(file.readAll()))
                texts.append(e.logInfo);
        }
        return texts;
    }

    // The texts of the message boxes shown so far (test mode).
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
            texts.append(r.text);
        return texts;
    }

    // Writes a file of lines in the writer's layout.
    static bool writeLines(const QString &path, const QStringList &texts)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        for (const QString &t : texts)
            file.write(QStringLiteral("2021-09-29 10:15:30|INFO|admin|%1\n").arg(t).toUtf8());
        return true;
    }

private:
    TempAppDir m_dir;
};

#endif // ECGLOGTESTENV_H
