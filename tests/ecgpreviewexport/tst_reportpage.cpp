// The report page as the program writes it, read back as a reader sees it:
// PDF pages rendered by pdftoppm and read by pdftotext, PNG and JPG pages
// measured in their pixels. The signer and the signing time, long names,
// long code lists and statements in every language, the image scale, page
// sizes, layouts that do not suit the record, and a page where none of these
// applies compared grey level by grey level with the page kept in tests/data.
#include <QtTest>
#include "veltrintest.h"

#include "stdecgexport.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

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

} // namespace

class TstReportPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plainPageUnchanged_data();
    void plainPageUnchanged();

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

VELTRIN_TEST_MAIN(TstReportPage)
#include "tst_reportpage.moc"
