/*
 * Loads the user-database SQL templates from an XML resource into a map from name to text, once,
 * in a function-local singleton. Every getter goes through value and sqlMapValue. These look the
 * name up, may rewrite the WHERE of a condition fragment, and collapse whitespace. Loading goes
 * through sqlFileLoad, which parses the file with QDomDocument and hands the document and the
 * known names to uxReadSqlCatalog.
 */
#include "usermgrdbsql.h"

#include "uxsqlcatalog.h"

#include "uxdiag.h"

#include <QDomDocument>
#include <QFile>

static const char resourcePath[] = ":/dbsql/usermgrdbsql/dbsql.xml";

// The statement resource, kept linked into this static library.
static QString statementResource()
{
    // The resource is compiled into a static library, so it has to be registered explicitly before
    // its path can be opened.
    Q_INIT_RESOURCE(usermgrdbsql);
    return QString::fromLatin1(resourcePath);
}

UserMgrDbSql *UserMgrDbSql::instance()
{
    // Built on the first call. C++11 runs the initialisation of a function-local static only once,
    // even with concurrent callers.
    static UserMgrDbSql catalogue(statementResource());
    return &catalogue;
}

// The map is filled here once. A missing or broken file leaves it empty, and then every getter
// returns empty text.
UserMgrDbSql::UserMgrDbSql(const QString &path)
    : m_statements(sqlFileLoad(path, knownNames()))
{
}

UserMgrDbSql::~UserMgrDbSql() = default;

// The loader keeps only elements with these names.
QStringList UserMgrDbSql::knownNames()
{
    return {
        QStringLiteral("userInfoTableName"),
        QStringLiteral("queryTableUserInfo"),
        QStringLiteral("createTableUserInfo"),
        QStringLiteral("insertRecordUserInfo"),
        QStringLiteral("updateRecordUserInfoId"),
        QStringLiteral("updateRecordUserInfoEnabled"),
        QStringLiteral("updateRecordUserInfoUsername"),
        QStringLiteral("updateRecordUserInfoUserSetting"),
        QStringLiteral("deleteRecordUserInfo"),
        QStringLiteral("selectRecordUserInfo"),
        QStringLiteral("selectRecordUserInfoSign"),
        QStringLiteral("selectRecordLoginUserInfo"),
        QStringLiteral("selectRecordUserInfoEnabled"),
        QStringLiteral("selectRecordNumber"),
        QStringLiteral("userMgrIdOrder"),
        QStringLiteral("limitNumber"),
        QStringLiteral("selectCondition"),
        QStringLiteral("fullUsername"),
        QStringLiteral("username"),
        QStringLiteral("password"),
        QStringLiteral("name"),
        QStringLiteral("enabled"),
    };
}

QMap<QString, QString> UserMgrDbSql::sqlFileLoad(const QString &path, const QStringList &names)
{
    QMap<QString, QString> statements;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UX_DIAG() << file.errorString();
        return statements;
    }
    QDomDocument document;
    QString message;
    // Namespace processing is off, and message receives the parser's error text for the diagnostic
    // line.
    if (!document.setContent(&file, false, &message)) {
        UX_DIAG() << message;
        return statements;
    }
    // The document already holds the whole content, so the file is no longer needed.
    file.close();

    return uxReadSqlCatalog(document, names);
}

QString UserMgrDbSql::sqlMapValue(const QMap<QString, QString> &map, const QString &name, int kind)
{
    // A name the map lacks yields empty text.
    QString text = map.value(name);
    // Every occurrence is replaced, case-sensitively. Example: "WHERE enabled = 1" with kind 2
    // becomes "OR enabled = 1".
    if (kind == 1)
        text.replace(QLatin1String("WHERE"), QLatin1String("AND"));
    else if (kind == 2)
        text.replace(QLatin1String("WHERE"), QLatin1String("OR"));
    // simplified trims both ends and turns each run of whitespace, newlines included, into one
    // blank.
    return text.simplified();
}

QString UserMgrDbSql::value(const char *name, int kind) const
{
    return sqlMapValue(m_statements, QLatin1String(name), kind);
}

QString UserMgrDbSql::queryTableUserInfo() const { return value("queryTableUserInfo"); }
QString UserMgrDbSql::createTableUserInfo() const { return value("createTableUserInfo"); }
QString UserMgrDbSql::insertRecordUserInfo() const { return value("insertRecordUserInfo"); }
QString UserMgrDbSql::updateRecordUserInfoId() const { return value("updateRecordUserInfoId"); }
QString UserMgrDbSql::updateRecordUserInfoEnabled() const { return value("updateRecordUserInfoEnabled"); }
QString UserMgrDbSql::updateRecordUserInfoUsername() const { return value("updateRecordUserInfoUsername"); }
QString UserMgrDbSql::selectRecordUserInfo() const { return value("selectRecordUserInfo"); }
QString UserMgrDbSql::selectRecordUserInfoSign() const { return value("selectRecordUserInfoSign"); }
QString UserMgrDbSql::selectRecordLoginUserInfo() const { return value("selectRecordLoginUserInfo"); }
QString UserMgrDbSql::selectRecordUserInfoEnabled() const { return value("selectRecordUserInfoEnabled"); }
QString UserMgrDbSql::selectRecordNumber() const { return value("selectRecordNumber"); }
QString UserMgrDbSql::userMgrIdOrder() const { return value("userMgrIdOrder"); }
QString UserMgrDbSql::limitNumber() const { return value("limitNumber"); }

// The condition getters pass the caller's kind through; the statement getters always use kind 0.
QString UserMgrDbSql::fullUsername(int kind) const { return value("fullUsername", kind); }
QString UserMgrDbSql::username(int kind) const { return value("username", kind); }
QString UserMgrDbSql::password(int kind) const { return value("password", kind); }
QString UserMgrDbSql::name(int kind) const { return value("name", kind); }
QString UserMgrDbSql::enabled(int kind) const { return value("enabled", kind); }
