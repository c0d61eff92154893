#ifndef ECGSESSION_H
#define ECGSESSION_H

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// The logged-in user's record: column name to value, as the login window hands it over.
typedef QMap<QString, QString> LoginUserInfo;

// The workstation's session for the lifetime of the process: the login user
// and that user's record, every user's display name and sign, a session time,
// custom entries, and the eight pick lists of the registration and user pages.
//
// Only the pick lists persist, in config/ecgsession.json, each as a JSON array
// of strings; a file is read only when its "Version" is "1.0.1". Failures never
// reach the user: they are false results or unchanged state plus a diagnostic
// line. Used on the GUI thread only.
class EcgSession : public QObject
{
    Q_OBJECT

public:
    // The process-wide session, built (and its file read) on first use.
    static EcgSession *instance();

    // A session of its own, loaded from the file; instance() is the one the
    // program uses, tests build fresh ones.
    explicit EcgSession(QObject *parent = nullptr);
    ~EcgSession() override;

    // Reloads the pick lists from the file. On any failure (missing file,
    // not JSON, wrong version) returns false and keeps every entry as it was;
    // on success the in-memory entries (login user, user info, session time,
    // custom entries) are cleared with the old lists.
    bool readSession();
    // Replaces the given lists in the file (an empty list removes its member;
    // lists not in the map are kept) and reloads. Returns false when the file
    // holds invalid JSON (nothing is written), when the write fails (old file
    // kept, lists unchanged) or when the re-read rejects the file. The login
    // user and the user info survive; the session time and custom entries go.
    bool updateSession(const QMap<QString, QStringList> &lists);

    // The items of a pick list, in file order (an item may hold ","); an empty
    // list when the file has no such member.
    QStringList getStringList(const QString &key) const;
    QStringList getUserHospital() const;
    QStringList getUserSection() const;
    QStringList getUserDepartment() const;
    QStringList getCheckinExaminationDept() const;
    QStringList getCheckinExaminationRoom() const;
    QStringList getCheckinPatientSource() const;
    QStringList getCheckinApplicationDept() const;
    QStringList getCheckinApplicationDoctor() const;

    // The pick lists' keys, in the order the file is loaded.
    static QString userHospitalKey();
    static QString userSectionKey();
    static QString userDepartmentKey();
    static QString checkinExaminationDeptKey();
    static QString checkinExaminationRoomKey();
    static QString checkinPatientSourceKey();
    static QString checkinApplicationDoctorKey();
    static QString checkinApplicationDeptKey();
    static QStringList listKeys();

    QString getLoginUser() const;
    void setLoginUser(const QString &user);
    // Keeps the user-sign text ({"UserInfo": [{"user", "name", "sign"}, ...]})
    // and rebuilds the display-name and sign maps from it.
    void setUserInfo(const QString &userSignInfo);
    QString getUserInfo() const;
    void userInfoProcess(const QString &userSignInfo);
    // Display name and sign of a login name; an empty name means the login
    // user. An empty text when unknown.
    QString getUserName(const QString &user = QString()) const;
    QString getUserSign(const QString &user = QString()) const;
    // Replaces *names with a copy of the login-name to display-name map.
    void getUserNames(QMap<QString, QString> &names) const;

    const LoginUserInfo &getLoginUserInfo() const;
    void setLoginUserInfo(const LoginUserInfo &info);

    QString getSessionTime() const;
    void setSessionTime();
    // Adds the custom entry "Custom_" + name; false, with the entry
    // unchanged, when it exists already.
    bool setSession(const QString &name, const QString &value);
    QString getSession(const QString &name, const QString &defaultValue = QString()) const;
    // Every entry and both user maps to the debug stream.
    void printSession() const;

    static QString configPath();
    static QString configFile();
    // Writes the whole file (see EcgConfigFile::save).
    static bool saveSession(const QString &path, const QJsonObject &object);
    // True when "Version" is the string "1.0.1".
    static bool checkJsonVersion(const QJsonObject &object);

private:
    void readSessionList(const QJsonObject &object, const QString &key);
    static void mergeSessionLists(QJsonObject &object, const QMap<QString, QStringList> &lists);
    QString userEntry(const QMap<QString, QString> &map, const QString &user) const;

    // Login user, user info, session time and the "Custom_" entries.
    QMap<QString, QString> m_sessionMap;
    // The pick lists read from the file, by key.
    QMap<QString, QStringList> m_lists;
    QMap<QString, QString> m_userNameMap;
    QMap<QString, QString> m_userSignMap;
    LoginUserInfo m_loginUserInfo;
};

#endif // ECGSESSION_H
