// The report page as the program writes it, read back as a reader sees it:
// PDF pages rendered by pdftoppm and read by pdftotext, PNG and JPG pages
// measured in their pixels. The signer and the signing time, long names,
// long code lists and statements in every language, the image scale, page
// sizes, layouts that do not suit the record, and a page where none of these
// applies compared grey level by grey level with the page kept in tests/data.
#include <QtTest>
#include "veltrintest.h"

#include "capturedevice.h"
#include "stdecgexport.h"
#include "stdecgexportpaint.h"
#include "tempappdir.h"
#include "uxappfont.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTranslator>

#include <memory>

namespace {

const QDateTime kPageTime(QDate(2026, 12, 13), QTime(8, 30, 5));

// A record of the real excerpt, recorded at a fixed time so that the page's
// information line is the same on every run; null when it cannot be made.
std::shared_ptr<UxEcgFile> fixedRecord(const TempAppDir &dir, int leads, const QByteArray &layout)
{
    static int serial = 0;
    PaintRecordOptions options;
    options.leads = leads;
    options.layout = layout;
    const QString path = dir.filePath(QStringLiteral("fixed%1.zelecg").arg(++serial));
    if (!writePaintRecord(path, options))
        return nullptr;
    const QByteArray name = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(name.constData());
    if (!head)
        return nullptr;
    const ecg_time_t time = {5, 12, 9, 11, 11, 2026, 5, 344, 0}; // 2026-12-11 09:12:05
    const bool ok = ecg_set_time(head, ECG_NO_BASE_TIME, &time) == 1 && ecg_exec(head, name.constData()) == 1;
    ecg_free(head);
    auto file = std::make_shared<UxEcgFile>();
    if (!ok || !file->load(name.constData()))
        return nullptr;
    return file;
}

QString referencePath(const QString &name)
{
    return QStringLiteral(VELTRIN_TEST_DATA_DIR "/reportpage/") + name;
}

// The page of a one-page PDF rendered by pdftoppm in grey at dpi; null when
// pdftoppm fails.
QImage renderPdf(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                                               QStringLiteral("-singlefile"), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The page's and the vocabulary's catalogues of a language (none for
// Chinese, the source language), installed while the object lives.
class PageLanguage
{
public:
    explicit PageLanguage(const QString &suffix)
    {
        if (suffix == QLatin1String("cn"))
            return;
        const QString dir = QStringLiteral(VELTRIN_BIN_DIR "/language/");
        m_loaded = m_page.load(dir + QStringLiteral("ecgpreviewexport_%1.qm").arg(suffix))
            && m_vocabulary.load(dir + QStringLiteral("uxcustom_%1.qm").arg(suffix));
        QCoreApplication::installTranslator(&m_page);
        QCoreApplication::installTranslator(&m_vocabulary);
    }
    ~PageLanguage()
    {
        QCoreApplication::removeTranslator(&m_page);
        QCoreApplication::removeTranslator(&m_vocabulary);
    }
    bool isLoaded() const { return m_loaded; }

private:
    Q_DISABLE_COPY(PageLanguage)
    QTranslator m_page;
    QTranslator m_vocabulary;
    bool m_loaded = true;
};

} // namespace

class TstReportPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainPageUnchanged_data();
    void plainPageUnchanged();
    void imageScaleIsTheDeclaredDpi_data();
    void imageScaleIsTheDeclaredDpi();
    void layoutTheLeadsLack_data();
    void layoutTheLeadsLack();
    void recordWithoutLayoutFails();
    void longNameKeepsToItsBlock_data();
    void longNameKeepsToItsBlock();
    void everyLanguageFitsTheHeader_data();
    void everyLanguageFitsTheHeader();
    void longNameWholeInThePdf_data();
    void longNameWholeInThePdf();
    void codesAndStatementsInThePdf_data();
    void codesAndStatementsInThePdf();
    void charactersOutsideTheBasicPlaneSearchable();

private:
    // An export drawing from a real record with a plain report: a short
    // name, three codes, three statements, not signed.
    std::unique_ptr<StdEcgExport> plainExport(int leads, const QByteArray &layout);

    std::unique_ptr<TempAppDir> m_dir;
    QVector<std::shared_ptr<UxEcgFile>> m_files;
};

void TstReportPage::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("poppler-utils are not installed");
    // The programs draw their pages in the application font.
    UxAppFont::apply();
    m_dir = std::make_unique<TempAppDir>();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
}

std::unique_ptr<StdEcgExport> TstReportPage::plainExport(int leads, const QByteArray &layout)
{
    std::shared_ptr<UxEcgFile> file = fixedRecord(*m_dir, leads, layout);
    if (!file)
        return nullptr;
    m_files << file;
    uxecgst::patientInfo_t &p = file->patientInfo();
    p.id = "P-20261213";
    p.name = "Mara Quist";
    p.gender = 'F';
    p.age = 58;
    p.ageUnit = 'Y';
    p.department = "Cardiology";
    p.bedNumber = "12";
    uxecgst::measureInfo_t &m = file->measureInfo();
    m.hr = 72;
    m.pr = 128;
    m.qrs = 92;
    m.qt = 380;
    m.qtc = 405;
    m.pAxis = 45;
    m.qrsAxis = 30;
    m.tAxis = 50;
    m.rv5 = 1.25f;
    m.sv1 = 0.5f;
    m.minnesota = "11 43 52 ";
    m.diagnosis = "**  正常心电图  **\n窦性心律\n正常心电图\n";
    auto exporter = std::make_unique<StdEcgExport>();
    exporter->setEcgFile(file.get());
    exporter->setPageTime(kPageTime);
    return exporter;
}

// A page that none of the mends touches looks as it did: the same grey
// levels, pixel by pixel, as the page kept in tests/data.
void TstReportPage::plainPageUnchanged_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("reference");

    QTest::newRow("12 leads 3x4+1 A4 landscape") << 12 << QByteArray("3x4+1") << 0 << "plain-a4-landscape.png";
    QTest::newRow("12 leads 12x1 A4 portrait") << 12 << QByteArray("12x1") << 1 << "plain-a4-portrait-12x1.png";
}

void TstReportPage::plainPageUnchanged()
{
    QFETCH(int, leads);
    QFETCH(QByteArray, layout);
    QFETCH(int, direction);
    QFETCH(QString, reference);

    auto exporter = plainExport(leads, layout);
    QVERIFY(exporter);
    StdEcgExportArg arg;
    arg.institutionName = QStringLiteral("Harbour Clinic");
    arg.dpi = 150;
    arg.direction = direction;
    const QString pdf = m_dir->filePath(QStringLiteral("out/") + reference + QStringLiteral(".pdf"));
    QVERIFY2(exporter->exportReport(QStringLiteral("pdf"), pdf, arg), qPrintable(exporter->errorString()));
    const QImage page = renderPdf(pdf, 100);
    QVERIFY(!page.isNull());
    if (qEnvironmentVariableIsSet("VELTRIN_WRITE_PAGE_REFERENCE")) {
        QDir().mkpath(referencePath(QString()));
        QVERIFY(page.save(referencePath(reference)));
        QSKIP("reference written");
    }
    const QImage kept = QImage(referencePath(reference)).convertToFormat(QImage::Format_Grayscale8);
    QVERIFY(!kept.isNull());
    QCOMPARE(page.size(), kept.size());
    qint64 differing = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar *a = page.constScanLine(y);
        const uchar *b = kept.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            differing += std::abs(int(a[x]) - int(b[x])) > 32;
    }
    // Only the anti-aliasing of a few glyph edges may differ.
    const qint64 pixels = qint64(page.width()) * page.height();
    QVERIFY2(differing * 10000 < pixels, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(pixels)));
}

namespace {

// The positions of the vertical 5 mm lines of the grid in a page image: the
// columns dark over nearly all of a band of rows across the traces, joined
// where neighbouring columns are dark together; their centres in pixels.
QVector<double> verticalGridLines(const QImage &page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const int top = grey.height() * 45 / 100;
    const int bottom = grey.height() * 80 / 100;
    QVector<int> dark(grey.width(), 0);
    for (int y = top; y < bottom; ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            dark[x] += line[x] < 128;
    }
    QVector<double> centres;
    const int needed = (bottom - top) * 9 / 10;
    for (int x = 0; x < grey.width();) {
        if (dark[x] < needed) {
            ++x;
            continue;
        }
        const int first = x;
        while (x < grey.width() && dark[x] >= needed)
            ++x;
        centres << (first + x - 1) / 2.0;
    }
    return centres;
}

// Statement texts of the dictionary source by language code ("ch", "en",
// "rus", ...), and the class header texts by class id and language.
struct Dictionary
{
    QMap<QString, QStringList> statements;
    QMap<QString, QString> abnormal; // class 9120
};

Dictionary readDictionary()
{
    Dictionary d;
    QFile file(QStringLiteral(VELTRIN_CASEDICT_TXT));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return d;
    const QRegularExpression statement(QStringLiteral("^(\\d+)\\|[^|]*\\|([^|]*)\\|([^|]*)\\|"));
    const QRegularExpression language(QStringLiteral("^  (\\w+)\\|(.*)$"));
    enum { Other, Statement, Abnormal } kind = Other;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const auto s = statement.match(line);
        const auto l = language.match(line);
        if (s.hasMatch()) {
            kind = Statement;
            d.statements[QStringLiteral("ch")] << s.captured(2);
            d.statements[QStringLiteral("en")] << s.captured(3);
        } else if (line.startsWith(QLatin1String("class|9120|"))) {
            kind = Abnormal;
            const QStringList f = line.split(QLatin1Char('|'));
            d.abnormal[QStringLiteral("ch")] = f.value(2);
            d.abnormal[QStringLiteral("en")] = f.value(3);
        } else if (l.hasMatch()) {
            if (kind == Statement)
                d.statements[l.captured(1)] << l.captured(2);
            else if (kind == Abnormal)
                d.abnormal[l.captured(1)] = l.captured(2);
        } else {
            kind = Other;
        }
    }
    return d;
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Sixteen Minnesota codes, the longest the classification gives.
const char kSixteenCodes[] = "125 126 131 133 134 135 138 411 412 721 722 971 972 841 842 63 ";
const int kStatementsShown = 10;

} // namespace

// PNG and JPG pages measure what they declare: the 5 mm grid pitch in
// pixels is 5 mm at the image's own dots per inch, within 0.5 %.
void TstReportPage::imageScaleIsTheDeclaredDpi_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("dpi");
    for (const char *format : {"png", "jpg"}) {
        for (int dpi : {150, 300, 600})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 dpi").arg(QLatin1String(format)).arg(dpi)))
                << QString::fromLatin1(format) << dpi;
    }
}

void TstReportPage::imageScaleIsTheDeclaredDpi()
{
    QFETCH(QString, format);
    QFETCH(int, dpi);
    auto exporter = plainExport(12, "3x4+1");
    QVERIFY(exporter);
    StdEcgExportArg arg;
    arg.dpi = dpi;
    const QString path = m_dir->filePath(QStringLiteral("out/pitch-%1.%2").arg(dpi).arg(format));
    QVERIFY2(exporter->exportReport(format, path, arg), qPrintable(exporter->errorString()));
    const QImage page(path);
    QVERIFY(!page.isNull());
    // The image declares its resolution, and is A4 landscape at it.
    const double declared = page.dotsPerMeterX() * 0.0254;
    QVERIFY2(std::abs(declared - dpi) < 0.5, qPrintable(QString::number(declared)));
    QVERIFY(std::abs(page.width() - 297 * dpi / 25.4) <= 1 && std::abs(page.height() - 210 * dpi / 25.4) <= 1);

    const QVector<double> lines = verticalGridLines(page);
    QVERIFY2(lines.size() > 40, qPrintable(QString::number(lines.size())));
    const double pitch = (lines.last() - lines.first()) / (lines.size() - 1);
    const double expected = 5 * dpi / 25.4;
    qInfo("%s at %d dpi: %.4f px/mm measured, %.4f declared", qPrintable(format), dpi, pitch / 5, expected / 5);
    QVERIFY2(std::abs(pitch / expected - 1) < 0.005,
             qPrintable(QStringLiteral("%1 px per 5 mm, %2 expected").arg(pitch).arg(expected)));
    // Every neighbouring pair, not just the average, is one cell apart.
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY2(std::abs(lines[i] - lines[i - 1] - expected) < 1.5, qPrintable(QString::number(lines[i])));
}

// A stored layout the record's lead count does not offer is drawn in that
// count's default layout: the page is the default layout's page, traces and
// all, never the grid alone.
void TstReportPage::layoutTheLeadsLack_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<QByteArray>("fallback");
    QTest::newRow("3x2 on 6 leads") << 6 << QByteArray("3x2") << QByteArray("6x1");
    QTest::newRow("6x3 of 18 leads on 12") << 12 << QByteArray("6x3") << QByteArray("6x2");
    QTest::newRow("12x1 on 15 leads") << 15 << QByteArray("12x1") << QByteArray("5x3");
    QTest::newRow("no layout on 18 leads") << 18 << QByteArray() << QByteArray("6x3");
}

void TstReportPage::layoutTheLeadsLack()
{
    QFETCH(int, leads);
    QFETCH(QByteArray, layout);
    QFETCH(QByteArray, fallback);
    QImage pages[2];
    for (int k = 0; k < 2; ++k) {
        auto exporter = plainExport(leads, k == 0 ? layout : fallback);
        QVERIFY(exporter);
        StdEcgExportArg arg;
        arg.dpi = 100;
        const QString path = m_dir->filePath(QStringLiteral("out/layout-%1-%2.png").arg(leads).arg(k));
        QVERIFY2(exporter->exportReport(QStringLiteral("png"), path, arg), qPrintable(exporter->errorString()));
        pages[k] = QImage(path).convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(!pages[k].isNull());
    }
    QVERIFY(pages[0] == pages[1]);
    // And that page carries traces: more ink than the grid alone.
    auto exporter = plainExport(leads, fallback);
    QVERIFY(exporter);
    StdEcgExportArg arg;
    arg.dpi = 100;
    arg.grid = 0;
    const QString path = m_dir->filePath(QStringLiteral("out/layout-%1-nogrid.png").arg(leads));
    QVERIFY(exporter->exportReport(QStringLiteral("png_wave"), path, arg));
    const QImage waves = QImage(path).convertToFormat(QImage::Format_Grayscale8);
    qint64 ink = 0;
    for (int y = 0; y < waves.height(); ++y) {
        const uchar *line = waves.constScanLine(y);
        for (int x = 0; x < waves.width(); ++x)
            ink += line[x] < 128;
    }
    QVERIFY2(ink > qint64(waves.width()) * waves.height() / 200, qPrintable(QString::number(ink)));
}

// A record whose lead count no layout shows cannot make a report page: the
// export fails with a reason and writes nothing.
void TstReportPage::recordWithoutLayoutFails()
{
    auto exporter = plainExport(12, "3x4");
    QVERIFY(exporter);
    exporter->ecgFile()->fileInfo().leadCount = 8;
    for (const char *format : {"pdf", "png", "jpg_wave"}) {
        const QString path = m_dir->filePath(QStringLiteral("out/eight.%1").arg(QLatin1String(format)));
        QVERIFY(!exporter->exportReport(QString::fromLatin1(format), path, StdEcgExportArg()));
        QCOMPARE(exporter->errorString(), StdEcgExport::tr("没有可输出的心电数据！"));
        QVERIFY(!QFileInfo::exists(path));
    }
}

// A long name keeps inside the patient block (on further rows where one is
// not enough): the measurements beside it stay readable, as a PDF reader
// extracts them and as the glyphs lie.
void TstReportPage::longNameKeepsToItsBlock_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("name");
    // 46 characters on A4 landscape, 41 on A4 portrait.
    QTest::newRow("A4 landscape") << 0 << QStringLiteral("Maximiliane Theodora Wilhelmina Hohenberg-Ost");
    QTest::newRow("A4 portrait") << 1 << QStringLiteral("Maximiliane Theodora Wilhelmina Hohenbe");
}

void TstReportPage::longNameKeepsToItsBlock()
{
    QFETCH(int, direction);
    QFETCH(QString, name);
    auto exporter = plainExport(12, "3x4+1");
    QVERIFY(exporter);
    exporter->ecgFile()->patientInfo().name = name.toUtf8() + QByteArray(direction == 0 ? 46 - name.size() : 41 - name.size(), 'x');
    QCOMPARE(QString::fromUtf8(exporter->ecgFile()->patientInfo().name).size(), direction == 0 ? 46 : 41);
    StdEcgExportArg arg;
    arg.direction = direction;
    const QString pdf = m_dir->filePath(QStringLiteral("out/longname-%1.pdf").arg(direction));
    QVERIFY(exporter->exportReport(QStringLiteral("pdf"), pdf, arg));
    const QString text = pdfText(pdf);
    QVERIFY2(QRegularExpression(QStringLiteral("PR\\s*：\\s*128 ms|PR\\s*\\n")).match(text).hasMatch()
                 && text.contains(QStringLiteral("128 ms")),
             qPrintable(text));

    // The glyphs: the name ends before the measurement labels begin.
    StdEcgExportPaint paint;
    paint.setEcgFile(exporter->ecgFile());
    const bool landscape = direction == 0;
    CaptureDevice page(landscape ? 3508 : 2480, landscape ? 2480 : 3508, 300);
    paint.exportPaint(&page, arg, true);
    double nameRight = -1;
    double prLeft = -1;
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        if (t.text.contains(QStringLiteral("Maximiliane")))
            nameRight = t.position.x() + t.width;
        if (t.text == QStringLiteral("PR"))
            prLeft = t.position.x();
    }
    QVERIFY(nameRight > 0 && prLeft > 0);
    QVERIFY2(nameRight < prLeft, qPrintable(QStringLiteral("%1 %2").arg(nameRight).arg(prLeft)));
}

// In every language, with the dictionary's longest statements, sixteen codes,
// a long name and a signed report, no two texts of the title row and the
// information area overlap, none leaves the page or runs into the traces,
// none is cut by its box, and every statement and code is there.
void TstReportPage::everyLanguageFitsTheHeader_data()
{
    QTest::addColumn<QString>("suffix");    // catalogue suffix
    QTest::addColumn<QString>("code");      // dictionary language
    QTest::addColumn<int>("direction");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("pageSize");
    const char *const suffixes[] = {"cn", "en", "ukr", "tuk", "rus", "fra", "prt", "esp", "deu", "ita", "pol",
                                    "rou", "bul", "cro"};
    for (const char *suffix : suffixes) {
        const QString code = qstrcmp(suffix, "cn") == 0 ? QStringLiteral("ch") : QString::fromLatin1(suffix);
        QTest::newRow(qPrintable(QStringLiteral("%1 A4 landscape").arg(QLatin1String(suffix))))
            << QString::fromLatin1(suffix) << code << 0 << QByteArray("3x4+1") << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 A4 portrait").arg(QLatin1String(suffix))))
            << QString::fromLatin1(suffix) << code << 1 << QByteArray("6x2") << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 A4 landscape 12x1").arg(QLatin1String(suffix))))
            << QString::fromLatin1(suffix) << code << 0 << QByteArray("12x1") << 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 A5 portrait").arg(QLatin1String(suffix))))
            << QString::fromLatin1(suffix) << code << 1 << QByteArray("6x2") << 1;
    }
}

void TstReportPage::everyLanguageFitsTheHeader()
{
    QFETCH(QString, suffix);
    QFETCH(QString, code);
    QFETCH(int, direction);
    QFETCH(QByteArray, layout);
    QFETCH(int, pageSize);

    static const Dictionary dictionary = readDictionary();
    QStringList statements = dictionary.statements.value(code);
    QVERIFY2(statements.size() > 100, qPrintable(code));
    std::sort(statements.begin(), statements.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    statements = statements.mid(0, kStatementsShown);
    const QString header = QStringLiteral("**  %1  **").arg(dictionary.abnormal.value(code));

    const PageLanguage language(suffix);
    QVERIFY(language.isLoaded());

    auto exporter = plainExport(12, layout);
    QVERIFY(exporter);
    UxEcgFile *file = exporter->ecgFile();
    file->patientInfo().name = direction == 0 ? QByteArray("Maximiliane Theodora Wilhelmina Hohenberg-Ostx")
                                              : QByteArray("Maximiliane Theodora Wilhelmina Hohenbex");
    file->patientInfo().department = "Cardiology";
    file->measureInfo().minnesota = kSixteenCodes;
    file->measureInfo().diagnosis = (header + QLatin1Char('\n') + statements.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();

    StdEcgExportPaint paint;
    paint.setEcgFile(file);
    paint.setPageTime(kPageTime);
    StdEcgPrintArg arg;
    arg.institutionName = QStringLiteral("Harbour Clinic Northfield");
    arg.signer = QStringLiteral("Ilse Varga-Lindqvist");
    arg.signTime = QStringLiteral("2026-12-12 14:05:33");
    arg.direction = direction;
    arg.pageSize = pageSize;
    const bool landscape = direction == 0;
    const QSize a4(2480, 3508);
    const QSize sheet = pageSize == 1 ? QSize(1748, 2480) : a4;
    CaptureDevice device(landscape ? sheet.height() : sheet.width(), landscape ? sheet.width() : sheet.height(), 300);
    paint.printPaint(&device, arg);

    // For looking at: VELTRIN_PAGE_DUMP=<folder> writes each page as a PDF.
    const QString dump = qEnvironmentVariable("VELTRIN_PAGE_DUMP");
    if (!dump.isEmpty()) {
        QPdfWriter writer(QStringLiteral("%1/%2-%3-%4-%5.pdf")
                              .arg(dump, suffix)
                              .arg(direction)
                              .arg(QString::fromLatin1(layout))
                              .arg(pageSize));
        writer.setResolution(300);
        writer.setPageSize(QPageSize(pageSize == 1 ? QPageSize::A5 : QPageSize::A4));
        writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        StdEcgExportPaint dumped;
        dumped.setEcgFile(file);
        dumped.setPageTime(kPageTime);
        dumped.printPaint(&writer, arg);
    }

    const bool column = layout == "12x1";
    const QRectF info = paint.infoRect();
    const QRectF waves = paint.waveRect();
    const QRectF page(0, 0, device.width(), device.height());
    struct Box { QRectF rect; QString text; };
    QVector<Box> boxes;
    QString joined;
    for (const CaptureDevice::Text &t : qAsConst(device.texts)) {
        const bool inHeader = column ? (t.position.x() >= info.x() - 1 || t.position.y() < info.y())
                                     : t.position.y() < info.bottom() + 1;
        if (!inHeader)
            continue;
        const QFontMetricsF metrics(t.font);
        const QRectF rect(t.position.x(), t.position.y() - metrics.ascent(), t.width,
                          metrics.ascent() + metrics.descent());
        boxes << Box{rect, t.text};
        joined += t.text;
        // Inside the page, above the traces, and whole inside its clip.
        QVERIFY2(page.contains(rect), qPrintable(t.text));
        if (!column)
            QVERIFY2(rect.bottom() <= waves.top() + 1, qPrintable(t.text));
        if (!t.clip.isNull())
            QVERIFY2(t.clip.adjusted(-1, -1.5, 1, 1.5).contains(rect),
                     qPrintable(QStringLiteral("%1 cut by its box %2,%3 %4x%5 at %6,%7 %8x%9")
                                    .arg(t.text)
                                    .arg(t.clip.x()).arg(t.clip.y()).arg(t.clip.width()).arg(t.clip.height())
                                    .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())));
    }
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            const QRectF both = boxes[i].rect.intersected(boxes[j].rect);
            QVERIFY2(both.width() <= 1.0 || both.height() <= 1.0,
                     qPrintable(QStringLiteral("\"%1\" over \"%2\"").arg(boxes[i].text, boxes[j].text)));
        }
    }
    const QString all = withoutBlanks(joined);
    for (const QString &statement : qAsConst(statements))
        QVERIFY2(all.contains(withoutBlanks(statement)), qPrintable(statement));
    QVERIFY2(all.contains(withoutBlanks(QString::fromLatin1(kSixteenCodes))), qPrintable(joined));
    // The PR value with its unit as the page's language writes it.
    const QString pr = QCoreApplication::translate("StdEcgExportPaint", "%1 ms", "printed page").arg(128);
    for (const QString &text : {arg.signer, arg.signTime, pr, QString::fromUtf8(file->patientInfo().name)})
        QVERIFY2(all.contains(withoutBlanks(text)), qPrintable(text));
}

// A long name is printed whole, in every language and page layout, as a
// PDF reader finds it: the 46 characters of an imported name on A4, 20 on
// A5 portrait.
void TstReportPage::longNameWholeInThePdf_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QByteArray>("layout");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("name");
    const char *const suffixes[] = {"cn", "en", "ukr", "tuk", "rus", "fra", "prt", "esp", "deu", "ita", "pol",
                                    "rou", "bul", "cro"};
    // Capitals: wide letters, as imported names often are.
    const QString long46 = QStringLiteral("MAXIMILIANE THEODORA WILHELMINA HOHENBERG-OSTW");
    for (const char *suffix : suffixes) {
        const QString s = QString::fromLatin1(suffix);
        QTest::newRow(qPrintable(s + QStringLiteral(" A4 landscape"))) << s << 0 << QByteArray("3x4+1") << 0
                                                                        << long46;
        QTest::newRow(qPrintable(s + QStringLiteral(" A4 portrait"))) << s << 1 << QByteArray("6x2") << 0 << long46;
        QTest::newRow(qPrintable(s + QStringLiteral(" A4 landscape 12x1"))) << s << 0 << QByteArray("12x1") << 0
                                                                             << long46;
        QTest::newRow(qPrintable(s + QStringLiteral(" A5 portrait"))) << s << 1 << QByteArray("6x2") << 1
                                                                       << QStringLiteral("WILHELMINA HOHENBERG");
        QTest::newRow(qPrintable(s + QStringLiteral(" A5 portrait, Chinese name"))) << s << 1 << QByteArray("6x2") << 1
            << QStringLiteral("欧阳司马诸葛上官慕容皇甫东方长孙宇文尉迟令狐");
    }
}

void TstReportPage::longNameWholeInThePdf()
{
    QFETCH(QString, suffix);
    QFETCH(int, direction);
    QFETCH(QByteArray, layout);
    QFETCH(int, pageSize);
    QFETCH(QString, name);

    const PageLanguage language(suffix);
    QVERIFY(language.isLoaded());
    auto exporter = plainExport(12, layout);
    QVERIFY(exporter);
    exporter->ecgFile()->patientInfo().name = name.toUtf8();
    StdEcgExportArg arg;
    arg.direction = direction;
    arg.pageSize = pageSize;
    const QString pdf = m_dir->filePath(QStringLiteral("out/name-%1-%2-%3-%4.pdf")
                                            .arg(suffix).arg(direction).arg(QString::fromLatin1(layout)).arg(pageSize));
    QVERIFY(exporter->exportReport(QStringLiteral("pdf"), pdf, arg));

    // The patient block alone (a reader puts lines of neighbouring blocks
    // that share a baseline into one): the page up to the measurement
    // labels, found where the painter draws them at 300 dpi.
    const bool landscape = direction == 0;
    const QSize sheet = pageSize == 1 ? QSize(1748, 2480) : QSize(2480, 3508);
    const QSize pixels = landscape ? sheet.transposed() : sheet;
    CaptureDevice page(pixels.width(), pixels.height(), 300);
    StdEcgExportPaint paint;
    paint.setEcgFile(exporter->ecgFile());
    paint.exportPaint(&page, arg, true);
    const QString hr = QCoreApplication::translate("StdEcgExportPaint", "HR", "printed page");
    QRectF block(0, 0, pixels.width(), pixels.height());
    for (const CaptureDevice::Text &t : qAsConst(page.texts)) {
        if (t.text != hr)
            continue;
        if (layout == "12x1")       // the measurements under the patient block
            block.setBottom(t.position.y() - QFontMetricsF(t.font).ascent() - 1);
        else                        // beside it
            block.setRight(t.position.x() - 1);
    }
    QVERIFY(block.width() < pixels.width() || block.height() < pixels.height());
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-r"), QStringLiteral("300"),
                   QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("-y"), QStringLiteral("0"),
                   QStringLiteral("-W"), QString::number(int(block.width())), QStringLiteral("-H"),
                   QString::number(int(block.height())), pdf, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(60000) && process.exitCode() == 0);
    // The reader puts the row's label among the lines of the wrapped name,
    // and finds no text for the hyphen of the Chinese interface's font.
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    const QString label = QCoreApplication::translate("StdEcgExportPaint", "姓名");
    auto comparable = [](const QString &t) { return withoutBlanks(t).remove(QLatin1Char('-')); };
    QVERIFY2(comparable(text).remove(comparable(label)).contains(comparable(name)), qPrintable(text));
}

// A PDF reader finds all sixteen codes and every statement on the exported
// page, in Chinese and in Russian, where a long last statement once printed
// over the codes.
void TstReportPage::codesAndStatementsInThePdf_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("direction");
    QTest::newRow("Chinese A4 landscape") << "cn" << "ch" << 0;
    QTest::newRow("Russian A4 landscape") << "rus" << "rus" << 0;
    QTest::newRow("Russian A4 portrait") << "rus" << "rus" << 1;
}

void TstReportPage::codesAndStatementsInThePdf()
{
    QFETCH(QString, suffix);
    QFETCH(QString, code);
    QFETCH(int, direction);
    static const Dictionary dictionary = readDictionary();
    QStringList statements = dictionary.statements.value(code);
    std::sort(statements.begin(), statements.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    statements = statements.mid(0, kStatementsShown);

    QTranslator catalogue;
    if (suffix != QLatin1String("cn")) {
        QVERIFY(catalogue.load(QStringLiteral(VELTRIN_BIN_DIR "/language/ecgpreviewexport_%1.qm").arg(suffix)));
        QCoreApplication::installTranslator(&catalogue);
    }
    auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });

    auto exporter = plainExport(12, "3x4+1");
    QVERIFY(exporter);
    exporter->ecgFile()->measureInfo().minnesota = kSixteenCodes;
    exporter->ecgFile()->measureInfo().diagnosis = (statements.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    StdEcgExportArg arg;
    arg.direction = direction;
    const QString pdf = m_dir->filePath(QStringLiteral("out/codes-%1-%2.pdf").arg(suffix).arg(direction));
    QVERIFY(exporter->exportReport(QStringLiteral("pdf"), pdf, arg));
    const QString text = pdfText(pdf);
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[\\s：:]+")), Qt::SkipEmptyParts);
    for (const QString &c : QString::fromLatin1(kSixteenCodes).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY2(words.contains(c), qPrintable(c + QStringLiteral(" not in:\n") + text));
    const QString all = withoutBlanks(text);
    for (const QString &statement : qAsConst(statements))
        QVERIFY2(all.contains(withoutBlanks(statement)), qPrintable(statement + QStringLiteral(" not in:\n") + text));
}

// A name with a character outside the basic plane (an emoji): the rest of
// the name stays searchable in the PDF's text. The character itself is not:
// Qt's PDF writer maps glyphs back to text for the basic plane only (its
// font subsets build their ToUnicode table from U+0000 to U+FFFF), so a PDF
// reader finds no text for that glyph.
void TstReportPage::charactersOutsideTheBasicPlaneSearchable()
{
    auto exporter = plainExport(12, "3x4+1");
    QVERIFY(exporter);
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString name = QStringLiteral("Mara ") + emoji + QStringLiteral(" Quist");
    exporter->ecgFile()->patientInfo().name = name.toUtf8();
    const QString pdf = m_dir->filePath(QStringLiteral("out/emoji.pdf"));
    QVERIFY(exporter->exportReport(QStringLiteral("pdf"), pdf, StdEcgExportArg()));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Mara")) && text.contains(QStringLiteral("Quist")), qPrintable(text));
    QEXPECT_FAIL("", "Qt 5.15 writes no ToUnicode entries for characters outside the basic plane", Continue);
    QVERIFY(text.contains(emoji));
}

VELTRIN_TEST_MAIN(TstReportPage)
#include "tst_reportpage.moc"
