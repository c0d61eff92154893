// The report page painter: page rectangles of images and pages, the band and
// column arrangements, grid snapping and marks, print progress, the four
// information blocks, real PDF pages read back by poppler, and pages painted
// on two threads at once.
#include <QtTest>
#include "veltrintest.h"

#include "capturedevice.h"
#include "stdecgexportpaint.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include <limits>
#include <memory>
#include <thread>

namespace {

// Page sizes in pixels at 300 dots per inch.
const QSize kA4(2480, 3508);
// A5 is 148 x 210 mm, which at 300 dpi is 1748.0 x 2480.3, giving 1748 x 2480.
const QSize kA5(1748, 2480);
// A fixed page time makes pages painted at different moments comparable and lets the time row be
// matched exactly.
const QDateTime kPageTime(QDate(2026, 12, 13), QTime(8, 30, 5));

// Pixels per millimetre at a given dpi; 300 dpi gives about 11.81.
double mm(int dpi) { return dpi / 25.4; }

// The wave rectangle a page ends with: snapped to whole cells, then 10 mm
// narrower on both sides for the calibration pulses.
QRectF finalWaveRect(QRectF rect, double pxPerMm, double margin)
{
    // Only the snapping to whole 5 mm cells is wanted here, so grid 0 is passed with no painter.
    StdEcgExportPaint::paintGrid(nullptr, rect, pxPerMm, 0, 1.0, 0.0, Qt::black, Qt::black);
    // margin is 5 mm. Moving x by 2 * margin and shortening the width by 4 * margin cuts 10 mm off
    // each side.
    return QRectF(rect.x() + 2 * margin, rect.y(), rect.width() - 4 * margin, rect.height());
}

bool sameRect(const QRectF &a, const QRectF &b)
{
    // A tolerance of 1e-6 px absorbs floating-point differences between sums of millimetre values.
    const double eps = 1e-6;
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps && std::abs(a.width() - b.width()) < eps
        && std::abs(a.height() - b.height()) < eps;
}

// Whether a label row shows value: label and value in one piece when the
// value starts right after the label, else as two.
bool hasRow(const QStringList &lines, const QString &label, const QString &value)
{
    // The page prints a full-width colon after each label. An empty value means a label followed
    // by the colon alone.
    const QString shown = QStringLiteral("：") + value;
    // The row may arrive as one text item "label：value" or as separate label and value items.
    return lines.contains(label + shown) || (lines.contains(label) && lines.contains(shown));
}

// The value drawn on a label's baseline right of it (the pieces Qt hands
// over for one text joined again); a null string when the label is not
// drawn.
QString rowValue(const CaptureDevice &page, const QString &label)
{
    // If a label is drawn more than once, the last one drawn is used.
    const CaptureDevice::Text *labelText = nullptr;
    for (const CaptureDevice::Text &t : page.texts)
        if (t.text == label)
            labelText = &t;
    if (!labelText)
        return QString();
    QVector<const CaptureDevice::Text *> right;
    // Collects pieces on the same baseline, within half a pixel, that start right of the label.
    for (const CaptureDevice::Text &t : page.texts)
        if (std::abs(t.position.y() - labelText->position.y()) < 0.5 && t.position.x() > labelText->position.x())
            right << &t;
    std::sort(right.begin(), right.end(), [](const CaptureDevice::Text *a, const CaptureDevice::Text *b) {
        return a->position.x() < b->position.x();
    });
    // Starts as an empty but non-null string. A drawn label with nothing to its right then returns
    // "", unlike the null result for a missing label.
    QString value(QLatin1String(""));
    for (int k = 0; k < right.size(); ++k) {
        // Pieces are joined while each starts within 1 px of where the previous one ends (x +
        // width). A larger gap ends the value, so later text on the same line is left out.
        if (k > 0 && std::abs(right[k]->position.x() - right[k - 1]->position.x() - right[k - 1]->width) >= 1.0)
            break;
        value += right[k]->text;
    }
    return value;
}

} // namespace

class TstStdEcgExportPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageRects_data();
    void pageRects();
    void arrangement_data();
    void arrangement();
    void columnStaysBlankWithoutInfo();
    void gridSnapping_data();
    void gridSnapping();
    void gridMarks_data();
    void gridMarks();
    void printProgress();
    void titleAndPatientBlocks();
    void measurementBlock_data();
    void measurementBlock();
    void diagnosisKeepsEveryLine_data();
    void diagnosisKeepsEveryLine();
    void signature_data();
    void signature();
    void signerBesideSignature_data();
    void signerBesideSignature();
    void pdfOfRealRecord_data();
    void pdfOfRealRecord();
    void twoThreadsPaintIdenticalPages();

private:
    // Builds a record with the given lead count and sets its drawing layout index. Returns null if
    // loading fails, which the callers check.
    std::unique_ptr<UxEcgFile> record(int leadCount, int layout);

    std::unique_ptr<TempAppDir> m_dir;
};

void TstStdEcgExportPaint::initTestCase()
{
    m_dir = std::make_unique<TempAppDir>();
}

std::unique_ptr<UxEcgFile> TstStdEcgExportPaint::record(int leadCount, int layout)
{
    PaintRecordOptions options;
    options.leads = leadCount;
    auto file = loadPaintRecord(*m_dir, options);
    if (file)
        file->drawInfo().layoutIndex = layout;
    return file;
}

void TstStdEcgExportPaint::pageRects_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("showInfo");
    QTest::addColumn<double>("scale");

    // Images keep the nominal scale: the dpi they declare is their scale.
    QTest::newRow("image A4") << true << kA4 << 300 << 0 << true << 1.0;
    QTest::newRow("image A5 waves only") << true << kA5 << 300 << 1 << false << 1.0;
    QTest::newRow("page A4") << false << kA4 << 300 << 0 << true << 1.0;
    // The landscape page is the transposed A4 size.
    QTest::newRow("page A4 landscape waves only") << false << kA4.transposed() << 300 << 0 << false << 1.0;
    // A5 at 150 dpi: 148 x 210 mm is 874.0 x 1240.2, giving 874 x 1240.
    QTest::newRow("page A5 150 dpi") << false << QSize(874, 1240) << 150 << 1 << true << 1.0;
}

void TstStdEcgExportPaint::pageRects()
{
    QFETCH(bool, image);
    QFETCH(QSize, size);
    QFETCH(int, dpi);
    QFETCH(int, pageSize);
    QFETCH(bool, showInfo);
    QFETCH(double, scale);

    auto file = record(12, 3);
    QVERIFY(file);
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    StdEcgExportArg arg;
    arg.dpi = dpi;
    arg.pageSize = pageSize;
    // picture is only sized for the image rows; page records the drawing for the others.
    QImage picture(image ? size : QSize(1, 1), QImage::Format_RGB32);
    CaptureDevice page(size.width(), size.height(), dpi);
    if (image)
        paint.exportPaint(&picture, arg, showInfo);
    else
        paint.exportPaint(&page, arg, showInfo);

    // The page margin is 5 mm, e.g. 5 x 11.811 = 59.06 px at 300 dpi.
    const double margin = 5 * mm(dpi);
    QCOMPARE(paint.margin(), margin);
    QCOMPARE(paint.pxPerMm(), mm(dpi) * scale);
    // Images use the whole picture as the page. Other devices lose the margin on all four sides,
    // e.g. A4 at 300 dpi becomes 2480 - 2 x 59.06 = 2361.9 px wide.
    const QRectF expectedPage = image ? QRectF(QPointF(0, 0), QSizeF(size))
                                      : QRectF(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
    QVERIFY(sameRect(paint.pageRect(), expectedPage));

    // Fonts are set per page size; A5 uses smaller ones than A4.
    const double textMm = pageSize == 1 ? 2.5 : 3.5;
    // Text is 3.5 mm on A4 and 2.5 mm on A5 (page size 1); 3.5 mm at 300 dpi is 41.34 px.
    QCOMPARE(paint.textFontSize(), textMm * paint.pxPerMm());
    QVERIFY(paint.titleHeight() > paint.textFontSize());
    // The information band is at least eight text sizes tall.
    QVERIFY(paint.infoHeight() >= 8 * paint.textFontSize());

    // Without information blocks, the wave area starts at the top of the page rectangle.
    const double shift = showInfo ? paint.titleHeight() + paint.infoHeight() : 0.0;
    const QRectF page0 = paint.pageRect();
    // infoRect is laid out even when no blocks are drawn: 10 mm in from the page's left edge,
    // under the title band.
    QVERIFY(sameRect(paint.infoRect(), QRectF(page0.x() + 10 * mm(dpi), page0.y() + paint.titleHeight(),
                                              page0.width() - 10 * mm(dpi), paint.infoHeight())));
    QVERIFY(sameRect(paint.waveRect(),
                     finalWaveRect(QRectF(page0.x(), page0.y() + shift, page0.width(), page0.height() - shift),
                                   paint.pxPerMm(), margin)));
    // This is the time label of exports; printProgress checks that printPaint uses another one.
    QCOMPARE(paint.timeLabel(), QStringLiteral("生成时间"));
}

void TstStdEcgExportPaint::arrangement_data()
{
    QTest::addColumn<int>("leadCount");
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("column");

    // The 12x1 layout with twelve leads puts the information blocks into a column on the right.
    QTest::newRow("12 leads 12x1") << 12 << StdEcgExportPaint::kLayout12x1 << true;
    QTest::newRow("12 leads 3x4") << 12 << 3 << false;
    // The same layout index with fifteen leads falls back to the band above the traces.
    QTest::newRow("15 leads 12x1 index") << 15 << StdEcgExportPaint::kLayout12x1 << false;
}

void TstStdEcgExportPaint::arrangement()
{
    QFETCH(int, leadCount);
    QFETCH(int, layout);
    QFETCH(bool, column);

    auto file = record(leadCount, layout);
    QVERIFY(file);
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    StdEcgPrintArg arg;
    // A4 landscape at 300 dpi: width and height are swapped.
    CaptureDevice page(kA4.height(), kA4.width(), 300);
    paint.printPaint(&page, arg);

    const QRectF p = paint.pageRect();
    const double th = paint.titleHeight();
    if (column) {
        // The column takes 8/25 of the page width. The 3508 px page minus two 59.06 px margins is
        // 3389.9 px, so c is about 1084.8 px.
        const double c = p.width() * 8 / 25;
        // The column starts half a margin right of the wave area and runs from under the title to
        // the page bottom.
        QVERIFY(sameRect(paint.infoRect(),
                         QRectF(p.x() + p.width() - c + paint.margin() / 2, p.y() + th, c - paint.margin() / 2,
                                p.height() - th)));
        QVERIFY(paint.infoRect().right() <= p.right() + 0.01);
        QVERIFY(sameRect(paint.waveRect(), finalWaveRect(QRectF(p.x(), p.y() + th, p.width() - c, p.height() - th),
                                                         paint.pxPerMm(), paint.margin())));
        // The patient block heads the column, the signature block ends it.
        const auto it = std::find_if(page.texts.cbegin(), page.texts.cend(),
                                     [](const CaptureDevice::Text &t) { return t.text == QStringLiteral("编号"); });
        QVERIFY(it != page.texts.cend());
        QVERIFY2(it->position.x() >= paint.infoRect().x() - 1, qPrintable(QString::number(it->position.x())));
    } else {
        QVERIFY(sameRect(paint.infoRect(),
                         QRectF(p.x() + 10 * mm(300), p.y() + th, p.width() - 10 * mm(300), paint.infoHeight())));
        const double shift = th + paint.infoHeight();
        QVERIFY(sameRect(paint.waveRect(), finalWaveRect(QRectF(p.x(), p.y() + shift, p.width(), p.height() - shift),
                                                         paint.pxPerMm(), paint.margin())));
    }
    // No trace text may fall into the information area.
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        // The labels of the first and last leads are checked; their anchor points must lie outside
        // infoRect.
        if (t.text == QStringLiteral("I") || t.text == QStringLiteral("V6"))
            QVERIFY2(!paint.infoRect().contains(t.position), qPrintable(t.text));
    }
}

void TstStdEcgExportPaint::columnStaysBlankWithoutInfo()
{
    auto file = record(12, StdEcgExportPaint::kLayout12x1);
    QVERIFY(file);
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    CaptureDevice page(kA4.height(), kA4.width(), 300);
    // With the column layout but no information blocks, the column is still reserved and left
    // empty.
    paint.exportPaint(&page, StdEcgExportArg(), false);

    QVERIFY(!page.texts.isEmpty()); // lead labels and the information line
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        // Every text must lie left of the column and below the title band's height, although no
        // title is drawn.
        QVERIFY2(t.position.x() < paint.infoRect().x(), qPrintable(t.text));
        QVERIFY2(t.position.y() > paint.pageRect().y() + paint.titleHeight(), qPrintable(t.text));
    }
    QVERIFY(!page.allText().contains(QStringLiteral("心电图报告")));
}

void TstStdEcgExportPaint::gridSnapping_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("pxPerMm");
    QTest::addColumn<QRectF>("snapped");

    // 1 px/mm: 21 x 10 cells of 5 px, centred.
    QTest::newRow("1 px/mm") << QRectF(10, 20, 107, 53) << 1.0 << QRectF(11, 21.5, 105, 50);
    // 2 px/mm: cells of 10 px; 3 x 2 cells in 38 x 27.
    QTest::newRow("2 px/mm") << QRectF(0, 0, 38, 27) << 2.0 << QRectF(4, 3.5, 30, 20);
    // A rectangle of whole cells is left as it is.
    QTest::newRow("exact cells") << QRectF(5, 5, 50, 25) << 1.0 << QRectF(5, 5, 50, 25);
    // A side shorter than one cell snaps to zero, still centred: width 4 becomes 0 at x 2, and
    // height 9 keeps one 5 px cell at y 2.
    QTest::newRow("below one cell") << QRectF(0, 0, 4, 9) << 1.0 << QRectF(2, 2, 0, 5);
}

void TstStdEcgExportPaint::gridSnapping()
{
    QFETCH(QRectF, rect);
    QFETCH(double, pxPerMm);
    QFETCH(QRectF, snapped);

    // Snapping happens with and without drawing the grid.
    for (int grid : {0, 1}) {
        QRectF r = rect;
        CaptureDevice page(200, 200, 300);
        QPainter painter(&page);
        // The rectangle is passed by reference and snapped in place.
        StdEcgExportPaint::paintGrid(&painter, r, pxPerMm, grid, 1.0, 1.0, Qt::black, Qt::black);
        painter.end();
        QVERIFY2(sameRect(r, snapped), qPrintable(QStringLiteral("grid %1").arg(grid)));
        // Grid 0 draws neither lines nor dots.
        if (grid == 0)
            QVERIFY(page.lines.isEmpty() && page.rects.isEmpty());
    }
}

void TstStdEcgExportPaint::gridMarks_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dotSide");

    // At 150 dpi no millimetre dots are drawn. At 300 dpi they are 1 px squares and at 600 dpi 2
    // px squares.
    QTest::newRow("150 dpi: no dots") << 150 << 0;
    QTest::newRow("300 dpi") << 300 << 1;
    QTest::newRow("600 dpi") << 600 << 2;
}

void TstStdEcgExportPaint::gridMarks()
{
    QFETCH(int, dpi);
    QFETCH(int, dotSide);

    const double px = mm(dpi);
    const double cell = 5 * px;
    const int nx = 4;
    const int ny = 3;
    // 4.5 by 3.25 cells: snapping drops the fractions, leaving 4 x 3 whole cells.
    QRectF rect(7, 9, nx * cell + 0.5 * cell, ny * cell + 0.25 * cell);
    CaptureDevice page(int(rect.right()) + 10, int(rect.bottom()) + 10, dpi);
    QPainter painter(&page);
    StdEcgExportPaint::paintGrid(&painter, rect, px, 1, 1.0, 0.1 * px, Qt::black, Qt::black);
    painter.end();

    int horizontal = 0;
    int vertical = 0;
    for (const QLineF &line : qAsConst(page.lines)) {
        // Horizontal lines span all nx cells; vertical ones stop after ny - 1 rows.
        if (qFuzzyCompare(line.y1(), line.y2())) {
            ++horizontal;
            QCOMPARE(line.length(), nx * cell);
        } else {
            ++vertical;
            QCOMPARE(line.length(), (ny - 1) * cell);
        }
        // The bottom 5 mm row is bare.
        QVERIFY(std::max(line.y1(), line.y2()) <= rect.y() + (ny - 1) * cell + 1e-9);
    }
    // There are ny horizontal lines (the top edge and one per row down to the bare row) and nx + 1
    // vertical ones: 3 and 5 here.
    QCOMPARE(horizontal, ny);
    QCOMPARE(vertical, nx + 1);

    // One dot per millimetre crossing that is not on a 5 mm line.
    const int dots = dotSide > 0 ? 4 * (ny - 1) * 4 * nx : 0;
    QCOMPARE(page.rects.size(), dots);
    for (const QRectF &dot : qAsConst(page.rects)) {
        QCOMPARE(dot.size(), QSizeF(dotSide, dotSide));
        QVERIFY(dot.y() < rect.y() + (ny - 1) * cell);
    }
}

void TstStdEcgExportPaint::printProgress()
{
    auto file = record(12, 3);
    QVERIFY(file);
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    QSignalSpy spy(&paint, &StdEcgExportPaint::sigEcgExportProgress);
    CaptureDevice page(kA4.width(), kA4.height(), 300);
    paint.printPaint(&page, StdEcgPrintArg());

    QList<int> values;
    for (const QList<QVariant> &args : qAsConst(spy))
        values << args.at(0).toInt();
    // The painter reports exactly these five steps, in this order.
    QCOMPARE(values, (QList<int>{40, 45, 55, 60, 90}));
    // printPaint uses its own time label instead of the export one.
    QCOMPARE(paint.timeLabel(), QStringLiteral("打印时间"));

    // Export emits nothing.
    QSignalSpy exportSpy(&paint, &StdEcgExportPaint::sigEcgExportProgress);
    CaptureDevice other(kA4.width(), kA4.height(), 300);
    paint.exportPaint(&other, StdEcgExportArg(), true);
    QCOMPARE(exportSpy.count(), 0);
}

void TstStdEcgExportPaint::titleAndPatientBlocks()
{
    auto file = record(12, 3);
    QVERIFY(file);
    uxecgst::patientInfo_t &patient = file->patientInfo();
    patient.id = "P-0042";
    patient.name = "张三";
    patient.gender = 'U';   // unknown codes: the rows show only the colon
    patient.ageUnit = 'X';
    patient.age = 45;
    patient.department = "心内科";
    // An empty bed number also leaves the colon alone.
    patient.bedNumber = "";

    // The title is the report heading alone, or the institution name and a space before it when
    // one is given.
    for (const QString &institution : {QString(), QStringLiteral("仁和医院")}) {
        StdEcgExportPaint paint;
        paint.setEcgFile(file.get());
        // A fixed time lets the print-time row be matched exactly.
        paint.setPageTime(kPageTime);
        StdEcgPrintArg arg;
        arg.institutionName = institution;
        CaptureDevice page(kA4.width(), kA4.height(), 300);
        paint.printPaint(&page, arg);

        // allText joins the drawn texts with newlines, so splitting gives one entry per text item.
        const QStringList texts = page.allText().split(QLatin1Char('\n'));
        QVERIFY(texts.contains(institution.isEmpty() ? QStringLiteral("心电图报告")
                                                     : QStringLiteral("仁和医院 心电图报告")));
        QVERIFY(texts.contains(QStringLiteral("打印时间：2026-12-13 08:30:05")));
        QVERIFY(hasRow(texts, QStringLiteral("编号"), QStringLiteral("P-0042")));
        QVERIFY(hasRow(texts, QStringLiteral("姓名"), QStringLiteral("张三")));
        QVERIFY(hasRow(texts, QStringLiteral("科室"), QStringLiteral("心内科")));
        // Gender, age and bed number: the colon alone.
        for (const QString &label : {QStringLiteral("性别"), QStringLiteral("年龄"), QStringLiteral("床号")})
            QVERIFY2(hasRow(texts, label, QString()), qPrintable(label));
    }

    // Known codes fill the rows.
    patient.gender = 'F';
    // With unit code 'M', the age row shows the number, a space and the unit.
    patient.ageUnit = 'M';
    patient.age = 7;
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    CaptureDevice page(kA4.width(), kA4.height(), 300);
    paint.exportPaint(&page, StdEcgExportArg(), true);
    const QStringList texts = page.allText().split(QLatin1Char('\n'));
    QVERIFY(hasRow(texts, QStringLiteral("性别"), QStringLiteral("女")));
    QVERIFY(hasRow(texts, QStringLiteral("年龄"), QStringLiteral("7 个月")));
}

void TstStdEcgExportPaint::measurementBlock_data()
{
    QTest::addColumn<QByteArray>("minnesota");
    QTest::addColumn<QVector<int>>("values");       // hr, P duration, pr, qrs, qt, qtc, P/QRS/T axis
    QTest::addColumn<QVector<float>>("amplitudes"); // RV5, SV1
    QTest::addColumn<QStringList>("rows");          // the values of HR .. RV5+SV1; empty: the colon alone

    // P duration 0 with PR 160 still counts as a P wave.
    const QVector<int> measured{ 72, 0, 160, 96, 380, 410, 45, -30, 60 };
    const QVector<float> amplitudes{ 1.25f, 0.5f };
    // RV5+SV1 is 1.25 + 0.5 = 1.750; amplitudes are printed with three decimals.
    const QStringList all{ "72 bpm", "160 ms", "96 ms", "380/410 ms", "45/-30/60 °", "1.250/0.500 mV", "1.750 mV" };
    QTest::newRow("no code") << QByteArray() << measured << amplitudes << all;
    // A Minnesota code adds its own row but leaves the measurement rows unchanged.
    QTest::newRow("code") << QByteArray("1-2-3") << measured << amplitudes << all;
    // What was not measured is empty, as a missing name is, never 0.
    QTest::newRow("no P wave: no PR, no P axis")
        << QByteArray() << QVector<int>{ 72, 0, 0, 96, 380, 410, 45, -30, 60 } << amplitudes
        << QStringList{ "72 bpm", "", "96 ms", "380/410 ms", "/-30/60 °", "1.250/0.500 mV", "1.750 mV" };
    // A nonzero P duration keeps the P axis even with PR 0, while the PR row stays empty.
    QTest::newRow("P duration without PR: a P wave")
        << QByteArray() << QVector<int>{ 72, 100, 0, 96, 380, 410, 45, -30, 60 } << amplitudes
        << QStringList{ "72 bpm", "", "96 ms", "380/410 ms", "45/-30/60 °", "1.250/0.500 mV", "1.750 mV" };
    // With every value 0, all seven rows show the colon alone, axes and amplitudes included.
    QTest::newRow("flat record: nothing measured")
        << QByteArray() << QVector<int>(9, 0) << QVector<float>{ 0.f, 0.f } << QStringList{ "", "", "", "", "", "", "" };
    // Axes are not printed when no rate was measured.
    QTest::newRow("stale axes without rates") << QByteArray() << QVector<int>{ 0, 0, 0, 0, 0, 0, 45, -30, 60 }
                                              << amplitudes << QStringList{ "", "", "", "", "", "", "" };
    // QT 0 leaves its side blank ("/410"). Axes of 0 print as 0 once rates exist, and RV5 0 prints
    // 0.000, giving a sum of 0.500.
    QTest::newRow("QTc without QT, 0 degree axes")
        << QByteArray() << QVector<int>{ 72, 0, 160, 96, 0, 410, 0, 0, 0 } << QVector<float>{ 0.f, 0.5f }
        << QStringList{ "72 bpm", "160 ms", "96 ms", "/410 ms", "0/0/0 °", "0.000/0.500 mV", "0.500 mV" };
    // A NaN SV1 leaves its slot blank and empties the sum row.
    QTest::newRow("SV1 no number") << QByteArray() << measured
                                   << QVector<float>{ 1.25f, std::numeric_limits<float>::quiet_NaN() }
                                   << QStringList{ "72 bpm", "160 ms", "96 ms", "380/410 ms", "45/-30/60 °",
                                                   "1.250/ mV", "" };
}

void TstStdEcgExportPaint::measurementBlock()
{
    QFETCH(QByteArray, minnesota);
    QFETCH(QVector<int>, values);
    QFETCH(QVector<float>, amplitudes);
    QFETCH(QStringList, rows);

    auto file = record(12, 3);
    QVERIFY(file);
    uxecgst::measureInfo_t &m = file->measureInfo();
    m.hr = values[0];
    m.pDuration = values[1];
    m.pr = values[2];
    m.qrs = values[3];
    m.qt = values[4];
    m.qtc = values[5];
    m.pAxis = values[6];
    m.qrsAxis = values[7];
    m.tAxis = values[8];
    m.rv5 = amplitudes[0];
    m.sv1 = amplitudes[1];
    m.minnesota = minnesota;

    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    CaptureDevice page(kA4.width(), kA4.height(), 300);
    paint.exportPaint(&page, StdEcgExportArg(), true);

    // The labels are listed in the same order as the expected row values.
    const QStringList labels = {"HR", "PR", "QRS", "QT/QTc", "P/QRS/T", "RV5/SV1", "RV5+SV1"};
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(rowValue(page, labels[i]), QStringLiteral("：") + rows[i]);
    const QStringList texts = page.allText().split(QLatin1Char('\n'));
    // The code row is drawn only when a code is set.
    QCOMPARE(hasRow(texts, QStringLiteral("明尼苏达码"), QString::fromUtf8(minnesota)), !minnesota.isEmpty());
    QCOMPARE(page.allText().contains(QStringLiteral("明尼苏达码")), !minnesota.isEmpty());
    if (!minnesota.isEmpty()) {
        // Row 7 of eight: below the RV5+SV1 row by one row height.
        const double row = paint.infoRect().height() / 8;
        double sumY = 0;
        double codeY = 0;
        for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
            if (t.text == QStringLiteral("RV5+SV1"))
                sumY = t.position.y();
            if (t.text == QStringLiteral("明尼苏达码"))
                codeY = t.position.y();
        }
        QVERIFY(std::abs(codeY - sumY - row) < 1.0);
    }
}

void TstStdEcgExportPaint::diagnosisKeepsEveryLine_data()
{
    QTest::addColumn<QByteArray>("diagnosis");
    QTest::addColumn<QStringList>("kept");

    QByteArray many;
    QStringList all;
    for (int i = 1; i <= 12; ++i) {
        // Two-digit numbers keep each kept line unique: "Statement 01" is not found inside
        // "Statement 10".
        const QString line = QStringLiteral("Statement %1").arg(i, 2, 10, QLatin1Char('0'));
        many += line.toUtf8() + (i < 12 ? "\n" : "");
        all << line;
    }
    // The diagnosis header is prefixed to the first line only.
    all[0].prepend(QStringLiteral("诊断结果："));
    QTest::newRow("twelve lines, header first") << many << all;
    // An empty diagnosis still draws the header.
    QTest::newRow("empty: header only") << QByteArray() << QStringList{QStringLiteral("诊断结果：")};
    // The 600-character line is far wider than the block, so it must wrap, and its pieces joined
    // back must still contain it.
    QTest::newRow("overlong line wraps inside the block")
        << (QByteArray("Sinus rhythm\n") + QByteArray(600, 'W') + "\nTail")
        << QStringList{QStringLiteral("诊断结果：Sinus rhythm"), QString(600, QLatin1Char('W')), "Tail"};
}

// Every line of the diagnosis is on the page, inside the band above the
// traces: wrapped, and in smaller type where eight rows do not hold it.
void TstStdEcgExportPaint::diagnosisKeepsEveryLine()
{
    QFETCH(QByteArray, diagnosis);
    QFETCH(QStringList, kept);

    auto file = record(12, 3);
    QVERIFY(file);
    file->measureInfo().diagnosis = diagnosis;
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    CaptureDevice page(kA4.width(), kA4.height(), 300);
    paint.exportPaint(&page, StdEcgExportArg(), true);

    QString joined;
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        // Texts above the bottom of infoRect are concatenated in drawing order, so a line wrapped
        // into pieces is found again as one string.
        if (t.position.y() < paint.infoRect().bottom())
            joined += t.text;
    }
    for (const QString &line : kept)
        QVERIFY2(joined.contains(line), qPrintable(line));
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        // Every diagnosis piece stays inside the block, with its right edge at x + width.
        if (t.text.contains(QLatin1Char('W')) || t.text.startsWith(QStringLiteral("Statement")))
            QVERIFY2(t.position.y() <= paint.infoRect().bottom() && t.position.x() + t.width <= paint.infoRect().right(),
                     qPrintable(t.text));
    }
}

void TstStdEcgExportPaint::signature_data()
{
    QTest::addColumn<QSize>("imageSize");   // empty: no image file
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("drawn");       // empty: nothing drawn

    // The drawn area is limited to 240 px wide and 80 px tall: 600 x 50 gives 240 x 50, and 100 x
    // 300 gives 100 x 80.
    QTest::newRow("wide image clipped to 240") << QSize(600, 50) << "sign.png" << QSize(240, 50);
    QTest::newRow("tall image clipped to 80") << QSize(100, 300) << "tall.png" << QSize(100, 80);
    // A blank path is passed through unchanged, and no image is drawn for it.
    QTest::newRow("blank path") << QSize() << "   " << QSize();
    QTest::newRow("missing file") << QSize() << "missing.png" << QSize();
}

void TstStdEcgExportPaint::signature()
{
    QFETCH(QSize, imageSize);
    QFETCH(QString, path);
    QFETCH(QSize, drawn);

    QString signPath = path;
    // Only non-blank names are placed under the temporary directory, so the blank row keeps its
    // spaces.
    if (!path.trimmed().isEmpty())
        signPath = m_dir->filePath(path);
    if (imageSize.isValid()) {
        QImage sign(imageSize, QImage::Format_RGB32);
        sign.fill(Qt::darkBlue);
        QVERIFY(sign.save(signPath));
    }
    auto file = record(12, 3);
    QVERIFY(file);
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    StdEcgExportArg arg;
    arg.signPath = signPath;
    CaptureDevice page(kA4.width(), kA4.height(), 300);
    paint.exportPaint(&page, arg, true);

    // The signature block's label is drawn whether or not an image is.
    QVERIFY(page.allText().split(QLatin1Char('\n')).contains(QStringLiteral("确认报告并签字：")));
    if (!drawn.isValid()) {
        QVERIFY(page.images.isEmpty());
        return;
    }
    QCOMPARE(page.images.size(), 1);
    const QRectF info = paint.infoRect();
    // The signature row height is an eighth of infoRect plus 10 px.
    const double row = info.height() / 8 + 10;
    // The image sits 13/16 of the way across the block plus two margins, and one row plus half a
    // margin down, truncated to whole pixels.
    QCOMPARE(page.images.first(), QRectF(int(info.x() + 13 * info.width() / 16 + 2 * paint.margin()),
                                         int(info.y() + row + paint.margin() / 2), drawn.width(), drawn.height()));
}

void TstStdEcgExportPaint::signerBesideSignature_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("150 dpi portrait") << 150 << false;
    QTest::newRow("300 dpi landscape") << 300 << true;
}

// A signed report names the doctor and the signing time in the signature
// block; a signature image, however tall, stays above them.
void TstStdEcgExportPaint::signerBesideSignature()
{
    QFETCH(int, dpi);
    QFETCH(bool, landscape);
    // A file name per dpi, so the two rows do not share an image.
    const QString signPath = m_dir->filePath(QStringLiteral("tall-%1.png").arg(dpi));
    QImage sign(QSize(200, 400), QImage::Format_RGB32);
    sign.fill(Qt::darkBlue);
    QVERIFY(sign.save(signPath));
    auto file = record(12, 3);
    QVERIFY(file);
    StdEcgExportPaint paint;
    paint.setEcgFile(file.get());
    StdEcgExportArg arg;
    arg.dpi = dpi;
    arg.signPath = signPath;
    arg.signer = QStringLiteral("Ilse Varga");
    arg.signTime = QStringLiteral("2026-12-12 14:05:33");
    // A4 at the row's dpi, e.g. 1240 x 1754 at 150 dpi. The landscape row swaps the two sides.
    const QSize size = QSize(qRound(210 * dpi / 25.4), qRound(297 * dpi / 25.4));
    CaptureDevice page(landscape ? size.height() : size.width(), landscape ? size.width() : size.height(), dpi);
    paint.exportPaint(&page, arg, true);

    const QString all = page.allText();
    QVERIFY2(all.contains(QStringLiteral("Ilse Varga")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("2026-12-12 14:05:33")), qPrintable(all));
    QVERIFY2(all.contains(QStringLiteral("诊断时间：")), qPrintable(all));
    QCOMPARE(page.images.size(), 1);
    const QRectF image = page.images.first();
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        if (!t.text.contains(QStringLiteral("2026-12-12")) && !t.text.contains(QStringLiteral("Ilse")))
            continue;
        // The top of a text is its baseline minus the font's ascent.
        const double top = t.position.y() - QFontMetricsF(t.font).ascent();
        // Only texts that overlap the image horizontally must start below it, with half a pixel of
        // slack.
        if (t.position.x() + t.width > image.left() && t.position.x() < image.right())
            QVERIFY2(image.bottom() <= top + 0.5, qPrintable(QStringLiteral("%1 under the image").arg(t.text)));
        // Signer and time stay within 1 px of the bottom of the information block.
        QVERIFY(t.position.y() <= paint.infoRect().bottom() + 1);
    }
}

void TstStdEcgExportPaint::pdfOfRealRecord_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<bool>("landscape");

    QTest::newRow("A4 portrait") << 0 << false;
    QTest::newRow("A4 landscape") << 0 << true;
    QTest::newRow("A5 portrait") << 1 << false;
    QTest::newRow("A5 landscape") << 1 << true;
}

void TstStdEcgExportPaint::pdfOfRealRecord()
{
    QFETCH(int, pageSize);
    QFETCH(bool, landscape);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The test is skipped where poppler's command-line tools are absent.
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        QSKIP("poppler-utils are not installed");

    auto file = record(12, 3);
    QVERIFY(file);
    file->patientInfo().name = "李四";
    file->measureInfo().hr = 66;
    file->measureInfo().diagnosis = "窦性心律\nNormal ECG";

    const QString pdfPath = m_dir->filePath(QStringLiteral("page%1%2.pdf").arg(pageSize).arg(landscape));
    {
        // The writer lives in its own scope, so it is destroyed and the PDF finished before the
        // tools read it.
        QPdfWriter writer(pdfPath);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(pageSize == 1 ? QPageSize::A5 : QPageSize::A4));
        writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Zero margins make the painted page cover the whole paper.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        StdEcgExportPaint paint;
        paint.setEcgFile(file.get());
        StdEcgExportArg arg;
        arg.pageSize = pageSize;
        arg.institutionName = QStringLiteral("仁和医院");
        paint.exportPaint(&writer, arg, true);
    }

    QProcess text;
    // "-" sends the extracted text to standard output.
    text.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    QCOMPARE(text.exitCode(), 0);
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"心电图报告", "李四", "66 bpm", "窦性心律", "Normal ECG", "确认报告并签字"})
        QVERIFY2(extracted.contains(QString::fromUtf8(expected)), expected);

    // Rendered back at 50 dpi: a page of the right shape with ink on it.
    const QString pngBase = m_dir->filePath(QStringLiteral("render%1%2").arg(pageSize).arg(landscape));
    QProcess render;
    // -singlefile writes pngBase plus ".png", without a page number in the name.
    render.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdfPath, pngBase});
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    const QImage rendered(pngBase + QStringLiteral(".png"));
    QVERIFY(!rendered.isNull());
    const QSizeF pageMm = QPageSize(pageSize == 1 ? QPageSize::A5 : QPageSize::A4).size(QPageSize::Millimeter);
    const QSizeF expectedMm = landscape ? pageMm.transposed() : pageMm;
    // A4 portrait at 50 dpi is 413.4 x 584.6 px; each side may differ by up to 2 px.
    QVERIFY(std::abs(rendered.width() - expectedMm.width() * 50 / 25.4) <= 2);
    QVERIFY(std::abs(rendered.height() - expectedMm.height() * 50 / 25.4) <= 2);
    const QImage gray = rendered.convertToFormat(QImage::Format_Grayscale8);
    int dark = 0;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            dark += line[x] < 128;
    }
    // More than 1 % of the pixels must be darker than mid-grey.
    QVERIFY(dark > gray.width() * gray.height() / 100);
}

void TstStdEcgExportPaint::twoThreadsPaintIdenticalPages()
{
    auto file = record(12, 3);
    QVERIFY(file);
    file->patientInfo().name = "王五";
    file->measureInfo().diagnosis = "Sinus rhythm";

    const QSize size(1240, 1754); // A4 at 150 dpi
    QImage pages[2] = {QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
    // Each thread has its own painter but both read the same record. The fixed page time makes
    // equal output possible.
    auto paintPage = [&](int k) {
        StdEcgExportPaint paint;
        paint.setEcgFile(file.get());
        paint.setPageTime(kPageTime);
        StdEcgExportArg arg;
        arg.dpi = 150;
        paint.exportPaint(&pages[k], arg, true);
    };
    // Both threads paint at the same time.
    std::thread first(paintPage, 0);
    std::thread second(paintPage, 1);
    first.join();
    second.join();

    // Equal pages show that the concurrent paints did not disturb each other; the white comparison
    // below rules out two blank pages.
    QVERIFY(pages[0] == pages[1]);
    QImage white(size, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(pages[0] != white);
}

VELTRIN_TEST_MAIN(TstStdEcgExportPaint)
#include "tst_stdecgexportpaint.moc"
