// The report export and print entry: formats, page sizes and orientation of
// PDF pages and images at their dpi, image scaling, print progress and
// resolution, failures reported (unknown format, no record, unwritable
// folder), signature images only from the signature folder, and pages drawn
// from the export's own record facade.
#include <QtTest>
#include "veltrintest.h"

#include "stdecgexport.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// Values the export arguments take as plain ints. Direction 0 is landscape, and any other value
// the rows use (1, 2 and 7) gives a portrait page.
enum Direction { Landscape = 0, Portrait = 1 };
// Page size codes: 0 is A4 and 1 is A5. The rows below also use 2 for Letter and 3 for the
// printer's default page.
enum PageSize { A4 = 0, A5 = 1 };

// Returns the file's bytes, or an empty array when the file cannot be opened. A missing output
// therefore compares unequal to any file that was written, and fails a startsWith check.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page boxes of a PDF file, in points.
QVector<QSizeF> pdfPages(const QByteArray &pdf)
{
    QVector<QSizeF> pages;
    // Matches only boxes whose origin is 0 0 and captures width and height as decimal numbers. An
    // A4 portrait page gives about 595.3 x 841.9.
    const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    // The file holds zero bytes: take its whole length.
    auto it = box.globalMatch(QString::fromLatin1(pdf.constData(), pdf.size()));
    // Boxes are appended in the order they appear in the file, so a one-page export must give
    // exactly one entry.
    while (it.hasNext()) {
        const auto match = it.next();
        pages << QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return pages;
}

// Allows half a point on each side, because page sizes in points are not whole numbers (A4 is
// about 595.28 x 841.89) and the file may store them rounded.
bool closeTo(const QSizeF &a, const QSizeF &b)
{
    return std::abs(a.width() - b.width()) < 0.5 && std::abs(a.height() - b.height()) < 0.5;
}

} // namespace

// Each test opens its own exporter on the record that initTestCase writes once. Outputs go under
// out/ and signature images under sign/, both inside the temporary program directory.
class TstStdEcgExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void pdfPage_data();
    void pdfPage();
    void imageSizes_data();
    void imageSizes();
    void scaleSavedImage();
    void failuresAreReported_data();
    void failuresAreReported();
    void failedWriteKeepsEarlierFile();
    void printProgressAndSetUp_data();
    void printProgressAndSetUp();
    void printFailures();
    void signatureOnlyFromItsFolder_data();
    void signatureOnlyFromItsFolder();
    void signatureReachesThePage();
    void ownFacade();

private:
    std::unique_ptr<StdEcgExport> makeExport();
    // Every output lands in out/, which initTestCase creates before any test runs.
    QString out(const QString &name) const { return m_dir->filePath(QStringLiteral("out/") + name); }

    // Owns the temporary program directory. The records, out and sign folders live under it for
    // the whole test case.
    std::unique_ptr<TempAppDir> m_dir;
    // Written once and opened by every makeExport call.
    QString m_recordPath;
};

void TstStdEcgExport::initTestCase()
{
    // Runs before every data function, so the _data rows below may already use m_dir.
    m_dir = std::make_unique<TempAppDir>();
    m_recordPath = m_dir->filePath(QStringLiteral("records/r.zelecg"));
    // One default paint record serves every export test; ownFacade adds a second, six-lead record
    // next to it.
    QVERIFY(writePaintRecord(m_recordPath, PaintRecordOptions()));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("sign"))));
}

std::unique_ptr<StdEcgExport> TstStdEcgExport::makeExport()
{
    // Returns null when the record cannot be opened, so the caller's QVERIFY(exporter) stops the
    // test before anything is dereferenced.
    auto exporter = std::make_unique<StdEcgExport>();
    if (!exporter->openRecord(m_recordPath))
        return nullptr;
    return exporter;
}

void TstStdEcgExport::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("magic");      // empty: nothing is written

    // The magic bytes are the standard file signatures of PDF, PNG and JPEG. The _wave formats
    // write the same two image types.
    QTest::newRow("pdf") << "pdf" << "r.pdf" << QByteArray("%PDF");
    QTest::newRow("png") << "png" << "r.png" << QByteArray("\x89PNG");
    QTest::newRow("jpg") << "jpg" << "r.jpg" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("png_wave") << "png_wave" << "w.png" << QByteArray("\x89PNG");
    QTest::newRow("jpg_wave") << "jpg_wave" << "w.jpg" << QByteArray("\xFF\xD8\xFF");
    // Format names are matched exactly, so upper-case PDF is refused, as are bmp and an empty
    // format.
    QTest::newRow("upper case PDF") << "PDF" << "u.pdf" << QByteArray();
    QTest::newRow("bmp") << "bmp" << "b.bmp" << QByteArray();
    QTest::newRow("empty") << "" << "e.png" << QByteArray();
}

void TstStdEcgExport::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, magic);

    auto exporter = makeExport();
    QVERIFY(exporter);
    const QString path = out(fileName);
    // Removed first so that a file left by an earlier run cannot satisfy the exists check.
    QFile::remove(path);
    const bool ok = exporter->exportReport(format, path, StdEcgExportArg());
    // The three checks tie together. Success means an empty errorString and an existing file.
    // Failure means a message and no file.
    QCOMPARE(ok, !magic.isEmpty());
    QCOMPARE(exporter->errorString().isEmpty(), ok);
    QCOMPARE(QFileInfo::exists(path), ok);
    if (ok)
        QVERIFY(readAll(path).startsWith(magic));
}

void TstStdEcgExport::pdfPage_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSizeF>("points");

    // Qt's page sizes in points give the expected boxes. Landscape is the transposed size, e.g. A4
    // about 842 x 595 instead of 595 x 842.
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    QTest::newRow("A4 landscape") << int(A4) << int(Landscape) << a4.transposed();
    QTest::newRow("A4 portrait") << int(A4) << int(Portrait) << a4;
    QTest::newRow("A5 landscape") << int(A5) << int(Landscape) << a5.transposed();
    // Direction 2 behaves like 1: only 0 gives landscape.
    QTest::newRow("A5, direction 2 is portrait") << int(A5) << 2 << a5;
}

void TstStdEcgExport::pdfPage()
{
    QFETCH(int, pageSize);
    QFETCH(int, direction);
    QFETCH(QSizeF, points);

    auto exporter = makeExport();
    QVERIFY(exporter);
    StdEcgExportArg arg;
    arg.pageSize = pageSize;
    arg.direction = direction;
    // The dpi is set to 150 so the check shows that the PDF box follows the page size in points,
    // whatever the resolution.
    arg.dpi = 150;
    // The file is named after both codes, so each row writes its own file.
    const QString path = out(QStringLiteral("page_%1_%2.pdf").arg(pageSize).arg(direction));
    QVERIFY(exporter->exportReport(QStringLiteral("pdf"), path, arg));
    const QVector<QSizeF> pages = pdfPages(readAll(path));
    // Exactly one MediaBox means a one-page PDF.
    QCOMPARE(pages.size(), 1);
    QVERIFY2(closeTo(pages.first(), points),
             qPrintable(QStringLiteral("%1 x %2").arg(pages.first().width()).arg(pages.first().height())));
}

void TstStdEcgExport::imageSizes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<double>("scaling");
    QTest::addColumn<QSize>("size");

    // Pixel sizes are millimetres times dpi / 25.4, rounded. A4 is 210 x 297 mm, so at 300 dpi it
    // gives 2480.3 -> 2480 and 3507.9 -> 3508; landscape swaps the two.
    QTest::newRow("A4 landscape 300 dpi") << "png" << int(A4) << int(Landscape) << 300 << 100.0 << QSize(3508, 2480);
    QTest::newRow("A4 portrait 300 dpi") << "jpg" << int(A4) << int(Portrait) << 300 << 100.0 << QSize(2480, 3508);
    // A5 is 148 x 210 mm; at 200 dpi that is 1165.4 -> 1165 and 1653.5 -> 1654, with landscape
    // putting 1654 first.
    QTest::newRow("A5 landscape 200 dpi") << "png_wave" << int(A5) << int(Landscape) << 200 << 100.0
                                          << QSize(1654, 1165);
    // Direction 7 is portrait. A4 at 100 dpi is 826.8 -> 827 by 1169.3 -> 1169.
    QTest::newRow("A4 portrait 100 dpi") << "jpg_wave" << int(A4) << 7 << 100 << 100.0 << QSize(827, 1169);
    // A scaling this close to 100 leaves the page at full size and keeps the unscaled 1-bit PNG
    // checked below.
    QTest::newRow("100.000001 is no scaling") << "png" << int(A4) << int(Portrait) << 300 << 100.000001
                                              << QSize(2480, 3508);
    // Scaling is a percentage of each side: 2480 x 3508 halved gives 1240 x 1754.
    QTest::newRow("50 halves") << "png" << int(A4) << int(Portrait) << 300 << 50.0 << QSize(1240, 1754);
    // 33.3 % of the 1169 x 827 landscape page is 389.3 x 275.4, and the fractions are dropped,
    // giving 389 x 275.
    QTest::newRow("33.3 rounds down") << "jpg" << int(A4) << int(Landscape) << 100 << 33.3 << QSize(389, 275);
    // The default-page row expects the printer's default page in millimetres at 100 dpi, so it
    // holds whatever that default page is.
    const QSizeF defaultMm = QPrinter(QPrinter::HighResolution).pageLayout().pageSize().size(QPageSize::Millimeter);
    const QSize defaultPage(qRound(defaultMm.width() * 100 / 25.4), qRound(defaultMm.height() * 100 / 25.4));
    // Letter is 8.5 x 11 inches, which is 850 x 1100 at 100 dpi.
    QTest::newRow("page size 2 is Letter") << "png" << 2 << int(Portrait) << 100 << 100.0 << QSize(850, 1100);
    QTest::newRow("page size 3 is the printer's default") << "png" << 3 << int(Portrait) << 100 << 100.0
                                                          << defaultPage;
}

void TstStdEcgExport::imageSizes()
{
    QFETCH(QString, format);
    QFETCH(int, pageSize);
    QFETCH(int, direction);
    QFETCH(int, dpi);
    QFETCH(double, scaling);
    QFETCH(QSize, size);

    auto exporter = makeExport();
    QVERIFY(exporter);
    StdEcgExportArg arg;
    arg.pageSize = pageSize;
    arg.direction = direction;
    arg.dpi = dpi;
    arg.scaling = scaling;
    // The suffix is taken from the first three letters of the format, so png_wave writes .png and
    // jpg_wave writes .jpg.
    const QString path = out(QStringLiteral("size.") + format.left(3));
    QVERIFY2(exporter->exportReport(format, path, arg), qPrintable(exporter->errorString()));
    QImageReader reader(path);
    // QImageReader reports JPEG files as "jpeg", hence the mapping from jpg.
    QCOMPARE(QString::fromLatin1(reader.format()), format.left(3) == QLatin1String("jpg") ? "jpeg" : "png");
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    // An unscaled PNG is the 1-bit page with its resolution on record.
    if (format == QLatin1String("png") && size.width() > 1000 && std::abs(scaling - 100) < 1e-5) {
        // The width check leaves only the 300 dpi png rows here; the Letter and default-page rows
        // at 100 dpi are narrower.
        QCOMPARE(image.depth(), 1);
        // The resolution is stored in dots per metre: 300 / 0.0254 = 11811.02, rounded to 11811.
        QCOMPARE(image.dotsPerMeterX(), qRound(dpi / 0.0254));
    }
}

// The separate steps: an unscaled page saved, then scaled in place.
void TstStdEcgExport::scaleSavedImage()
{
    auto exporter = makeExport();
    QVERIFY(exporter);
    StdEcgExportArg arg;
    arg.direction = Portrait;
    arg.dpi = 100;
    const QString path = out(QStringLiteral("steps.png"));
    // A4 portrait at 100 dpi is 827 x 1169. The third argument picks between the two page kinds
    // that are compared further down.
    QVERIFY(exporter->exportImage(path, arg, true));
    QCOMPARE(QImage(path).size(), QSize(827, 1169));
    // The default scaling is 100, so scaling in place leaves the size as it was.
    QVERIFY(exporter->scaleImage(path, arg));
    QCOMPARE(QImage(path).size(), QSize(827, 1169));
    arg.scaling = 50;
    // Half of 827 x 1169 is 413.5 x 584.5, stored as 413 x 584: the fractions are dropped.
    QVERIFY(exporter->scaleImage(path, arg));
    QCOMPARE(QImage(path).size(), QSize(413, 584));

    // With and without the information blocks the pages differ.
    const QString wave = out(QStringLiteral("steps_wave.png"));
    arg.scaling = 100;
    QVERIFY(exporter->exportImage(wave, arg, false));
    // Rewrites path at full size, replacing the halved image from above so both pages compare at
    // one size.
    QVERIFY(exporter->exportImage(path, arg, true));
    QVERIFY(QImage(wave) != QImage(path));

    arg.scaling = 50;
    // A missing input fails, and the message names the file.
    QVERIFY(!exporter->scaleImage(out(QStringLiteral("missing.png")), arg));
    QVERIFY(exporter->errorString().contains(QStringLiteral("missing.png")));
}

void TstStdEcgExport::failuresAreReported_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<int>("dpi");

    // A regular file where the folder should be: no one, root included, can
    // create the export there.
    QTest::newRow("pdf into a missing folder") << "pdf" << "out/none/r.pdf" << true << 300;
    QTest::newRow("pdf under a file") << "pdf" << "out/blocker/r.pdf" << true << 300;
    QTest::newRow("png under a file") << "png" << "out/blocker/r.png" << true << 300;
    QTest::newRow("jpg_wave under a file") << "jpg_wave" << "out/blocker/r.jpg" << true << 300;
    // A png export into a file with an unknown suffix is refused, so the file suffix counts as
    // well as the format.
    QTest::newRow("unknown image suffix") << "png" << "out/r.xyz" << true << 300;
    QTest::newRow("no record, pdf") << "pdf" << "out/norecord.pdf" << false << 300;
    QTest::newRow("no record, png") << "png" << "out/norecord.png" << false << 300;
    // A dpi of 0 is reported as a failure.
    QTest::newRow("resolution 0") << "png" << "out/dpi0.png" << true << 0;
}

void TstStdEcgExport::failuresAreReported()
{
    QFETCH(QString, format);
    QFETCH(QString, relativePath);
    QFETCH(bool, withRecord);
    QFETCH(int, dpi);

    // The blocker file is recreated for every row. Paths under out/blocker/ would then need a
    // folder where a regular file stands.
    QFile blocker(m_dir->filePath(QStringLiteral("out/blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Built directly instead of through makeExport, so the no-record rows can skip openRecord.
    StdEcgExport exporter;
    if (withRecord)
        QVERIFY(exporter.openRecord(m_recordPath));
    StdEcgExportArg arg;
    arg.dpi = dpi;
    const QString path = m_dir->path() + QLatin1Char('/') + relativePath;
    QVERIFY(!exporter.exportReport(format, path, arg));
    QVERIFY(!exporter.errorString().isEmpty());
    // Every failure message ends with a full-width exclamation mark.
    QVERIFY(exporter.errorString().endsWith(QStringLiteral("！")));
    // A failed export leaves nothing at the requested path.
    QVERIFY(!QFileInfo::exists(path));
}

// The write fails half way (a file size limit of 4 KiB): the export reports
// it and the earlier file of that name stays whole.
void TstStdEcgExport::failedWriteKeepsEarlierFile()
{
    auto exporter = makeExport();
    QVERIFY(exporter);
    QVERIFY(exporter->exportReport(QStringLiteral("png"), out(QStringLiteral("earlier.png")), StdEcgExportArg()));
    QVERIFY(exporter->exportReport(QStringLiteral("pdf"), out(QStringLiteral("earlier.pdf")), StdEcgExportArg()));
    const QByteArray png = readAll(out(QStringLiteral("earlier.png")));
    const QByteArray pdf = readAll(out(QStringLiteral("earlier.pdf")));
    // Both earlier files must exceed 4096 bytes, so that a rewrite under the 4 KiB limit cannot
    // complete.
    QVERIFY(png.size() > 4096 && pdf.size() > 4096);

    struct rlimit old;
    // The current limits are kept so they can be restored after the two writes.
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Only the soft limit is lowered. With the hard limit unchanged, the process can raise it back
    // without privilege.
    small.rlim_cur = 4096;
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which would end the test process. With the signal
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool pngWritten = exporter->exportReport(QStringLiteral("png"), out(QStringLiteral("earlier.png")),
                                                   StdEcgExportArg());
    const bool pdfWritten = exporter->exportReport(QStringLiteral("pdf"), out(QStringLiteral("earlier.pdf")),
                                                   StdEcgExportArg());
    // Restored before any check, because a failing QVERIFY returns at once and would leave the 4
    // KiB limit on every later test.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!pngWritten);
    QVERIFY(!pdfWritten);
    // errorString holds the latest failure, which is the pdf one.
    QVERIFY(exporter->errorString().contains(QStringLiteral("earlier.pdf")));
    // Byte-for-byte equality shows that each earlier file survived its failed rewrite whole.
    QCOMPARE(readAll(out(QStringLiteral("earlier.png"))), png);
    QCOMPARE(readAll(out(QStringLiteral("earlier.pdf"))), pdf);

    // A record that cannot be read is reported by name and leaves nothing
    // to export.
    StdEcgExport missing;
    QVERIFY(!missing.openRecord(out(QStringLiteral("missing.zelecg"))));
    QVERIFY(missing.errorString().contains(QStringLiteral("missing.zelecg")));
    // The failed openRecord leaves this export with no record, so exporting fails and the earlier
    // png is not touched.
    QVERIFY(!missing.exportReport(QStringLiteral("png"), out(QStringLiteral("earlier.png")), StdEcgExportArg()));
    QCOMPARE(readAll(out(QStringLiteral("earlier.png"))), png);
}

void TstStdEcgExport::printProgressAndSetUp_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSizeF>("points");

    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    const QSizeF letter = QPageSize(QPageSize::Letter).size(QPageSize::Point);
    // When not previewing, the printer resolution follows arg.dpi.
    QTest::newRow("A4 landscape at its dpi") << false << 150 << int(A4) << int(Landscape) << 150 << a4.transposed();
    // Preview sets 300 dpi whatever arg.dpi holds.
    QTest::newRow("preview is 300 dpi") << true << 150 << int(A5) << int(Portrait) << 300 << a5;
    // Page size 2 leaves the printer's own Letter page, set in the test, in place; direction 2 is
    // portrait.
    QTest::newRow("page size 2 keeps the printer's, direction 2 portrait")
        << false << 100 << 2 << 2 << 100 << letter;
}

void TstStdEcgExport::printProgressAndSetUp()
{
    QFETCH(bool, preview);
    QFETCH(int, dpi);
    QFETCH(int, pageSize);
    QFETCH(int, direction);
    QFETCH(int, resolution);
    QFETCH(QSizeF, points);

    auto exporter = makeExport();
    QVERIFY(exporter);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = out(QStringLiteral("print.pdf"));
    QFile::remove(path);
    printer.setOutputFileName(path);
    // Letter and 10 mm margins are set first, so the checks can see which of them print overrides.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

    StdEcgPrintArg arg;
    arg.preview = preview;
    arg.dpi = dpi;
    arg.pageSize = pageSize;
    arg.direction = direction;
    QSignalSpy progress(exporter.get(), &StdEcgExport::sigPrintProgress);
    QVERIFY(exporter->print(&printer, arg));

    QList<int> values;
    for (const QList<QVariant> &signal : progress)
        values << signal.at(0).toInt();
    // The painter alone emits 40 to 90 (see the painter test); the export's signal adds 30 before
    // those and 100 at the end.
    QCOMPARE(values, QList<int>({30, 40, 45, 55, 60, 90, 100}));
    QCOMPARE(printer.resolution(), resolution);
    // print switches the printer to full page with zero margins, replacing the 10 mm set above.
    QVERIFY(printer.fullPage());
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(0, 0, 0, 0));
    const QVector<QSizeF> pages = pdfPages(readAll(path));
    QCOMPARE(pages.size(), 1);
    QVERIFY(closeTo(pages.first(), points));
}

void TstStdEcgExport::printFailures()
{
    auto exporter = makeExport();
    QVERIFY(exporter);
    QSignalSpy progress(exporter.get(), &StdEcgExport::sigPrintProgress);
    // A null printer fails before any progress is emitted.
    QVERIFY(!exporter->print(nullptr, StdEcgPrintArg()));
    QCOMPARE(progress.count(), 0);
    QVERIFY(!exporter->errorString().isEmpty());

    // A printer that cannot open its output.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // out/none does not exist, so the printer cannot open this output.
    printer.setOutputFileName(m_dir->path() + QStringLiteral("/out/none/print.pdf"));
    QVERIFY(!exporter->print(&printer, StdEcgPrintArg()));
    QVERIFY(!exporter->errorString().isEmpty());
    // Whatever progress was reported before the failure never reaches 100.
    QVERIFY(progress.isEmpty() || progress.last().at(0).toInt() != 100);

    // An export with no record cannot print, even to a writable file.
    StdEcgExport empty;
    QPrinter other(QPrinter::HighResolution);
    other.setOutputFormat(QPrinter::PdfFormat);
    other.setOutputFileName(out(QStringLiteral("empty.pdf")));
    QVERIFY(!empty.print(&other, StdEcgPrintArg()));
}

void TstStdEcgExport::signatureOnlyFromItsFolder_data()
{
    QTest::addColumn<QString>("signPath");
    QTest::addColumn<QString>("expected");      // relative to the program directory; empty: none

    // A bare file name is looked up in the sign folder.
    QTest::newRow("file name") << "chen.png" << "sign/chen.png";
    QTest::newRow("path in the folder") << m_dir->filePath(QStringLiteral("sign/chen.png")) << "sign/chen.png";
    // For a path elsewhere, only the file name counts: the folder's own file of that name is
    // returned.
    QTest::newRow("same name elsewhere") << "/somewhere/else/chen.png" << "sign/chen.png";
    // A relative path climbing out of the folder gives nothing.
    QTest::newRow("climbing out") << "../records/r.zelecg" << "";
    QTest::newRow("absolute path outside") << m_dir->filePath(QStringLiteral("outside/evil.png")) << "";
    // sign/link.png is a symbolic link to a file outside the folder. The result is compared as a
    // canonical path, and a link resolving outside gives nothing.
    QTest::newRow("link out of the folder") << "link.png" << "";
    QTest::newRow("missing file") << "nobody.png" << "";
    // ".." and a blank name both give an empty result.
    QTest::newRow("dot dot") << ".." << "";
    QTest::newRow("blank") << "  " << "";
}

void TstStdEcgExport::signatureOnlyFromItsFolder()
{
    QFETCH(QString, signPath);
    QFETCH(QString, expected);

    QImage sign(40, 20, QImage::Format_RGB32);
    sign.fill(Qt::black);
    // The images are rewritten for every row. Once the link exists, QFile::link returns false and
    // the first link stays.
    QVERIFY(sign.save(m_dir->filePath(QStringLiteral("sign/chen.png"))));
    QVERIFY(sign.save(m_dir->filePath(QStringLiteral("outside/evil.png"))));
    QFile::link(m_dir->filePath(QStringLiteral("outside/evil.png")), m_dir->filePath(QStringLiteral("sign/link.png")));

    // Static, so no export or record is needed. The result is either a canonical path inside the
    // sign folder or a null string.
    const QString found = StdEcgExport::signatureFile(signPath);
    if (expected.isEmpty())
        QCOMPARE(found, QString());
    else
        QCOMPARE(found, QFileInfo(m_dir->filePath(expected)).canonicalFilePath());
}

// The painter draws only a signature the folder holds: a path outside gives
// the page without one.
void TstStdEcgExport::signatureReachesThePage()
{
    QImage sign(200, 80, QImage::Format_RGB32);
    sign.fill(Qt::black);
    QVERIFY(sign.save(m_dir->filePath(QStringLiteral("sign/doctor.png"))));
    QVERIFY(sign.save(m_dir->filePath(QStringLiteral("outside/doctor2.png"))));

    auto exporter = makeExport();
    QVERIFY(exporter);
    // A fixed page time keeps the printed time equal across the three pages, so only the signature
    // can make them differ.
    exporter->setPageTime(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    StdEcgExportArg arg;
    arg.dpi = 100;
    // Each call overwrites sign.png and reads it back, or returns a null image if the export
    // fails.
    auto page = [&](const QString &signPath) {
        arg.signPath = signPath;
        const QString path = out(QStringLiteral("sign.png"));
        return exporter->exportReport(QStringLiteral("png"), path, arg) ? QImage(path) : QImage();
    };
    const QImage none = page(QString());
    QVERIFY(!none.isNull());
    // doctor.png lies in the sign folder and is drawn.
    QVERIFY(page(QStringLiteral("doctor.png")) != none);
    // doctor2.png exists only outside, and the folder holds no file of that name, so the page
    // equals the unsigned one.
    QCOMPARE(page(m_dir->filePath(QStringLiteral("outside/doctor2.png"))), none);
}

// Pages come from the export's own facade: the process-wide one, which the
// review screen shows, is neither read nor loaded.
void TstStdEcgExport::ownFacade()
{
    // The process-wide facade's lead count is noted, to show afterwards that neither export
    // changed it.
    UxEcgFile *shared = UxEcgFile::instance();
    const int sharedLeads = shared->fileInfo().leadCount;

    PaintRecordOptions sixLeads;
    // A six-lead record in a 6x1 layout, so its pages differ visibly from the twelve-lead ones.
    sixLeads.leads = 6;
    sixLeads.layout = "6x1";
    const QString sixPath = m_dir->filePath(QStringLiteral("records/six.zelecg"));
    QVERIFY(writePaintRecord(sixPath, sixLeads));

    StdEcgExportArg arg;
    arg.dpi = 100;
    StdEcgExport twelve;
    QVERIFY(twelve.openRecord(m_recordPath));
    // This export loaded the twelve-lead record into a facade of its own, not the shared one.
    QCOMPARE(twelve.ecgFile()->fileInfo().leadCount, 12);
    QVERIFY(twelve.ecgFile() != shared);
    StdEcgExport six;
    QVERIFY(six.openRecord(sixPath));
    QVERIFY(twelve.exportReport(QStringLiteral("png_wave"), out(QStringLiteral("twelve.png")), arg));
    QVERIFY(six.exportReport(QStringLiteral("png_wave"), out(QStringLiteral("six.png")), arg));
    // Two open exports keep separate records, so their wave pages differ.
    QVERIFY(QImage(out(QStringLiteral("twelve.png"))) != QImage(out(QStringLiteral("six.png"))));
    QCOMPARE(shared->fileInfo().leadCount, sharedLeads);

    // A facade the caller owns takes the place of the export's own.
    UxEcgFile mine;
    QVERIFY(mine.load(QFile::encodeName(sixPath).constData()));
    // From here on, the export draws from the caller's facade holding the six-lead record, so its
    // page must equal six.png.
    twelve.setEcgFile(&mine);
    QVERIFY(twelve.exportReport(QStringLiteral("png_wave"), out(QStringLiteral("mine.png")), arg));
    QCOMPARE(QImage(out(QStringLiteral("mine.png"))), QImage(out(QStringLiteral("six.png"))));
}

VELTRIN_TEST_MAIN(TstStdEcgExport)
#include "tst_stdecgexport.moc"
