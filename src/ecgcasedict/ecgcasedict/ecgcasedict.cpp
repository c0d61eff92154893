/*
 * Shows the statement dictionary as a tree of categories and their statements, lets the user build
 * a diagnosis text from it, and hands that text back. The constructor schedules queryEcgCaseInfo,
 * which opens the file and fills the tree; on a failure it reports the failure and closes the
 * window. Typing a keyword replaces the tree with flat search results, and clearing the keyword
 * reloads the tree. Double-clicking a statement appends it as a new line unless that line is
 * already there. The editor button opens a CustomCase on this window's connection, and after a
 * good write the editor makes the tree reload. OK emits the trimmed text through sigEcgCaseInfo,
 * then sigClose.
 */
#include "ecgcasedict.h"
#include "ui_ecgcasedict.h"

#include "customcase.h"
#include "ecgcasedb.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// The tree is loaded this long after the window opens, so that the window
// shows at once.
const int kLoadDelayMs = 200;
// Height of every tree row, in pixels.
const int kRowHeight = 25;
// The directory of a missing file is shown in pieces of this many characters.
const int kPathPiece = 50;
const char kFileName[] = "casedict.db";
// Keywords in Chinese (pinyin initials) and English: letters only.
const char kKeywordPattern[] = "[a-zA-Z]{1,32}";
// The background of the window: top and bottom edge strips.
const int kEdgeStrip = 5;

// Where a tree row comes from: a category's or a search result's row id.
const int kIdRole = Qt::UserRole;

} // namespace

// m_mainWidget starts as the window itself, so the editor has a mask target even when
// setMainWidget is never called.
EcgCaseDict::EcgCaseDict(int language, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::EcgCaseDict)
    , m_mainWidget(this)
    , m_language(language)
    , m_db(new EcgCaseDb)
{
    m_ui->setupUi(this);

    // Only Chinese and English get the letters-only validator; in every other language a keyword
    // may hold any character.
    if (language == 0 || language == 1) {
        auto *validator = new QRegularExpressionValidator(
            QRegularExpression(QLatin1String(kKeywordPattern)), m_ui->pledit_query);
        m_ui->pledit_query->setValidator(validator);
    }
    m_ui->pledit_query->setPlaceholderText(language == 0 ? tr("关键字的拼音首字母") : tr("关键字"));

    connect(m_ui->pbtn_cancel, &QPushButton::clicked, this, &EcgCaseDict::closeWindow);
    connect(m_ui->pledit_query, &QLineEdit::textEdited, this, &EcgCaseDict::fastQueryEcgCaseInfo);
    connect(m_ui->pbtn_custom, &QPushButton::clicked, this, &EcgCaseDict::updateCustomCaseInfo);
    connect(m_ui->treeWidget, &QTreeWidget::itemDoubleClicked, this, &EcgCaseDict::addEcgCaseInfo);
    connect(m_ui->pbtn_ok, &QPushButton::clicked, this, &EcgCaseDict::updateEcgCaseInfo);
    m_ui->treeWidget->setFont(font());
    m_ui->treeWidget->clear();

    // The connection is opened only by this delayed load. WA_DeleteOnClose makes every way of
    // closing free the window and with it the connection.
    QTimer::singleShot(kLoadDelayMs, this, &EcgCaseDict::queryEcgCaseInfo);
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgCaseDict::~EcgCaseDict()
{
    // An editor still open writes its changes while the connection lives.
    if (m_editor) {
        // The editor sits in a frame; closing the editor runs its close-time write while m_db
        // still exists, and the frame is then closed too.
        QWidget *frame = m_editor->window();
        m_editor->close();
        if (frame && frame != m_editor)
            frame->close();
    }
    UX_DIAG() << QStringLiteral("~EcgCaseDict");
}

QString EcgCaseDict::databasePath()
{
    return UxAppPath::filePath(QStringLiteral("data/") + QLatin1String(kFileName));
}

EcgCaseDict *EcgCaseDict::openDialog(int language, const QString &text, QWidget *maskTarget, const QString &title,
                                     std::function<void(const QString &)> accept)
{
    // accept may be empty; the lambda checks it, so an empty function only lets the dialog close.
    auto *dict = new EcgCaseDict(language);
    dict->setWindowTitle(title);
    // Trimmed, with one newline added, so the caret starts on a fresh line; addEcgCaseInfo trims
    // the text again before appending.
    dict->setEcgCaseInfo(text);
    connect(dict, &EcgCaseDict::sigEcgCaseInfo, dict, [accept](const QString &composed) {
        if (accept)
            accept(composed);
    });
    UxMainWidget *frame = UxMainWidget::openDialog(dict, title, UxMainWidget::ModalDialogFrame, QSize(600, 600),
                                                   maskTarget);
    dict->setMainWidget(frame);
    // sigClose closes the frame as well, since the window only closes itself.
    connect(dict, &EcgCaseDict::sigClose, frame, &QWidget::close);
    return dict;
}

void EcgCaseDict::setEcgCaseInfo(const QString &text)
{
    m_ui->ptedit_diagnose->setPlainText(text.trimmed() + QLatin1Char('\n'));
}

void EcgCaseDict::setMainWidget(QWidget *widget)
{
    m_mainWidget = widget;
}

void EcgCaseDict::resizeEvent(QResizeEvent *event)
{
    // Reapplied on each resize, so the edge strips follow the new size.
    UxPlot::setBackgroundStyle(this, UxPlot::TopBottomEdges, kEdgeStrip, UxEcgVocabulary::pageFillColor(),
                               UxEcgVocabulary::pageEdgeColor(), UxEcgVocabulary::pageFillColor());
    QWidget::resizeEvent(event);
}

void EcgCaseDict::showEvent(QShowEvent *event)
{
    UxPlot::setBackgroundStyle(this, UxPlot::TopBottomEdges, kEdgeStrip, UxEcgVocabulary::pageFillColor(),
                               UxEcgVocabulary::pageEdgeColor(), UxEcgVocabulary::pageFillColor());
    QWidget::showEvent(event);
}

void EcgCaseDict::closeWindow()
{
    // Emitted before close, so the frame closes together with the window.
    emit sigClose();
    close();
}

void EcgCaseDict::queryEcgCaseInfo()
{
    const QString path = databasePath();
    // Checked first so that a missing file gets its own message with the path, separate from an
    // open that fails.
    if (!QFileInfo::exists(path)) {
        reportLoadFailure(MissingFile);
    } else if (!m_db->open(path)) {
        reportLoadFailure(OpenFailed);
    } else if (!loadEcgCaseTree()) {
        // Anything added before the failure is cleared before the report.
        m_ui->treeWidget->clear();
        reportLoadFailure(Malformed);
    }
}

QTreeWidgetItem *EcgCaseDict::newItem(const QString &text, int id) const
{
    auto *item = new QTreeWidgetItem(QStringList(text));
    // A size hint needs both extents. The one column spans the view whatever
    // the width says, and measuring every text would cost more than the
    // rest of a fill.
    item->setSizeHint(0, QSize(0, kRowHeight));
    // Only categories and search results carry an id; statement rows have no id role, so reading
    // it gives 0.
    if (id > 0)
        item->setData(0, kIdRole, id);
    return item;
}

bool EcgCaseDict::loadEcgCaseTree()
{
    // Normalised once, so every later query and the search column use the same valid index.
    m_language = EcgCaseDb::validLanguage(m_language);
    int columns = 0;
    QStringList values;
    // A column count other than 2 means the table does not have the expected layout, and the load
    // fails.
    if (!m_db->selectSql(EcgCaseDb::categoryList(m_language), columns, values) || columns != 2)
        return false;
    QMap<int, QString> categories;
    // Steps through (id, explain) pairs, and i + 1 < size drops a trailing odd value; the map
    // sorts by id and keeps the last text for a repeated id.
    for (int i = 0; i + 1 < values.size(); i += 2)
        categories.insert(values.at(i).toInt(), values.at(i + 1));
    if (categories.isEmpty())
        return false;

    QMap<int, QStringList> statements;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
        QStringList texts;
        // Any failed category query fails the whole load before a single item reaches the tree.
        if (!m_db->selectSql(EcgCaseDb::categoryStatements(m_language, it.key()), columns, texts))
            return false;
        statements.insert(it.key(), texts);
    }
    // The users' own category is the one with the largest id; it stands first.
    m_userCategoryId = categories.lastKey();

    QList<QTreeWidgetItem *> items;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
        QTreeWidgetItem *category = newItem(it.value(), it.key());
        for (const QString &text : statements.value(it.key()))
            category->addChild(newItem(text, 0));
        // With category ids 1, 3 and 7, the order becomes 7, 1, 3.
        if (it.key() == m_userCategoryId)
            items.prepend(category);
        else
            items.append(category);
    }
    m_ui->treeWidget->addTopLevelItems(items);
    return true;
}

void EcgCaseDict::reloadTree()
{
    m_ui->treeWidget->clear();
    // After a failure the tree stays empty rather than showing stale rows; unlike the first load,
    // no message is shown.
    if (!loadEcgCaseTree())
        m_ui->treeWidget->clear();
}

void EcgCaseDict::fastQueryEcgCaseInfo()
{
    const QString keyword = m_ui->pledit_query->text().trimmed();
    if (keyword.isEmpty()) {
        reloadTree();
        return;
    }
    int columns = 0;
    QStringList values;
    // If the search fails, the current tree stays. Matching rows, categories included, become flat
    // top-level items carrying their ids.
    if (!m_db->selectSql(EcgCaseDb::keywordSearch(m_language, keyword, SearchLimit), columns, values) || columns != 2)
        return;
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i + 1 < values.size(); i += 2)
        items.append(newItem(values.at(i + 1), values.at(i).toInt()));
    m_ui->treeWidget->clear();
    m_ui->treeWidget->addTopLevelItems(items);
}

bool EcgCaseDict::isUserCategory(const QTreeWidgetItem *item) const
{
    // Stays false before a load has set the id, and statement rows read 0, so they never match.
    return m_userCategoryId > 0 && item->data(0, kIdRole).toInt() == m_userCategoryId;
}

void EcgCaseDict::addEcgCaseInfo()
{
    QTreeWidgetItem *item = m_ui->treeWidget->currentItem();
    // A category with statements, and the users' category while it is empty,
    // are no statements.
    if (!item || item->childCount() > 0 || isUserCategory(item))
        return;
    const QString current = m_ui->ptedit_diagnose->toPlainText().trimmed();
    QString content;
    if (current.isEmpty()) {
        content = item->text(0) + QLatin1Char('\n');
    } else {
        const QString statement = item->text(0).trimmed();
        // Compares against the non-empty lines of the trimmed text, for example "A\nB" against the
        // statement "B " trimmed to "B", which is rejected as already present.
        const QStringList lines = current.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (lines.contains(statement)) {
            warn(QStringLiteral("<html>") + tr("“") + statement.toHtmlEscaped() + tr("”") + tr("已存在！")
                 + QStringLiteral("</html>"));
            return;
        }
        content = current + QLatin1Char('\n') + statement + QLatin1Char('\n');
    }
    m_ui->ptedit_diagnose->setPlainText(content);
    QTextCursor cursor = m_ui->ptedit_diagnose->textCursor();
    // The caret moves to the end, so typing continues after the statement just added.
    cursor.movePosition(QTextCursor::End);
    m_ui->ptedit_diagnose->setTextCursor(cursor);
}

void EcgCaseDict::updateCustomCaseInfo()
{
    const QString title = tr("字典编辑");
    // The editor receives a raw pointer to this window's connection; the destructor closes the
    // editor first, so the pointer stays valid through the editor's final write.
    auto *editor = new CustomCase(m_language, m_db.get());
    editor->setWindowTitle(title);
    // After a good write the whole tree is reloaded from the file, so new or removed users'
    // statements appear.
    connect(editor, &CustomCase::sigUpdateCustomCaseInfo, this, &EcgCaseDict::updateTreeWidget);
    m_editor = editor;
    UxMainWidget::openDialog(editor, title, UxMainWidget::ModalDialogFrame, QSize(560, 400), m_mainWidget);
}

void EcgCaseDict::updateTreeWidget()
{
    reloadTree();
}

void EcgCaseDict::updateEcgCaseInfo()
{
    const QString text = m_ui->ptedit_diagnose->toPlainText().trimmed();
    // The text is a patient's diagnosis: its size only.
    UX_DIAG() << QStringLiteral("diagnosis text handed back, %1 characters").arg(text.size());
    // The text is emitted before the window closes; sigClose then closes the frame.
    emit sigEcgCaseInfo(text);
    emit sigClose();
    close();
}

void EcgCaseDict::warn(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void EcgCaseDict::reportLoadFailure(LoadFailure failure)
{
    const QString title = windowTitle();
    // The suffix closes the html element that the text below opens.
    const QString exit = QStringLiteral("<i><font color='red'>") + QStringLiteral("【") + title.toHtmlEscaped()
                         + QStringLiteral("】") + tr("自动退出") + QStringLiteral("</font></i></html>");
    QString text = QStringLiteral("<html>");
    switch (failure) {
    case MissingFile: {
        const QFileInfo info(databasePath());
        const QString dir = info.absolutePath();
        QString pieces;
        // For example, a 120-character directory becomes three escaped pieces of 50, 50 and 20
        // characters, each followed by a line break.
        for (int i = 0; i < dir.size(); i += kPathPiece)
            pieces += dir.mid(i, kPathPiece).toHtmlEscaped() + QStringLiteral("<br>");
        text += tr("病例字典数据库不存在") + QStringLiteral("！<br><br>") + tr("数据库路径") + QStringLiteral("：")
                + pieces + tr("数据库名称") + QStringLiteral("：") + info.fileName().toHtmlEscaped()
                + QStringLiteral("<br><br>");
        break;
    }
    case OpenFailed:
        text += tr("病例字典数据库打开失败") + QStringLiteral("！<br><br>");
        break;
    case Malformed:
        text += tr("病例字典数据库格式异常") + QStringLiteral("！<br><br>");
        break;
    }
    warn(text + exit);
    // Runs after the warning has been shown; through sigClose the frame closes as well.
    closeWindow();
}
