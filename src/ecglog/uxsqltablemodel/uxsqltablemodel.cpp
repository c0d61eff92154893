#include "uxsqltablemodel.h"

namespace {

struct LevelColor
{
    const char *level;
    QRgb color;
};

const LevelColor levelColors[] = {
    { "DEBUG", qRgb(192, 192, 192) },
    { "INFO", qRgb(255, 255, 255) },
    { "WARN", qRgb(255, 255, 0) },
    { "ERROR", qRgb(255, 0, 0) },
    { "FATAL", qRgb(255, 144, 144) },
};

const QRgb plainColor = qRgb(255, 255, 255);

} // namespace

UxSqlTableModel::UxSqlTableModel(QObject *parent, const QSqlDatabase &db)
    : QSqlTableModel(parent, db)
{
}

UxSqlTableModel::~UxSqlTableModel() = default;

QColor UxSqlTableModel::levelColor(const QString &level)
{
    const QString word = level.trimmed();
    for (const LevelColor &c : levelColors) {
        if (word == QLatin1String(c.level))
            return QColor(c.color);
    }
    return QColor(plainColor);
}

QVariant UxSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == TextColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    }
    if (role == Qt::BackgroundRole) {
        if (index.column() == LevelColumn)
            return levelColor(QSqlTableModel::data(index, Qt::DisplayRole).toString());
        return QColor(plainColor);
    }
    return QSqlTableModel::data(index, role);
}
