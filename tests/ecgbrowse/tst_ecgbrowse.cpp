#include "ecgbrowse.h"

#include "reviewrecord.h"
#include "stdbrowse.h"
#include "tempappdir.h"
#include "uxecgfile.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QTextEdit>
#include <QtTest>
#include "veltrintest.h"
#include <QToolButton>

// The review host: which records and modes it accepts, the language it hands
// the statement dictionary, the four report signals and the record it keeps
// in the process-wide facade.
class TstEcgBrowse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void execModes_data();
    void execModes();
    void refusedRecords_data();
    void refusedRecords();
    void caseDictLanguage_data();
    void caseDictLanguage();
    void reportSignals();
    void recordKeptUntilOwnerGoes();

private:
    TempAppDir *m_dir = nullptr;
};

void TstEcgBrowse::init()
{
    m_dir = new TempAppDir;
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgBrowse::cleanup()
{
    flushDeletes();
    delete m_dir;
}

void TstEcgBrowse::execModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("0 registered") << 0 << false << false;
    QTest::newRow("1 examined") << 1 << true << false;
    QTest::newRow("2 diagnosed") << 2 << true << false;
    QTest::newRow("3 reviewed") << 3 << true << true;
    QTest::newRow("4 unknown") << 4 << false << false;
}

// Examined and diagnosed reports open the same editable page; a reviewed one
// only prints. A mode outside 1-3 builds nothing and asks nothing.
void TstEcgBrowse::execModes()
{
    QFETCH(int, mode);
    QFETCH(bool, accepted);
    QFETCH(bool, readOnly);
    const QString path = writeReviewRecord(*m_dir, QStringLiteral("a.zelecg"));
    QVERIFY(!path.isEmpty());

    QPointer<EcgBrowse> view = new EcgBrowse;
    QCOMPARE(view->objectName(), QStringLiteral("EcgBrowse"));
    QCOMPARE(view->exec(path, mode, QString()), accepted);
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
    QCOMPARE(view->page() != nullptr, accepted);
    if (accepted) {
        StdBrowse *page = view->page();
        QCOMPARE(page->isReadOnly(), readOnly);
        QVERIFY(part<QToolButton>(page, "ptbtn_print")->isEnabled());
        for (const char *name : { "ptbtn_review", "ptbtn_reanalysis", "ptbtn_save" })
            QVERIFY2(part<QToolButton>(page, name)->isEnabled() == !readOnly, name);
        // A reviewed report's diagnosis is read-only but stays enabled, so it scrolls.
        const QList<QTextEdit *> boxes = page->findChildren<QTextEdit *>(QStringLiteral("ptedit_diagnosis"));
        QVERIFY(!boxes.isEmpty());
        for (QTextEdit *box : boxes) {
            QCOMPARE(box->isReadOnly(), readOnly);
            QVERIFY(box->isEnabled());
        }
        QCOMPARE(view->filePath(), path);
        QCOMPARE(view->mode(), mode);
    }
    delete view;
}

void TstEcgBrowse::refusedRecords_data()
{
    QTest::addColumn<int>("examinationType"); // -1: no file at all
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("missing file") << -1 << QStringList();
    QTest::newRow("vector ECG") << 1 << QStringList(QStringLiteral("只支持常规心电图预览！"));
}

// A record that cannot be read is only a diagnostic line; another kind of
// examination is refused once with a warning. Neither builds a page, and the
// forwarders stay inert afterwards.
void TstEcgBrowse::refusedRecords()
{
    QFETCH(int, examinationType);
    QFETCH(QStringList, boxes);
    const QString path = examinationType < 0
                             ? m_dir->filePath(QStringLiteral("none.zelecg"))
                             : writeReviewRecord(*m_dir, QStringLiteral("v.zelecg"), 12, examinationType);
    QVERIFY(!path.isEmpty());

    EcgBrowse view;
    QVERIFY(!view.exec(path, 1, QString()));
    QVERIFY(!view.page());
    QStringList shown;
    for (const UxHintRecord &record : UxHintWindow::instance()->testRecords()) {
        shown << record.text;
        QCOMPARE(record.iconType, int(UxMessageBox::Warning));
        QCOMPARE(record.buttons, int(UxMessageBox::Ok));
        QCOMPARE(record.title, QStringLiteral("报告预览"));
    }
    QCOMPARE(shown, boxes);
    view.updateDiagnoseInfo(QStringLiteral("{}"));
    view.updatePatientInfo(QVector<QString>(9, QStringLiteral("x")).toList());
    QVERIFY(!view.page());
}

void TstEcgBrowse::caseDictLanguage_data()
{
    QTest::addColumn<QByteArray>("file"); // config/language.json; empty: no file
    QTest::addColumn<int>("language");

    QTest::newRow("no file") << QByteArray() << 0;
    QTest::newRow("English") << QByteArray(R"({"LanguageSetting": {"Language": 1}})") << 1;
    QTest::newRow("no section") << QByteArray(R"({"Other": {"Language": 1}})") << 0;
    QTest::newRow("not a number") << QByteArray(R"({"LanguageSetting": {"Language": "x"}})") << 0;
    QTest::newRow("not JSON") << QByteArray("{\"LanguageSetting\": ") << 0;
}

void TstEcgBrowse::caseDictLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(int, language);
    if (!file.isEmpty()) {
        QFile config(m_dir->filePath(QStringLiteral("config/language.json")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(file);
    }
    EcgBrowse view;
    QCOMPARE(view.caseDictLanguage(), language);
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
}

// Each report action of the page reaches the main window with the record
// path given to exec and the examination type 0; print never asks.
void TstEcgBrowse::reportSignals()
{
    const QString path = writeReviewRecord(*m_dir, QStringLiteral("s.zelecg"));
    EcgBrowse view;
    QVERIFY(view.exec(path, 1, QString()));
    QSignalSpy review(&view, &EcgBrowse::sigEcgReportReview);
    QSignalSpy reanalysis(&view, &EcgBrowse::sigEcgReportReanalysis);
    QSignalSpy save(&view, &EcgBrowse::sigEcgReportSave);
    QSignalSpy print(&view, &EcgBrowse::sigEcgReportPrint);

    part<QToolButton>(view.page(), "ptbtn_print")->click();
    part<QToolButton>(view.page(), "ptbtn_save")->click();
    part<QToolButton>(view.page(), "ptbtn_reanalysis")->click();
    part<QToolButton>(view.page(), "ptbtn_review")->click();
    QCOMPARE(UxHintWindow::instance()->testRecords().size(), 2); // re-analysis and review ask

    QCOMPARE(print.size(), 1);
    QCOMPARE(print.at(0).at(0).toString(), path);
    QCOMPARE(print.at(0).at(2).toInt(), 0);
    QCOMPARE(print.at(0).at(3).toBool(), false);
    QCOMPARE(save.size(), 1);
    QCOMPARE(save.at(0).at(0).toString(), path);
    QCOMPARE(save.at(0).at(2).toInt(), 0);
    QCOMPARE(reanalysis.size(), 1);
    QCOMPARE(reanalysis.at(0).at(0).toString(), path);
    QCOMPARE(reanalysis.at(0).at(1).toInt(), UxEcgFile::instance()->measureInfo().startMs);
    QCOMPARE(reanalysis.at(0).at(3).toInt(), 0);
    QCOMPARE(review.size(), 1);
    QCOMPARE(review.at(0).at(0).toString(), path);
    QCOMPARE(review.at(0).at(2).toInt(), 0);
    for (const QSignalSpy *spy : { &review, &save, &print })
        QVERIFY(QJsonDocument::fromJson(spy->at(0).at(1).toString().toUtf8()).isObject());
}

// The record stays in the facade while its view lives. A view deleted later
// (the main window deletes a replaced page on the next event loop turn) must
// not take the record of the view that replaced it.
void TstEcgBrowse::recordKeptUntilOwnerGoes()
{
    const QString first = writeReviewRecord(*m_dir, QStringLiteral("1.zelecg"), 12);
    const QString second = writeReviewRecord(*m_dir, QStringLiteral("2.zelecg"), 6);
    auto *old = new EcgBrowse;
    QVERIFY(old->exec(first, 1, QString()));
    QVERIFY(UxEcgFile::instance()->isOpen());
    auto *current = new EcgBrowse;
    QVERIFY(current->exec(second, 1, QString()));
    delete old;
    QVERIFY(UxEcgFile::instance()->isOpen());
    QCOMPARE(UxEcgFile::instance()->fileInfo().leadCount, 6);
    delete current;
    QVERIFY(!UxEcgFile::instance()->isOpen());
}

VELTRIN_TEST_MAIN(TstEcgBrowse)
#include "tst_ecgbrowse.moc"
