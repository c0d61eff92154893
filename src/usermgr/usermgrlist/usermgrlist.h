#ifndef USERMGRLIST_H
#define USERMGRLIST_H

#include "uxuserst.h"

#include <QList>
#include <QString>
#include <QWidget>

class QToolButton;
class UserMgrThread;

namespace Ui {
class UserMgrList;
}

// One paged table of user accounts: list kind 0 shows the active users (each
// row with an edit and a freeze button), kind 1 the frozen ones (each row with
// an unfreeze button). Pages are fetched by the list's own worker thread;
// inserts, edits, freezes and unfreezes run at once on the GUI thread over its
// own database connection, and the page is fetched again afterwards.
//
// At most one query runs at a time. A query asked for while one runs is
// remembered and started as soon as the running one ends; only the last
// query's rows are shown and sigUserInfoProcessFinished() follows it, so the
// owner sees one finish for every burst of requests.
//
// The window title is the title of every message box of the list.
class UserMgrList : public QWidget
{
    Q_OBJECT

public:
    enum ListKind { NormalUsers = 0, FrozenUsers = 1 };
    static const int DefaultRowsPerPage = 20;

    explicit UserMgrList(QWidget *parent = nullptr);
    ~UserMgrList() override;

    // 0 or 1; anything else is taken as 0.
    void setListKind(int kind);
    int listKind() const { return m_listKind; }

    // Lists the users of this kind whose login name or name contains the text
    // (every user of the kind for an empty text), from the current offset.
    void searchUserInfo(const QString &text);
    // Inserts a new user; on success the page is fetched again. Returns 0 when
    // inserted, 1 when the login name is taken, 2 when it is reserved for the
    // system, -1 on a database failure; the last three are shown in a
    // warning box.
    int addUserInfo(const uxuserst::userInfo_t &record);
    // Rewrites the user of record.id; on success the page is fetched again.
    // False, after a warning box, when the database refused it.
    bool updateUserInfo(const uxuserst::userInfo_t &record);

    // The users shown (row i shows element i). Valid while no query runs.
    const QList<uxuserst::userInfo_t> &userInfoList() const { return m_userList; }
    bool isQueryRunning() const;
    int rowsPerPage() const { return m_rowsPerPage; }

signals:
    void sigUpdateUserInfo(int kind, const uxuserst::userInfo_t &record);
    void sigSearchAllUserInfo();
    void sigUserInfoProcessMessage(const QString &message);
    void sigUserInfoProcessFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void editUserInfo();
    void freezeUserInfo();
    void normalUserInfo();
    void pageShowChanged(int rows);
    void pageInfoChanged(int start, int end);
    void userInfoProcessMessage(const QString &message);
    void userInfoProcessFinished();

private:
    void initWidget();
    void initPageWidget();
    void initTableRows();
    QWidget *createOperateWidget();
    void queryUserInfo();
    void clearUserInfo();
    void showUserInfo();
    void updatePageInfo();
    void setOperateButtonsHidden(int rows, bool hidden);
    void resizeTableColumns();
    int operateButtonRow() const;
    // The record of the row whose button sent the click, or false when the
    // row holds no user (or a query is filling the list right now).
    bool senderRecord(uxuserst::userInfo_t &record) const;
    void changeEnabled(bool freeze);
    void showWarning(const QString &text);
    bool askQuestion(const QString &text);

    Ui::UserMgrList *ui;
    bool m_pageInfoPending = false;
    int m_rowsPerPage = DefaultRowsPerPage;
    int m_total = 0;
    int m_offset = 0;
    int m_listKind = NormalUsers;
    QString m_searchText;
    QList<uxuserst::userInfo_t> m_userList;
    UserMgrThread *m_worker = nullptr;
    bool m_queryPending = false; // asked for while the worker ran
};

#endif // USERMGRLIST_H
