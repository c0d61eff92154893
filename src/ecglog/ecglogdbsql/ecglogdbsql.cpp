/*
 * Serves the operation-log statements as named texts. The single catalogue is built on first use.
 * It hands the resource path and knownNames() to the user catalogue's loader, which fills one map,
 * and every getter is a lookup of its own name in that map. The constructor is the only place the
 * map is written, so the getters need no order of calls. A second catalogue can be built on
 * another file, while instance() always uses the linked resource.
 */
#include "ecglogdbsql.h"

#include "usermgrdbsql.h"

static const char resourcePath[] = ":/dbsql/ecglogdbsql/dbsql.xml";

// The statement resource, kept linked into this static library.
static QString statementResource()
{
    // A resource compiled into a static library is not registered by itself, so this macro
    // registers it before its path is read; here it runs once, from the static initialiser in
    // instance().
    Q_INIT_RESOURCE(ecglogdbsql);
    return QString::fromLatin1(resourcePath);
}

EcgLogDbSql *EcgLogDbSql::instance()
{
    // A function-local static is built on the first call, initialised once even when threads race,
    // and kept until the program ends, so the returned pointer stays valid for the whole run.
    static EcgLogDbSql catalogue(statementResource());
    return &catalogue;
}

// The member initialiser is the only write to m_statements, and the getters below read it without
// changing it.
EcgLogDbSql::EcgLogDbSql(const QString &path)
    : m_statements(UserMgrDbSql::sqlFileLoad(path, knownNames()))
{
}

EcgLogDbSql::~EcgLogDbSql() = default;

// Each getter reads one of these names, so adding a statement means adding a name here, a getter
// and an entry in the resource, all spelt alike.
QStringList EcgLogDbSql::knownNames()
{
    return {
        QStringLiteral("ecgLogTableName"),
        QStringLiteral("queryTableEcgLog"),
        QStringLiteral("createTableEcgLog"),
        QStringLiteral("insertRecordEcgLogBatch"),
        QStringLiteral("selectRecordEcgLog"),
        QStringLiteral("selectRecordEcgLogUser"),
        QStringLiteral("selectRecordEcgLogDateTimeMax"),
        QStringLiteral("selectRecordEcgLogDateTimeMin"),
        QStringLiteral("selectRecordEcgLogNumber"),
        QStringLiteral("ecgLogIdOrder"),
        QStringLiteral("groupEcgLogUser"),
        QStringLiteral("createIndexEcgLogUser"),
        QStringLiteral("createIndexEcgLogLevel"),
        QStringLiteral("createIndexEcgLogDateTime"),
        QStringLiteral("createIndexEcgLogInfo"),
        QStringLiteral("indexedByEcgLogUser"),
        QStringLiteral("indexedByEcgLogLevel"),
        QStringLiteral("indexedByEcgLogDateTime"),
        QStringLiteral("indexedByEcgLogInfo"),
        QStringLiteral("notIndexedEcgLog"),
        QStringLiteral("countEcgLogUser"),
        QStringLiteral("countEcgLogDateTime"),
        QStringLiteral("newestEcgLogDateTime"),
        QStringLiteral("oldestEcgLogDateTime"),
        QStringLiteral("maxIdEcgLogDateTime"),
        QStringLiteral("minIdEcgLogDateTime"),
        QStringLiteral("queryTableEcgLogImport"),
        QStringLiteral("createTableEcgLogImport"),
        QStringLiteral("insertRecordEcgLogImport"),
        QStringLiteral("selectRecordEcgLogImport"),
        QStringLiteral("selectCondition"),
        QStringLiteral("user"),
        QStringLiteral("dateTime"),
        QStringLiteral("logLevel"),
    };
}

// Looks the name up in the map through the user catalogue's helper, passing the name as Latin-1
// and the third argument 0 as it stands.
QString EcgLogDbSql::value(const char *name) const
{
    return UserMgrDbSql::sqlMapValue(m_statements, QLatin1String(name), 0);
}

// Each getter passes the literal of its own name, and that literal must match its entry in
// knownNames() and in the resource exactly.
QString EcgLogDbSql::ecgLogTableName() const { return value("ecgLogTableName"); }
QString EcgLogDbSql::queryTableEcgLog() const { return value("queryTableEcgLog"); }
QString EcgLogDbSql::createTableEcgLog() const { return value("createTableEcgLog"); }
QString EcgLogDbSql::insertRecordEcgLogBatch() const { return value("insertRecordEcgLogBatch"); }
QString EcgLogDbSql::selectRecordEcgLog() const { return value("selectRecordEcgLog"); }
QString EcgLogDbSql::selectRecordEcgLogUser() const { return value("selectRecordEcgLogUser"); }
QString EcgLogDbSql::selectRecordEcgLogDateTimeMin() const { return value("selectRecordEcgLogDateTimeMin"); }
QString EcgLogDbSql::selectRecordEcgLogNumber() const { return value("selectRecordEcgLogNumber"); }
QString EcgLogDbSql::ecgLogIdOrder() const { return value("ecgLogIdOrder"); }
QString EcgLogDbSql::groupEcgLogUser() const { return value("groupEcgLogUser"); }
QString EcgLogDbSql::createIndexEcgLogUser() const { return value("createIndexEcgLogUser"); }
QString EcgLogDbSql::createIndexEcgLogLevel() const { return value("createIndexEcgLogLevel"); }
QString EcgLogDbSql::createIndexEcgLogDateTime() const { return value("createIndexEcgLogDateTime"); }
QString EcgLogDbSql::indexedByEcgLogUser() const { return value("indexedByEcgLogUser"); }
QString EcgLogDbSql::indexedByEcgLogLevel() const { return value("indexedByEcgLogLevel"); }
QString EcgLogDbSql::indexedByEcgLogDateTime() const { return value("indexedByEcgLogDateTime"); }
QString EcgLogDbSql::createIndexEcgLogInfo() const { return value("createIndexEcgLogInfo"); }
QString EcgLogDbSql::indexedByEcgLogInfo() const { return value("indexedByEcgLogInfo"); }
QString EcgLogDbSql::notIndexedEcgLog() const { return value("notIndexedEcgLog"); }
QString EcgLogDbSql::countEcgLogUser() const { return value("countEcgLogUser"); }
QString EcgLogDbSql::countEcgLogDateTime() const { return value("countEcgLogDateTime"); }
QString EcgLogDbSql::newestEcgLogDateTime() const { return value("newestEcgLogDateTime"); }
QString EcgLogDbSql::oldestEcgLogDateTime() const { return value("oldestEcgLogDateTime"); }
QString EcgLogDbSql::maxIdEcgLogDateTime() const { return value("maxIdEcgLogDateTime"); }
QString EcgLogDbSql::minIdEcgLogDateTime() const { return value("minIdEcgLogDateTime"); }
QString EcgLogDbSql::queryTableEcgLogImport() const { return value("queryTableEcgLogImport"); }
QString EcgLogDbSql::createTableEcgLogImport() const { return value("createTableEcgLogImport"); }
QString EcgLogDbSql::insertRecordEcgLogImport() const { return value("insertRecordEcgLogImport"); }
QString EcgLogDbSql::selectRecordEcgLogImport() const { return value("selectRecordEcgLogImport"); }
