#ifndef ECGLOGINFO_H
#define ECGLOGINFO_H

#include <QList>
#include <QString>

// One operation-log entry: the four "|"-separated fields of a line of the
// text log, as the writer (UxLog4Qt with its configured layout) puts them.
struct EcgLogInfo
{
    QString dateTime; // "yyyy-MM-dd HH:mm:ss"
    QString logLevel; // DEBUG, INFO, WARN, ERROR or FATAL
    QString user;
    QString logInfo;

    bool operator==(const EcgLogInfo &o) const
    {
        return dateTime == o.dateTime && logLevel == o.logLevel && user == o.user && logInfo == o.logInfo;
    }
};

using EcgLogInfoList = QList<EcgLogInfo>;

#endif // ECGLOGINFO_H
