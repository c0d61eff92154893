#ifndef UXSQLTABLEMODEL_H
#define UXSQLTABLEMODEL_H

#include <QColor>
#include <QSqlTableModel>

// The model of the log viewer's table: a QSqlTableModel on the log table
// (columns id, dateTime, logLevel, user, logInfo) that only changes the look
// of the cells. The log text (column 4) is left-aligned, the other columns
// centred; the level column is painted by the level: the trimmed text is
// looked up exactly (case counts), anything else is white.
class UxSqlTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    enum Column { IdColumn, DateTimeColumn, LevelColumn, UserColumn, TextColumn };

    UxSqlTableModel(QObject *parent, const QSqlDatabase &db);
    ~UxSqlTableModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The background of a level text.
    static QColor levelColor(const QString &level);
};

#endif // UXSQLTABLEMODEL_H
