/*
 * Shows device rows in a table of kRowsPerPage fixed rows, built once with their items and connect
 * buttons. Showing a list or changing the page never adds or removes rows. updateDeviceList stores
 * the rows and resets the paging bar. The paging bar's sigPageInfoChanged sets the window of rows,
 * starting at m_firstRow and m_shownRows long. fillTable then clears all rows and writes that
 * window into the top of the table. Each connect button keeps its row index through m_buttons,
 * which selectOrvoInfo uses to find the device behind a click.
 */
#include "orvomgrlist.h"
#include "ui_orvomgrlist.h"

#include "orvoreplyparser.h"
#include "uxdiag.h"
#include "uxpagewidget.h"
#include "uxplot.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QToolButton>

namespace {
constexpr int kTextColumns = 5;
constexpr int kButtonColumn = 5;
constexpr int kHeaderMinHeight = 30;
// Column shares of the table width: number, model, serial number, IP address, state and the button
// column. They add up to 1.0, so a 1000-pixel table gets 70, 180, 230, 180, 260 and 80 pixels.
const double kColumnShare[] = {0.07, 0.18, 0.23, 0.18, 0.26, 0.08};
// The text colour of a device that is already in use.
const QColor kInUse(QStringLiteral("#c3c3c3"));

// Placeholders %1 to %4 are the button images for the normal, hover, pressed and disabled states.
const char kButtonStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 25px;border-radius: 0px;image: url(%1);}"
    "QToolButton:hover {background-color: transparent;image:url(%2);}"
    "QToolButton:pressed {background-color: transparent;image:url(%3);}"
    "QToolButton:disabled {background-color: transparent;image:url(%4);}";
} // namespace

OrvoMgrList::OrvoMgrList(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::OrvoMgrList)
{
    ui->setupUi(this);
    initWidget();
}

OrvoMgrList::~OrvoMgrList()
{
    delete ui;
}

void OrvoMgrList::initWidget()
{
    QTableWidget *table = ui->tableWidget;
    QHeaderView *header = table->horizontalHeader();
    header->setMinimumHeight(kHeaderMinHeight);
    QFont bold = header->font();
    bold.setPointSize(table->font().pointSize());
    bold.setWeight(75);
    header->setFont(bold);
    table->setRowCount(kRowsPerPage);
    const QString style = QString::fromLatin1(kButtonStyle)
                              .arg(QStringLiteral(":/uxcustom/images/orvomgr/link.png"),
                                   QStringLiteral(":/uxcustom/images/orvomgr/link_hover.png"),
                                   QStringLiteral(":/uxcustom/images/orvomgr/link_select.png"),
                                   QStringLiteral(":/uxcustom/images/orvomgr/link_disable.png"));
    for (int r = 0; r < kRowsPerPage; ++r) {
        table->setRowHeight(r, kRowHeight);
        for (int c = 0; c < kTextColumns; ++c) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            table->setItem(r, c, item);
        }
        // The button sits in a container widget between two stretches, so it stays centred in its
        // cell.
        auto *cell = new QWidget;
        auto *layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *button = new QToolButton(cell);
        button->setObjectName(QStringLiteral("ptbtn_select"));
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        button->setStyleSheet(style);
        // Buttons stay hidden until fillTable puts a device in their row.
        button->hide();
        layout->addStretch();
        layout->addWidget(button);
        layout->addStretch();
        table->setCellWidget(r, kButtonColumn, cell);
        connect(button, &QToolButton::clicked, this, &OrvoMgrList::selectOrvoInfo);
        // The index in m_buttons equals the table row, which selectOrvoInfo relies on.
        m_buttons << button;
    }
    ui->widget_page->setPageShowEnabled(false);
    connect(ui->widget_page, &UxPageWidget::sigPageInfoChanged, this, &OrvoMgrList::pageInfoChanged);
}

void OrvoMgrList::updateDeviceList(const QList<QStringList> &devices)
{
    m_firstRow = 0;
    // Without a page change, the first page shows up to kRowsPerPage rows.
    m_shownRows = qMin(kRowsPerPage, devices.size());
    m_devices = devices;
    fillTable();
    // A rounded-up division: 45 devices give (45 + 19) / 20 = 3 pages, and an empty list gives 0
    // pages.
    const int pages = (devices.size() + kRowsPerPage - 1) / kRowsPerPage;
    ui->widget_page->setPageInfo(kRowsPerPage, devices.size(), 1, pages);
}

void OrvoMgrList::pageInfoChanged(int start, int end)
{
    UX_DIAG() << start << ", " << end;
    // Both values come from the paging bar and are clamped to the stored rows. With 45 devices,
    // start 40 and end 60 give first row 40 and 5 shown rows. Start 60 gives first row 45 and 0
    // rows.
    m_firstRow = qBound(0, start, m_devices.size());
    m_shownRows = qBound(0, end - start, qMin(kRowsPerPage, m_devices.size() - m_firstRow));
    fillTable();
}

void OrvoMgrList::fillTable()
{
    QTableWidget *table = ui->tableWidget;
    const QBrush normal = table->palette().brush(QPalette::Text);
    for (int r = 0; r < kRowsPerPage; ++r) {
        for (int c = 0; c < kTextColumns; ++c) {
            // Every row is blanked first, so a short last page leaves no text from the page before
            // it.
            table->item(r, c)->setText(QString());
            // A row that showed a device in use is no longer grey.
            table->item(r, c)->setForeground(normal);
        }
        m_buttons[r]->hide();
    }
    for (int r = 0; r < m_shownRows; ++r) {
        const QStringList &d = m_devices.at(m_firstRow + r);
        // The number counts across pages: the first row of page 2 shows 21.
        table->item(r, 0)->setText(QString::number(m_firstRow + r + 1));
        table->item(r, 1)->setText(d.at(OrvoReplyParser::Model));
        table->item(r, 2)->setText(d.at(OrvoReplyParser::Serial));
        table->item(r, 3)->setText(d.at(OrvoReplyParser::Ip));
        table->item(r, 4)->setText(d.at(OrvoReplyParser::State));
        QToolButton *button = m_buttons[r];
        button->show();
        // Texts from the network are shown as text, never as markup.
        const QString device = d.at(OrvoReplyParser::Model).toHtmlEscaped() + QLatin1Char('[')
                               + d.at(OrvoReplyParser::Ip).toHtmlEscaped() + QLatin1Char(']');
        // Only a Used value of exactly "0" counts as free; any other text greys the row and
        // disables its button.
        const bool free = d.at(OrvoReplyParser::Used) == QLatin1String("0");
        if (free) {
            button->setEnabled(true);
            // The tooltip is rich text; the device text was escaped above, so markup in a reply
            // cannot change it.
            button->setToolTip(QStringLiteral("<html><b><font color='black'>") + tr("连接")
                               + QStringLiteral("<br></font></b></html>") + device + tr("可连接")
                               + QStringLiteral("</html>"));
        } else {
            for (int c = 0; c < kTextColumns; ++c)
                table->item(r, c)->setForeground(kInUse);
            button->setEnabled(false);
            button->setToolTip(QStringLiteral("<html><b><font color='black'>") + tr("连接被占用")
                               + QStringLiteral("<br></font></b></html>") + device + tr("不可连接")
                               + QStringLiteral("</html>"));
        }
    }
}

void OrvoMgrList::selectOrvoInfo()
{
    const int row = m_buttons.indexOf(qobject_cast<QToolButton *>(sender()));
    // A click can come only from a visible button, but the check also keeps the lookup inside the
    // shown window.
    if (row < 0 || row >= m_shownRows)
        return;
    const QStringList &d = m_devices.at(m_firstRow + row);
    // The emitted list holds only the serial number, the owner and the IP address, not the whole
    // device row.
    emit sigSelectResult({d.at(OrvoReplyParser::Serial), d.at(OrvoReplyParser::Owner), d.at(OrvoReplyParser::Ip)});
}

void OrvoMgrList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateTableWidget();
}

void OrvoMgrList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateTableWidget();
}

void OrvoMgrList::updateTableWidget()
{
    UxPlot::setBackgroundColor(this, QColor(QStringLiteral("#ffffff")));
    const int width = ui->tableWidget->width();
    // Widths are truncated to whole pixels, so their sum can fall a few pixels short of the table
    // width.
    for (int c = 0; c < 6; ++c)
        ui->tableWidget->setColumnWidth(c, int(width * kColumnShare[c]));
}
