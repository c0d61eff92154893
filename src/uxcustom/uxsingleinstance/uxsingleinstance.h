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
// same name. A later start finds the lock held and confirms it by connecting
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

    // True when another instance holds the key; false when this object holds
    // it now (or held it already). Decided on the first call.
    bool isRunning();

    QString lockFilePath() const;
    QString serverName() const;

private:
    bool takeOver();
    bool runningInstanceAnswers() const;
    bool lockHolderMayBeAlive() const;

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    int m_state = -1; // -1 undecided, 0 this instance holds the key, 1 another one runs
};

#endif // UXSINGLEINSTANCE_H
