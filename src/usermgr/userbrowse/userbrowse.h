#ifndef USERBROWSE_H
#define USERBROWSE_H

#include <QMap>
#include <QString>
#include <QWidget>

namespace Ui { class UserBrowse; }
class QLineEdit;

// The logged-in user's own record: login name and name (read only) and the
// change of the own password. The old password is checked against the user
// database, the new one must pass the same length rule as the user form, and
// the change is written to the database here; the host is told the new map
// (which, like every LoginUserInfo map, holds no password).
class UserBrowse : public QWidget
{
    Q_OBJECT

public:
    // Shortest password the user form accepts.
    static const int MinPasswordLength = 6;
    static const int MaxPasswordLength = 64;

    explicit UserBrowse(QWidget *parent = nullptr);
    ~UserBrowse() override;

    // Shows the map's "username" and "name" and keeps the map.
    void setUserInfo(const QMap<QString, QString> &info);

signals:
    void sigClose();
    void sigUpdateUserInfo(const QMap<QString, QString> &info);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void showPassword();
    void updateUserInfo();

private:
    void showWarning(const QString &text);
    QLineEdit *fieldOfButton(const QString &buttonName) const;

    Ui::UserBrowse *ui;
    QMap<QString, QString> m_userInfo;
};

#endif // USERBROWSE_H
