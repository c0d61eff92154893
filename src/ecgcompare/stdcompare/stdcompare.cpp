/*
 * Builds the side-by-side comparison page and keeps its two record views in step. exec fills both
 * headers from the records, fills the speed, gain and lead-page boxes, then builds each side as a
 * StdWaveWidget stacked under an EcgMeasure overlay. The box slots forward each change to both
 * views. The views report scrolling and lead enlargement back: start times cross to the other view
 * while scrolling is synchronous, and the zoom state together with the measuring flag decides
 * which tool controls are enabled. Measuring shows both overlays and gives each the current speed
 * and gain with its own side's pixels per millimetre.
 */
#include "stdcompare.h"
#include "ui_stdcompare.h"

#include "ecgmeasure.h"
#include "stdecgpreviewscene.h"
#include "stdwavewidget.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <QStackedLayout>

namespace {

// The boxes start at 25 mm/s and 10 mm/mV, the views' own start values.
const int defaultSpeedIndex = Speed25;
const int defaultGainIndex = Gain10;
// Row height in pixels given to each of the three boxes.
const int comboRowHeight = 24;

// The page: top and bottom strips graded into the fill; the two sides white
// with a soft shadow.
const int backgroundStrip = 5;
const char sideColor[] = "#ffffff";
const char shadowColor[] = "#c2c3c3";
// Blur radius of the shadow around each side; with a zero offset it spreads equally on all edges.
const int shadowBlur = 10;

} // namespace

StdCompare::StdCompare(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StdCompare)
    , m_leftPixelsPerMm(StdEcgPreviewScene::kDefaultPixelsPerMm)
    , m_rightPixelsPerMm(StdEcgPreviewScene::kDefaultPixelsPerMm)
{
    ui->setupUi(this);
    // init connects the box slots before exec fills the boxes, so the filling already fires them
    // while both views are still null.
    init();
    setAttribute(Qt::WA_DeleteOnClose);
}

StdCompare::~StdCompare()
{
    delete ui;
    UX_DIAG() << QStringLiteral("~StdCompare");
}

void StdCompare::initProperty()
{
    // A dynamic "custom" property, which a style sheet can match with an attribute selector.
    for (QWidget *combo : { static_cast<QWidget *>(ui->pcbbox_speed), static_cast<QWidget *>(ui->pcbbox_gain),
                            static_cast<QWidget *>(ui->pcbbox_lead) })
        combo->setProperty("custom", QStringLiteral("ecg_preview"));
    ui->ptbtn_sync->setProperty("custom", QStringLiteral("sync"));
    ui->ptbtn_async->setProperty("custom", QStringLiteral("async"));
    ui->ptbtn_measure->setProperty("custom", QStringLiteral("measure"));
}

void StdCompare::init()
{
    initProperty();
    // Only ptbtn_sync shows at start, naming the synchronous mode that m_synchronous starts in.
    ui->ptbtn_sync->show();
    ui->ptbtn_async->hide();
    // Headers stay blank until updatePatientInfo fills them, so a failed exec shows no designer
    // text.
    ui->plabel_left_pid->clear();
    ui->plabel_left_time->clear();
    ui->plabel_right_pid->clear();
    ui->plabel_right_time->clear();

    // QOverload picks the int overload of currentIndexChanged; the slots ignore the index and read
    // currentIndex themselves.
    connect(ui->pcbbox_speed, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &StdCompare::speedChanged);
    connect(ui->pcbbox_gain, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &StdCompare::gainChanged);
    connect(ui->pcbbox_lead, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &StdCompare::leadChanged);
    // Both scrolling buttons share one slot, which tells them apart by sender().
    connect(ui->ptbtn_sync, &QAbstractButton::clicked, this, &StdCompare::waveMoveOperate);
    connect(ui->ptbtn_async, &QAbstractButton::clicked, this, &StdCompare::waveMoveOperate);
    connect(ui->ptbtn_measure, &QAbstractButton::clicked, this, &StdCompare::ecgMeasure);
}

bool StdCompare::exec(std::unique_ptr<UxEcgFile> first, std::unique_ptr<UxEcgFile> second)
{
    // A null record or a failed header check stops before any box is filled or view built; the
    // slots that test the views for null then do nothing.
    if (!first || !second || !updatePatientInfo(*first, *second))
        return false;
    // Boxes are filled before the views exist, so the index changes made while filling reach no
    // view.
    initComboBox();
    // The left side gets the first record and the right the second; each view takes ownership of
    // its record.
    createWaveWidget(std::move(first), ui->widget_left_wave, m_leftView, m_leftMeasure);
    createWaveWidget(std::move(second), ui->widget_right_wave, m_rightView, m_rightMeasure);
    return true;
}

bool StdCompare::getEcgInfo(const UxEcgFile &file, QString &pid, QString &time, int &durationMs)
{
    const uxecgst::fileInfo_t &info = file.fileInfo();
    if (info.leadCount <= 0 || file.createTime().isEmpty())
        return false;
    // The page's lead count follows the record read last, here the second; EcgCompare has already
    // required both counts to match.
    m_leadCount = info.leadCount;
    // The record keeps its texts in UTF-8.
    pid = QString::fromUtf8(file.patientInfo().id);
    // The creation time is taken as Latin-1 text, while the patient id is decoded as UTF-8.
    time = QString::fromLatin1(file.createTime());
    durationMs = info.durationMs;
    return true;
}

QString StdCompare::leadText() const
{
    // Only the four lead counts that have page tables get a label; any other count yields an empty
    // string, which makes updatePatientInfo fail.
    switch (m_leadCount) {
    case 6: return tr("6导");
    case 12: return tr("12导");
    case 15: return tr("15导");
    case 18: return tr("18导");
    default: return QString();
    }
}

bool StdCompare::updatePatientInfo(const UxEcgFile &first, const UxEcgFile &second)
{
    const QString pidPrefix = QStringLiteral("PID: ");
    // pid and time are reused for the second record; getEcgInfo overwrites both when it succeeds.
    QString pid;
    QString time;
    int firstDuration = 0;
    if (!getEcgInfo(first, pid, time, firstDuration))
        return false;
    ui->plabel_left_pid->setText(pidPrefix + pid);
    ui->plabel_left_time->setText(time);

    int secondDuration = 0;
    if (!getEcgInfo(second, pid, time, secondDuration))
        return false;
    ui->plabel_right_pid->setText(pidPrefix + pid);
    ui->plabel_right_time->setText(time);

    // Read after both records, so it reflects the lead count of the second.
    const QString lead = leadText();
    if (lead.isEmpty())
        return false;
    ui->plabel_left_lead->setText(lead);
    ui->plabel_right_lead->setText(lead);

    // Start times mean the same moment only in records of equal length.
    if (firstDuration != secondDuration) {
        // E.g. 10000 ms against 8000 ms: both buttons vanish and m_synchronous becomes false, so
        // ecgWaveStartMs forwards nothing and the mode cannot be switched back.
        ui->ptbtn_sync->hide();
        ui->ptbtn_async->hide();
        m_synchronous = false;
    }
    return true;
}

void StdCompare::initComboBox()
{
    QStringList leads;
    // One name per page of StdWaveWidget's table (1, 2, 3 and 3 pages for 6, 12, 15 and 18 leads)
    // in the same order, so the box index is the page index that setLead takes.
    switch (m_leadCount) {
    case 6: leads << tr("肢导"); break;
    case 12: leads << tr("肢导") << tr("胸导"); break;
    case 15: leads << tr("肢导") << tr("胸导") << tr("右胸"); break;
    case 18: leads << tr("肢导") << tr("胸导") << tr("右胸后壁"); break;
    default: break;
    }
    const struct {
        UxComboBox *box;
        QStringList items;
        int index;
    } boxes[] = {
        { ui->pcbbox_speed, UxEcgVocabulary::speedTexts(), defaultSpeedIndex },
        { ui->pcbbox_gain, UxEcgVocabulary::gainTexts(), defaultGainIndex },
        { ui->pcbbox_lead, leads, 0 },
    };
    // The views do not exist yet: the change slots that fire here do nothing.
    for (const auto &b : boxes) {
        b.box->clear();
        b.box->addItems(b.items);
        // The index is a position in the list just added, so Speed25 and Gain10 must be positions
        // in speedTexts and gainTexts for the boxes to start at the views' values.
        b.box->setCurrentIndex(b.index);
        b.box->setReadOnly(true);
        b.box->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        b.box->setItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        UxQtCommon::setComboboxHeight(b.box, comboRowHeight);
    }
}

void StdCompare::createWaveWidget(std::unique_ptr<UxEcgFile> file, QWidget *area, StdWaveWidget *&view,
                                  EcgMeasure *&measure)
{
    // The container, a child of the page, holds the view and the overlay in one stacked layout; it
    // is added to area's existing layout, so area must already have one.
    auto *container = new QWidget(this);
    view = new StdWaveWidget(container);
    // The record moves into the view; file is empty afterwards.
    view->exec(std::move(file));
    // Both sides connect to the same slots, which tell left from right by sender().
    connect(view, &StdWaveWidget::sigEcgWaveStartMs, this, &StdCompare::ecgWaveStartMs);
    connect(view, &StdWaveWidget::sigEcgWaveZoom, this, &StdCompare::ecgWaveZoom);

    // The overlay lies over the view and, while measuring, takes the mouse.
    measure = new EcgMeasure(container);
    measure->hide();
    auto *stack = new QStackedLayout(container);
    // StackAll shows every widget of the stack at once, so the overlay lies over the view instead
    // of replacing it.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(view);
    stack->addWidget(measure);
    // Raised above the view, so while it is shown it receives the mouse events over the view.
    measure->raise();
    measure->setWindowFlag(Qt::WindowStaysOnTopHint);
    measure->hide();

    area->layout()->addWidget(container);
}

void StdCompare::speedChanged()
{
    // Both views get the same index; a view that is still null is skipped.
    const int index = ui->pcbbox_speed->currentIndex();
    for (StdWaveWidget *view : { m_leftView, m_rightView }) {
        if (view)
            view->setSpeed(index);
    }
}

void StdCompare::gainChanged()
{
    const int index = ui->pcbbox_gain->currentIndex();
    for (StdWaveWidget *view : { m_leftView, m_rightView }) {
        if (view)
            view->setGain(index);
    }
}

void StdCompare::leadChanged()
{
    // The box index is the page index; StdWaveWidget::setLead ignores indexes outside its page
    // list.
    const int index = ui->pcbbox_lead->currentIndex();
    for (StdWaveWidget *view : { m_leftView, m_rightView }) {
        if (view)
            view->setLead(index);
    }
}

// The visible button names the current mode.
void StdCompare::waveMoveOperate()
{
    // Clicking the synchronous button switches to separate scrolling and shows the async button,
    // and the reverse; m_synchronous flips in step, starting from true.
    const bool toAsync = sender() == ui->ptbtn_sync;
    ui->ptbtn_sync->setVisible(!toAsync);
    ui->ptbtn_async->setVisible(toAsync);
    m_synchronous = !m_synchronous;
}

// The receiving view does not signal the start time back: no echo.
void StdCompare::ecgWaveStartMs(int startMs)
{
    // While scrolling separately, each view scrolls alone.
    if (!m_synchronous)
        return;
    // Forwards only to the other side: e.g. the left view reports 3000 ms and the right view is
    // moved to 3000 ms.
    if (sender() == m_leftView && m_rightView)
        m_rightView->setStartMs(startMs);
    else if (sender() == m_rightView && m_leftView)
        m_leftView->setStartMs(startMs);
}

void StdCompare::ecgWaveZoom(double pixelsPerMm, bool zoomed)
{
    // Each side keeps its zoom state and scale; the scale is what its ruler uses once measuring
    // starts.
    if (sender() == m_leftView) {
        m_leftZoomed = zoomed;
        m_leftPixelsPerMm = pixelsPerMm;
    } else if (sender() == m_rightView) {
        m_rightZoomed = zoomed;
        m_rightPixelsPerMm = pixelsPerMm;
    }
    // Measuring holds the boxes and "同步" on its own; the end of a zoom does
    // not release them while the rulers measure at the old speed and gain.
    const bool enable = !m_leftZoomed && !m_rightZoomed;
    for (QWidget *w : { static_cast<QWidget *>(ui->pcbbox_speed), static_cast<QWidget *>(ui->pcbbox_gain),
                        static_cast<QWidget *>(ui->pcbbox_lead), static_cast<QWidget *>(ui->ptbtn_sync) })
        w->setEnabled(enable && !m_measuring);
    ui->ptbtn_async->setEnabled(enable);
}

void StdCompare::ecgMeasure()
{
    // Called with the flag's old value before it flips, so the text and enable state are those of
    // the mode being entered.
    updateMeasureButton(m_measuring);
    m_measuring = !m_measuring;
    ui->ptbtn_measure->setChecked(m_measuring);
    // The flag and the button toggle even without overlays; only the overlay work is skipped.
    if (!m_leftMeasure || !m_rightMeasure)
        return;
    if (!m_measuring) {
        // Leaving measuring hides both overlays and clears their rulers.
        for (EcgMeasure *measure : { m_leftMeasure, m_rightMeasure }) {
            measure->hide();
            measure->clearRuler();
        }
    } else {
        m_leftMeasure->show();
        m_rightMeasure->show();
        // Each ruler gets the shared speed and gain but its own side's scale, which differs when
        // one side is enlarged.
        updateRulerInfo(m_leftMeasure, m_leftPixelsPerMm);
        updateRulerInfo(m_rightMeasure, m_rightPixelsPerMm);
    }
}

// Switching measuring on holds the boxes and "同步"; off releases them, unless
// an enlarged lead holds them anyway.
void StdCompare::updateMeasureButton(bool wasMeasuring)
{
    ui->ptbtn_measure->setText(wasMeasuring ? tr("测量") : tr("取消测量"));
    // While either side is zoomed only the text changes; the controls stay as ecgWaveZoom left
    // them, disabled.
    if (m_leftZoomed || m_rightZoomed)
        return;
    for (QWidget *w : { static_cast<QWidget *>(ui->pcbbox_speed), static_cast<QWidget *>(ui->pcbbox_gain),
                        static_cast<QWidget *>(ui->pcbbox_lead), static_cast<QWidget *>(ui->ptbtn_sync) })
        w->setEnabled(wasMeasuring);
}

void StdCompare::updateRulerInfo(EcgMeasure *measure, double pixelsPerMm)
{
    // Box indexes become values through UxEcgFile's tables, the same ones the views use in
    // setSpeed and setGain.
    measure->updateRulerInfo(UxEcgFile::speedValue(ui->pcbbox_speed->currentIndex()),
                             UxEcgFile::gainValue(ui->pcbbox_gain->currentIndex()), pixelsPerMm);
}

void StdCompare::updateBackground()
{
    UxPlot::setPageBackground(this, UxPlot::TopBottomEdges, backgroundStrip);
    for (QWidget *side : { ui->widget_left, ui->widget_right }) {
        UxPlot::setBackgroundColor(side, QColor(QLatin1String(sideColor)));
        UxPlot::setDropShadow(side, QPointF(0, 0), QColor(QLatin1String(shadowColor)), shadowBlur);
    }
}

void StdCompare::showEvent(QShowEvent *event)
{
    // The backdrop is applied here and again in resizeEvent, so it is applied at each size the
    // page takes.
    updateBackground();
    event->accept();
}

void StdCompare::resizeEvent(QResizeEvent *event)
{
    updateBackground();
    event->accept();
}
