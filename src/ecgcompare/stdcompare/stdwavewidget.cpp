/*
 * Shows one ECG record as pages of six leads in a StdEcgPreviewScene. exec takes an opened record;
 * initEcgPages reads its interleaved samples, works out each lead's label and splits the samples
 * into one buffer per page with seven values per frame. updateLeadPage writes the current buffer
 * back into the record as a 6-lead compare layout, and showLeadPage then rebuilds the scene items
 * from it. setLead switches pages the same way, while speed and gain go straight to the scene,
 * which reports scrolling and zoom through this widget's signals. The destructor deletes the scene
 * before the record it reads.
 */
#include "stdwavewidget.h"
#include "ui_stdwavewidget.h"

#include "stdecgpaint.h"
#include "stdecgpreviewscene.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxplot.h"

#include <QResizeEvent>
#include <QShowEvent>
#include <QtEndian>

#include <limits>

namespace {

// A page is shown as a 6-lead record: six leads and the status word.
const int pageLeads = 6;
// E.g. 1000 frames make a page of 1000 * 7 * 2 = 14000 bytes.
const int pageValues = pageLeads + 1;
// Layout name given to the record together with each page buffer.
const char pageLayoutName[] = "6x1";

// The leads of each page (LeadId), by lead count; where each is stored is
// the vocabulary's (UxEcgVocabulary::storedIndex).
const int pages6[][pageLeads] = { { LeadI, LeadII, LeadIII, LeadAVR, LeadAVL, LeadAVF } };
// 12 leads: a limb page and a chest page.
const int pages12[][pageLeads] = { { LeadI, LeadII, LeadIII, LeadAVR, LeadAVL, LeadAVF },
                                   { LeadV1, LeadV2, LeadV3, LeadV4, LeadV5, LeadV6 } };
// The right chest page of a 15-lead record keeps V1-V3 beside V3R-V5R.
const int pages15[][pageLeads] = { { LeadI, LeadII, LeadIII, LeadAVR, LeadAVL, LeadAVF },
                                   { LeadV1, LeadV2, LeadV3, LeadV4, LeadV5, LeadV6 },
                                   { LeadV1, LeadV2, LeadV3, LeadV3R, LeadV4R, LeadV5R } };
// 18 leads: the third page holds V7-V9 beside V3R-V5R.
const int pages18[][pageLeads] = { { LeadI, LeadII, LeadIII, LeadAVR, LeadAVL, LeadAVF },
                                   { LeadV1, LeadV2, LeadV3, LeadV4, LeadV5, LeadV6 },
                                   { LeadV7, LeadV8, LeadV9, LeadV3R, LeadV4R, LeadV5R } };

// The page table of a lead count, null for counts without pages.
const int (*pageTable(int leadCount, int *count))[pageLeads]
{
    // count receives the number of pages; the result is indexed by page, each row holding six
    // LeadId values.
    switch (leadCount) {
    case 6: *count = 1; return pages6;
    case 12: *count = 2; return pages12;
    case 15: *count = 3; return pages15;
    case 18: *count = 3; return pages18;
    default: *count = 0; return nullptr;
    }
}

qint16 negated(qint16 v)
{
    // Negating the smallest 16-bit value would overflow, so -32768 maps to 32767; every other
    // value is negated exactly, e.g. 120 becomes -120.
    return v == std::numeric_limits<qint16>::min() ? std::numeric_limits<qint16>::max() : qint16(-v);
}

} // namespace

StdWaveWidget::StdWaveWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::StdWaveWidget)
{
    ui->setupUi(this);
    initPreviewScene();
    setAttribute(Qt::WA_DeleteOnClose);
}

StdWaveWidget::~StdWaveWidget()
{
    // The items read the record: they go first.
    ui->graphicsView->setScene(nullptr);
    delete m_scene;
    // m_file is null when no record was handed over, e.g. after a failed open in exec(path).
    if (m_file)
        m_file->close();
    m_file.reset();
    delete ui;
    UX_DIAG() << QStringLiteral("~StdWaveWidget");
}

void StdWaveWidget::initPreviewScene()
{
    QGraphicsView *view = ui->graphicsView;
    view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // No scroll bars: updateSceneRect keeps the scene as large as the widget.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setRenderHint(QPainter::Antialiasing);
    // The paper grid is this widget's background.
    view->setStyleSheet(QStringLiteral("background: transparent;padding:0px;border:0px"));
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking on the viewport lets the scene see moves with no button pressed.
    view->viewport()->setAttribute(Qt::WA_MouseTracking);

    m_scene = new StdEcgPreviewScene;
    // The scene's scrolling and zoom signals are relayed unchanged as this widget's own.
    connect(m_scene, &StdEcgPreviewScene::sigEcgWaveStartMs, this, &StdWaveWidget::sigEcgWaveStartMs);
    connect(m_scene, &StdEcgPreviewScene::sigEcgWaveZoom, this, &StdWaveWidget::sigEcgWaveZoom);
    view->setScene(m_scene);
}

void StdWaveWidget::exec(const QString &path)
{
    auto file = std::make_unique<UxEcgFile>();
    // On failure the widget stays empty: no record, no pages, no scene items.
    if (!file->open(path.toLocal8Bit().constData())) {
        UX_DIAG() << QStringLiteral("心电文件打开失败！-- ") << path;
        return;
    }
    // readAll before handing over, since the other overload expects a record that is already read.
    file->readAll();
    exec(std::move(file));
}

void StdWaveWidget::exec(std::unique_ptr<UxEcgFile> file)
{
    m_file = std::move(file);
    // A null record or one without pages leaves the scene empty.
    if (m_file && initEcgPages())
        showLeadPage();
}

int StdWaveWidget::pageCount(int leadCount)
{
    int count = 0;
    // Only the count is used; the table pointer is dropped.
    pageTable(leadCount, &count);
    return count;
}

QStringList StdWaveWidget::leadNames(int leadCount, int leadSystem, const QByteArray &customNames)
{
    QStringList names;
    // Custom names are a comma-separated UTF-8 list, used only when they name exactly leadCount
    // leads; e.g. "A,B,C" on a 12-lead record falls back to the vocabulary's labels.
    const QStringList custom = QString::fromUtf8(customNames).split(QLatin1Char(','));
    if (!customNames.isEmpty() && custom.size() == leadCount) {
        names = custom;
    } else {
        const QString text = UxEcgVocabulary::leadLabelText(leadCount, leadSystem);
        if (!text.isEmpty())
            names = text.split(QLatin1Char(','));
    }
    // A lead that no set names is still drawn, with an empty label.
    while (names.size() < leadCount)
        names << QString();
    // Padding and trimming make the list exactly leadCount long, e.g. 14 names for 12 leads lose
    // the last two.
    while (names.size() > leadCount)
        names.removeLast();
    return names;
}

QStringList StdWaveWidget::pageLabels(const QStringList &names, int leadCount, int page)
{
    int count = 0;
    const int(*table)[pageLeads] = pageTable(leadCount, &count);
    QStringList labels;
    if (!table || page < 0 || page >= count)
        return labels;
    // Labels follow the page table by stored position; a position beyond names yields an empty
    // string through value().
    for (int lead : table[page])
        labels << names.value(UxEcgVocabulary::storedIndex(leadCount, lead));
    return labels;
}

QList<QByteArray> StdWaveWidget::splitLeadPages(int leadCount, int leadSystem, bool customLabels,
                                                const qint16 *samples, qint64 valueCount)
{
    int count = 0;
    const int(*table)[pageLeads] = pageTable(leadCount, &count);
    QList<QByteArray> pages;
    // No table, no samples or no values gives no pages, which initEcgPages treats as failure.
    if (!table || !samples || valueCount <= 0)
        return pages;
    // Samples are interleaved frames of the leads plus a status word, e.g. 13 values per frame for
    // 12 leads.
    const qint64 frame = leadCount + 1;
    // A trailing partial frame is dropped: 1305 values at 13 per frame give 100 frames.
    const qint64 frames = valueCount / frame;

    // Which stored lead each page position shows, and whether negated. The
    // Cabrera labels aVL, I, -aVR, II, aVF, III name the limb leads out of
    // their stored order; the review painter maps them the same way.
    QVector<QVector<int>> source(count, QVector<int>(pageLeads));
    QVector<QVector<bool>> invert(count, QVector<bool>(pageLeads, false));
    for (int p = 0; p < count; ++p) {
        for (int k = 0; k < pageLeads; ++k) {
            int lead = UxEcgVocabulary::storedIndex(leadCount, table[p][k]);
            bool inverted = false;
            // Only the limb page, and only when no custom labels apply, is remapped to display
            // order; every other position shows its stored lead unnegated.
            if (p == 0 && !customLabels)
                lead = UxEcgVocabulary::displayLead(leadCount, leadSystem, lead, &inverted);
            source[p][k] = lead;
            invert[p][k] = inverted;
        }
    }

    for (int p = 0; p < count; ++p) {
        // The byte size is computed in 64 bits, then narrowed to int for QByteArray.
        QByteArray page(int(frames * pageValues * qint64(sizeof(qint16))), Qt::Uninitialized);
        // Left uninitialised since the loops below write each of the frames * 7 values.
        auto *out = reinterpret_cast<qint16 *>(page.data());
        const int *src = source[p].constData();
        const bool *neg = invert[p].constData();
        for (qint64 s = 0; s < frames; ++s) {
            const qint16 *in = samples + s * frame;
            qint16 *o = out + s * pageValues;
            for (int k = 0; k < pageLeads; ++k) {
                const qint16 v = in[src[k]];
                // Written little-endian whatever the host order, negated where the mapping asks.
                qToLittleEndian<qint16>(neg[k] ? negated(v) : v, o + k);
            }
            qToLittleEndian<qint16>(in[leadCount], o + pageLeads);   // the status word
        }
        pages << page;
    }
    return pages;
}

bool StdWaveWidget::initEcgPages()
{
    const qint16 *samples = nullptr;
    qint32 length = 0;
    // length counts 16-bit values, the unit splitLeadPages takes.
    m_file->waveData(samples, length);
    if (!samples || length <= 0)
        return false;
    const uxecgst::fileInfo_t &info = m_file->fileInfo();
    m_leadCount = info.leadCount;
    const QByteArray custom = m_file->leadNames();
    m_leadNames = leadNames(m_leadCount, info.leadSystem, custom);
    // The same test leadNames uses to accept the custom list, so labels and sample mapping agree
    // on whether custom names apply.
    const bool customLabels = !custom.isEmpty() && custom.split(',').size() == m_leadCount;
    m_leadPages = splitLeadPages(m_leadCount, info.leadSystem, customLabels, samples, length);
    if (m_leadPages.isEmpty())
        return false;
    // Always starts at page 0, the limb page, which is index 0 of the lead box.
    m_currentPage = 0;
    updateLeadPage();
    return true;
}

QStringList StdWaveWidget::currentLabels() const
{
    return pageLabels(m_leadNames, m_leadCount, m_currentPage);
}

void StdWaveWidget::updateLeadPage()
{
    // at() needs m_currentPage in range; only initEcgPages and setLead set it, both to valid
    // indexes.
    const QByteArray &page = m_leadPages.at(m_currentPage);
    // The record is rewritten to present this page as a 6-lead record, then read again so it holds
    // the new page before the scene reads it.
    m_file->updateEcgCompare(pageLeads, pageLayoutName, page.constData(), page.size());
    m_file->readAll();
}

void StdWaveWidget::showLeadPage()
{
    const int layout = UxEcgFile::layoutIndexByLead(pageLeads, 0);
    // Items are rebuilt from scratch at each page switch, then given the widget's current speed
    // and gain so the new page keeps the user's choices.
    m_scene->clearItems();
    m_scene->createPreviewItem(StdEcgPreviewScene::kDefaultPixelsPerMm, m_file.get());
    m_scene->setSpeed(m_speed, false);
    m_scene->setGain(m_gain, false, false);
    m_scene->setLayout(layout, false);
    m_scene->setCompareMode(true);
    // After the layout, which builds the painter's labels from the record.
    m_scene->setLeadList(currentLabels());
    m_scene->itemShow();
}

void StdWaveWidget::setSpeed(int index)
{
    // Indexes outside the paper-speed table are ignored and the current speed is kept.
    if (index < 0 || index >= PaperSpeedCount)
        return;
    m_speed = UxEcgFile::speedValue(index);
    m_scene->setSpeed(m_speed, true);
}

void StdWaveWidget::setGain(int index)
{
    // Indexes outside the gain table are ignored and the current gain is kept.
    if (index < 0 || index >= DisplayGainCount)
        return;
    m_gain = UxEcgFile::gainValue(index);
    m_scene->setGain(m_gain, false, true);
}

void StdWaveWidget::setLead(int index)
{
    // Ignored before pages exist or when out of range; e.g. index 2 on a 12-lead record, which has
    // two pages, does nothing.
    if (m_leadPages.isEmpty() || index < 0 || index >= m_leadPages.size())
        return;
    m_currentPage = index;
    updateLeadPage();
    showLeadPage();
    // The scene rect is reset to the widget's size after the rebuild.
    updateSceneRect();
}

void StdWaveWidget::setStartMs(int startMs)
{
    m_scene->setStartMs(startMs);
}

void StdWaveWidget::updateSceneRect()
{
    // Scene coordinates match widget pixels from the top left, where the view aligns the scene.
    m_scene->setSceneRect(QRectF(0, 0, width(), height()));
}

void StdWaveWidget::showEvent(QShowEvent *event)
{
    // The grid background is redrawn for the widget's current size at show and again at each
    // resize.
    UxPlot::setEcgGridBackground(this);
    updateSceneRect();
    event->accept();
}

void StdWaveWidget::resizeEvent(QResizeEvent *event)
{
    UxPlot::setEcgGridBackground(this);
    updateSceneRect();
    event->accept();
}
