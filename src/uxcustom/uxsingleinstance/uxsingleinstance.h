#ifndef UXSINGLEINSTANCE_H
#define UXSINGLEINSTANCE_H

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// Tells whether another instance of the program runs, for one key (one
// installation: the key is made from the program directory).
//
// The first instance holds a lock file and listens on a local socket of the
// same name, both in the program directory, where only the installation's
// user writes (never in the shared temporary folder, where any local user
// could leave a lock first). A lock file there that belongs to another user
// is not this installation's instance: it is removed and the lock taken; when
// it cannot be removed, isBlocked() tells it and blockedText() says so to the
// user, and the program does not start. So does a folder in the place of the
// lock file or the socket (named as a folder), and a program directory where
// the user cannot make the lock file (named as not writable). A later start finds the lock held and
// confirms it by connecting
// to the socket. A lock left behind by a crashed instance does not block: the
// lock file names a process of this machine that no longer runs (QLockFile
// drops it), or it names another machine (a renamed host) and nobody answers
// on the socket; the new start then takes the lock over. A holder of this
// machine that is alive but not yet listening is still starting, and counts
// as running. Nothing is ever sent to the running instance.
class UxSingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit UxSingleInstance(const QString &key, QObject *parent = nullptr);
    ~UxSingleInstance() override;

    // The key of the installation in UxAppPath::appDir().
    static QString defaultKey();
    // The key of another program of the installation (the print program
    // must not take the workstation's key: each runs beside the other).
    static QString programKey(const QString &program);

    // True when another instance holds the key, or when the lock cannot be
    // had at all (isBlocked()); false when this object holds it now (or held
    // it already). Decided on the first call.
    bool isRunning();
    // True when isRunning() found no instance of this installation but could
    // not take the lock: a lock file of another user that it could not
    // remove, a folder in the lock's place, or a program directory it cannot
    // write.
    bool isBlocked() const { return m_state == 2; }
    // The warning for a blocked start, naming what is in the way (the file,
    // the folder or the directory), translated.
    QString blockedText() const;

    // The lock file and the socket, in the program directory.
    QString lockFilePath() const;
    QString serverName() const;

private:
    bool dropForeignLock();
    bool takeOver();
    bool runningInstanceAnswers() const;
    bool lockHolderMayBeAlive() const;

    enum Blocker { BlockedByForeignFile, BlockedByFolder, BlockedByUnwritableDir };

    QString m_key;
    Blocker m_blocker = BlockedByForeignFile;
    QString m_blockingPath; // what blocks the start
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    // -1 undecided, 0 this instance holds the key, 1 another one runs,
    // 2 another user's lock file is in the way
    int m_state = -1;
};

#endif // UXSINGLEINSTANCE_H
