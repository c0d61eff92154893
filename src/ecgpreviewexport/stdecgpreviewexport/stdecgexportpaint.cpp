#include "stdecgexportpaint.h"

#include "stdecgpaint.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QVector>

#include <algorithm>

namespace {

// Font sizes in millimetres: title, information text, lead labels and the
// information line under the traces. A5 pages use smaller ones so the four
// blocks keep their eight rows on the smaller band.
struct PageFonts
{
    double title;
    double text;
    double leadName;
    double info;
};
constexpr PageFonts kFontsA4 = {6.0, 3.5, 3.5, 3.0};
constexpr PageFonts kFontsA5 = {4.2, 2.5, 2.5, 2.1};

constexpr double kMarginMm = 5.0;
constexpr double kIndentMm = 10.0;
constexpr double kCellMm = 5.0;
constexpr int kInfoRows = 8;        // rows of the information band
constexpr int kDiagnoseRows = 8;    // estimated display rows kept of the diagnosis
constexpr int kSignMaxWidth = 240;  // pixels
constexpr int kSignMaxHeight = 80;  // pixels
constexpr double kTracePenWidth = 4.0;

QFont pixelFont(double size)
{
    QFont font;
    font.setPixelSize(std::max(1, int(size)));
    return font;
}

// One label row of the patient or measurement block.
struct InfoRow
{
    QString label;
    QString value;
    bool shown;
};

// Draws the rows of a label block into (x, y, width, height), eight rows
// high; returns the used width: the widest label plus the widest value,
// kept within 3/4 and all of the block width.
int paintLabelRows(QPainter *painter, const QVector<InfoRow> &rows, double x, double y, double width, double height,
                   double valueWidth)
{
    const QFontMetrics metrics(painter->font());
    const QString colon = StdEcgExportPaint::tr("：");
    int labelWidth = 0;
    int valueTextWidth = 0;
    for (const InfoRow &row : rows) {
        if (!row.shown)
            continue;
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.label));
        valueTextWidth = std::max(valueTextWidth, metrics.horizontalAdvance(colon + row.value));
    }
    const double rowHeight = height / kInfoRows;
    for (int j = 0; j < rows.size(); ++j) {
        if (!rows[j].shown)
            continue;
        const double top = y + j * rowHeight;
        painter->drawText(QRectF(x, top, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, rows[j].label);
        painter->drawText(QRectF(x + labelWidth, top, valueWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          colon + rows[j].value);
    }
    return std::clamp(labelWidth + valueTextWidth, int(0.75 * width), int(width));
}

} // namespace

StdEcgExportPaint::StdEcgExportPaint(QObject *parent)
    : QObject(parent)
{
}

UxEcgFile *StdEcgExportPaint::file() const
{
    return m_file ? m_file : UxEcgFile::instance();
}

bool StdEcgExportPaint::isColumnLayout() const
{
    UxEcgFile *ecg = file();
    UxEcgFile::Locker lock(ecg);
    return ecg->fileInfo().leadCount == 12 && ecg->drawInfo().layoutIndex == kLayout12x1;
}

void StdEcgExportPaint::paintInit(QPaintDevice *device, int dpi, int pageSize, bool showInfo)
{
    const int width = device->width();
    const int height = device->height();
    const bool image = device->devType() == QInternal::Image;

    m_pxPerMm = dpi / 25.4;
    m_margin = kMarginMm * m_pxPerMm;
    const double indent = kIndentMm * m_pxPerMm;
    if (image)
        m_pxPerMm *= pageSize == 1 ? kImageScaleA5 : kImageScaleA4;

    const PageFonts &fonts = pageSize == 1 ? kFontsA5 : kFontsA4;
    m_titleFontSize = fonts.title * m_pxPerMm;
    m_textFontSize = fonts.text * m_pxPerMm;
    m_leadNameFontSize = fonts.leadName * m_pxPerMm;
    m_infoFontSize = fonts.info * m_pxPerMm;
    m_titleHeight = QFontMetrics(pixelFont(m_titleFontSize)).height();
    m_infoHeight = kInfoRows * QFontMetrics(pixelFont(m_textFontSize)).height();

    const double shift = showInfo ? m_titleHeight + m_infoHeight : 0.0;
    m_pageRect = image ? QRectF(0, 0, width, height)
                       : QRectF(m_margin, m_margin, width - 2 * m_margin, height - 2 * m_margin);
    const QRectF &page = m_pageRect;
    if (isColumnLayout()) {
        const double column = page.width() * 8 / 25;
        // The column keeps half a margin clear of the waves and ends at the
        // page's right edge: a full-width column from there would run past it.
        m_infoRect = QRectF(page.x() + page.width() - column + m_margin / 2, page.y() + m_titleHeight,
                            column - m_margin / 2, page.height() - m_titleHeight);
        m_waveRect = QRectF(page.x(), page.y() + m_titleHeight, page.width() - column, page.height() - m_titleHeight);
    } else {
        m_infoRect = QRectF(page.x() + indent, page.y() + m_titleHeight, page.width() - indent, m_infoHeight);
        m_waveRect = QRectF(page.x(), page.y() + shift, page.width(), page.height() - shift);
    }

    UX_DIAG() << "paintInit " << width << ' ' << height << ' ' << m_pxPerMm << ' ' << m_margin << ' ' << indent;
    UX_DIAG() << "paintInit " << m_titleFontSize << ' ' << m_textFontSize << ' ' << m_leadNameFontSize << ' '
              << m_infoFontSize;
    UX_DIAG() << "paintInit " << m_titleHeight << ' ' << m_infoHeight;
    UX_DIAG() << "paintInit " << m_pageRect;
    UX_DIAG() << "paintInit " << m_infoRect;
    UX_DIAG() << "paintInit " << m_waveRect;
}

void StdEcgExportPaint::exportPaint(QPaintDevice *device, const StdEcgExportArg &arg, bool showInfo)
{
    const int width = device->width();
    const int height = device->height();
    paintInit(device, arg.dpi, arg.pageSize, showInfo);
    m_timeLabel = tr("生成时间");

    QPainter painter(device);
    painter.fillRect(QRectF(0, 0, width, height), QColor(QStringLiteral("#ffffff")));
    if (showInfo) {
        paintTitle(&painter, m_pageRect, arg.institutionName);
        paintReportInfo(&painter, m_infoRect, arg.signPath);
    }
    paintGrid(&painter, m_waveRect, m_pxPerMm, arg.grid, 1.0, 0.1 * m_pxPerMm, Qt::black, Qt::black);
    paintEcgWave(&painter, m_waveRect, m_pxPerMm, m_margin);
    painter.end();
}

void StdEcgExportPaint::printPaint(QPaintDevice *device, const StdEcgPrintArg &arg)
{
    const int width = device->width();
    const int height = device->height();
    paintInit(device, arg.dpi, arg.pageSize, true);
    emit sigEcgExportProgress(40);

    m_timeLabel = tr("打印时间");
    QPainter painter(device);
    painter.fillRect(QRectF(0, 0, width, height), QColor(QStringLiteral("#ffffff")));
    paintTitle(&painter, m_pageRect, arg.institutionName);
    emit sigEcgExportProgress(45);
    paintReportInfo(&painter, m_infoRect, arg.signPath);
    emit sigEcgExportProgress(55);
    paintGrid(&painter, m_waveRect, m_pxPerMm, arg.grid, 1.0, 0.1 * m_pxPerMm, Qt::black, Qt::black);
    emit sigEcgExportProgress(60);
    paintEcgWave(&painter, m_waveRect, m_pxPerMm, m_margin);
    emit sigEcgExportProgress(90);
    painter.end();
}

void StdEcgExportPaint::paintTitle(QPainter *painter, const QRectF &rect, const QString &institutionName)
{
    const QRect row(int(rect.x()), int(rect.y()), int(rect.width()), int(m_titleHeight));
    painter->setFont(pixelFont(m_titleFontSize));
    painter->setPen(Qt::black);
    QString title = tr("心电图报告");
    if (!institutionName.isEmpty())
        title = QStringLiteral("%1 %2").arg(institutionName, title);
    painter->drawText(row, Qt::AlignCenter, title);

    painter->setFont(pixelFont(m_textFontSize - 1));
    const QDateTime time = m_pageTime.isValid() ? m_pageTime : UxClock::currentDateTime();
    painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                      m_timeLabel + tr("：") + time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void StdEcgExportPaint::paintReportInfo(QPainter *painter, const QRectF &rect, const QString &signPath)
{
    painter->setFont(pixelFont(m_textFontSize));
    painter->setPen(Qt::black);
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    if (isColumnLayout()) {
        const double line = m_infoHeight / kInfoRows;
        int unused = 0;
        paintPatientInfo(painter, x, y, w, m_infoHeight, unused);
        paintMeasureInfo(painter, x, y + 7 * line, w, m_infoHeight, unused);
        paintDiagnoseInfo(painter, x, y + 16 * line, w, h - 24 * line);
        paintSignInfo(painter, x, y + h - 8 * line, w, 8 * line - 6 * m_margin / 5, signPath);
        return;
    }
    int patientWidth = 0;
    int measureWidth = 0;
    paintPatientInfo(painter, x, y, w / 4, h, patientWidth);
    paintMeasureInfo(painter, x + patientWidth, y, w / 4, h, measureWidth);
    paintDiagnoseInfo(painter, x + patientWidth + measureWidth, y, w - (patientWidth + measureWidth) - 3 * w / 16, h);
    paintSignInfo(painter, x + 13 * w / 16, y, 3 * w / 16, h, signPath);
}

void StdEcgExportPaint::paintPatientInfo(QPainter *painter, double x, double y, double width, double height,
                                         int &usedWidth)
{
    uxecgst::patientInfo_t patient;
    {
        UxEcgFile::Locker lock(file());
        patient = file()->patientInfo();
    }
    // An unknown sex or age unit leaves its row empty.
    const int sex = UxEcgVocabulary::sexFromLetter(patient.gender);
    const QString gender = sex == SexUnknown ? QString() : UxEcgVocabulary::sexText(sex);
    const int ageUnit = UxEcgVocabulary::ageUnitFromLetter(patient.ageUnit);
    const QString unit = ageUnit == AgeUnknown ? QString() : UxEcgVocabulary::ageUnitText(ageUnit);
    const QString age = unit.isEmpty() ? QString() : UxEcgVocabulary::ageText(patient.age, ageUnit);

    const QVector<InfoRow> rows = {
        {tr("编号"), QString::fromUtf8(patient.id), true},
        {tr("姓名"), QString::fromUtf8(patient.name), true},
        {tr("性别"), gender, true},
        {tr("年龄"), age, true},
        {tr("科室"), QString::fromUtf8(patient.department), true},
        {tr("床号"), QString::fromUtf8(patient.bedNumber), true},
    };
    usedWidth = paintLabelRows(painter, rows, x, y, width, height, 2 * width);
}

void StdEcgExportPaint::paintMeasureInfo(QPainter *painter, double x, double y, double width, double height,
                                         int &usedWidth)
{
    uxecgst::measureInfo_t m;
    {
        UxEcgFile::Locker lock(file());
        m = file()->measureInfo();
    }
    const QString rv5 = QString::number(double(m.rv5), 'f', 3);
    const QString sv1 = QString::number(double(m.sv1), 'f', 3);
    const QString sum = QString::number(double(m.rv5 + m.sv1), 'f', 3);
    const QString minnesota = QString::fromUtf8(m.minnesota);
    const QVector<InfoRow> rows = {
        // The labels and units in the language, as the screen shows them.
        {tr("HR", "printed page"), tr("%1 bpm", "printed page").arg(m.hr), true},
        {tr("PR", "printed page"), tr("%1 ms", "printed page").arg(m.pr), true},
        {QStringLiteral("QRS"), tr("%1 ms", "printed page").arg(m.qrs), true},
        {QStringLiteral("QT/QTc"), tr("%1/%2 ms", "printed page").arg(m.qt).arg(m.qtc), true},
        {QStringLiteral("P/QRS/T"), QStringLiteral("%1/%2/%3 °").arg(m.pAxis).arg(m.qrsAxis).arg(m.tAxis), true},
        {QStringLiteral("RV5/SV1"), tr("%1/%2 mV", "printed page").arg(rv5, sv1), true},
        {QStringLiteral("RV5+SV1"), tr("%1 mV", "printed page").arg(sum), true},
        {tr("明尼苏达码"), minnesota, !minnesota.isEmpty()},
    };
    usedWidth = paintLabelRows(painter, rows, x, y, width, height, width);
}

void StdEcgExportPaint::paintDiagnoseInfo(QPainter *painter, double x, double y, double width, double height)
{
    QString diagnosis;
    {
        UxEcgFile::Locker lock(file());
        diagnosis = QString::fromUtf8(file()->measureInfo().diagnosis);
    }
    QStringList lines = diagnosis.split(QLatin1Char('\n'));
    lines.first().prepend(tr("诊断结果") + tr("："));

    // Whole lines are kept while the estimated number of wrapped rows stays
    // within the block's eight.
    const QFontMetrics metrics(painter->font());
    double rows = 0;
    QString text;
    for (const QString &line : qAsConst(lines)) {
        const int lineWidth = metrics.horizontalAdvance(line);
        rows += width > 0 && lineWidth > width ? lineWidth / width + 1 : 1;
        rows = int(rows);
        if (rows > kDiagnoseRows)
            break;
        text += QStringLiteral("%1\n").arg(line);
    }
    painter->drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void StdEcgExportPaint::paintSignInfo(QPainter *painter, double x, double y, double width, double height,
                                      const QString &signPath)
{
    const double rowHeight = height / 8 + 10;
    painter->drawText(QRectF(x, y, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, tr("确认报告并签字") + tr("："));
    if (signPath.trimmed().isEmpty())
        return;
    // QImage, not QPixmap: pages are painted on worker threads.
    const QImage sign(signPath);
    if (sign.isNull())
        return;
    const QRect target(int(x + 2 * m_margin), int(y + rowHeight + m_margin / 2), std::min(sign.width(), kSignMaxWidth),
                       std::min(sign.height(), kSignMaxHeight));
    painter->drawImage(target, sign);
}

void StdEcgExportPaint::paintGrid(QPainter *painter, QRectF &rect, double pxPerMm, int grid, double lineWidth,
                                  double dotSize, const QColor &lineColor, const QColor &dotColor)
{
    const double cell = kCellMm * pxPerMm;
    const int nx = int(rect.width() / cell);
    const int ny = int(rect.height() / cell);
    const double dx = (rect.width() - nx * cell) / 2;
    const double dy = (rect.height() - ny * cell) / 2;
    rect = QRectF(rect.x() + dx, rect.y() + dy, nx * cell, ny * cell);
    if (grid == 0 || nx <= 0 || ny <= 0)
        return;

    const double left = rect.x();
    const double top = rect.y();
    painter->save();
    painter->setPen(QPen(QBrush(lineColor), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i < ny; ++i)
        painter->drawLine(QLineF(left, top + i * cell, left + nx * cell, top + i * cell));
    for (int i = 0; i <= nx; ++i)
        painter->drawLine(QLineF(left + i * cell, top, left + i * cell, top + (ny - 1) * cell));

    const int side = int(dotSize);
    if (side > 0) {
        const int cells = int(kCellMm);
        for (int j = 0; j < cells * (ny - 1); ++j) {
            if (j % cells == 0)
                continue;
            const int dotY = int(top + j * pxPerMm);
            for (int i = 0; i < cells * nx; ++i) {
                if (i % cells == 0)
                    continue;
                painter->fillRect(QRect(int(left + i * pxPerMm), dotY, side, side), dotColor);
            }
        }
    }
    painter->restore();
}

void StdEcgExportPaint::paintEcgWave(QPainter *painter, QRectF &rect, double pxPerMm, double margin)
{
    uxecgst::drawInfo_t draw;
    {
        UxEcgFile::Locker lock(file());
        draw = file()->drawInfo();
    }
    rect = QRectF(rect.x() + 2 * margin, rect.y(), rect.width() - 4 * margin, rect.height());

    StdEcgPaint paint(file());
    paint.setCalibrationWidth(kTracePenWidth);
    paint.setSeparatorWidth(kTracePenWidth);
    paint.setWaveWidth(kTracePenWidth);
    paint.setRulerWidth(kTracePenWidth);
    paint.setLeadNameFont(pixelFont(m_leadNameFontSize));
    paint.setInfoFont(pixelFont(m_infoFontSize));
    paint.setPixelsPerMm(pxPerMm);
    paint.setSpeed(draw.speed, false);
    paint.setGain(draw.limbGain, draw.autoGain != 0, false);
    paint.setLayout(draw.layoutIndex, false);
    paint.setPaintRect(rect, 3 * margin);
    paint.paint(painter);
}
