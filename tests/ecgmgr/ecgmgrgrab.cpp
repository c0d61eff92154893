// Renders the report page over a few dozen reports made from the real PTB
// excerpt (examined, diagnosed, reviewed and registered rows), in Chinese and
// in English, and the extended filter dialog, to look at them.
// Usage: ecgmgrgrab <output directory>  (run with QT_QPA_PLATFORM=offscreen;
// it works in a temporary program directory of its own).

#include "ecgfilelist.h"
#include "ecgfilequery.h"
#include "ecgmgr.h"
#include "ecgsession.h"
#include "gallery.h"
#include "recordbuilder.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxmainwidget.h"

#include <QSignalSpy>
#include <QtWidgets>

namespace {

// One row of the fixture. Each row becomes a record file in main, and only rows whose status is
// above 1 also get a diagnosis written over it.
struct Patient
{
    const char *pid;
    const char *name;
    char gender;
    int age;
    int leads;
    int status;     // 1 examined, 2 diagnosed, 3 reviewed
};

// The lead counts of 12, 15 and 18 and the three status values are spread over the rows, so the
// grabbed page mixes them. Rows with status 1 get no updateEcgDiagnosis call and stay examined
// only.
const Patient patients[] = {
    {"P20210901", "王建国", 'M', 67, 12, 3}, {"P20210902", "李秀英", 'F', 54, 12, 2},
    {"P20210903", "张伟", 'M', 45, 15, 1},   {"P20210904", "刘芳", 'F', 38, 12, 2},
    {"P20210905", "陈明", 'M', 72, 18, 1},   {"P20210906", "杨丽", 'F', 29, 12, 1},
    {"P20210907", "赵强", 'M', 61, 12, 3},   {"P20210908", "黄敏", 'F', 47, 15, 2},
    {"P20210909", "周杰", 'M', 33, 12, 1},   {"P20210910", "吴静", 'F', 81, 12, 2},
    {"P20210911", "徐磊", 'M', 56, 18, 1},   {"P20210912", "孙燕", 'F', 64, 12, 1},
    {"P20210913", "马超", 'M', 42, 12, 2},   {"P20210914", "朱红", 'F', 59, 15, 1},
    {"P20210915", "胡军", 'M', 70, 12, 3},   {"P20210916", "郭敏", 'F', 36, 12, 1},
    {"P20210917", "何平", 'M', 49, 12, 1},   {"P20210918", "高洁", 'F', 52, 18, 2},
    {"P20210919", "林涛", 'M', 66, 12, 1},   {"P20210920", "罗琳", 'F', 44, 12, 1},
    {"P20210921", "郑浩", 'M', 58, 15, 2},   {"P20210922", "梁雪", 'F', 31, 12, 1},
    {"P20210923", "宋文", 'M', 75, 12, 1},   {"P20210924", "谢娟", 'F', 63, 12, 3},
    {"P20210925", "韩冰", 'M', 27, 12, 1},   {"P20210926", "唐敏", 'F', 69, 18, 1},
    {"P20210927", "冯刚", 'M', 53, 12, 2},   {"P20210928", "邓丽", 'F', 46, 12, 1},
};

// These pid and name pairs get no record file. They reach the page only through savePatientInfo,
// which gives the registered rows.
const char *const registered[][2] = {
    {"R20210929", "曹阳"}, {"R20210930", "彭慧"}, {"R20211001", "曾勇"}, {"R20211002", "吕娜"},
};

// Turns the event loop for at least ms milliseconds, sleeping 10 ms between passes, so paints and
// queued signals land before a grab. For example, settle(300) makes roughly 30 passes.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

// The spy only sees emissions made after it exists. Each call therefore comes after the page call
// that starts the work, and relies on the signal arriving later through the event loop. The result
// is false after 60 s without it, and main ignores it.
bool waitForList(EcgFileList *list)
{
    QSignalSpy spy(list, &EcgFileList::sigEcgRecordProcessFinished);
    return spy.wait(60000);
}

// Only the patient fields vary between rows. The measurements, result text, doctor and time are
// the same for every diagnosed row. The gender char becomes a one-character string, so 'M' is
// stored as "M".
QString diagnosis(const Patient &p)
{
    QJsonObject patient{{"Pid", p.pid}, {"Name", QString::fromUtf8(p.name)}, {"Gender", QString(QChar(p.gender))},
                        {"Age", p.age}, {"AgeUnit", "Y"}, {"Dept", "心内科"}, {"BedNo", "12"}};
    QJsonObject result{{"HR", 72}, {"PR", 160}, {"QRS", 96}, {"QT", 380}, {"QTc", 410},
                       {"DiagnosticResult", "窦性心律\n正常心电图"}, {"DiagnosticDoctor", "张医生"},
                       {"DiagnosticTime", "2021-09-29 10:20:00"}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"PatientInfo", patient}, {"DiagnosisInfo", result}}).toJson());
}

// Every registration shares the same gender, birthdate, age, departments and application time.
// Only the pid and name differ between the four rows.
QString registration(const char *pid, const char *name)
{
    QJsonObject base{{"Pid", pid}, {"Name", QString::fromUtf8(name)}, {"Gender", "F"}, {"ExaminationItem", 1},
                     {"ExaminationCategory", 0}, {"Birthdate", "1968-03-12"}, {"Age", 53}, {"AgeUnit", "Y"}};
    QJsonObject details{{"ExaminationDept", "心电图室"}, {"PatientSource", "门诊"}, {"ApplicationDept", "心内科"},
                        {"Ward", "3病区"}, {"BedNo", "08"}, {"ApplicationTime", "2021-09-29 08:30:00"}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"BaseInfo", base}, {"DetailsInfo", details}, {"OtherInfo", QJsonObject{{"Race", "C"}}}})
            .toJson());
}

} // namespace

int main(int argc, char **argv)
{
    // The directory lives until main returns, so the database made on the first language pass is
    // still there for the later ones.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    UxTestClock clock; // the report list refreshes at once
    clock.setDelay(UxClock::ReportListRefresh, 0);
    // Without an argument the images go to the current directory.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    const QString saveDir = dir.filePath(QStringLiteral("ecg/20210929"));
    QDir().mkpath(saveDir);
    // Each patient gets <pid>.zelecg in the dated folder. One failed build stops the whole run
    // through qFatal.
    for (const Patient &p : patients) {
        TestRecordOptions o;
        o.patientId = p.pid;
        o.name = p.name;
        o.gender = p.gender;
        o.age = p.age;
        o.leads = p.leads;
        if (!RecordBuilder::build(saveDir + QStringLiteral("/%1.zelecg").arg(QLatin1String(p.pid)), o))
            qFatal("record %s", p.pid);
    }

    for (int language : galleryLanguages()) {
        for (const char *module : {"corvane", "uxcustom", "uxhintwindow"})
            UxAppLanguage::instance()->addModule(QLatin1String(module));
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);

        // A fresh page is made for each language, so its texts are built after setLanguage has
        // switched the translation.
        auto *page = new EcgMgr;
        page->setWindowTitle(QCoreApplication::translate("EcgMgr", "报告管理"));
        EcgFileList *list = page->fileList();
        if (!page->setSavePath(saveDir))
            qFatal("database");
        // Only the first language fills the database. Later pages open the same save path and show
        // the rows already stored, so nothing is imported or saved twice.
        if (language == galleryLanguages().first()) {
            page->refreshEcgFileList();   // imports the record files into the new database
            waitForList(list);
            for (const Patient &p : patients) {
                if (p.status > 1)
                    page->updateEcgDiagnosis(saveDir + QStringLiteral("/%1.zelecg").arg(QLatin1String(p.pid)),
                                             p.status, diagnosis(p));
            }
            // A wait follows each save, so the next registration only starts once the list has
            // reported it finished.
            for (const auto &r : registered) {
                int id = -1;
                QStringList info;
                int category = 0;
                int leads = 0;
                page->savePatientInfo(id, info, category, leads, registration(r[0], r[1]));
                waitForList(list);
            }
        }
        page->resize(1280, 760);
        page->show();
        page->setSearchWidth(420);
        // The spy inside waitForList is created after selectEcgInfo returns, so the finished
        // signal it waits for must arrive through the event loop.
        page->selectEcgInfo();
        waitForList(list);
        // The table is found by object name. Row 1 is the second row, which is selected so the
        // grab shows a highlighted row.
        auto *table = list->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        table->selectRow(1);
        settle(300);
        page->grab().save(QStringLiteral("%1/ecgmgr_%2.png").arg(out, suffix));

        // The filter dialog opens as its own top-level window. It is found by looking for a
        // visible top-level widget that holds an EcgFileQuery, then grabbed and closed.
        page->findChild<QToolButton *>(QStringLiteral("ptbtn_more"))->click();
        settle(200);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->findChild<EcgFileQuery *>()) {
                w->grab().save(QStringLiteral("%1/ecgfilequery_%2.png").arg(out, suffix));
                w->close();
            }
        }
        // The short settle lets the close finish before the next language builds its page.
        page->close();
        settle(100);
    }
    return 0;
}
