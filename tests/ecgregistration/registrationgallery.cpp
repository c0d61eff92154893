// Renders the three pages of the registration page, filled with a patient,
// under the application style sheet, in Chinese and in English, to look at
// them. Usage: registrationgallery <output directory>
// (run with QT_QPA_PLATFORM=offscreen; it works in a temporary program
// directory of its own).

#include "ecgregistration.h"
#include "ecgsession.h"
#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "uxqss.h"

#include "gallery.h"

#include <QtTest>
#include <QtWidgets>

// A raw string keeps the JSON, including the Chinese text, as written; fromUtf8 below reads it as
// UTF-8.
static const char kPatient[] = R"({
  "BaseInfo": { "Pid": "ZY20261213017", "Name": "陈静", "Gender": "F", "ExaminationItem": 1,
                "ExaminationCategory": 0, "Birthdate": "1980-05-06", "Age": 46, "AgeUnit": "Y",
                "Height": 162, "Weight": 58.5, "BloodPressure": "80/125", "HospitalNo": "H-778",
                "ApplicationNo": "5c1f0e9a7b3d4e21a6c8f0d2b4e6a8c1" },
  "DetailsInfo": { "ExaminationDept": "心电图室", "ExaminationRoom": "一号房", "PatientSource": "住院",
                   "ApplicationTime": "2026-12-13 08:40:00", "ApplicationDoctor": "王医生",
                   "ApplicationDept": "心内科", "HospitalSection": "二病区", "Ward": "心内科", "BedNo": "7" },
  "OtherInfo": { "Race": "M", "Drug": "5,255", "PrevDiag": "13,46", "ExaminationPurpose": "术前常规检查",
                 "ClinicalDiagnosis": "高血压 2 级" } })";

int main(int argc, char **argv)
{
    // Made before the application and destroyed after it, so the directory outlives everything the
    // program does.
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QApplication app(argc, argv);
    // With no argument the images go to the current directory; mkpath also succeeds when the
    // folder already exists.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    // Filled before any page is built; each DetailsInfo value in kPatient for these keys is one of
    // the listed entries.
    QMap<QString, QStringList> lists;
    lists.insert(EcgSession::checkinExaminationDeptKey(), { "心电图室", "功能检查科" });
    lists.insert(EcgSession::checkinExaminationRoomKey(), { "一号房", "二号房" });
    lists.insert(EcgSession::checkinPatientSourceKey(), { "门诊", "住院", "体检" });
    lists.insert(EcgSession::checkinApplicationDoctorKey(), { "王医生", "李医生" });
    lists.insert(EcgSession::checkinApplicationDeptKey(), { "心内科", "儿科" });
    EcgSession::instance()->updateSession(lists);

    UxAppLanguage::instance()->addModule(QStringLiteral("ecgregistration"));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    // Each language gets three tab images and one refusal image, named with galleryLanguageTag's
    // suffix.
    for (int language : galleryLanguages()) {
        UxAppLanguage::instance()->setLanguage(language);
        const QString suffix = galleryLanguageTag(language);
        auto *page = new EcgRegistration;
        page->setPatientInfo(QString::fromUtf8(kPatient), 0);
        page->setLead6Enabled(false);
        page->resize(1100, 720);
        page->show();
        // tabs and names are parallel arrays: index i pairs a tab button's object name with its
        // file name part.
        const char *tabs[] = { "ptbtn_basic", "ptbtn_details", "ptbtn_other" };
        const char *names[] = { "basic", "details", "other" };
        for (int i = 0; i < 3; ++i) {
            page->findChild<QToolButton *>(QLatin1String(tabs[i]))->click();
            // Waits after the click so the newly shown tab is laid out and painted before it is
            // grabbed.
            gallerySettle(page, 150);
            page->grab().save(QStringLiteral("%1/registration_%2_%3.png").arg(out, QLatin1String(names[i]), suffix));
        }
        page->close();
        gallerySettle(page, 50);
        // A new patient's form: a pasted 10,000-character patient id is
        // refused whole and said at the field (a tool tip, so the screen is
        // taken).
        page = new EcgRegistration;
        // No setPatientInfo on this page, so the form starts empty.
        page->setLead6Enabled(false);
        page->resize(1100, 720);
        page->show();
        page->activateWindow();
        gallerySettle(page, 150);
        auto *pid = page->findChild<QLineEdit *>(QStringLiteral("pledit_pid"));
        pid->setFocus();
        // Moves the cursor to the end without selecting, so the paste inserts instead of replacing
        // text.
        pid->end(false);
        QApplication::clipboard()->setText(QString(10000, QLatin1Char('7')));
        QTest::keyClick(pid, Qt::Key_V, Qt::ControlModifier);
        gallerySettle(page, 300);
        // Grabs the whole screen because the tool tip is a window of its own, which page->grab()
        // would leave out.
        page->screen()->grabWindow(0).save(QStringLiteral("%1/registration_refusal_%2.png").arg(out, suffix));
        page->close();
        gallerySettle(page, 50);
    }
    return 0;
}
