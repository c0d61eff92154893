#ifndef PRINTFIXTURE_H
#define PRINTFIXTURE_H

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "privateipcdir.h"

// Fixtures of the print-channel tests.

// A copy of the stand-in print program at path (executable). Ending "the print
// program" by its path then touches only this test's processes.
inline bool installFakePrinter(const QString &path)
{
    QFile::remove(path);
    return QFile::copy(QStringLiteral(FAKE_PRINTER), path)
           && QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

// Runs the stand-in with arguments to its end; its standard output.
inline QByteArray runFakePrinter(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(FAKE_PRINTER), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

#endif // PRINTFIXTURE_H
