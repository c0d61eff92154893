#ifndef ECGLOGIMPORT_H
#define ECGLOGIMPORT_H

#include "ecgloginfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The import of the text log into the log database, which brings every line
// into the table ecglog exactly once, across imports, renames, program starts
// and a process killed at any moment:
//
// 1. takeLiveFile() renames log/ecg-log.txt to "ecg-log.txt-yyyyMMddHHmmss"
//    ("-2", "-3", ... when that name is taken) and has UxLog4Qt reopen its
//    file at once, so later lines go to a new ecg-log.txt. A line written
//    between the rename and the reopen still lands in the renamed file.
// 2. importArchive() imports every renamed file that ecglogimport does not
//    record yet, oldest first: its lines and one row naming the file (name,
//    size, SHA-256 of the content, line count) go in by one transaction, so
//    a file is either wholly imported and recorded or not at all. The files
//    stay in log/ as the archive: a deleted database is rebuilt from them.
//
// The text is UTF-8, as the writer writes it, whatever the locale; NUL
// bytes (a damaged file) are dropped and cost no other character. Blank
// lines give no entries.
//
// Every operation works on the calling thread's connection of EcgLogDb.
class EcgLogImport
{
public:
    // The fields of one line: the line trimmed and split at "|"; missing
    // fields are empty, fields after the fourth are dropped. The fields
    // themselves are not trimmed.
    static EcgLogInfo parseLine(const QString &line);
    // The entries of a whole text log, in file order, blank lines skipped.
    static EcgLogInfoList parse(const QByteArray &utf8);

    // Renames the live text log aside and reopens the writer's file. Returns
    // the new path; empty when there was no non-empty live file or the
    // rename failed (the lines then wait for the next import).
    static QString takeLiveFile(const QString &livePath);
    // The renamed files of the live file's directory, oldest first.
    static QStringList archivedFiles(const QString &livePath);

    // Creates the two tables when they are missing and imports every
    // archived file not yet recorded. False when the database failed; the
    // files imported before the failure stay imported. rows, when given,
    // receives the number of entries imported.
    static bool importArchive(const QString &livePath, int *rows = nullptr);

    // takeLiveFile() then importArchive().
    static bool importAll(const QString &livePath, int *rows = nullptr);

    // The distinct users in order of their first entry (one grouped query).
    static bool selectUsers(QStringList &users);
    // The smallest dateTime of the table; empty for an empty table.
    static bool selectEarliest(QString &earliest);

private:
    static bool ensureTables();
    static bool importFile(const QString &path, int *rows);
};

#endif // ECGLOGIMPORT_H
