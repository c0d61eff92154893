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
#include <QtMath>
#include <QPen>
#include <QPicture>
#include <QTextLayout>
#include <QVector>

#include <algorithm>
#include <cmath>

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
// A text that does not fit its box at the text size is set in smaller type,
// down to this share of it (3.5 mm type shrinks to 2.1 mm, about 6 pt).
constexpr double kMinTypeShare = 0.6;
constexpr double kGapMm = 1.0;      // between an elided value and the next block

QFont pixelFont(double size)
{
    QFont font;
    font.setPixelSize(std::max(1, int(size)));
    return font;
}

// The font of the painter at another pixel size.
QFont resized(const QFont &font, int pixelSize)
{
    QFont out = font;
    out.setPixelSize(std::max(1, pixelSize));
    return out;
}

// One line of a wrapped text and its height as laid out: the tallest
// ascent plus the tallest descent of the fonts its characters are set in.
struct WrappedLine
{
    QString text;
    double height;
};

// text broken into lines no wider than width: at its line breaks, at word
// boundaries, and inside a word only where one word is wider than a line.
// Trailing blanks of a line are dropped; trailing empty lines too.
QVector<WrappedLine> wrapLines(const QString &text, const QFont &font, QPaintDevice *device, double width)
{
    QVector<WrappedLine> out;
    const double empty = QFontMetricsF(font, device).height();
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            out.append({QString(), empty});
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1.0, width));
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            while (!piece.isEmpty() && piece.at(piece.size() - 1).isSpace())
                piece.chop(1);
            out.append({piece, std::max(line.height(), empty)});
        }
        layout.endLayout();
    }
    while (out.size() > 1 && out.last().text.isEmpty())
        out.removeLast();
    return out;
}

double totalHeight(const QVector<WrappedLine> &lines)
{
    double sum = 0;
    for (const WrappedLine &line : lines)
        sum += line.height;
    return sum;
}

// Draws the lines one under another from (x, y), each in a box of its own
// height (the text's top at the box's top), unclipped.
void drawLines(QPainter *painter, const QVector<WrappedLine> &lines, double x, double y, double width)
{
    for (const WrappedLine &line : lines) {
        painter->drawText(QRectF(x, y, width, line.height), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                          line.text);
        y += line.height;
    }
}

// The distance between the baselines of wrapped lines: the font's line
// spacing, but never less than its height (a font with a negative leading
// would set the lines into one another).
double lineAdvance(const QFont &font, QPaintDevice *device)
{
    const QFontMetricsF metrics(font, device);
    return std::max(metrics.lineSpacing(), metrics.height());
}

// The largest pixel size from size down to minSize at which text is no wider
// than width; minSize when none is.
int fittingSize(const QString &text, const QFont &font, QPaintDevice *device, int size, int minSize, double width)
{
    for (int s = size; s > minSize; --s) {
        if (QFontMetricsF(resized(font, s), device).horizontalAdvance(text) <= width)
            return s;
    }
    return minSize;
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
// at least 3/4 of the block width. With fitValues, values wider than the
// block leaves them (gap short of its edge) are set in smaller type and,
// where that is not enough, wrapped onto the rows below, which move down;
// the block may use maxRows rows, and what needs more is set smaller still,
// so that every value is printed whole inside the block and the used width
// is at most the block width. Without, the block grows to its widest row.
int paintLabelRows(QPainter *painter, const QVector<InfoRow> &rows, double x, double y, double width, double height,
                   double valueWidth, bool fitValues, double gap, int maxRows = kInfoRows)
{
    const QFontMetrics metrics(painter->font());
    const QFontMetricsF exact(painter->font(), painter->device());
    const QString colon = StdEcgExportPaint::tr("：");
    int labelWidth = 0;
    int valueTextWidth = 0;
    for (const InfoRow &row : rows) {
        if (!row.shown)
            continue;
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.label));
        valueTextWidth = std::max(valueTextWidth, metrics.horizontalAdvance(colon + row.value));
    }
    const double room = width - labelWidth - gap;
    const bool fit = fitValues && labelWidth + valueTextWidth > width;
    if (!fitValues && labelWidth + valueTextWidth > width)
        valueWidth = valueTextWidth;
    const double rowHeight = height / kInfoRows;
    int spare = std::max(0, maxRows - int(rows.size()));   // rows a wrapped value may take
    int moved = 0;                                          // rows the rows below have moved down
    for (int j = 0; j < rows.size(); ++j) {
        if (!rows[j].shown)
            continue;
        const double top = y + (j + moved) * rowHeight;
        painter->drawText(QRectF(x, top, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, rows[j].label);
        const QString value = colon + rows[j].value;
        if (fit && exact.horizontalAdvance(value) > room) {
            // Smaller type first; a value that still does not fit one row
            // wraps onto the spare rows, in the largest type at which it fits
            // them.
            const QFont font = painter->font();
            const int minSize = std::max(1, int(kMinTypeShare * font.pixelSize()));
            int size = fittingSize(value, font, painter->device(), font.pixelSize(), minSize, room);
            QVector<WrappedLine> lines = {{value, rowHeight}};
            if (QFontMetricsF(resized(font, size), painter->device()).horizontalAdvance(value) > room) {
                for (size = font.pixelSize(); size >= 1; --size) {
                    lines = wrapLines(value, resized(font, size), painter->device(), room);
                    if (lines.size() <= 1 + spare || size == 1)
                        break;
                }
            }
            painter->save();
            painter->setFont(resized(font, size));
            for (int i = 0; i < lines.size(); ++i)
                painter->drawText(QRectF(x + labelWidth, top + i * rowHeight, room, rowHeight),
                                  Qt::AlignLeft | Qt::AlignVCenter, lines.at(i).text);
            painter->restore();
            const int extra = std::min(spare, int(lines.size()) - 1);
            moved += extra;
            spare -= extra;
            continue;
        }
        painter->drawText(QRectF(x + labelWidth, top, valueWidth, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                          value);
    }
    if (!fitValues && labelWidth + valueTextWidth > width)
        return labelWidth + valueTextWidth;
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

int StdEcgExportPaint::pageLayout(int leadCount, int layout)
{
    const QVector<int> layouts = UxEcgVocabulary::layoutsOfLeadCount(leadCount);
    if (layouts.isEmpty())
        return -1;
    return layouts.contains(layout) ? layout : UxEcgVocabulary::defaultLayout(leadCount);
}

int StdEcgExportPaint::recordLayout() const
{
    UxEcgFile *ecg = file();
    UxEcgFile::Locker lock(ecg);
    return pageLayout(ecg->fileInfo().leadCount, ecg->drawInfo().layoutIndex);
}

bool StdEcgExportPaint::isColumnLayout() const
{
    UxEcgFile *ecg = file();
    UxEcgFile::Locker lock(ecg);
    return ecg->fileInfo().leadCount == 12 && recordLayout() == kLayout12x1;
}

void StdEcgExportPaint::paintInit(QPaintDevice *device, int dpi, int pageSize, bool showInfo)
{
    const int width = device->width();
    const int height = device->height();
    const bool image = device->devType() == QInternal::Image;

    // Images use the nominal scale like every other page: the image declares
    // dpi, so a millimetre of the page must be dpi / 25.4 of its pixels.
    m_pxPerMm = dpi / 25.4;
    m_margin = kMarginMm * m_pxPerMm;
    const double indent = kIndentMm * m_pxPerMm;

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
        if (showInfo)
            growBandForDiagnosis(page);
    }

    UX_DIAG() << "paintInit " << width << ' ' << height << ' ' << m_pxPerMm << ' ' << m_margin << ' ' << indent;
    UX_DIAG() << "paintInit " << m_titleFontSize << ' ' << m_textFontSize << ' ' << m_leadNameFontSize << ' '
              << m_infoFontSize;
    UX_DIAG() << "paintInit " << m_titleHeight << ' ' << m_infoHeight;
    UX_DIAG() << "paintInit " << m_pageRect;
    UX_DIAG() << "paintInit " << m_infoRect;
    UX_DIAG() << "paintInit " << m_waveRect;
}

// A diagnosis that its block cannot hold even in the smallest type makes the
// band taller by whole rows, and the traces start lower: a trial layout of
// the band, painted into a scratch picture, tells how tall it must be.
void StdEcgExportPaint::growBandForDiagnosis(const QRectF &page)
{
    m_diagnoseNeeded = 0;
    {
        QPicture scratch;
        QPainter painter(&scratch);
        paintReportInfo(&painter, m_infoRect, QString());
    }
    const double row = m_infoHeight / kInfoRows;
    if (m_diagnoseNeeded <= m_infoHeight + 0.5 || row <= 0)
        return;
    const double grown = std::ceil(m_diagnoseNeeded / row) * row;
    const double extra = std::min(grown - m_infoHeight, m_waveRect.height() / 2);
    m_infoRect.setHeight(m_infoRect.height() + extra);
    m_waveRect = QRectF(page.x(), m_waveRect.y() + extra, page.width(), m_waveRect.height() - extra);
}

void StdEcgExportPaint::exportPaint(QPaintDevice *device, const StdEcgExportArg &arg, bool showInfo)
{
    const int width = device->width();
    const int height = device->height();
    paintInit(device, arg.dpi, arg.pageSize, showInfo);
    m_timeLabel = tr("生成时间");
    m_signer = arg.signer.trimmed();
    m_signTime = arg.signTime.trimmed();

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
    m_signer = arg.signer.trimmed();
    m_signTime = arg.signTime.trimmed();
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
    const QDateTime time = m_pageTime.isValid() ? m_pageTime : UxClock::currentDateTime();
    const QString stamp = m_timeLabel + tr("：") + time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QFont stampFont = pixelFont(m_textFontSize - 1);
    const double stampWidth = QFontMetricsF(stampFont, painter->device()).horizontalAdvance(stamp);

    QFont titleFont = pixelFont(m_titleFontSize);
    painter->setPen(Qt::black);
    QString title = tr("心电图报告");
    if (!institutionName.isEmpty())
        title = QStringLiteral("%1 %2").arg(institutionName, title);
    // Centred while it keeps clear of the time stamp; else it ends a gap
    // before the stamp, in smaller type when the row is too short for it.
    const double gap = kGapMm * m_pxPerMm;
    const double room = row.width() - stampWidth - gap;
    double titleWidth = QFontMetricsF(titleFont, painter->device()).horizontalAdvance(title);
    if ((row.width() + titleWidth) / 2 <= room) {
        painter->setFont(titleFont);
        painter->drawText(row, Qt::AlignCenter, title);
    } else {
        titleFont = resized(titleFont, fittingSize(title, titleFont, painter->device(), titleFont.pixelSize(),
                                                   int(kMinTypeShare * titleFont.pixelSize()), room));
        painter->setFont(titleFont);
        titleWidth = QFontMetricsF(titleFont, painter->device()).horizontalAdvance(title);
        const double left = std::max(0.0, room - titleWidth);
        painter->drawText(QRectF(row.x() + left, row.y(), room - left, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, title);
    }

    painter->setFont(stampFont);
    painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter, stamp);
}

void StdEcgExportPaint::paintReportInfo(QPainter *painter, const QRectF &rect, const QString &signPath)
{
    painter->setFont(pixelFont(m_textFontSize));
    painter->setPen(Qt::black);
    m_codeParagraph.clear();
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
    // The label blocks keep their eight rows when the band has grown for a
    // long diagnosis.
    const double rows = std::min(h, m_infoHeight);
    int patientWidth = 0;
    int measureWidth = 0;
    paintPatientInfo(painter, x, y, w / 4, rows, patientWidth);
    paintMeasureInfo(painter, x + patientWidth, y, w / 4, rows, measureWidth);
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
    // A long name (or id, ward, bed) is printed whole: on further rows of
    // the block where one is not enough. The column layout keeps its eighth
    // row for the measurements below.
    const int maxRows = isColumnLayout() ? kInfoRows - 1 : kInfoRows;
    usedWidth = paintLabelRows(painter, rows, x, y, width, height, 2 * width, true, kGapMm * m_pxPerMm, maxRows);
}

void StdEcgExportPaint::paintMeasureInfo(QPainter *painter, double x, double y, double width, double height,
                                         int &usedWidth)
{
    uxecgst::measureInfo_t m;
    int leadCount = 0;
    {
        UxEcgFile::Locker lock(file());
        m = file()->measureInfo();
        leadCount = file()->fileInfo().leadCount;
    }
    // Only measurements are printed (uxecgst::statedValues): a value that is
    // none (a rate or duration of 0, the P axis without a P wave, the axes
    // and amplitudes of a record without a measured QRS, a value that is no
    // number) is left empty, as a missing name is, never printed as 0 or
    // "nan". A row of several values keeps the empty places between its
    // slashes; a row with none of its values shows its label alone.
    const uxecgst::statedValues_t stated = uxecgst::statedValues(m, leadCount);
    auto integer = [](bool known, qint32 v) { return known ? QString::number(v) : QString(); };
    auto millivolts = [](bool known, float v) { return known ? QString::number(double(v), 'f', 3) : QString(); };
    auto row = [](const QString &format, const QStringList &values, const QVector<bool> &known) {
        if (!known.contains(true))
            return QString();
        QString text = format;
        for (const QString &value : values)
            text = text.arg(value);
        return text;
    };
    const QString rv5 = millivolts(stated.rv5, m.rv5);
    const QString sv1 = millivolts(stated.sv1, m.sv1);
    const QString sum = millivolts(stated.rv5PlusSv1, m.rv5 + m.sv1);
    const QString minnesota = QString::fromUtf8(m.minnesota);
    QVector<InfoRow> rows = {
        // The labels and units in the language, as the screen shows them.
        {tr("HR", "printed page"), row(tr("%1 bpm", "printed page"), {integer(stated.hr, m.hr)}, {stated.hr}), true},
        {tr("PR", "printed page"), row(tr("%1 ms", "printed page"), {integer(stated.pr, m.pr)}, {stated.pr}), true},
        {QStringLiteral("QRS"), row(tr("%1 ms", "printed page"), {integer(stated.qrs, m.qrs)}, {stated.qrs}), true},
        {QStringLiteral("QT/QTc"),
         row(tr("%1/%2 ms", "printed page"), {integer(stated.qt, m.qt), integer(stated.qtc, m.qtc)},
             {stated.qt, stated.qtc}),
         true},
        {QStringLiteral("P/QRS/T"),
         row(QStringLiteral("%1/%2/%3 °"),
             {integer(stated.pAxis, m.pAxis), integer(stated.qrsAxis, m.qrsAxis), integer(stated.tAxis, m.tAxis)},
             {stated.pAxis, stated.qrsAxis, stated.tAxis}),
         true},
        {QStringLiteral("RV5/SV1"), row(tr("%1/%2 mV", "printed page"), {rv5, sv1}, {stated.rv5, stated.sv1}), true},
        {QStringLiteral("RV5+SV1"), row(tr("%1 mV", "printed page"), {sum}, {stated.rv5PlusSv1}), true},
        {tr("明尼苏达码"), minnesota, !minnesota.isEmpty()},
    };
    // Codes that do not fit their row go, every one of them, to the end of
    // the diagnosis block, where they wrap.
    const QFontMetrics metrics(painter->font());
    const QString colon = tr("：");
    int labelWidth = 0;
    for (const InfoRow &row : qAsConst(rows)) {
        if (row.shown)
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row.label));
    }
    InfoRow &codes = rows.last();
    if (codes.shown && labelWidth + metrics.horizontalAdvance(colon + codes.value) > width) {
        m_codeParagraph = codes.label + colon + codes.value.trimmed();
        codes.shown = false;
    }
    // The measurements are never elided: a block too narrow for them (A4
    // portrait) takes the width they need from the diagnosis block.
    usedWidth = paintLabelRows(painter, rows, x, y, width, height, width, false, kGapMm * m_pxPerMm);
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
    if (!m_codeParagraph.isEmpty()) {
        while (lines.size() > 1 && lines.last().trimmed().isEmpty())
            lines.removeLast();
        lines << m_codeParagraph;
    }

    // The block as it always was when the text fits it: whole lines while
    // the estimated number of wrapped rows stays within the block's eight.
    const QFontMetrics metrics(painter->font());
    double rows = 0;
    QString text;
    bool allKept = true;
    for (const QString &line : qAsConst(lines)) {
        const int lineWidth = metrics.horizontalAdvance(line);
        rows += width > 0 && lineWidth > width ? lineWidth / width + 1 : 1;
        rows = int(rows);
        if (rows > kDiagnoseRows) {
            allKept = false;
            break;
        }
        text += QStringLiteral("%1\n").arg(line);
    }
    const QString all = lines.join(QLatin1Char('\n'));
    const QFont font = painter->font();
    QVector<WrappedLine> wrapped = wrapLines(all, font, painter->device(), width);
    m_diagnoseNeeded = totalHeight(wrapped);
    if (allKept && m_diagnoseNeeded <= height + 0.5) {
        painter->drawText(QRectF(x, y, width, height), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return;
    }

    // Otherwise every line stays: wrapped, in smaller type as far as needed.
    const int fullSize = font.pixelSize();
    const int minSize = std::max(1, int(kMinTypeShare * fullSize));
    QFont small = font;
    for (int size = fullSize; size >= minSize; --size) {
        small = resized(font, size);
        wrapped = wrapLines(all, small, painter->device(), width);
        m_diagnoseNeeded = totalHeight(wrapped);
        if (m_diagnoseNeeded <= height + 0.5)
            break;
    }
    painter->save();
    painter->setFont(small);
    drawLines(painter, wrapped, x, y, width);
    painter->restore();
}

void StdEcgExportPaint::paintSignInfo(QPainter *painter, double x, double y, double width, double height,
                                      const QString &signPath)
{
    QPaintDevice *device = painter->device();
    const QFont font = painter->font();
    const QFontMetricsF metrics(font, device);
    // Rows of the unchanged band, also where the band grew for a long
    // diagnosis.
    const double line = std::min(height, m_infoHeight) / 8;
    double rowHeight = line + 10;
    const QString label = tr("确认报告并签字") + tr("：");
    bool signerShown = m_signer.isEmpty();
    if (metrics.horizontalAdvance(label) <= width) {
        painter->drawText(QRectF(x, y, width, rowHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
        // The signer follows the label when the row has room for the name.
        const double nameX = metrics.horizontalAdvance(label);
        if (!signerShown && nameX + metrics.horizontalAdvance(m_signer) <= width) {
            painter->drawText(QRectF(x + nameX, y, width - nameX, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              m_signer);
            signerShown = true;
        }
    } else {
        // A label longer than the block wraps over as many rows as it needs.
        const QVector<WrappedLine> lines = wrapLines(label, font, device, width);
        drawLines(painter, lines, x, y, width);
        rowHeight = totalHeight(lines) + 10;
    }

    // The bottom rows: the signer (unless on the label's row) and the time
    // the report was signed, each in smaller type where the block is narrow.
    QStringList bottom;
    if (!m_signer.isEmpty()) {
        if (!signerShown)
            bottom << m_signer;
        if (!m_signTime.isEmpty()) {
            const QString caption = tr("诊断时间") + tr("：");
            if (metrics.horizontalAdvance(caption + m_signTime) <= width)
                bottom << caption + m_signTime;
            else
                bottom << caption << m_signTime;
        }
    }
    const double spacing = std::max(line, lineAdvance(font, device));
    const double bottomTop = y + height - bottom.size() * spacing;
    for (int i = 0; i < bottom.size(); ++i) {
        const QString &text = bottom.at(i);
        const int size = fittingSize(text, font, device, font.pixelSize(), int(kMinTypeShare * font.pixelSize()), width);
        painter->save();
        painter->setFont(resized(font, size));
        const QFontMetricsF small(painter->font(), device);
        painter->drawText(QRectF(x, bottomTop + i * spacing, width, spacing),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, small.elidedText(text, Qt::ElideRight, width));
        painter->restore();
    }

    if (signPath.trimmed().isEmpty())
        return;
    // QImage, not QPixmap: pages are painted on worker threads.
    const QImage sign(signPath);
    if (sign.isNull())
        return;
    const int top = int(y + rowHeight + m_margin / 2);
    int signHeight = std::min(sign.height(), kSignMaxHeight);
    // Above the bottom rows: a tall signature is squeezed, not overprinted.
    if (!bottom.isEmpty())
        signHeight = std::min(signHeight, int(bottomTop) - top);
    if (signHeight <= 0)
        return;
    const QRect target(int(x + 2 * m_margin), top, std::min(sign.width(), kSignMaxWidth), signHeight);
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
    // A layout the record's lead count has no place for would leave the
    // page without traces: such a record is drawn in its default layout.
    paint.setLayout(recordLayout(), false);
    paint.setPaintRect(rect, 3 * margin);
    paint.paint(painter);
}
