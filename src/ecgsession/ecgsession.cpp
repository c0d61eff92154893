/*
 * Holds the session in four maps and a record, of which only the pick lists come from and go to
 * the session file. The constructor's readSession fills m_lists once checkJsonVersion accepts the
 * file; updateSession merges new lists into the file's object, writes it through EcgConfigFile and
 * rereads it, so memory shows what was written. Login user, user info, session time and custom
 * entries live in m_sessionMap, while setUserInfo parses the user-sign text into the name and sign
 * maps.
 */
#include "ecgsession.h"

#include "ecgconfigfile.h"
#include "uxapppath.h"
#include "uxdiag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

static const char sessionFileName[] = "ecgsession.json";
static const char sessionVersion[] = "1.0.1";
// Prefixing custom names keeps them apart from the fixed keys of m_sessionMap:
// setSession("LoginUser", ...) stores "Custom_LoginUser" and cannot overwrite the login user.
static const char customPrefix[] = "Custom_";

static const QString loginUserKey = QStringLiteral("LoginUser");
static const QString userInfoKey = QStringLiteral("UserInfo");
static const QString sessionTimeKey = QStringLiteral("SessionTime");

EcgSession *EcgSession::instance()
{
    static EcgSession session;
    return &session;
}

EcgSession::EcgSession(QObject *parent)
    : QObject(parent)
{
    readSession(); // without a usable file the lists start empty
}

EcgSession::~EcgSession() = default;

QString EcgSession::userHospitalKey() { return QStringLiteral("UserHospital"); }
QString EcgSession::userSectionKey() { return QStringLiteral("UserSection"); }
QString EcgSession::userDepartmentKey() { return QStringLiteral("UserDepartment"); }
QString EcgSession::checkinExaminationDeptKey() { return QStringLiteral("CheckinExaminationDept"); }
QString EcgSession::checkinExaminationRoomKey() { return QStringLiteral("CheckinExaminationRoom"); }
QString EcgSession::checkinPatientSourceKey() { return QStringLiteral("CheckinPatientSource"); }
QString EcgSession::checkinApplicationDoctorKey() { return QStringLiteral("CheckinApplicationDoctor"); }
QString EcgSession::checkinApplicationDeptKey() { return QStringLiteral("CheckinApplicationDept"); }

QStringList EcgSession::listKeys()
{
    // readSession loads the lists in this order; a key not listed here is never read back, even if
    // updateSession wrote it to the file.
    return { userHospitalKey(), userSectionKey(), userDepartmentKey(), checkinExaminationDeptKey(),
             checkinExaminationRoomKey(), checkinPatientSourceKey(), checkinApplicationDoctorKey(),
             checkinApplicationDeptKey() };
}

QString EcgSession::configPath()
{
    return UxAppPath::configDir();
}

QString EcgSession::configFile()
{
    return UxAppPath::configFile(QString::fromLatin1(sessionFileName));
}

bool EcgSession::checkJsonVersion(const QJsonObject &object)
{
    const QJsonValue version = object.value(QStringLiteral("Version"));
    // Three failures give three diagnostics: no member, a member of another type (e.g. the number
    // 1.0), and a string that differs, which also logs the file's CreateTime and both versions.
    if (version.isUndefined()) {
        UX_DIAG() << QStringLiteral("文件缺少版本！");
        return false;
    }
    if (!version.isString()) {
        UX_DIAG() << QStringLiteral("文件版本不是文本！");
        return false;
    }
    if (version.toString() == QLatin1String(sessionVersion))
        return true;
    UX_DIAG() << QStringLiteral("文件时间:") << object.value(QStringLiteral("CreateTime")).toString();
    UX_DIAG() << QStringLiteral("文件版本:") << version.toString();
    UX_DIAG() << QStringLiteral("稳定版本:") << QLatin1String(sessionVersion);
    return false;
}

bool EcgSession::readSession()
{
    QJsonObject object;
    if (EcgConfigFile::read(configFile(), &object) != EcgConfigFile::Ok)
        return false;
    if (!checkJsonVersion(object))
        return false;
    // Clearing happens only after the file is accepted, so a failed reload leaves the old lists
    // and entries; the user name and sign maps are not cleared here at all.
    m_sessionMap.clear();
    m_lists.clear();
    for (const QString &key : listKeys())
        readSessionList(object, key);
    return true;
}

// The items of a list member are kept as a list, so that an item holding a
// "," stays one item. An element that is not a string reads as an empty item,
// a member that is not an array as an empty list.
void EcgSession::readSessionList(const QJsonObject &object, const QString &key)
{
    // An absent key leaves no entry in m_lists, and getStringList then returns QMap's default, an
    // empty list.
    if (!object.contains(key))
        return;
    QStringList items;
    for (const QJsonValue &item : object.value(key).toArray())
        items.append(item.toString());
    m_lists.insert(key, items);
}

void EcgSession::mergeSessionLists(QJsonObject &object, const QMap<QString, QStringList> &lists)
{
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        // Removing first and inserting only non-empty lists means, for example, {"UserSection":
        // []} deletes that member, while {"UserSection": ["A", "B"]} replaces it with a two-item
        // array.
        object.remove(it.key());
        if (!it.value().isEmpty())
            object.insert(it.key(), QJsonArray::fromStringList(it.value()));
    }
}

bool EcgSession::updateSession(const QMap<QString, QStringList> &lists)
{
    const QString path = configFile();
    QJsonObject object;
    switch (EcgConfigFile::read(path, &object)) {
    case EcgConfigFile::Ok:
        break; // the version is checked by the re-read below
    // A file that is not JSON is neither overwritten nor moved aside, so every updateSession fails
    // until the file changes.
    case EcgConfigFile::Invalid:
        return false;
    case EcgConfigFile::Unreadable:
        if (!EcgConfigFile::moveAside(path))
            return false;
        Q_FALLTHROUGH();
    case EcgConfigFile::Missing:
        // A new file gets a CreateTime and the version checkJsonVersion expects, so the re-read
        // after the save accepts it.
        object.insert(QStringLiteral("CreateTime"), EcgConfigFile::timeText());
        object.insert(QStringLiteral("Version"), QLatin1String(sessionVersion));
        break;
    }
    mergeSessionLists(object, lists);
    if (!saveSession(path, object))
        return false;

    // readSession clears m_sessionMap, so the user info and login user are copied out beforehand
    // and put back after; the contains flags keep an absent entry absent rather than restoring it
    // as empty text.
    const QString userInfo = m_sessionMap.value(userInfoKey);
    const bool hadUserInfo = m_sessionMap.contains(userInfoKey);
    const QString loginUser = m_sessionMap.value(loginUserKey);
    const bool hadLoginUser = m_sessionMap.contains(loginUserKey);
    // When the re-read rejects the file, e.g. an existing file with another Version, the new lists
    // are already on disk while memory keeps the old lists and entries.
    if (!readSession())
        return false;
    if (hadUserInfo)
        m_sessionMap.insert(userInfoKey, userInfo);
    if (hadLoginUser)
        m_sessionMap.insert(loginUserKey, loginUser);
    return true;
}

bool EcgSession::saveSession(const QString &path, const QJsonObject &object)
{
    return EcgConfigFile::save(path, object);
}

QStringList EcgSession::getStringList(const QString &key) const
{
    return m_lists.value(key);
}

QStringList EcgSession::getUserHospital() const { return getStringList(userHospitalKey()); }
QStringList EcgSession::getUserSection() const { return getStringList(userSectionKey()); }
QStringList EcgSession::getUserDepartment() const { return getStringList(userDepartmentKey()); }
QStringList EcgSession::getCheckinExaminationDept() const { return getStringList(checkinExaminationDeptKey()); }
QStringList EcgSession::getCheckinExaminationRoom() const { return getStringList(checkinExaminationRoomKey()); }
QStringList EcgSession::getCheckinPatientSource() const { return getStringList(checkinPatientSourceKey()); }
QStringList EcgSession::getCheckinApplicationDept() const { return getStringList(checkinApplicationDeptKey()); }
QStringList EcgSession::getCheckinApplicationDoctor() const { return getStringList(checkinApplicationDoctorKey()); }

QString EcgSession::getLoginUser() const
{
    return m_sessionMap.value(loginUserKey);
}

void EcgSession::setLoginUser(const QString &user)
{
    m_sessionMap.insert(loginUserKey, user);
}

void EcgSession::setUserInfo(const QString &userSignInfo)
{
    m_sessionMap.insert(userInfoKey, userSignInfo);
    userInfoProcess(userSignInfo);
}

QString EcgSession::getUserInfo() const
{
    return m_sessionMap.value(userInfoKey);
}

void EcgSession::userInfoProcess(const QString &userSignInfo)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(userSignInfo.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        return;
    }
    const QJsonObject object = document.object();
    // Without a "UserInfo" member the old maps stay; with one that is not an array they are
    // cleared and stay empty, since toArray gives an empty array.
    if (!object.contains(userInfoKey))
        return;
    m_userNameMap.clear();
    m_userSignMap.clear();
    for (const QJsonValue &value : object.value(userInfoKey).toArray()) {
        if (!value.isObject())
            continue;
        const QJsonObject user = value.toObject();
        const QString login = user.value(QStringLiteral("user")).toString();
        // An element with no "user" text is skipped; when two elements share a login, the later
        // one's name and sign win because QMap::insert replaces.
        if (login.isEmpty())
            continue;
        m_userNameMap.insert(login, user.value(QStringLiteral("name")).toString());
        m_userSignMap.insert(login, user.value(QStringLiteral("sign")).toString());
    }
}

QString EcgSession::userEntry(const QMap<QString, QString> &map, const QString &user) const
{
    // The given name comes first, then the login user: getUserName() with login user "u01" looks
    // up "u01", and with no login user returns empty without a lookup.
    const QString login = user.isEmpty() ? getLoginUser() : user;
    return login.isEmpty() ? QString() : map.value(login);
}

QString EcgSession::getUserName(const QString &user) const
{
    return userEntry(m_userNameMap, user);
}

QString EcgSession::getUserSign(const QString &user) const
{
    return userEntry(m_userSignMap, user);
}

void EcgSession::getUserNames(QMap<QString, QString> &names) const
{
    names = m_userNameMap;
}

const LoginUserInfo &EcgSession::getLoginUserInfo() const
{
    return m_loginUserInfo;
}

void EcgSession::setLoginUserInfo(const LoginUserInfo &info)
{
    m_loginUserInfo = info;
}

QString EcgSession::getSessionTime() const
{
    return m_sessionMap.value(sessionTimeKey);
}

void EcgSession::setSessionTime()
{
    m_sessionMap.insert(sessionTimeKey, EcgConfigFile::timeText());
}

bool EcgSession::setSession(const QString &name, const QString &value)
{
    const QString key = QLatin1String(customPrefix) + name;
    // A duplicate is refused rather than replaced, so the first value set for a name stays until
    // readSession clears the map.
    if (m_sessionMap.contains(key)) {
        UX_DIAG() << name << QStringLiteral(" 已存在！");
        return false;
    }
    m_sessionMap.insert(key, value);
    return true;
}

QString EcgSession::getSession(const QString &name, const QString &defaultValue) const
{
    return m_sessionMap.value(QLatin1String(customPrefix) + name, defaultValue);
}

void EcgSession::printSession() const
{
    // Pick lists print first, each joined with ", ", so in this output an item holding "," cannot
    // be told apart from two items.
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        qDebug().noquote().nospace() << it.key() << ": " << it.value().join(QStringLiteral(", "));
    for (const QMap<QString, QString> *map : { &m_sessionMap, &m_userNameMap, &m_userSignMap }) {
        for (auto it = map->cbegin(); it != map->cend(); ++it)
            qDebug().noquote().nospace() << it.key() << ": " << it.value();
    }
}
