#ifndef USERMGRDBSQL_H
#define USERMGRDBSQL_H

#include <QMap>
#include <QString>
#include <QStringList>

// The statement catalogue of the user database usermgr.db.
//
// The statements are printf-style templates in the XML resource
// ":/dbsql/usermgrdbsql/dbsql.xml", read once when the catalogue is first
// used. Each getter returns its template with the whitespace collapsed (no
// blank at either end, single blanks inside). Condition fragments are stored
// beginning with "WHERE"; their getters take a kind that turns that word into
// "AND" (1) or "OR" (2) and leave it for any other kind. The catalogue never
// fills, quotes or runs a template (see UxSqlStatement).
//
// The resource: root element dbsql; each statement is an element below the
// root whose tag is its name and whose text is the template; the condition
// fragments are the children of the group selectCondition, which stands last.
// An element with more than one child node counts as a group; the loader
// descends into the first group it meets and never climbs back out, so
// nothing after the group is read. Unknown names and comments are skipped; a
// later element of the same name wins.
class UserMgrDbSql
{
public:
    static UserMgrDbSql *instance();

    // A catalogue read from another file (tests load small fixtures).
    explicit UserMgrDbSql(const QString &resourcePath);
    virtual ~UserMgrDbSql();

    QString queryTableUserInfo() const;
    QString createTableUserInfo() const;
    QString insertRecordUserInfo() const;
    QString updateRecordUserInfoId() const;
    QString updateRecordUserInfoEnabled() const;
    QString updateRecordUserInfoUsername() const;
    QString selectRecordUserInfo() const;
    QString selectRecordUserInfoSign() const;
    QString selectRecordLoginUserInfo() const;
    QString selectRecordUserInfoEnabled() const;
    QString selectRecordNumber() const;
    QString userMgrIdOrder() const;
    QString limitNumber() const;

    // Condition fragments; kind 0 "WHERE", 1 "AND", 2 "OR".
    QString fullUsername(int kind) const;
    QString username(int kind) const;
    QString password(int kind) const;
    QString name(int kind) const;
    QString enabled(int kind) const;

    // The names the catalogue loads; elements with other names are skipped.
    static QStringList knownNames();

    // Reads the statements of the given names from an XML file. A file that
    // cannot be opened or parsed writes one diagnostic line naming this
    // function and gives an empty map.
    static QMap<QString, QString> sqlFileLoad(const QString &path, const QStringList &names);

    // The statement of that name from the map, "WHERE" rewritten for kinds 1
    // and 2, whitespace collapsed; empty for a name the map lacks.
    static QString sqlMapValue(const QMap<QString, QString> &map, const QString &name, int kind);

private:
    QString value(const char *name, int kind = 0) const;

    QMap<QString, QString> m_statements;
};

#endif // USERMGRDBSQL_H
