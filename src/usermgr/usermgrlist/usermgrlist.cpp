/*
 * Shows one page of users of one kind, normal or frozen, in a table with a fixed number of rows.
 * Each row has edit, freeze and unfreeze buttons, and only those of the current kind are shown.
 * The page widget and searches set m_offset, m_rowsPerPage and m_searchText. queryUserInfo then
 * starts UserMgrThread, which writes the page into m_userList and the match count into m_total.
 * The finish slot copies both onto the table and the page widget. The buttons find their row
 * through the sender and act through synchronous worker calls. Afterwards they emit signals so
 * that the owner refreshes or edits.
 */
#include "usermgrlist.h"
#include "usermgrquote.h"
#include "ui_usermgrlist.h"

#include "usermgrdb.h"
#include "usermgrthread.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "uxpagewidget.h"
#include "uxplot.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QToolButton>

namespace {

// ColOperate equals TextColumnCount. Columns 0 to 6 therefore hold text items and column 7 holds
// the button cell.
enum Column {
    ColUsername = 0,
    ColName = 1,
    ColRole = 2, // kept for the layout, never shown
    ColHospital = 3,
    ColSection = 4,
    ColDepartment = 5,
    ColCreateTime = 6,
    ColOperate = 7,
    TextColumnCount = 7,
};

// Share of the table width per text column; the operation column takes the rest.
const double kColumnShare[TextColumnCount] = { 0.16, 0.14, 0.1, 0.16, 0.14, 0.14, 0.16 };

const int kRowHeight = 27;
const int kHeaderMinHeight = 30;

// %1, %2 and %3 take the normal, hover and pressed image paths.
const char kButtonStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 25px;border-radius: 0px;image: url(%1);}"
    "QToolButton:hover {background-color: transparent;image:url(%2);}"
    "QToolButton:pressed {background-color: transparent;image:url(%3);}";

struct OperateButton
{
    const char *objectName;
    const char *toolTip;
    const char *image; // below :/uxcustom/images/usermgr/
    int kind;          // the list kind that shows it
};

// All three buttons are created in every row. setOperateButtonsHidden shows only those whose kind
// equals the list kind, so edit and freeze appear for normal users and unfreeze for frozen ones.
const OperateButton kOperateButtons[] = {
    { "ptbtn_edit", QT_TRANSLATE_NOOP("UserMgrList", "修改"), "edit", UserMgrList::NormalUsers },
    { "ptbtn_freeze", QT_TRANSLATE_NOOP("UserMgrList", "冻结"), "freeze", UserMgrList::NormalUsers },
    { "ptbtn_normal", QT_TRANSLATE_NOOP("UserMgrList", "解除冻结"), "unfreeze", UserMgrList::FrozenUsers },
};

// Only these four page sizes are accepted. Any other size is ignored, and the page info is not
// updated with it.
bool isPageSize(int rows)
{
    return rows == 20 || rows == 30 || rows == 50 || rows == 100;
}

} // namespace

// The worker has no parent and is deleted in the destructor. Its message and finish signals are
// forwarded through this widget.
UserMgrList::UserMgrList(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UserMgrList)
{
    ui->setupUi(this);
    initWidget();
    m_worker = new UserMgrThread;
    connect(m_worker, &UserMgrThread::sigThreadProcessMessage, this, &UserMgrList::userInfoProcessMessage);
    connect(m_worker, &UserMgrThread::sigThreadProcessFinished, this, &UserMgrList::userInfoProcessFinished);
}

UserMgrList::~UserMgrList()
{
    // The worker's destructor waits for a running query, which still writes
    // into m_userList and m_total: both must outlive it.
    delete m_worker;
    m_userList.clear();
    delete ui;
    UX_DIAG() << QStringLiteral("~UserMgrList");
}

// Any value other than FrozenUsers selects the normal list.
void UserMgrList::setListKind(int kind)
{
    m_listKind = (kind == FrozenUsers) ? FrozenUsers : NormalUsers;
}

// Without a worker, no query counts as running.
bool UserMgrList::isQueryRunning() const
{
    return m_worker && m_worker->isRunning();
}

void UserMgrList::initWidget()
{
    QTableWidget *table = ui->tableWidget;
    table->horizontalHeader()->setMinimumHeight(kHeaderMinHeight);
    QFont headerFont = font();
    headerFont.setWeight(QFont::Bold);
    table->horizontalHeader()->setFont(headerFont);
    table->setFont(font());
    table->setColumnHidden(ColRole, true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    initPageWidget();
    initTableRows();
}

void UserMgrList::initPageWidget()
{
    ui->widget_page->setPageShowEnabled(false);
    connect(ui->widget_page, &UxPageWidget::sigPageShowChanged, this, &UserMgrList::pageShowChanged);
    connect(ui->widget_page, &UxPageWidget::sigPageInfoChanged, this, &UserMgrList::pageInfoChanged);
}

// Rows are removed from the bottom up, after their button cells are deleted. Then m_rowsPerPage
// fresh rows are built, each with seven empty centred items and a new button cell. Example: going
// from 20 to 50 rows removes 20 and builds 50.
void UserMgrList::initTableRows()
{
    QTableWidget *table = ui->tableWidget;
    for (int row = table->rowCount() - 1; row >= 0; --row) {
        delete table->cellWidget(row, ColOperate);
        table->removeRow(row);
    }
    table->setRowCount(m_rowsPerPage);
    for (int row = 0; row < m_rowsPerPage; ++row) {
        table->setRowHeight(row, kRowHeight);
        for (int column = 0; column < TextColumnCount; ++column) {
            auto *item = new QTableWidgetItem(QString());
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(row, column, item);
        }
        table->setCellWidget(row, ColOperate, createOperateWidget());
    }
}

// The stretches on both sides centre the buttons. Example: image "edit" uses edit.png,
// edit_hover.png and edit_select.png below the usermgr image folder.
QWidget *UserMgrList::createOperateWidget()
{
    auto *cell = new QWidget(ui->tableWidget);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    for (const OperateButton &b : kOperateButtons) {
        auto *button = new QToolButton(cell);
        button->setObjectName(QLatin1String(b.objectName));
        button->setToolTip(tr(b.toolTip));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        const QString base = QStringLiteral(":/uxcustom/images/usermgr/") + QLatin1String(b.image);
        button->setStyleSheet(QString::fromLatin1(kButtonStyle)
                                  .arg(base + QStringLiteral(".png"), base + QStringLiteral("_hover.png"),
                                       base + QStringLiteral("_select.png")));
        button->setHidden(true);
        layout->addWidget(button);
        // The slot is picked by object name, so any button that is neither edit nor freeze gets
        // the unfreeze slot.
        if (qstrcmp(b.objectName, "ptbtn_edit") == 0)
            connect(button, &QToolButton::clicked, this, &UserMgrList::editUserInfo);
        else if (qstrcmp(b.objectName, "ptbtn_freeze") == 0)
            connect(button, &QToolButton::clicked, this, &UserMgrList::freezeUserInfo);
        else
            connect(button, &QToolButton::clicked, this, &UserMgrList::normalUserInfo);
    }
    layout->addStretch(1);
    return cell;
}

// A search may change the match count, so the page info is marked for republishing and the page
// widget stays disabled until updatePageInfo.
void UserMgrList::searchUserInfo(const QString &text)
{
    ui->widget_page->setEnabled(false);
    m_pageInfoPending = true;
    m_searchText = text;
    queryUserInfo();
}

// Only one query runs at a time. The worker gets pointers to m_total and m_userList and writes
// into them from its own run.
void UserMgrList::queryUserInfo()
{
    if (!m_worker)
        return;
    if (m_worker->isRunning()) {
        // Started from userInfoProcessFinished with the settings of then.
        m_queryPending = true;
        return;
    }
    m_queryPending = false;
    // The rows stay on screen but their buttons wait for the new page: the
    // worker fills m_userList meanwhile.
    ui->tableWidget->setEnabled(false);
    m_userList.clear();
    m_worker->setQueryUserInfo(&m_total, m_offset, m_rowsPerPage, &m_userList, m_listKind, m_searchText);
    m_worker->start();
}

// Only the start offset is used; end is logged and otherwise ignored.
void UserMgrList::pageInfoChanged(int start, int end)
{
    UX_DIAG() << "start " << start << " end " << end;
    ui->widget_page->setEnabled(false);
    m_offset = start;
    queryUserInfo();
}

// The rows are rebuilt empty; no query is started here.
void UserMgrList::pageShowChanged(int rows)
{
    UX_DIAG() << "rows " << rows;
    if (!isPageSize(rows))
        return;
    m_rowsPerPage = rows;
    initTableRows();
}

void UserMgrList::userInfoProcessMessage(const QString &message)
{
    emit sigUserInfoProcessMessage(message);
}

void UserMgrList::userInfoProcessFinished()
{
    // The finish is signalled just before run() returns: let the thread end,
    // so that the next query can start at once.
    if (m_worker)
        m_worker->wait();
    // The table and the page widget stay disabled until the superseding query finishes.
    if (m_queryPending) {
        // A later request supersedes this page; its finish reports both.
        queryUserInfo();
        return;
    }
    ui->tableWidget->setEnabled(true);
    clearUserInfo();
    showUserInfo();
    updatePageInfo();
    emit sigUserInfoProcessFinished();
}

// Text is cleared on at most m_rowsPerPage rows, and the buttons of the current kind are hidden in
// every row.
void UserMgrList::clearUserInfo()
{
    QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < m_rowsPerPage && row < table->rowCount(); ++row) {
        for (int column = 0; column < TextColumnCount; ++column)
            table->item(row, column)->setText(QString());
    }
    setOperateButtonsHidden(table->rowCount(), true);
}

// Example: 7 users on a 20-row page fill rows 0 to 6, and only those rows show buttons. The role
// column is never filled.
void UserMgrList::showUserInfo()
{
    QTableWidget *table = ui->tableWidget;
    const int rows = qMin(m_userList.size(), table->rowCount());
    for (int row = 0; row < rows; ++row) {
        const uxuserst::userInfo_t &r = m_userList.at(row);
        table->item(row, ColUsername)->setText(r.username);
        table->item(row, ColName)->setText(r.name);
        table->item(row, ColHospital)->setText(r.hospital);
        table->item(row, ColSection)->setText(r.section);
        table->item(row, ColDepartment)->setText(r.department);
        table->item(row, ColCreateTime)->setText(r.createTime);
    }
    setOperateButtonsHidden(rows, false);
}

// Buttons of the other list kind are never touched, so they stay hidden from when they were
// created.
void UserMgrList::setOperateButtonsHidden(int rows, bool hidden)
{
    for (int row = 0; row < rows; ++row) {
        QWidget *cell = ui->tableWidget->cellWidget(row, ColOperate);
        if (!cell)
            continue;
        for (const OperateButton &b : kOperateButtons) {
            if (b.kind != m_listKind)
                continue;
            if (auto *button = cell->findChild<QToolButton *>(QLatin1String(b.objectName)))
                button->setHidden(hidden);
        }
    }
}

// The page widget is re-enabled every time, but numbers are sent only when a search or an add
// asked for them.
void UserMgrList::updatePageInfo()
{
    ui->widget_page->setEnabled(true);
    if (!m_pageInfoPending || !isPageSize(m_rowsPerPage))
        return;
    // Example: total 45, 20 rows per page, offset 40 gives page 3 of 2 + 1 = 3 pages. A total of
    // 40 gives 2 pages; a total of 0 gives 0.
    const int page = m_offset / m_rowsPerPage + 1;
    const int pages = m_total / m_rowsPerPage + (m_total % m_rowsPerPage ? 1 : 0);
    ui->widget_page->setPageInfo(m_rowsPerPage, m_total, page, pages);
    m_pageInfoPending = false;
}

// sender() is set only while a signal is being delivered, so a direct call yields -1. The row is
// the one whose button cell is the button's parent.
int UserMgrList::operateButtonRow() const
{
    auto *button = qobject_cast<QToolButton *>(sender());
    if (!button)
        return -1;
    QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row) {
        QWidget *cell = table->cellWidget(row, ColOperate);
        if (cell && button->parentWidget() == cell)
            return row;
    }
    return -1;
}

// The row must hold a listed user; a button in an empty row past the list finds none.
bool UserMgrList::senderRecord(uxuserst::userInfo_t &record) const
{
    const int row = operateButtonRow();
    if (row < 0 || isQueryRunning() || row >= m_userList.size())
        return false;
    record = m_userList.at(row);
    UX_DIAG() << "row " << row << " columns " << ui->tableWidget->columnCount();
    return true;
}

void UserMgrList::editUserInfo()
{
    uxuserst::userInfo_t record;
    if (senderRecord(record))
        emit sigUpdateUserInfo(m_listKind, record);
}

void UserMgrList::freezeUserInfo()
{
    changeEnabled(true);
}

void UserMgrList::normalUserInfo()
{
    changeEnabled(false);
}

void UserMgrList::changeEnabled(bool freeze)
{
    uxuserst::userInfo_t record;
    if (!senderRecord(record))
        return;
    // Only freezing the administrator is refused; unfreezing it is allowed.
    if (freeze && record.username == UserMgrDb::adminName()) {
        showWarning(userMgrQuoted(record.username) + tr("是注册用户，不允许冻结"));
        return;
    }
    const QString question = QStringLiteral("\n%1\n").arg(freeze ? tr("您确定冻结用户？") : tr("您确定解除冻结用户？"))
        + QStringLiteral("        %1%2%3\n").arg(tr("登录名"), tr("："), record.username)
        + QStringLiteral("        %1%2%3\n").arg(tr("真名"), tr("："), record.name);
    if (!askQuestion(question) || !m_worker)
        return;
    // The worker call runs on this thread and returns the outcome directly, which is written to
    // the operation log either way.
    const bool ok = freeze ? m_worker->freezeUserInfo(record.id) : m_worker->normalUserInfo(record.id);
    const QString action = freeze ? tr("冻结用户", "operation log") : tr("解除冻结用户");
    UxLog4Qt::instance()->action(tr("【用户管理】") + action + userMgrQuoted(record.username),
                                 ok ? UxLog4Qt::Succeeded : UxLog4Qt::Failed);
    if (!ok)
        showWarning(userMgrQuoted(record.username) + (freeze ? tr("用户冻结失败！") : tr("用户解除冻结失败！")));
    // Both lists show the stored state afterwards, whatever the outcome.
    emit sigSearchAllUserInfo();
}

// Worker result 0 means inserted; the page is then queried again and the new total republished. 1
// means the user already exists and 2 a reserved name; both are returned. Any other result returns
// -1. The page info mark stays set after a failure, so the next query republishes it.
int UserMgrList::addUserInfo(const uxuserst::userInfo_t &record)
{
    if (!m_worker)
        return -1;
    m_pageInfoPending = true;
    const int result = m_worker->addUserInfo(record);
    if (result == 0) {
        queryUserInfo();
        return 0;
    }
    if (result == 1)
        showWarning(tr("用户") + userMgrQuoted(record.username) + tr("已经存在！"));
    else if (result == 2)
        showWarning(userMgrQuoted(record.username) + tr("是系统保留的登录名，请换一个！"));
    else
        showWarning(tr("用户添加失败！"));
    return result == 1 || result == 2 ? result : -1;
}

bool UserMgrList::updateUserInfo(const uxuserst::userInfo_t &record)
{
    if (!m_worker)
        return false;
    if (!m_worker->updateUserInfo(record)) {
        showWarning(userMgrQuoted(record.username) + tr("用户信息修改失败！"));
        return false;
    }
    // The current page is queried again; the page info is not marked for republishing.
    queryUserInfo();
    return true;
}

void UserMgrList::showWarning(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

bool UserMgrList::askQuestion(const QString &text)
{
    // Any non-zero answer of the message box counts as yes.
    return UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Question,
                                                UxMessageBox::Ok | UxMessageBox::Cancel) != 0;
}

// Column widths are shares of the current table width, so they are recomputed on each show and
// resize.
void UserMgrList::showEvent(QShowEvent *event)
{
    UxPlot::setBackgroundColor(this, QColor(QStringLiteral("#ffffff")));
    resizeTableColumns();
    QWidget::showEvent(event);
}

void UserMgrList::resizeEvent(QResizeEvent *event)
{
    UxPlot::setBackgroundColor(this, QColor(QStringLiteral("#ffffff")));
    resizeTableColumns();
    QWidget::resizeEvent(event);
}

void UserMgrList::resizeTableColumns()
{
    QTableWidget *table = ui->tableWidget;
    table->setColumnHidden(ColRole, true);
    // Example: a table width of 1000 gives the username column 160 and the name column 140. The
    // last section stretches over what is left.
    const int width = table->width();
    for (int column = 0; column < TextColumnCount; ++column)
        table->setColumnWidth(column, static_cast<int>(width * kColumnShare[column]));
    table->horizontalHeader()->setStretchLastSection(true);
}
