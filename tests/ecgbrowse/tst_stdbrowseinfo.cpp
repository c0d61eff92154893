// The two information panels of the wave view: their forms, how they show a
// report and what they read back.

#include "diagnoseinfo.h"
#include "stdbrowseinforight.h"
#include "stdbrowseinfotop.h"
#include "tempappdir.h"
#include "uxcombobox.h"
#include "widgettest.h"

#include <QtTest>
#include "veltrintest.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// Chooses which of the two panel classes makePanel builds; the values travel through the int
// "twin" column.
enum Twin { Top, Right };

// Returned as the base StdBrowseInfo, so the tests use only the interface both panels share; the
// unique_ptr deletes the panel at the end of each test.
std::unique_ptr<StdBrowseInfo> makePanel(int twin)
{
    if (twin == Top)
        return std::make_unique<StdBrowseInfoTop>();
    return std::make_unique<StdBrowseInfoRight>();
}

QString text(QWidget *panel, const char *name)
{
    return part<QLineEdit>(panel, name)->text();
}

// Serves as the _data function of every test that varies only the panel: one row per panel.
void addTwins()
{
    QTest::addColumn<int>("twin");
    QTest::newRow("top") << int(Top);
    QTest::newRow("right") << int(Right);
}

// Every field is set, so the round trip in showsAndReadsBackAReport notices any field that is
// lost. RV5 1.2 and SV1 0.85 add up to 2.05, which the panel shows as "2.050". QRSAxis is negative
// so its sign is checked. Sign is left empty, so no image is loaded unless a test sets a path.
diagnoseInfo_t sampleReport()
{
    diagnoseInfo_t info;
    info.Pid = QStringLiteral("PTB-S0010");
    info.Name = QStringLiteral("张三");
    info.Gender = 'F';
    info.Age = 81;
    info.AgeUnit = 'Y';
    info.Race = 'H';
    info.Height = 160;
    info.Weight = 55.5;
    info.Ward = QStringLiteral("心内科");
    info.BedNo = QStringLiteral("12");
    info.HR = 75;
    info.P = 100;
    info.RR = 800;
    info.PR = 160;
    info.QRS = 96;
    info.QT = 380;
    info.QTc = 410;
    info.PAxis = 50;
    info.QRSAxis = -30;
    info.TAxis = 40;
    info.RV5 = 1.2;
    info.SV1 = 0.85;
    info.Lead = 12;
    info.MinnesotaCode = QStringLiteral("1-2-1");
    info.DiagnosticResult = QStringLiteral("窦性心律\n正常心电图");
    info.DiagnosticDoctor = QStringLiteral("李医生");
    info.DiagnosticTime = QStringLiteral("2026-12-01 09:30:00");
    info.Sign = QString();
    info.Layout = QStringLiteral("3x4");
    info.TemplatePos = QStringLiteral("1,2,3,4");
    return info;
}

} // namespace

class TstStdBrowseInfo : public QObject
{
    Q_OBJECT

private slots:
    void formsShareTheEditors_data() { addTwins(); }
    void formsShareTheEditors();
    void formsPlaceTheirWidgets_data();
    void formsPlaceTheirWidgets();
    void showsAndReadsBackAReport_data() { addTwins(); }
    void showsAndReadsBackAReport();
    void codesMapToComboIndexes_data();
    void codesMapToComboIndexes();
    void ageLimitFollowsTheUnit_data() { addTwins(); }
    void ageLimitFollowsTheUnit();
    void signingLineIsShownOnlyWhenSigned_data() { addTwins(); }
    void signingLineIsShownOnlyWhenSigned();
    void signatureImageIsScaledAndClear();
    void signerColumnKeepsItsPlace();
    void signingKeepsThePanelWidth_data() { addTwins(); }
    void signingKeepsThePanelWidth();
    void templateIntervalOfNoneShowsEmpty_data() { addTwins(); }
    void templateIntervalOfNoneShowsEmpty();
    void patientListFillsThePatientBlock_data() { addTwins(); }
    void patientListFillsThePatientBlock();
    void languageSwitchKeepsTheReport_data() { addTwins(); }
    void languageSwitchKeepsTheReport();
};

void TstStdBrowseInfo::formsShareTheEditors()
{
    // Both panels must have the same named editors, with only the patient id read-only: qstrcmp
    // returns 0 only for "pledit_pid".
    QFETCH(int, twin);
    auto panel = makePanel(twin);
    for (const char *name : {"pledit_pid", "pledit_name", "pledit_age", "pledit_dept", "pledit_bedno", "pledit_hr",
                             "pledit_pr", "pledit_qrs", "pledit_qt", "pledit_qtc", "pledit_p_axis",
                             "pledit_qrs_axis", "pledit_t_axis", "pledit_rv5", "pledit_sv1", "pledit_rv5_sv1"}) {
        QLineEdit *edit = part<QLineEdit>(panel.get(), name);
        QCOMPARE(edit->isReadOnly(), qstrcmp(name, "pledit_pid") == 0);
    }
    // These lookups are called with their results unused, so only the lookup itself is exercised.
    part<UxComboBox>(panel.get(), "pcbbox_gender");
    part<UxComboBox>(panel.get(), "pcbbox_age_unit");
    part<QTextEdit>(panel.get(), "ptedit_diagnosis");
    QCOMPARE(part<QToolButton>(panel.get(), "ptbtn_diagnosis")->text(), QStringLiteral("编辑"));
    QCOMPARE(part<QLabel>(panel.get(), "plabel_sign")->alignment() & (Qt::AlignLeft | Qt::AlignTop),
             Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(part<QLabel>(panel.get(), "plabel_diagnosis_time_1")->text(), QStringLiteral("诊断时间"));
    QCOMPARE(part<QLabel>(panel.get(), "plabel_diagnosis_time_2")->text(), QStringLiteral("："));
    part<QLabel>(panel.get(), "plabel_diagnosis_time");
    QCOMPARE(panel->windowTitle(), QStringLiteral("Form"));
    // Each form's object name is its own class name, StdBrowseInfoTop or StdBrowseInfoRight.
    QCOMPARE(panel->objectName(), QString::fromLatin1(panel->metaObject()->className()));
}

// Where the forms put the widgets the behaviour depends on (grid row,
// column and spans).
void TstStdBrowseInfo::formsPlaceTheirWidgets_data()
{
    QTest::addColumn<int>("twin");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("name");
    // An empty caption means the widget's text is not compared.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("cell"); // x column, y row, width column span, height row span
    QTest::newRow("top pid") << int(Top) << "gridLayout" << "pledit_pid" << "" << QRect(1, 0, 1, 1);
    QTest::newRow("top hr caption") << int(Top) << "gridLayout" << "label_09" << "HR(bpm)" << QRect(3, 0, 1, 1);
    QTest::newRow("top rv5+sv1") << int(Top) << "gridLayout" << "pledit_rv5_sv1" << "" << QRect(4, 6, 1, 1);
    // The diagnosis box spans six rows starting at row 1, beside the signer column in column 8.
    QTest::newRow("top diagnosis") << int(Top) << "gridLayout" << "ptedit_diagnosis" << "" << QRect(6, 1, 1, 6);
    // The signer's column stacks caption, doctor, signature, time caption and time.
    QTest::newRow("top doctor") << int(Top) << "gridLayout" << "plabel_doctor" << "" << QRect(8, 1, 1, 1);
    // The signature spans rows 2 to 4, between the doctor at row 1 and the time at row 6.
    QTest::newRow("top sign") << int(Top) << "gridLayout" << "plabel_sign" << "" << QRect(8, 2, 1, 3);
    QTest::newRow("top time") << int(Top) << "gridLayout" << "plabel_diagnosis_time" << "" << QRect(8, 6, 1, 1);
    QTest::newRow("top spacer") << int(Top) << "gridLayout" << "label_08" << "" << QRect(2, 0, 1, 1);
    QTest::newRow("right pid") << int(Right) << "gridLayout_1" << "pledit_pid" << "" << QRect(1, 0, 1, 1);
    QTest::newRow("right hr caption") << int(Right) << "gridLayout_1" << "label_08" << "HR(bpm)"
                                      << QRect(0, 7, 1, 1);
    QTest::newRow("right rv5 caption") << int(Right) << "gridLayout_1" << "label_13" << "RV5/SV1(mV)"
                                       << QRect(0, 12, 1, 1);
    // In the right panel the diagnosis box spans both columns of row 16.
    QTest::newRow("right diagnosis") << int(Right) << "gridLayout_1" << "ptedit_diagnosis" << ""
                                     << QRect(0, 16, 2, 1);
    QTest::newRow("right sign") << int(Right) << "gridLayout_1" << "plabel_sign" << "" << QRect(0, 19, 2, 1);
}

void TstStdBrowseInfo::formsPlaceTheirWidgets()
{
    QFETCH(int, twin);
    QFETCH(QString, grid);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, cell);
    auto panel = makePanel(twin);
    auto *layout = panel->findChild<QGridLayout *>(grid);
    QVERIFY(layout);
    QWidget *widget = panel->findChild<QWidget *>(name);
    QVERIFY(widget);
    // indexOf returns -1 when the widget is not an item of this grid, so a widget moved into
    // another layout fails here.
    const int index = layout->indexOf(widget);
    QVERIFY(index >= 0);
    int row, column, rowSpan, columnSpan;
    // getItemPosition reports row before column; the QRect below puts the column in x and the row
    // in y, as the data column expects.
    layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QRect(column, row, columnSpan, rowSpan), cell);
    if (!caption.isEmpty())
        QCOMPARE(qobject_cast<QLabel *>(widget)->text(), caption);
}

void TstStdBrowseInfo::showsAndReadsBackAReport()
{
    QFETCH(int, twin);
    auto panel = makePanel(twin);
    const diagnoseInfo_t report = sampleReport();
    // Filling turns codes into combo choices and numbers into text: three decimals for RV5 and
    // SV1, and their sum 1.2 + 0.85 = 2.05 shown as "2.050".
    panel->updateDiagnoseInfo(report);

    QCOMPARE(text(panel.get(), "pledit_pid"), report.Pid);
    QCOMPARE(text(panel.get(), "pledit_name"), report.Name);
    QCOMPARE(part<UxComboBox>(panel.get(), "pcbbox_gender")->currentText(), QStringLiteral("女"));
    QCOMPARE(text(panel.get(), "pledit_age"), QStringLiteral("81"));
    QCOMPARE(part<UxComboBox>(panel.get(), "pcbbox_age_unit")->currentText(), QStringLiteral("岁"));
    QCOMPARE(text(panel.get(), "pledit_qrs_axis"), QStringLiteral("-30"));
    QCOMPARE(text(panel.get(), "pledit_rv5"), QStringLiteral("1.200"));
    QCOMPARE(text(panel.get(), "pledit_sv1"), QStringLiteral("0.850"));
    QCOMPARE(text(panel.get(), "pledit_rv5_sv1"), QStringLiteral("2.050"));
    QCOMPARE(part<QTextEdit>(panel.get(), "ptedit_diagnosis")->toPlainText(), report.DiagnosticResult);

    // The user edits; what the panel does not show must come back untouched,
    // and reading never signs: the report keeps its doctor and time.
    part<QLineEdit>(panel.get(), "pledit_name")->setText(QStringLiteral("  李四 "));
    part<QLineEdit>(panel.get(), "pledit_hr")->setText(QStringLiteral("80"));
    // Text that is no number reads back as 0, the same as the empty SV1 below, which reads back as
    // 0.0.
    part<QLineEdit>(panel.get(), "pledit_pr")->setText(QStringLiteral("abc"));
    part<QLineEdit>(panel.get(), "pledit_rv5")->setText(QStringLiteral("2.5"));
    part<QLineEdit>(panel.get(), "pledit_sv1")->setText(QString());
    part<QTextEdit>(panel.get(), "ptedit_diagnosis")->setPlainText(QStringLiteral("窦性心动过速"));

    // The copy starts with its id cleared and a different doctor, so the compare passes only if
    // getDiagnoseInfo writes both back from what the panel was given.
    diagnoseInfo_t read = report;
    read.Pid.clear();
    read.DiagnosticDoctor = QStringLiteral("someone else");
    panel->getDiagnoseInfo(read);
    diagnoseInfo_t expected = report;
    // The name is expected trimmed of the spaces typed around it.
    expected.Name = QStringLiteral("李四");
    expected.HR = 80;
    expected.PR = 0;
    expected.RV5 = 2.5;
    expected.SV1 = 0.0;
    expected.DiagnosticResult = QStringLiteral("窦性心动过速");
    QCOMPARE(read.Pid, report.Pid);
    // The whole struct is compared; on failure the read report is printed as JSON.
    QVERIFY2(read == expected, qPrintable(DiagnoseInfo::diagnoseInfoToJson(read)));
}

// The average template's intervals replace the report's; one it could not
// measure (0) shows empty, like the analysis's, and reads back as 0.
void TstStdBrowseInfo::templateIntervalOfNoneShowsEmpty()
{
    QFETCH(int, twin);
    auto panel = makePanel(twin);
    panel->updateDiagnoseInfo(sampleReport());
    // The four values go to PR, QRS, QT and QTc in that order, as the compare below shows; the
    // zeros show as empty text.
    panel->updateTemplateInfo(0, 88, 372, 0);
    QCOMPARE((QStringList{text(panel.get(), "pledit_pr"), text(panel.get(), "pledit_qrs"),
                          text(panel.get(), "pledit_qt"), text(panel.get(), "pledit_qtc")}),
             (QStringList{"", "88", "372", ""}));
    diagnoseInfo_t read = sampleReport();
    panel->getDiagnoseInfo(read);
    // The empty fields read back as 0 and the measured ones read back unchanged.
    QCOMPARE((QVector<int>{read.PR, read.QRS, read.QT, read.QTc}), (QVector<int>{0, 88, 372, 0}));
}

void TstStdBrowseInfo::codesMapToComboIndexes_data()
{
    QTest::addColumn<int>("twin");
    QTest::addColumn<char>("gender");
    QTest::addColumn<char>("ageUnit");
    QTest::addColumn<QString>("genderText");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<char>("genderBack");
    QTest::addColumn<char>("unitBack");
    // The expected age text; it is empty when the unit is unknown, and the age then reads back as
    // 0 because "".toInt() is 0.
    QTest::addColumn<QString>("ageText");
    for (int twin : {int(Top), int(Right)}) {
        const QByteArray t = twin == Top ? "top " : "right ";
        QTest::newRow(t + "male years") << twin << 'M' << 'Y' << "男" << "岁" << 'M' << 'Y' << "81";
        QTest::newRow(t + "months") << twin << 'F' << 'M' << "女" << "月" << 'F' << 'M' << "81";
        QTest::newRow(t + "days") << twin << 'M' << 'D' << "男" << "天" << 'M' << 'D' << "81";
        // Code 0 and any code outside the tables show "unknown" and read back
        // as 'U'; an unknown unit clears the age.
        QTest::newRow(t + "code 0") << twin << char(0) << char(0) << "未知" << "未知" << 'U' << 'U' << "";
        QTest::newRow(t + "other codes") << twin << 'X' << 'W' << "未知" << "未知" << 'U' << 'U' << "";
    }
}

void TstStdBrowseInfo::codesMapToComboIndexes()
{
    QFETCH(int, twin);
    QFETCH(char, gender);
    QFETCH(char, ageUnit);
    QFETCH(QString, genderText);
    QFETCH(QString, unitText);
    QFETCH(char, genderBack);
    QFETCH(char, unitBack);
    QFETCH(QString, ageText);
    auto panel = makePanel(twin);
    diagnoseInfo_t report = sampleReport();
    report.Gender = gender;
    report.AgeUnit = ageUnit;
    panel->updateDiagnoseInfo(report);
    QCOMPARE(part<UxComboBox>(panel.get(), "pcbbox_gender")->currentText(), genderText);
    QCOMPARE(part<UxComboBox>(panel.get(), "pcbbox_age_unit")->currentText(), unitText);
    QCOMPARE(text(panel.get(), "pledit_age"), ageText);
    // Default-constructed, so every value checked comes from the panel.
    diagnoseInfo_t read;
    panel->getDiagnoseInfo(read);
    QCOMPARE(read.Gender, genderBack);
    QCOMPARE(read.AgeUnit, unitBack);
    QCOMPARE(read.Age, ageText.toInt());
}

void TstStdBrowseInfo::ageLimitFollowsTheUnit()
{
    QFETCH(int, twin);
    auto panel = makePanel(twin);
    diagnoseInfo_t report = sampleReport();
    report.Age = 200;
    // The stored age of 200 is above the limit for years, but it is set as text, which the
    // validator does not filter.
    panel->updateDiagnoseInfo(report);
    QLineEdit *age = part<QLineEdit>(panel.get(), "pledit_age");
    // Filling shows the stored age as it is; typing is limited by the unit.
    QCOMPARE(age->text(), QStringLiteral("200"));
    struct Step { int unit; QString typed; bool accepted; };
    // The limits are 150 years, 150 × 12 = 1800 months and 1800 × 30 = 54000 days. The "unknown"
    // rows depend on following the unit-2 rows, so the order of the steps matters.
    const Step steps[] = {
        {0, QStringLiteral("150"), true}, {0, QStringLiteral("151"), false},
        {1, QStringLiteral("1800"), true}, {1, QStringLiteral("1801"), false},
        {2, QStringLiteral("54000"), true}, {2, QStringLiteral("54001"), false},
        // "Unknown" keeps the limit of the unit before it.
        {3, QStringLiteral("54000"), true}, {3, QStringLiteral("54001"), false},
    };
    auto *unit = part<UxComboBox>(panel.get(), "pcbbox_age_unit");
    for (const Step &step : steps) {
        unit->setCurrentIndex(step.unit);
        QString input = step.typed;
        int pos = input.size();
        // The cursor sits at the end of the input; only Acceptable counts as accepted, so
        // Intermediate counts as rejected.
        QCOMPARE(age->validator()->validate(input, pos) == QValidator::Acceptable, step.accepted);
    }
}

void TstStdBrowseInfo::signingLineIsShownOnlyWhenSigned()
{
    QFETCH(int, twin);
    auto panel = makePanel(twin);
    // isHidden checks the widget's own hidden flag, so both results are certain once the panel is
    // shown.
    panel->show();
    QLabel *time = part<QLabel>(panel.get(), "plabel_diagnosis_time");
    QLabel *caption = part<QLabel>(panel.get(), "plabel_diagnosis_time_1");

    diagnoseInfo_t unsigned_ = sampleReport();
    unsigned_.DiagnosticDoctor.clear();
    panel->updateDiagnoseInfo(unsigned_);
    QVERIFY(time->isHidden());
    QVERIFY(caption->isHidden());

    // Once the report is signed (the stored text comes back after a save),
    // the time shows again.
    panel->updateDiagnoseInfo(sampleReport());
    QVERIFY(!time->isHidden());
    QVERIFY(!caption->isHidden());
    QCOMPARE(time->text(), QStringLiteral("2026-12-01 09:30:00"));

    // The arguments are doctor, signature path and time; the new time replaces the report's at
    // once.
    panel->setSignature(QStringLiteral("王医生"), QString(), QStringLiteral("2026-12-14 08:00:00"));
    QCOMPARE(time->text(), QStringLiteral("2026-12-14 08:00:00"));
    diagnoseInfo_t read;
    // getDiagnoseInfo returns the doctor and time from setSignature, not those of the last report
    // given.
    panel->getDiagnoseInfo(read);
    QCOMPARE(read.DiagnosticDoctor, QStringLiteral("王医生"));
    QCOMPARE(read.DiagnosticTime, QStringLiteral("2026-12-14 08:00:00"));
}

// Saving signs the report: the doctor, the signature and the time fill in,
// and the panel keeps its width (the page beside it does not move).
void TstStdBrowseInfo::signingKeepsThePanelWidth()
{
    QFETCH(int, twin);
    TempAppDir dir;
    // A plain white 240 by 80 image, saved under the temporary directory so setSignature has a
    // readable file.
    QImage scan(240, 80, QImage::Format_RGB32);
    scan.fill(Qt::white);
    const QString path = dir.filePath(QStringLiteral("sign.png"));
    QVERIFY(scan.save(path));
    auto panel = makePanel(twin);
    diagnoseInfo_t unsigned_ = sampleReport();
    unsigned_.DiagnosticDoctor.clear();
    panel->updateDiagnoseInfo(unsigned_);
    panel->show();
    // Events are processed so the layout settles before the widths are measured.
    QCoreApplication::processEvents();
    const int hint = panel->sizeHint().width();
    const int least = panel->minimumSizeHint().width();
    panel->setSignature(QStringLiteral("Maximilian Oberhuber-Schwarzenberg"), path, QStringLiteral("2026-12-14 08:00:00"));
    QCoreApplication::processEvents();
    // A long name and an image must not raise the least width of either panel.
    QCOMPARE(panel->minimumSizeHint().width(), least);
    // The narrow right column is laid out by its hint as well; the top panel
    // spans the page whatever its hint.
    if (twin == Right)
        QCOMPARE(panel->sizeHint().width(), hint);
}

// The top panel's signer column holds a whole time and the doctor's name
// (a long one ends in "…", the whole name in the tool tip), and it is as
// wide before the report is signed as after, so the save moves nothing.
void TstStdBrowseInfo::signerColumnKeepsItsPlace()
{
    StdBrowseInfoTop panel;
    diagnoseInfo_t unsigned_ = sampleReport();
    unsigned_.DiagnosticDoctor.clear();
    panel.updateDiagnoseInfo(unsigned_);
    // The panel is 1000 pixels wide, with its hinted height.
    panel.resize(1000, panel.sizeHint().height());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *doctor = part<QLabel>(&panel, "plabel_doctor");
    auto *time = part<QLabel>(&panel, "plabel_diagnosis_time");
    // The geometry of every child is recorded in findChildren order; a child added or moved by
    // signing makes the lists differ.
    QList<QRect> before;
    for (QWidget *w : panel.findChildren<QWidget *>())
        before << w->geometry();

    const QString name = QStringLiteral("Maximilian Oberhuber-Schwarzenberg von Hohenlohe");
    panel.setSignature(name, QString(), QStringLiteral("2026-12-14 08:00:00"));
    QCoreApplication::processEvents();
    QList<QRect> after;
    for (QWidget *w : panel.findChildren<QWidget *>())
        after << w->geometry();
    QCOMPARE(after, before);

    QVERIFY(time->isVisible());
    // The time label is wide enough for its whole text.
    QVERIFY(time->contentsRect().width() >= time->fontMetrics().horizontalAdvance(time->text()));
    // 0x2026 is the ellipsis. The elided name must fit the label, while the tool tip and the value
    // read back keep the whole name.
    QVERIFY(doctor->text().endsWith(QChar(0x2026)));
    QVERIFY(doctor->fontMetrics().horizontalAdvance(doctor->text()) <= doctor->contentsRect().width());
    QCOMPARE(doctor->toolTip(), name);
    diagnoseInfo_t read;
    panel.getDiagnoseInfo(read);
    QCOMPARE(read.DiagnosticDoctor, name);

    // A name that fits is shown whole, and its tool tip is cleared.
    panel.setSignature(QStringLiteral("李医生"), QString(), QStringLiteral("2026-12-14 08:00:00"));
    QCOMPARE(doctor->text(), QStringLiteral("李医生"));
    QCOMPARE(doctor->toolTip(), QString());
}

void TstStdBrowseInfo::signatureImageIsScaledAndClear()
{
    TempAppDir dir;
    // A dark stroke on white paper, as a scanned signature looks.
    QImage scan(300, 100, QImage::Format_RGB32);
    scan.fill(Qt::white);
    for (int x = 20; x < 280; ++x)
        scan.setPixel(x, 50, qRgb(10, 10, 60));
    const QString path = dir.filePath(QStringLiteral("sign.png"));
    QVERIFY(scan.save(path));

    StdBrowseInfoTop panel;
    diagnoseInfo_t report = sampleReport();
    report.Sign = path;
    panel.updateDiagnoseInfo(report);
    QLabel *sign = part<QLabel>(&panel, "plabel_sign");
    const QImage shown = sign->pixmap(Qt::ReturnByValue).toImage();
    // The image is scaled to 2.5 line spacings and keeps its 3:1 aspect; for example, a line
    // spacing of 16 gives a height of 40 and a width of 300 × 40 / 100 = 120.
    const int h = int(2.5 * QFontMetrics(panel.font()).lineSpacing());
    QCOMPARE(shown.height(), h);
    QCOMPARE(shown.width(), 300 * h / 100);
    // The white paper becomes transparent, while the stroke at the centre stays opaque.
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 0);
    QVERIFY(qAlpha(shown.pixel(shown.width() / 2, shown.height() / 2)) > 0);
    // The left margin of the signature label is twice the font height.
    QCOMPARE(sign->contentsMargins().left(), 2 * QFontMetrics(panel.font()).height());

    // A missing image leaves the shown one; the path read back is the report's.
    report.Sign = dir.filePath(QStringLiteral("missing.png"));
    // ignoreMessage also makes the test fail if this debug message is never logged.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("signature image unreadable")));
    panel.updateDiagnoseInfo(report);
    // The earlier pixmap stays on screen.
    QVERIFY(!sign->pixmap(Qt::ReturnByValue).isNull());
    diagnoseInfo_t read;
    panel.getDiagnoseInfo(read);
    // The path read back is the missing file's, not the path of the image still shown.
    QCOMPARE(read.Sign, report.Sign);
}

void TstStdBrowseInfo::patientListFillsThePatientBlock()
{
    QFETCH(int, twin);
    auto panel = makePanel(twin);
    panel->updateDiagnoseInfo(sampleReport());

    // A two-item list is ignored, so the name from the report stays.
    panel->updatePatientInfo({"id", "short"});
    QCOMPARE(text(panel.get(), "pledit_name"), QStringLiteral("张三"));

    // As the checks bear out, the name is second, the gender third, the age fourth, the unit
    // fifth, the department seventh and the bed eighth; the patient id is kept from the report,
    // not the list's first item.
    panel->updatePatientInfo({"P-1", "王五", "Male", "7", "Month", "2019-05-01", "儿科", "3", "H"});
    QCOMPARE(text(panel.get(), "pledit_pid"), QStringLiteral("PTB-S0010"));
    QCOMPARE(text(panel.get(), "pledit_name"), QStringLiteral("王五"));
    QCOMPARE(text(panel.get(), "pledit_age"), QStringLiteral("7"));
    QCOMPARE(text(panel.get(), "pledit_dept"), QStringLiteral("儿科"));
    QCOMPARE(text(panel.get(), "pledit_bedno"), QStringLiteral("3"));
    diagnoseInfo_t read;
    panel->getDiagnoseInfo(read);
    // The words in the list read back as codes: "Male" gives 'M' and "Month" gives 'M'.
    QCOMPARE(read.Gender, 'M');
    QCOMPARE(read.AgeUnit, 'M');
    QString months = QStringLiteral("1800");
    // The age limit now follows the month unit, so 1800 is accepted.
    int pos = 0;
    QCOMPARE(part<QLineEdit>(panel.get(), "pledit_age")->validator()->validate(months, pos),
             QValidator::Acceptable);

    // An empty unit clears the age and reads back as 'U'.
    panel->updatePatientInfo({"P-1", "王五", "Female", "7", "", "", "儿科", "3", "H"});
    QCOMPARE(text(panel.get(), "pledit_age"), QString());
    panel->getDiagnoseInfo(read);
    QCOMPARE(read.Gender, 'F');
    QCOMPARE(read.AgeUnit, 'U');
}

void TstStdBrowseInfo::languageSwitchKeepsTheReport()
{
    QFETCH(int, twin);
    TempAppDir dir;
    QImage scan(120, 40, QImage::Format_RGB32);
    scan.fill(Qt::darkBlue);
    diagnoseInfo_t report = sampleReport();
    report.Sign = dir.filePath(QStringLiteral("sign.png"));
    QVERIFY(scan.save(report.Sign));
    auto panel = makePanel(twin);
    panel->updateDiagnoseInfo(report);
    part<QLineEdit>(panel.get(), "pledit_name")->setText(QStringLiteral("edited"));

    // The LanguageChange event is sent straight to the panel; it must retranslate captions without
    // refilling the widgets from the report.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel.get(), &change);

    QCOMPARE(text(panel.get(), "pledit_pid"), report.Pid);
    // The user's edit survives, so the switch does not reload the report.
    QCOMPARE(text(panel.get(), "pledit_name"), QStringLiteral("edited"));
    QCOMPARE(part<QLabel>(panel.get(), "plabel_diagnosis_time")->text(), report.DiagnosticTime);
    QVERIFY(!part<QLabel>(panel.get(), "plabel_sign")->pixmap(Qt::ReturnByValue).isNull());
    auto *gender = part<UxComboBox>(panel.get(), "pcbbox_gender");
    // The gender choices are rebuilt without duplicates, and the selection is kept.
    QCOMPARE(gender->count(), 3);
    QCOMPARE(gender->currentText(), QStringLiteral("女"));
    QCOMPARE(part<QLabel>(panel.get(), "plabel_diagnosis_time_1")->text(), QStringLiteral("诊断时间"));
}

VELTRIN_TEST_MAIN(TstStdBrowseInfo)
#include "tst_stdbrowseinfo.moc"
