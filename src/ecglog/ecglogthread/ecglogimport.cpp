/*
 * Moves the text log into the log database. takeLiveFile() renames the live file to a name stamped
 * with the time and has the writer reopen it. archivedFiles() lists the renamed files by stamp and
 * number. importArchive() first makes sure the tables exist, then hands each file not recorded in
 * ecglogimport to importFile(). importFile() parses the content and writes the entries and the
 * file's record in one transaction. parse() and parseLine() split the UTF-8 content into
 * four-field entries, and two helpers read the users and the earliest time.
 */
#include "ecglogimport.h"

#include "ecglogdb.h"
#include "ecglogdbsql.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxlog4qt.h"
#include "uxsqlstatement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

const int FieldCount = 4;
const char stampFormat[] = "yyyyMMddHHmmss";

// The order of archived names: by time stamp, then by the number after it
// (none before "-2", "-2" before "-10").
struct ArchiveName
{
    QString path;
    QString stamp;
    // A name without a trailing number gets 1, so it sorts before its "-2" sibling.
    int number;
};

} // namespace

EcgLogInfo EcgLogImport::parseLine(const QString &line)
{
    // The whole line is trimmed but the fields are not. For example, "t|INFO|wang|x" gives four
    // fields, "t|INFO" leaves user and logInfo empty, and in "t|INFO|wang|x|y" the "y" is dropped.
    const QStringList fields = line.trimmed().split(QLatin1Char('|'));
    EcgLogInfo info;
    info.dateTime = fields.value(0);
    info.logLevel = fields.value(1);
    info.user = fields.value(2);
    info.logInfo = fields.value(3);
    static_assert(FieldCount == 4, "an entry has four fields");
    return info;
}

EcgLogInfoList EcgLogImport::parse(const QByteArray &utf8)
{
    EcgLogInfoList entries;
    // Decoded with the byte count: the QByteArray overload would stop at the
    // first NUL byte and drop every later line. A NUL (a damaged or hostile
    // byte) is removed, so it costs no more than itself.
    QString text = QString::fromUtf8(utf8.constData(), utf8.size());
    text.remove(QChar(0));
    // Splitting at '\n' alone keeps a '\r' from CRLF line ends, and the trim below removes it;
    // lines of only blanks are skipped.
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    entries.reserve(lines.size());
    for (const QStringRef &line : lines) {
        const QStringRef trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        entries.append(parseLine(trimmed.toString()));
    }
    return entries;
}

QString EcgLogImport::takeLiveFile(const QString &livePath)
{
    const QFileInfo live(livePath);
    // A missing or empty live file is left alone, with no rename and no reopen.
    if (!live.exists() || live.size() == 0)
        return QString();
    const QString base = livePath + QLatin1Char('-') + UxClock::currentDateTime().toString(QLatin1String(stampFormat));
    QString target = base;
    bool renamed = false;
    // QFile::rename never replaces an existing file: a taken name (the same
    // second, or a clock set back) moves on to the next number.
    for (int n = 2; n < 1000 && !renamed; ++n) {
        // The first pass tries the bare stamped name, and the later passes try "-2", "-3" and so
        // on. The loop stops when the live file no longer exists, since there is then nothing left
        // to rename.
        if (!QFileInfo::exists(target) && QFile::rename(livePath, target)) {
            renamed = true;
            break;
        }
        if (!QFileInfo::exists(livePath))
            break;
        target = base + QLatin1Char('-') + QString::number(n);
    }
    if (!renamed) {
        UX_DIAG() << livePath << QStringLiteral("cannot be renamed");
        return QString();
    }
    // The writer reopens only after a successful rename, so that its later lines go to a new live
    // file.
    UxLog4Qt::instance()->reopen();
    return target;
}

QStringList EcgLogImport::archivedFiles(const QString &livePath)
{
    const QFileInfo live(livePath);
    // The pattern takes the 14 digits of the stamp as the first capture and the optional trailing
    // number as the second. For example, "ecg-log.txt-<14 digits>-10" matches, while the live file
    // itself and other names do not.
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(live.fileName())
                                     + QStringLiteral("-(\\d{14})(?:-(\\d+))?$"));
    QList<ArchiveName> names;
    const QDir dir = live.absoluteDir();
    const QStringList entries = dir.entryList(QStringList(live.fileName() + QStringLiteral("-*")), QDir::Files);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch m = pattern.match(entry);
        if (!m.hasMatch())
            continue;
        names.append({ dir.filePath(entry), m.captured(1), m.captured(2).isEmpty() ? 1 : m.captured(2).toInt() });
    }
    // Stamps of equal length compare as text in time order, and the numbers compare as integers,
    // so "-2" comes before "-10".
    std::sort(names.begin(), names.end(), [](const ArchiveName &a, const ArchiveName &b) {
        return a.stamp != b.stamp ? a.stamp < b.stamp : a.number < b.number;
    });
    QStringList paths;
    for (const ArchiveName &n : names)
        paths.append(n.path);
    return paths;
}

bool EcgLogImport::ensureTables()
{
    EcgLogDb *db = EcgLogDb::instance();
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    const QString probes[][2] = {
        { sql->queryTableEcgLog(), sql->createTableEcgLog() },
        { sql->queryTableEcgLogImport(), sql->createTableEcgLogImport() },
    };
    // The probe query returns no rows when its table is missing, and only then is the create
    // statement run. The four index statements run on every call.
    for (const auto &p : probes) {
        int columns = 0;
        QStringList values;
        if (!db->selectSql(p[0], columns, values))
            return false;
        if (values.isEmpty() && !db->execSql(p[1]))
            return false;
    }
    return db->execSql(sql->createIndexEcgLogUser()) && db->execSql(sql->createIndexEcgLogLevel())
           && db->execSql(sql->createIndexEcgLogDateTime()) && db->execSql(sql->createIndexEcgLogInfo());
}

bool EcgLogImport::importFile(const QString &path, int *rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        UX_DIAG() << path << file.errorString();
        return false;
    }
    // The whole file is read at once, because the digest and the parse both need the complete
    // content.
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        UX_DIAG() << path << file.errorString();
        return false;
    }
    file.close();
    const QString name = QFileInfo(path).fileName();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
    const EcgLogInfoList entries = parse(content);

    EcgLogDb *db = EcgLogDb::instance();
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    bool already = false;
    const bool ok = db->transact([&] {
        // Asked again inside the transaction: another importer may have
        // taken the file since the list was read.
        int columns = 0;
        QStringList values;
        const UxSqlStatement recorded = UxSqlStatement::fill(
            sql->selectRecordEcgLogImport() + QStringLiteral(" WHERE fileName = '%s'"), { name });
        if (!db->selectSql(recorded, columns, values))
            return false;
        if (!values.isEmpty()) {
            already = true;
            return true;
        }
        // The entries and the file's record are written inside one transaction, so a failure in
        // either rolls back both. The line count is bound as an int, and the size is bound as
        // text.
        return db->insertBatch(sql->insertRecordEcgLogBatch(), entries, 0)
               && db->execSql(UxSqlStatement::fill(sql->insertRecordEcgLogImport(), {
                      name, QString::number(content.size()), digest, entries.size(),
                      UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) }));
    });
    // The count is added to rows, which importArchive() reset, so it sums over files; a file
    // already recorded adds nothing.
    if (ok && !already && rows)
        *rows += entries.size();
    return ok;
}

bool EcgLogImport::importArchive(const QString &livePath, int *rows)
{
    if (rows)
        *rows = 0;
    if (!ensureTables())
        return false;
    int columns = 0;
    QStringList values;
    // The record is read as flat values, three per row; an empty result is accepted whatever its
    // column count.
    if (!EcgLogDb::instance()->selectSql(EcgLogDbSql::instance()->selectRecordEcgLogImport(), columns, values)
        || (columns != 3 && !values.isEmpty()))
        return false;
    QHash<QString, QString> recorded; // name -> size
    // The first value of each row is the file name and the second is its size as text. The bound
    // check reads whole rows only.
    for (int i = 0; i + 2 < values.size(); i += 3)
        recorded.insert(values.at(i), values.at(i + 1));

    for (const QString &path : archivedFiles(livePath)) {
        const QFileInfo info(path);
        const auto it = recorded.constFind(info.fileName());
        if (it != recorded.cend()) {
            // An archived file never changes once it has been renamed.
            if (it.value() != QString::number(info.size()))
                UX_DIAG() << path << QStringLiteral("changed after its import; not imported again");
            continue;
        }
        if (!importFile(path, rows))
            return false;
    }
    return true;
}

bool EcgLogImport::importAll(const QString &livePath, int *rows)
{
    // Any failure to rename is ignored here, because files already archived are imported either
    // way and the live lines wait for the next call.
    takeLiveFile(livePath);
    return importArchive(livePath, rows);
}

bool EcgLogImport::selectUsers(QStringList &users)
{
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    int columns = 0;
    QStringList values;
    if (!EcgLogDb::instance()->selectSql(sql->selectRecordEcgLogUser() + QLatin1Char(' ') + sql->groupEcgLogUser(),
                                         columns, values))
        return false;
    // The values are taken as they stand, one per returned row and column.
    users = values;
    return true;
}

bool EcgLogImport::selectEarliest(QString &earliest)
{
    int columns = 0;
    QStringList values;
    // Fails when the query fails or returns no row; otherwise it takes the first value of the
    // first row.
    if (!EcgLogDb::instance()->selectSql(EcgLogDbSql::instance()->selectRecordEcgLogDateTimeMin(), columns, values)
        || values.isEmpty())
        return false;
    earliest = values.first();
    return true;
}
