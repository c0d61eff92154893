#ifndef UXUSERST_H
#define UXUSERST_H

#include <QList>
#include <QMetaType>
#include <QString>

namespace uxuserst {

// One row of the table userinfo, field for field in column order. A value
// type: copied into lists, signal arguments and work copies.
struct userInfo_t
{
    int id = 0;          // row number assigned by SQLite; never written by an insert
    QString username;    // login name, compared exactly
    QString password;    // stored form of the password (see UserPassword)
    QString name;        // full personal name
    QString hospital;
    QString section;
    QString department;
    QString position;    // job title
    QString phone;
    char gender = 0;     // 'M', 'F' or 'U' (not given); 0 when the column is empty
    QString birthdate;   // "yyyy-MM-dd"
    QString wechat;
    QString email;
    QString intro;
    QString createTime;  // "yyyy-MM-dd HH:mm:ss", local time of the insert
    QString updateTime;  // "yyyy-MM-dd HH:mm:ss" of the last edit; empty before
    QString sign;        // reference to the signature image; empty when none
    QString userSetting; // reserved, never written
    int enabled = 0;     // 1 active, 0 frozen
};

} // namespace uxuserst

Q_DECLARE_METATYPE(uxuserst::userInfo_t)

#endif // UXUSERST_H
