/*
 * Drives a paging bar. The owner's setPageInfo() sets the page, the page count and the rows
 * choice. The buttons, the page edit and the rows choice then move the current page, and each move
 * emits the range of records to show. Page and page count live in m_page and m_pageCount, while
 * the rows per page and the record total are read back from the combo's and label's texts. After
 * each change, refresh() redraws the bar from that state and reportPage() turns it into a record
 * range, in that order.
 */
#include "uxpagewidget.h"
#include "ui_uxpagewidget.h"

#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxformstyle.h"
#include "uxqtcommon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QResizeEvent>

namespace {

const char kRowChoices[] = "20,30,50,100";
const int kPopupRowHeight = 24;
const int kPageCountWidth = 52;

const char kCaptionStyle[] = "color: #000000;background: transparent;background-color: transparent;";
const char kTotalStyle[] = "color: #4a7ac4;background: transparent;background-color: transparent;";
const char kPageCountStyle[] =
    "QLabel {color: #4a7ac4;background: transparent;background-color: transparent;}"
    "QLabel:hover {color: #4a7ac4;border: 0px solid transparent;}";
const char kButtonStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 20px;border-radius: 0px;"
    "image: url(%1);}"
    "QToolButton:hover {image: url(%2);}"
    "QToolButton:pressed {image: url(%3);}"
    "QToolButton:disabled {image: url(%4);}";

QString buttonStyle(const char *image)
{
    const QString base = QStringLiteral(":/uxcustom/images/page/%1").arg(QLatin1String(image));
    return QString::fromLatin1(kButtonStyle)
        .arg(base + QLatin1String(".png"), base + QLatin1String("_hover.png"),
             base + QLatin1String("_select.png"), base + QLatin1String("_disable.png"));
}

// Pages needed for total records at rows per page (rows >= 1); no overflow
// near INT_MAX, and a negative total gives no more than 0.
int pagesFor(int total, int rows)
{
    // For example, 45 records at 20 rows are 2 full pages plus a remainder of 5, so 3 pages.
    return total / rows + (total % rows > 0 ? 1 : 0);
}

} // namespace

UxPageWidget::UxPageWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UxPageWidget)
    , m_page(0)
    , m_pageCount(0)
{
    ui->setupUi(this);

    UxComboBox *rows = ui->pcbbox_page_num;
    rows->setReadOnly(true);
    rows->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    rows->setItemAlignment(Qt::AlignLeft);
    rows->addItems(QString::fromLatin1(kRowChoices).split(QLatin1Char(',')));
    rows->setCurrentIndex(0);
    UxQtCommon::setComboboxHeight(rows, kPopupRowHeight);

    // The page count sits inside the right end of the page edit; the edit's
    // right text margin keeps the typed number clear of it.
    m_pageCountLabel = new QLabel(QStringLiteral("/0"), ui->pledit_page_now);
    m_pageCountLabel->setObjectName(QStringLiteral("plabel_page_count"));
    m_pageCountLabel->setFixedWidth(kPageCountWidth);
    auto *editLayout = new QHBoxLayout(ui->pledit_page_now);
    editLayout->setContentsMargins(0, 1, 1, 1);
    editLayout->addWidget(m_pageCountLabel, 1, Qt::AlignRight);
    ui->pledit_page_now->setTextMargins(0, 1, m_pageCountLabel->width(), 1);
    // The range starts empty (maximum below minimum) until the first refresh() sets it to 1
    // through the page count.
    m_pageValidator = new QIntValidator(1, 0, this);
    ui->pledit_page_now->setValidator(m_pageValidator);
    retranslate();

    // Connected only now, so building the choices reports nothing.
    connect(rows, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UxPageWidget::updatePageShow);
    // All four buttons share one slot, which tells them apart by sender().
    for (QToolButton *button : { ui->ptbtn_page_home, ui->ptbtn_page_previous, ui->ptbtn_page_next, ui->ptbtn_page_end })
        connect(button, &QToolButton::clicked, this, &UxPageWidget::updatePage);
    connect(ui->pledit_page_now, &QLineEdit::editingFinished, this, &UxPageWidget::pageNumberEdited);

    setAttribute(Qt::WA_DeleteOnClose);
}

UxPageWidget::~UxPageWidget()
{
    UxQtCommon::clearLayout(this);
    delete ui;
    UX_DIAG() << QStringLiteral("~UxPageWidget");
}

int UxPageWidget::rowsPerPage() const
{
    // Text that is not a number reads as 0, which updatePageShow() stops at with its rows < 1
    // test.
    return ui->pcbbox_page_num->currentText().toInt();
}

int UxPageWidget::recordTotal() const
{
    return ui->plab_record_total->text().toInt();
}

void UxPageWidget::setPageInfo(int rows, int total, int page, int pages)
{
    // Rows below 1 cannot divide; they read as the first choice, as any other
    // value outside the choices does.
    const int firstChoice = ui->pcbbox_page_num->itemText(0).toInt();
    // The owner's page count can only lower the computed one. For example, rows 20, total 45 and
    // pages 5 give min(3, 5) = 3, and a requested page 7 is then clamped to 3.
    m_pageCount = qMax(0, qMin(pagesFor(total, rows >= 1 ? rows : firstChoice), pages));
    m_page = qMax(0, qMin(page, m_pageCount));

    // A different choice runs updatePageShow() now, against the total still
    // shown: owners that change the rows per page rely on the signals it emits.
    const int index = ui->pcbbox_page_num->findText(QString::number(rows));
    // When the index does not change, no signal fires, and the call only redraws the bar through
    // refresh().
    ui->pcbbox_page_num->setCurrentIndex(index >= 0 ? index : 0);

    // A negative total is shown, and later read back, as 0.
    ui->plab_record_total->setText(QString::number(qMax(total, 0)));
    refresh();
}

void UxPageWidget::setPageShowEnabled(bool enabled)
{
    ui->pcbbox_page_num->setEnabled(enabled);
}

void UxPageWidget::refresh()
{
    // Page 0 disables first and previous. Next and last stay enabled only while the page is below
    // the count.
    ui->ptbtn_page_home->setEnabled(m_page > 1);
    ui->ptbtn_page_previous->setEnabled(m_page > 1);
    ui->ptbtn_page_next->setEnabled(m_page < m_pageCount);
    ui->ptbtn_page_end->setEnabled(m_page < m_pageCount);
    ui->pledit_page_now->setText(QString::number(m_page));
    m_pageCountLabel->setText(QStringLiteral("/ %1").arg(m_pageCount));
    m_pageValidator->setRange(1, m_pageCount);
}

void UxPageWidget::reportPage()
{
    const int rows = rowsPerPage();
    const int total = recordTotal();
    // For example, with rows 20, page 3 and total 45, the range is first 40 and end min(45, 60) =
    // 45.
    emit sigPageInfoChanged(rows * (m_page - 1), qMin(total, rows * m_page));
}

void UxPageWidget::updatePageShow()
{
    const int rows = rowsPerPage();
    const int total = recordTotal();
    if (rows < 1)
        return;
    // This branch includes a total of 0, which still gets one page, page 1. For example, with
    // total 45 and rows 50, the bar shows page 1 of 1.
    if (total < rows) {
        m_page = 1;
        m_pageCount = 1;
    } else {
        m_pageCount = pagesFor(total, rows);
        m_page = qMin(m_page, m_pageCount);
    }
    // The new rows choice is emitted before the redraw and before the range that follows from it.
    emit sigPageShowChanged(rows);
    refresh();
    reportPage();
}

void UxPageWidget::updatePage()
{
    QObject *button = sender();
    // Previous never goes below 1, and next never goes past the page count.
    if (button == ui->ptbtn_page_previous)
        m_page = qMax(1, m_page - 1);
    else if (button == ui->ptbtn_page_next)
        m_page = qMin(m_pageCount, m_page + 1);
    else if (button == ui->ptbtn_page_home)
        m_page = 1;
    else if (button == ui->ptbtn_page_end)
        m_page = m_pageCount;
    else
        return;
    refresh();
    reportPage();
}

void UxPageWidget::pageNumberEdited()
{
    bool ok = false;
    // Qt emits editingFinished only for text the validator accepts, so the page lies within 1
    // through the page count. The ok check skips empty text.
    const int page = ui->pledit_page_now->text().toInt(&ok);
    if (!ok)
        return;
    m_page = page;
    refresh();
    reportPage();
}

void UxPageWidget::applyStyle()
{
    // Shows and resizes come often: only a changed sheet is set.
    const auto set = &UxQtCommon::setStyleSheetIfChanged;
    for (QLabel *caption : { ui->plabel_1, ui->plabel_2, ui->plabel_3, ui->plabel_4, ui->plabel_5 })
        set(caption, QLatin1String(kCaptionStyle));
    set(ui->plab_record_total, QLatin1String(kTotalStyle));
    set(ui->pcbbox_page_num, UxQtCommon::comboBoxStyleSheet());
    set(ui->pledit_page_now, QLatin1String(kUxInputLineStyle));
    set(m_pageCountLabel, QLatin1String(kPageCountStyle));
    set(ui->ptbtn_page_home, buttonStyle("page_home"));
    set(ui->ptbtn_page_previous, buttonStyle("page_previous"));
    set(ui->ptbtn_page_next, buttonStyle("page_next"));
    set(ui->ptbtn_page_end, buttonStyle("page_last"));
}

void UxPageWidget::retranslate()
{
    m_pageCountLabel->setToolTip(tr("总页数"));
}

void UxPageWidget::resizeEvent(QResizeEvent *event)
{
    applyStyle();
    event->accept();
}

void UxPageWidget::showEvent(QShowEvent *event)
{
    applyStyle();
    event->accept();
}

void UxPageWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts are retranslated first, then the tooltip of the count label, which
        // the form does not hold.
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}
