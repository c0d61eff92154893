/*
 * Edits the user's own case-dictionary statements for one language. Shortly after it opens, it
 * reads the users' category id and that category's statements from EcgCaseDb. It shows each
 * statement as an editable row in the list widget, with a retrieval-code edit only when chinese()
 * holds, and a delete button. m_rows follows the list's items index for index. On close, if
 * anything changed and the load ran, the whole category is rewritten in one transaction, and
 * sigUpdateCustomCaseInfo is emitted only after a successful commit.
 */
#include "customcase.h"
#include "ui_customcase.h"

#include "ecgcasedb.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxplot.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>

namespace {

// The list is loaded this long after the editor opens, so that it shows at once.
const int kLoadDelayMs = 200;
// Retrieval codes: the pinyin initials, letters only.
const char kCodePattern[] = "[a-zA-Z]{1,32}";
// Passed with UxPlot::TopBottomEdges to UxPlot::setBackgroundStyle in applyBackground.
const int kEdgeStrip = 5;

const char kRowEditStyle[] =
    "QLineEdit {color: #000000;border: 0px solid #c3c3c3;min-height:25px;}"
    "QLineEdit:focus {color: #4a7ac4;border: 0px solid #4a7ac4;outline: none;}"
    "QLineEdit:checked {color: #ff0000;border: 0px solid #4a7ac4;}"
    "QLineEdit:hover {color: #4a7ac4;border: 0px solid #6ba5ff;}"
    "QLineEdit:disabled {color: #c3c3c3;background: #ffffff;border: 0px solid #c3c3c3;}";
const char kDeleteButtonStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 25px;border-radius: 0px;"
    "image: url(:/uxcustom/images/usermgr/delete.png);}"
    "QToolButton:hover {background-color: transparent;image:url(:/uxcustom/images/usermgr/delete_hover.png);}"
    "QToolButton:pressed {background-color: transparent;image:url(:/uxcustom/images/usermgr/delete_select.png);}";

// Each line edit gets its own validator, parented to that edit so it goes with it; the whole text
// must match kCodePattern, so only 1 to 32 letters are accepted.
QValidator *codeValidator(QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QLatin1String(kCodePattern)), parent);
}

} // namespace

// The language is normalised before any query uses it; db may be null, which getCustomCasePid
// turns into a failed load, so no later step reaches m_db.
CustomCase::CustomCase(int language, EcgCaseDb *db, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::CustomCase)
    , m_language(EcgCaseDb::validLanguage(language))
    , m_db(db)
{
    m_ui->setupUi(this);
    init();
    // The widget is deleted after it closes, so closeEvent is the last chance to write the list.
    setAttribute(Qt::WA_DeleteOnClose);
}

CustomCase::~CustomCase()
{
    UX_DIAG() << QStringLiteral("~CustomCase");
}

void CustomCase::init()
{
    // Add stays disabled until inputCheck sees a non-blank statement.
    m_ui->pbtn_add->setEnabled(false);
    m_ui->pledit_case->setPlaceholderText(tr("病例信息"));
    connect(m_ui->pledit_case, &QLineEdit::textEdited, this, &CustomCase::inputCheck);
    if (chinese()) {
        m_ui->pledit_retrieval->setValidator(codeValidator(m_ui->pledit_retrieval));
        m_ui->pledit_retrieval->setPlaceholderText(tr("关键字的拼音首字母"));
    } else {
        // Without the code edits, collect stores an empty code for every statement.
        m_ui->plabel_space->hide();
        m_ui->plabel_retrieval->hide();
        m_ui->pledit_retrieval->hide();
    }
    connect(m_ui->pbtn_add, &QPushButton::clicked, this, &CustomCase::addEcgCaseInfo);
    QFont listFont = m_ui->pListWidget->font();
    listFont.setPointSizeF(font().pointSizeF());
    m_ui->pListWidget->setFont(listFont);
    // The timer is tied to this widget: if the widget is closed and deleted first, the load never
    // runs, m_loadRan stays false, and nothing is written.
    QTimer::singleShot(kLoadDelayMs, this, &CustomCase::queryEcgCaseInfo);
}

void CustomCase::applyBackground()
{
    UxPlot::setBackgroundStyle(this, UxPlot::TopBottomEdges, kEdgeStrip, UxEcgVocabulary::pageFillColor(),
                               UxEcgVocabulary::pageEdgeColor(), UxEcgVocabulary::pageFillColor());
}

void CustomCase::showEvent(QShowEvent *event)
{
    applyBackground();
    QWidget::showEvent(event);
}

void CustomCase::resizeEvent(QResizeEvent *event)
{
    applyBackground();
    QWidget::resizeEvent(event);
}

void CustomCase::closeEvent(QCloseEvent *event)
{
    // The signal goes out only when writeCategory committed; a refused or failed write emits
    // nothing.
    if (ecgCaseInfoProcess())
        emit sigUpdateCustomCaseInfo();
    // Written or not, the list has been dealt with: a second close of the
    // same window writes nothing again.
    m_modified = false;
    event->accept();
}

void CustomCase::inputCheck()
{
    // Trimmed, so a statement of spaces only leaves Add disabled; textEdited does not fire on
    // clear(), so addEcgCaseInfo disables the button itself.
    m_ui->pbtn_add->setEnabled(!m_ui->pledit_case->text().trimmed().isEmpty());
}

void CustomCase::caseInfoUpdate()
{
    m_modified = true;
}

void CustomCase::queryEcgCaseInfo()
{
    // Set before the queries, so a failed load still counts as run; writeCategory then refuses
    // because m_loaded is false and warns the user.
    m_loadRan = true;
    if (getCustomCasePid() && getCustomCaseInfo())
        showCustomCaseInfo();
}

bool CustomCase::getCustomCasePid()
{
    int columns = 0;
    QStringList values;
    if (!m_db || !m_db->selectSql(EcgCaseDb::userCategoryId(m_language), columns, values))
        return false;
    // A table without categories gives one NULL: no users' category.
    m_pid = values.value(0).toInt();
    // An empty result or NULL gives an empty value, which converts to 0, so any id that is not
    // positive marks the load as failed.
    m_loaded = m_pid > 0;
    UX_DIAG() << QStringLiteral("users' category id: %1").arg(m_pid);
    return m_loaded;
}

bool CustomCase::getCustomCaseInfo()
{
    int columns = 0;
    QStringList values;
    // Values come back flat, row after row, three per statement (id, text, code). For example, six
    // values make two statements at i = 0 and i = 3. The i + 2 guard drops a trailing incomplete
    // row.
    if (!m_db->selectSql(EcgCaseDb::userStatements(m_language, m_pid), columns, values) || columns != 3
        || values.isEmpty())
        return false;
    UX_DIAG() << QStringLiteral("users' statements: %1").arg(values.size() / columns);
    for (int i = 0; i + 2 < values.size(); i += columns)
        m_info.append(CustomCaseInfo{ values.at(i).toInt(), values.at(i + 1), values.at(i + 2) });
    return true;
}

void CustomCase::showCustomCaseInfo()
{
    // Rows keep the query's order; the id is kept in m_info but shown in no row.
    for (const CustomCaseInfo &info : qAsConst(m_info))
        addCaseInfoItem(info.explain, info.pinyin);
}

void CustomCase::addCaseInfoItem(const QString &statement, const QString &code)
{
    // Created with the list as parent, the item lands at the end, just as the row is appended to
    // m_rows at the end; deleteEcgCaseInfo relies on that shared index.
    auto *item = new QListWidgetItem(m_ui->pListWidget);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);

    QSizePolicy editPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Row r;
    r.statement = new QLineEdit(statement, row);
    r.statement->setPlaceholderText(tr("病例信息"));
    r.statement->setSizePolicy(editPolicy);
    r.statement->setStyleSheet(QLatin1String(kRowEditStyle));
    // Connected after the text is set: building a row changes nothing.
    connect(r.statement, &QLineEdit::textChanged, this, &CustomCase::caseInfoUpdate);
    if (chinese()) {
        r.code = new QLineEdit(code, row);
        r.code->setValidator(codeValidator(r.code));
        r.code->setPlaceholderText(tr("关键字的拼音首字母"));
        r.code->setSizePolicy(editPolicy);
        r.code->setStyleSheet(QLatin1String(kRowEditStyle));
        connect(r.code, &QLineEdit::textChanged, this, &CustomCase::caseInfoUpdate);
    }
    r.remove = new QToolButton(row);
    r.remove->setToolTip(tr("删除"));
    r.remove->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    r.remove->setStyleSheet(QLatin1String(kDeleteButtonStyle));
    connect(r.remove, &QToolButton::clicked, this, &CustomCase::deleteEcgCaseInfo);

    layout->setSpacing(0);
    layout->setContentsMargins(9, 0, 9, 0);
    // In Chinese the statement takes three parts of the width and the code one.
    layout->addWidget(r.statement, chinese() ? 3 : 1);
    if (r.code)
        layout->addWidget(r.code, 1);
    layout->addWidget(r.remove, 0);

    // Measured after the layout holds its widgets, so the item is as tall as the row.
    item->setSizeHint(row->sizeHint());
    m_ui->pListWidget->setItemWidget(item, row);
    m_rows.append(r);
}

// Exact, case-sensitive match against each row's trimmed text; callers pass already trimmed text.
bool CustomCase::isCaseInfoUnique(const QString &text) const
{
    for (const Row &row : m_rows) {
        if (row.statement->text().trimmed() == text)
            return false;
    }
    return true;
}

int CustomCase::message(int icon, int buttons, const QString &text)
{
    // deleteEcgCaseInfo goes on only when this returns 1.
    return UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, icon, buttons);
}

void CustomCase::addEcgCaseInfo()
{
    // Every press counts as a change, also one that is refused: closing
    // afterwards rewrites the category as the list shows it.
    m_modified = true;
    const QString statement = m_ui->pledit_case->text().trimmed();
    const QString code = m_ui->pledit_retrieval->text().trimmed();
    // The edits keep their text here, so the user can add the missing code and press again.
    if (chinese() && code.isEmpty()) {
        message(UxMessageBox::Warning, UxMessageBox::Ok, tr("检索码不能为空！"));
        return;
    }
    if (isCaseInfoUnique(statement)) {
        // Outside Chinese, code is ignored: addCaseInfoItem builds no code edit.
        addCaseInfoItem(statement, code);
    } else {
        // The text starts with a line break, which keeps the box's text
        // plain whatever the statement holds.
        message(UxMessageBox::Warning, UxMessageBox::Ok,
                QStringLiteral("\n   %1%2%3 %4\n\n").arg(tr("【"), statement, tr("】"), tr("已存在！")));
    }
    // Cleared after an add and after a refusal alike.
    m_ui->pledit_case->clear();
    m_ui->pledit_retrieval->clear();
    m_ui->pbtn_add->setEnabled(false);
}

void CustomCase::deleteEcgCaseInfo()
{
    int position = -1;
    // The row is found by its delete button; when called without a sender, no button matches and
    // nothing happens.
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).remove == sender()) {
            position = i;
            break;
        }
    }
    if (position < 0)
        return;
    const QString statement = m_rows.at(position).statement->text().trimmed();
    const QString text = QStringLiteral("\n   %1 %2%3%4\n\n").arg(tr("您确定删除信息"), tr("【"), statement, tr("】 ？"));
    if (message(UxMessageBox::Information, UxMessageBox::Ok | UxMessageBox::Cancel, text) != 1)
        return;
    // The row's button is sending this very signal: its row goes later.
    QListWidgetItem *item = m_ui->pListWidget->item(position);
    if (QWidget *row = m_ui->pListWidget->itemWidget(item))
        row->deleteLater();
    // The same position names the item and the m_rows entry, so the list and m_rows stay in step.
    delete m_ui->pListWidget->takeItem(position);
    m_rows.remove(position);
    m_modified = true;
}

// Blank and repeated statements are skipped, with a 1-based row number logged, and the first
// occurrence wins. For example, rows "A", "", "A" give one pair. Rows without a code edit get an
// empty code.
CustomCase::Pairs CustomCase::collect() const
{
    Pairs pairs;
    QStringList seen;
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows.at(i);
        const QString statement = row.statement->text().trimmed();
        if (statement.isEmpty()) {
            UX_DIAG() << QStringLiteral("病例信息为空！ (row %1)").arg(i + 1);
            continue;
        }
        if (seen.contains(statement)) {
            UX_DIAG() << QStringLiteral("病例信息重复！ (row %1)").arg(i + 1);
            continue;
        }
        seen.append(statement);
        pairs.append(qMakePair(statement, row.code ? row.code->text().trimmed() : QString(QLatin1String(""))));
    }
    return pairs;
}

bool CustomCase::ecgCaseInfoProcess()
{
    // Closed before the delayed load: the user never saw the stored list,
    // so nothing of it is replaced.
    if (!m_modified || !m_loadRan)
        return false;
    const Pairs pairs = collect();
    UX_DIAG() << QStringLiteral("statements to write: %1").arg(pairs.size());
    return writeCategory(pairs);
}

bool CustomCase::writeCategory(const Pairs &pairs)
{
    // A failed or missing load leaves m_pid unusable, so nothing is written and the user is told.
    if (!m_loaded) {
        message(UxMessageBox::Warning, UxMessageBox::Ok, tr("自定义病例信息未保存！"));
        return false;
    }
    // No transaction was opened, so there is nothing to roll back.
    if (!m_db->transaction()) {
        UX_DIAG() << QStringLiteral("清空病例信息失败！");
        message(UxMessageBox::Warning, UxMessageBox::Ok, tr("清空病例信息失败！"));
        return false;
    }
    // The id read at the load must still name a category row: a delete by a
    // wrong id would take another category's statements.
    int columns = 0;
    QStringList values;
    // Exactly one matching category row is required.
    if (!m_db->selectSql(EcgCaseDb::categoryCount(m_language, m_pid), columns, values)
        || values.value(0).toInt() != 1) {
        m_db->rollback();
        message(UxMessageBox::Warning, UxMessageBox::Ok, tr("自定义病例信息未保存！"));
        return false;
    }
    // Each failure from here on rolls back, so the stored statements stay as they were before the
    // close; an empty pairs list leaves the category empty.
    if (!m_db->execSql(EcgCaseDb::removeUserStatements(m_language, m_pid))) {
        m_db->rollback();
        UX_DIAG() << QStringLiteral("清空病例信息失败！");
        message(UxMessageBox::Warning, UxMessageBox::Ok, tr("清空病例信息失败！"));
        return false;
    }
    // Inserted in the list's order.
    for (const auto &pair : pairs) {
        if (!m_db->execSql(EcgCaseDb::addUserStatement(m_language, m_pid, pair.first, pair.second))) {
            m_db->rollback();
            UX_DIAG() << QStringLiteral("新增病例信息失败！");
            message(UxMessageBox::Warning, UxMessageBox::Ok, tr("新增病例信息失败！"));
            return false;
        }
    }
    if (!m_db->commit()) {
        UX_DIAG() << QStringLiteral("新增病例信息失败！");
        message(UxMessageBox::Warning, UxMessageBox::Ok, tr("新增病例信息失败！"));
        return false;
    }
    return true;
}
