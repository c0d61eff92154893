/*
 * Edits a list of short texts, one list row per entry, each row holding a line edit and a delete
 * button and tracked in m_rows under an id. New entries come from the input line through
 * addEditWidgetInfo, which refuses empty and duplicate trimmed texts. deleteEditWidgetInfo asks
 * for confirmation, removes the list item at the row's index and shifts the indexes of the rows
 * below it. Closing collects the trimmed, non-empty texts in id order and emits them once, after
 * which the widget is deleted. showInFrame creates and fills an editor and hands it to
 * UxMainWidget::openDialog.
 */
#include "uxeditwidget.h"
#include "ui_uxeditwidget.h"

#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxformstyle.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace {

// Smallest size of the dialog frame that showInFrame opens.
const int kFrameMinWidth = 560;
const int kFrameMinHeight = 300;

const char kHintStyle[] = "QLabel {color: #000000;background: transparent;background-color: transparent;}";
const char kListStyle[] =
    "QListWidget {background-color: #ffffff;border: 1px solid #c3c3c3;}"
    "QListWidget::item {background-color: transparent;min-height: 26px;}"
    "QListWidget::item:selected {color: #000000;background-color: transparent;}";
const char kRowEditStyle[] =
    "QLineEdit {color: #000000;border: 0px solid #c3c3c3;min-height:25px;}"
    "QLineEdit:focus {color: #4a7ac4;border: 0px solid #4a7ac4;outline: none;}"
    "QLineEdit:checked {color: #ff0000;border: 0px solid #4a7ac4;}"
    "QLineEdit:hover {color: #4a7ac4;border: 0px solid #6ba5ff;}"
    "QLineEdit:disabled {color: #c3c3c3;background: #ffffff;border: 0px solid #c3c3c3;}";
const char kDeleteStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 25px;border-radius: 0px;"
    "image: url(:/uxcustom/images/usermgr/delete.png);}"
    "QToolButton:hover {background-color: transparent;image:url(:/uxcustom/images/usermgr/delete_hover.png);}"
    "QToolButton:pressed {background-color: transparent;image:url(:/uxcustom/images/usermgr/delete_select.png);}";

// Background: a plain fill with graded strips at the top and bottom edges.

} // namespace

UxEditWidget::UxEditWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UxEditWidget)
    , m_nextRowId(1)
    , m_handedBack(false)
{
    ui->setupUi(this);
    // Each edit of the input line re-evaluates whether the add button may be used.
    connect(ui->pledit_input, &QLineEdit::textEdited, this, &UxEditWidget::inputCheck);
    connect(ui->pbtn_add, &QPushButton::clicked, this, &UxEditWidget::addEditWidgetInfo);
    ui->pListWidget->clear();
    // Closing deletes the editor, so a pointer kept from showInFrame must not be used after the
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
}

UxEditWidget::~UxEditWidget()
{
    UxQtCommon::clearLayout(this);
    delete ui;
    UX_DIAG() << QStringLiteral("~UxEditWidget");
}

void UxEditWidget::setHintText(const QString &text)
{
    ui->plabel_hint->setText(text);
}

void UxEditWidget::setPlaceholderText(const QString &text)
{
    ui->pledit_input->setPlaceholderText(text);
}

void UxEditWidget::setButtonText(const QString &text)
{
    ui->pbtn_add->setText(text);
}

void UxEditWidget::setEditWidgetInfo(const QStringList &entries)
{
    for (const QString &entry : entries)
        addEditWidgetRow(entry);
}

void UxEditWidget::addEditWidgetRow(const QString &text)
{
    QListWidget *list = ui->pListWidget;
    auto *item = new QListWidgetItem(list);
    // The QListWidgetItem constructor has already appended the item, so its position is count
    // minus one: with two rows present, count becomes 3 and the new row's index is 2.
    const int index = list->count() - 1;

    auto *rowWidget = new QWidget(list);
    auto *edit = new QLineEdit(text, rowWidget);
    edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    edit->setStyleSheet(QLatin1String(kRowEditStyle));
    auto *deleteButton = new QToolButton(rowWidget);
    deleteButton->setToolTip(tr("删除"));
    deleteButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    deleteButton->setStyleSheet(QLatin1String(kDeleteStyle));
    connect(deleteButton, &QToolButton::clicked, this, &UxEditWidget::deleteEditWidgetInfo);

    auto *layout = new QHBoxLayout(rowWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(9, 0, 9, 0);
    layout->addWidget(edit, 1);
    layout->addWidget(deleteButton, 0);

    list->setItemWidget(item, rowWidget);
    // Ids are taken before the increment, so the first row gets id 1 and the next free id moves to
    // 2.
    m_rows.insert(m_nextRowId++, Row{ index, edit, deleteButton });
}

void UxEditWidget::inputCheck()
{
    // Text made only of spaces trims to empty and keeps the button disabled.
    ui->pbtn_add->setEnabled(!ui->pledit_input->text().trimmed().isEmpty());
}

void UxEditWidget::warn(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void UxEditWidget::addEditWidgetInfo()
{
    // Return and Enter call this even while the add button is disabled, so the empty case must
    // still be checked here.
    const QString entry = ui->pledit_input->text().trimmed();
    if (entry.isEmpty()) {
        warn(ui->plabel_hint->text().trimmed() + tr("不能为空！"));
        return;
    }
    // The comparison uses each row's current, trimmed text, so rows edited in place count too, and
    // so do rows loaded by setEditWidgetInfo, which were never checked.
    for (const Row &row : qAsConst(m_rows)) {
        if (row.edit->text().trimmed() == entry) {
            warn(QStringLiteral("\n   %1%2%3 %4\n\n").arg(tr("【"), entry, tr("】"), tr("已存在！")));
            return;
        }
    }
    addEditWidgetRow(entry);
    ui->pledit_input->clear();
    ui->pbtn_add->setEnabled(false);
}

// A linear search by button, because a row's index changes as rows above it are deleted while its
// button stays the same.
QMap<int, UxEditWidget::Row>::iterator UxEditWidget::findRow(const QToolButton *deleteButton)
{
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (it->deleteButton == deleteButton)
            return it;
    }
    return m_rows.end();
}

void UxEditWidget::deleteEditWidgetInfo()
{
    // The sender is the delete button that addEditWidgetRow connected for this row.
    auto *button = qobject_cast<QToolButton *>(sender());
    auto found = findRow(button);
    if (found == m_rows.end())
        return;

    const QString question = QStringLiteral("\n   %1 %2%3%4\n\n")
                                 .arg(tr("您确定删除信息"), tr("【"), found->edit->text().trimmed(), tr("】 ？"));
    if (!UxHintWindow::instance()->messageBox(QString(), windowTitle(), question, UxMessageBox::Question,
                                              UxMessageBox::Ok | UxMessageBox::Cancel))
        return;
    // The box ran an event loop: look the row up again rather than trust the iterator.
    found = findRow(button);
    if (found == m_rows.end())
        return;

    // Worked example: with rows at indexes 0, 1 and 2, deleting index 1 removes list item 1, and
    // the row at 2 moves to 1, which keeps later takeItem calls aligned with the list.
    const int index = found->index;
    delete ui->pListWidget->takeItem(index);
    m_rows.erase(found);
    for (Row &row : m_rows) {
        if (row.index > index)
            --row.index;
    }
}

void UxEditWidget::editWidgetInfoProcess()
{
    QStringList entries;
    // QMap iterates in ascending id order, which matches display order, and rows that were cleared
    // in place are dropped.
    for (const Row &row : qAsConst(m_rows)) {
        const QString text = row.edit->text().trimmed();
        if (!text.isEmpty())
            entries.append(text);
    }
    UX_DIAG() << entries;
    emit sigEditWidgetInfo(entries);
}

void UxEditWidget::applyStyle()
{
    // At every show and resize: only a changed sheet is set.
    UxQtCommon::setStyleSheetIfChanged(ui->plabel_hint, QLatin1String(kHintStyle));
    UxQtCommon::setStyleSheetIfChanged(ui->pledit_input, QLatin1String(kUxInputLineStyle));
    UxQtCommon::setStyleSheetIfChanged(ui->pListWidget, QLatin1String(kListStyle));
    UxPlot::setPageBackground(this);
}

void UxEditWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The editor closes only through its frame, so the list is handed back.
        event->accept();
        return;
    // Both the main Return key and the keypad Enter key add the typed entry, with the same checks
    // as the button.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        addEditWidgetInfo();
        event->accept();
        return;
    // Other keys go to QWidget for its default handling.
    default:
        QWidget::keyPressEvent(event);
    }
}

void UxEditWidget::resizeEvent(QResizeEvent *event)
{
    applyStyle();
    event->accept();
}

void UxEditWidget::showEvent(QShowEvent *event)
{
    applyStyle();
    event->accept();
    // Each show puts the focus back on the input line, so typing starts a new entry.
    ui->pledit_input->setFocus(Qt::OtherFocusReason);
}

void UxEditWidget::closeEvent(QCloseEvent *event)
{
    // If closeEvent runs again, the flag keeps sigEditWidgetInfo to one emission.
    if (!m_handedBack) {
        m_handedBack = true;
        editWidgetInfoProcess();
    }
    event->accept();
}

UxEditWidget *UxEditWidget::showInFrame(const QString &title, const QString &hint, const QString &placeholder,
                                        const QString &buttonText, const QStringList &entries, QWidget *maskTarget)
{
    auto *editor = new UxEditWidget;
    editor->setWindowTitle(title);
    editor->setHintText(hint);
    editor->setPlaceholderText(placeholder);
    editor->setButtonText(buttonText);
    // The entries are appended as given, so duplicate or blank strings appear as rows; blank ones
    // are dropped when the editor closes.
    editor->setEditWidgetInfo(entries);
    // The frame is opened with the title and the minimum frame size, and the mask is placed over
    // maskTarget.
    UxMainWidget::openDialog(editor, title, UxMainWidget::DialogFrame, QSize(kFrameMinWidth, kFrameMinHeight),
                             maskTarget);
    return editor;
}
