/*
 * Hosts the user-management window and steers its two UserMgrList pages. The first show opens the
 * database and, after a delay, starts a full reload. During it, m_reloadStage chains the active
 * list's search to the frozen list's, and each list's finish signal moves it on. The search field
 * queries the list of the page shown. Add and edit open a UserInfo form in a modal frame over the
 * hosting frame; the form's save signal returns to addUserInfo(record), where m_editMode chooses
 * update or insert before one log line is written.
 */
#include "usermgr.h"
#include "ecglog.h"
#include "usermgrquote.h"
#include "ui_usermgr.h"

#include "usermgrlib.h"
#include "uxabout.h"
#include "usermgrlist.h"
#include "userinfo.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QTimer>

namespace {

const QSize kMainMinimumSize(1024, 768);
const QSize kUserInfoMinimumSize(680, 660);
const QSize kLogMinimumSize(900, 680);
const qreal kShadowBlur = 10;

// The operation-log viewer, unless a test installs another factory.
UserMgr::LogViewerFactory s_logViewerFactory = [] { return new EcgLog; };

} // namespace

UserMgr::UserMgr(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UserMgr)
{
    ui->setupUi(this);

    ui->pledit_search->clear();
    ui->pledit_search->setPlaceholderText(tr("输入登录名或姓名检索"));
    connect(ui->pledit_search, &QLineEdit::returnPressed, this, &UserMgr::searchUserInfo);
    // A search button inside the field calls the same slot as Return.
    UxQtCommon::lineEditAddButton(ui->pledit_search, this, SLOT(searchUserInfo()), 2,
                                  { QStringLiteral(":/uxcustom/images/search/search.png"),
                                    QStringLiteral(":/uxcustom/images/search/search_hover.png"),
                                    QStringLiteral(":/uxcustom/images/search/search_press.png"),
                                    QStringLiteral(":/uxcustom/images/search/search_disable.png") },
                                  QStringLiteral("ptbtn_search"), tr("搜索"));

    // QOverload picks the parameterless addUserInfo, which opens an empty form.
    connect(ui->ptbtn_add, &QToolButton::clicked, this, QOverload<>::of(&UserMgr::addUserInfo));
    connect(ui->ptbtn_log, &QToolButton::clicked, this, &UserMgr::logOperate);

    ui->ptbtn_normal->setChecked(true);
    ui->ptbtn_normal->setProperty("custom", QStringLiteral("sub_navbar_left"));
    ui->ptbtn_freeze->setProperty("custom", QStringLiteral("sub_navbar"));
    connect(ui->ptbtn_normal, &QToolButton::clicked, this, &UserMgr::stackedWidgetOperate);
    connect(ui->ptbtn_freeze, &QToolButton::clicked, this, &UserMgr::stackedWidgetOperate);
    ui->stackedWidget->setCurrentWidget(ui->page_normal);

    ui->widget_normal->setListKind(UserMgrList::NormalUsers);
    ui->widget_freeze->setListKind(UserMgrList::FrozenUsers);
    // Both lists report to the same slots, so a finish from either one advances the reload stage.
    for (UserMgrList *list : { ui->widget_normal, ui->widget_freeze }) {
        connect(list, &UserMgrList::sigUpdateUserInfo, this, &UserMgr::updateUserInfo);
        connect(list, &UserMgrList::sigSearchAllUserInfo, this, &UserMgr::searchAllUserInfo);
        connect(list, &UserMgrList::sigUserInfoProcessMessage, this, &UserMgr::userInfoProcessMessage);
        connect(list, &UserMgrList::sigUserInfoProcessFinished, this, &UserMgr::userInfoProcessFinished);
    }
    // Closing deletes the window, and openWindow ties the frame's close signal to close().
    setAttribute(Qt::WA_DeleteOnClose);
}

UserMgr::~UserMgr()
{
    delete ui;
    UX_DIAG() << QStringLiteral("~UserMgr");
}

UserMgr *UserMgr::openWindow()
{
    auto *frame = new UxMainWidget;
    const QString title = tr("用户管理");
    frame->setTitle(title);
    frame->setStatusInfo(UxAbout::instance()->statusBarInfo());
    frame->setWindowType(UxMainWidget::MainFrame);
    frame->setMinimumSize(kMainMinimumSize);
    auto *window = new UserMgr;
    window->setWindowTitle(title);
    // The frame becomes the parent of every dialog frame this window opens.
    window->setMainWidget(frame);
    connect(frame, &UxMainWidget::sigClose, window, &QWidget::close);
    frame->setCentralWidget(window);
    frame->show();
    return window;
}

void UserMgr::setMainWidget(UxMainWidget *frame)
{
    m_mainWidget = frame;
}

void UserMgr::setLogViewerFactory(const LogViewerFactory &factory)
{
    s_logViewerFactory = factory;
}

void UserMgr::paintBackground()
{
    UxPlot::setPageBackground(this);
    UxPlot::setBackgroundColor(ui->widget_list, QColor(QStringLiteral("#ebebeb")));
    // paintBackground runs on every resize and show. The shadow is added only while no effect is
    // installed, so it is made once.
    if (!ui->widget_list->graphicsEffect())
        UxPlot::setDropShadow(ui->widget_list, QPointF(0, 0), QColor(QStringLiteral("#c2c3c3")), kShadowBlur);
}

void UserMgr::resizeEvent(QResizeEvent *event)
{
    paintBackground();
    QWidget::resizeEvent(event);
}

void UserMgr::showEvent(QShowEvent *event)
{
    paintBackground();
    // This runs once per window, because m_shown is never reset.
    if (!m_shown) {
        m_shown = true;
        // The lists use their window title for their message boxes.
        ui->widget_normal->setWindowTitle(windowTitle());
        ui->widget_freeze->setWindowTitle(windowTitle());
        openUserMgrDb();
        QTimer::singleShot(UxClock::delay(UxClock::UserListReload), this, &UserMgr::searchAllUserInfo);
    }
    QWidget::showEvent(event);
}

void UserMgr::closeEvent(QCloseEvent *event)
{
    emit sigCloseWindow();
    event->accept();
}

void UserMgr::searchAllUserInfo()
{
    UxHintWindow::instance()->showWaitBox(tr("正在获取用户信息，请等待……"));
    // Stage 1 makes the active list's finish start the frozen list instead of closing the wait
    // box.
    m_reloadStage = 1;
    ui->widget_normal->searchUserInfo(QString());
}

void UserMgr::userInfoProcessFinished()
{
    // Going from stage 1 to 2 starts the frozen list and keeps the wait box open. Going from stage
    // 2 to 3, or any finish outside a reload, re-enables the search field and closes the box.
    if (m_reloadStage == 1) {
        m_reloadStage = 2;
        ui->widget_freeze->searchUserInfo(QString());
        return;
    }
    if (m_reloadStage == 2)
        m_reloadStage = 3;
    ui->pledit_search->setEnabled(true);
    UxHintWindow::instance()->closeWaitBox();
}

void UserMgr::userInfoProcessMessage(const QString &message)
{
    UxHintWindow::instance()->setWaitText(message);
}

void UserMgr::searchUserInfo()
{
    // An empty text after trimming lists every user of the page's kind.
    const QString text = ui->pledit_search->text().trimmed();
    // The field stays disabled until a list's finish re-enables it.
    ui->pledit_search->setEnabled(false);
    UxHintWindow::instance()->showWaitBox(tr("正在检索用户信息，请等待……"));
    // Any page but the frozen one searches the active list.
    auto *list = ui->stackedWidget->currentWidget() == ui->page_freeze ? ui->widget_freeze : ui->widget_normal;
    list->searchUserInfo(text);
}

void UserMgr::stackedWidgetOperate()
{
    if (sender() == ui->ptbtn_normal)
        ui->stackedWidget->setCurrentWidget(ui->page_normal);
    else if (sender() == ui->ptbtn_freeze)
        ui->stackedWidget->setCurrentWidget(ui->page_freeze);
}

void UserMgr::addUserInfo()
{
    m_editMode = false;
    openUserInfo(nullptr);
}

void UserMgr::updateUserInfo(int kind, const uxuserst::userInfo_t &record)
{
    // Edits from the frozen list are ignored, so only active users open the edit form.
    if (kind != UserMgrList::NormalUsers)
        return;
    m_editMode = true;
    // The id is kept here because the record saved later takes its id from this value, not from
    // the form.
    m_editUserId = record.id;
    openUserInfo(&record);
}

void UserMgr::openUserInfo(const uxuserst::userInfo_t *record)
{
    // m_editMode must be set before this call, because both the title and the later save follow
    // it.
    const QString title = m_editMode ? tr("编辑用户") : tr("新增用户");
    auto *form = new UserInfo;
    if (record)
        form->setUserInfo(*record);
    form->setWindowTitle(title);
    // The same slot handles both add and edit saves.
    connect(form, &UserInfo::sigAddUserInfo, this, QOverload<const uxuserst::userInfo_t &>::of(&UserMgr::addUserInfo));
    UxMainWidget *frame = openDialogFrame(title, kUserInfoMinimumSize, form);
    form->setMainWidget(frame);
    connect(form, &UserInfo::sigClose, frame, &QWidget::close);
}

UxMainWidget *UserMgr::openDialogFrame(const QString &title, const QSize &minimumSize, QWidget *content)
{
    return UxMainWidget::openDialog(content, title, UxMainWidget::ModalDialogFrame, minimumSize, m_mainWidget);
}

void UserMgr::addUserInfo(const uxuserst::userInfo_t &record)
{
    // This is null when the sender is not a UserInfo, and then no rejection is shown on a form.
    auto *form = qobject_cast<UserInfo *>(sender());
    uxuserst::userInfo_t r = record;
    // Stored as text in the yyyy-MM-dd HH:mm:ss format, as either updateTime or createTime.
    const QString now = UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString label = r.username + QLatin1Char(' ') + r.name;
    QString action;
    bool ok = false;
    if (m_editMode) {
        r.updateTime = now;
        r.id = m_editUserId;
        // Edits and inserts both go through the active list, which fetches its page again on
        // success.
        ok = ui->widget_normal->updateUserInfo(r);
        action = tr("更新用户信息");
        if (!ok && form)
            form->rejectSave(false);
        // The list looks the same after a new password: the user is told it
        // was stored.
        if (ok) {
            UxHintWindow::instance()->messageBox(QString(), windowTitle(), tr("用户“%1”的信息已保存！").arg(r.username),
                                                 UxMessageBox::Information, UxMessageBox::Ok);
        }
    } else {
        r.createTime = now;
        const int result = ui->widget_normal->addUserInfo(r);
        ok = result == 0;
        action = tr("新增用户信息");
        // A refused record leaves the form open with what was typed; a login
        // name in use is marked there.
        if (result != 0 && form)
            form->rejectSave(result == 1, result == 2);
    }
    // One log line per save names the login name and name, and whether the list reported success.
    UxLog4Qt::instance()->action(tr("【用户管理】") + action + userMgrQuoted(label), ok ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
}

void UserMgr::logOperate()
{
    // With an empty factory, the log button only writes a diagnostic line.
    if (!s_logViewerFactory) {
        UX_DIAG() << QStringLiteral("no log viewer installed");
        return;
    }
    QWidget *viewer = s_logViewerFactory();
    // A factory may return null, and then no frame opens.
    if (!viewer)
        return;
    const QString title = tr("日志");
    viewer->setWindowTitle(title);
    openDialogFrame(title, kLogMinimumSize, viewer);
}
