#ifndef PRIVATEORTHANC_H
#define PRIVATEORTHANC_H

#include "tiedprocess.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// An Orthanc (Debian's PACS) of a test's own, for feeding it DICOM files and
// asking what it holds.
//
// It lives in a run folder, "veltrin-pacs-XXXXXX" in the system's temporary
// folder, that this object keeps locked (ExportFile::lockFolder) and removes
// when it goes: its configuration, log, index and storage, and whatever the
// test puts there (folder()). Its HTTP and DICOM ports are free ones on
// 127.0.0.1 and it listens on no other address: Debian 12's Orthanc has no
// setting for that, so it runs with libveltrin_loopbackonly.so preloaded. It
// answers HTTP from this machine only and takes DICOM storage only from
// senderTitle() on 127.0.0.1. Every answer is checked to come from the
// server this object started, so a system Orthanc, running or not, is
// neither used nor touched.
//
// The server dies with the thread that started it (TiedProcess), the test
// killed included; the run folder of a killed test stays until the next run
// removes it (removeLeftovers()), which takes only folders whose holder is
// gone, never another live run's.
//
// One thread: the one that calls start(), which must live as long as the
// server (a test's main thread).
class PrivateOrthanc
{
public:
    ~PrivateOrthanc();

    // Debian's Orthanc program (in /usr/sbin, which a user's PATH may lack);
    // empty when it is not installed.
    static QString program();

    // The application entity titles of the server and of its one sender.
    static QString pacsTitle();
    static QString senderTitle();

    // Removes the run folders in the system's temporary folder that no live
    // run holds (those of killed runs); returns how many.
    static int removeLeftovers();

    // Starts the server and waits until it answers; false (with why()) when
    // it does not, after a few tries with other ports.
    bool start(const QString &program);

    // Stops the server, by SIGTERM, then by SIGKILL if it hangs. The run
    // folder stays until this object goes.
    void stop();

    // The run folder (empty before start()).
    QString folder() const;
    // The server's process id, 0 when it does not run.
    qint64 processId() const;
    quint16 httpPort() const { return m_httpPort; }
    quint16 dicomPort() const { return m_dicomPort; }
    QString why() const { return m_why; }

    // Its log so far, for a failing test's message.
    QString log() const;

    // A request of the REST API; the answer's body, or a null array (with
    // why()) when the request failed or had no answer within 60 s.
    QByteArray request(const QByteArray &verb, const QString &path, const QByteArray &body = QByteArray(),
                       const QByteArray &type = QByteArray());

    // GET of a JSON answer.
    QJsonDocument json(const QString &path);

    // POST of a JSON body; its JSON answer.
    QJsonDocument post(const QString &path, const QJsonObject &body);

    // One DICOM file stored through the REST API: the answer ("Status" is
    // "Success" or "AlreadyStored", "ID" the instance, "ParentSeries",
    // "ParentStudy"); empty when it was refused.
    QJsonObject store(const QString &path);

    // The value of an element of a stored instance ("0008-0023"), as
    // stored, without its padding.
    QByteArray element(const QString &instance, const QString &tag);

private:
    bool makeRunFolder();
    bool startOnce(const QString &program, int attempt);

    std::unique_ptr<QTemporaryDir> m_run;           // the run folder
    QFile m_runLock;                                // its lock, held while this object lives
    QString m_serverDir;                            // the current server's folder in it
    std::unique_ptr<TiedProcess> m_process;
    QNetworkAccessManager m_net;
    quint16 m_httpPort = 0;
    quint16 m_dicomPort = 0;
    QString m_name;
    QString m_why;
};

#endif // PRIVATEORTHANC_H
