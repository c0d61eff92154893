#ifndef USERMGR_H
#define USERMGR_H

#include "uxuserst.h"

#include <QWidget>

#include <functional>

class UxMainWidget;

namespace Ui {
class UserMgr;
}

// The window in which the built-in administrator accounts manage the user
// accounts: a search field with the add and log buttons over two pages, the
// active users and the frozen users (each a UserMgrList). It keeps no user
// data: it drives the lists, opens the add and edit form UserInfo in a dialog
// frame of its own, and writes one operation-log line per saved form, naming
// the outcome the list reported.
//
// The shell opens it with openWindow() after a built-in administrator has
// logged in and answers sigCloseWindow() with a new login.
class UserMgr : public QWidget
{
    Q_OBJECT

public:
    // What the log button opens: a new viewer widget, or null. The default
    // makes the operation-log viewer EcgLog; with an empty factory the log
    // button does nothing.
    using LogViewerFactory = std::function<QWidget *()>;

    explicit UserMgr(QWidget *parent = nullptr);
    ~UserMgr() override;

    // Builds the whole window: a main frame titled "用户管理" of at least
    // 1024 x 768 holding a new UserMgr, shows it and returns the UserMgr.
    // Closing the frame closes (and deletes) both.
    static UserMgr *openWindow();

    void setMainWidget(UxMainWidget *frame);

    // The first full reload waits UxClock::UserListReload after the first show.
    static void setLogViewerFactory(const LogViewerFactory &factory);

    // 0 none, 1 active list loading, 2 frozen list loading, 3 done.
    int reloadStage() const { return m_reloadStage; }

signals:
    void sigCloseWindow();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void searchAllUserInfo();
    void searchUserInfo();
    void addUserInfo();
    void logOperate();
    void stackedWidgetOperate();
    void updateUserInfo(int kind, const uxuserst::userInfo_t &record);
    void addUserInfo(const uxuserst::userInfo_t &record);
    void userInfoProcessMessage(const QString &message);
    void userInfoProcessFinished();

private:
    void paintBackground();
    void openUserInfo(const uxuserst::userInfo_t *record);
    // A dialog frame over a mask on the hosting frame, holding content.
    UxMainWidget *openDialogFrame(const QString &title, const QSize &minimumSize, QWidget *content);

    Ui::UserMgr *ui;
    UxMainWidget *m_mainWidget = nullptr;
    bool m_shown = false;
    int m_reloadStage = 0;
    bool m_editMode = false;
    int m_editUserId = -1;
};

#endif // USERMGR_H
