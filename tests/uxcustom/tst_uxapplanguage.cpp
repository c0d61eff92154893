/*
 * Tests the process-wide language keeper against a temporary program directory whose language/
 * folder holds the module files set up in initTestCase. The keeper maps a table index to a native
 * name, a Chinese name, a file suffix and a QLocale language number, and builds each module's path
 * from these. setLanguage installs one translator per registered module whose file exists and
 * removes the old ones. An application event filter counts the LanguageChange events this causes.
 * The keeper's debug lines are declared with ignoreMessage before each call, so a missing or
 * changed message fails the case.
 */
#include "uxapplanguage.h"

#include "tempappdir.h"

#include <QtTest>
#include "veltrintest.h"

// The keeper is a process-wide singleton: the functions run in order, each
// starting from the state the previous one left.
class TstUxAppLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void table_data();
    void table();
    void beforeAnyLanguage();
    void rejectsIndexesOutsideTable_data();
    void rejectsIndexesOutsideTable();
    void switchInstallsOneTranslatorPerModuleFound();
    void sameIndexReloadsNothing();
    void switchBackReplacesTranslators();
    void unloadableFileIsReported();
    void withoutFilesIndexStillChanges();
    void everyLanguage_data();
    void everyLanguage();

private:
    // Counts only LanguageChange events sent to qApp, one per translator installed or removed (the
    // switch to Chinese expects two removed plus one installed). It returns false so the event
    // still reaches the application.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // When no installed translator has the text under context "TstLanguage", the source text comes
    // back unchanged, as the German case checks.
    static QString hello() { return QCoreApplication::translate("TstLanguage", "你好"); }
    static QString goodbye() { return QCoreApplication::translate("TstLanguage", "再见"); }

    // translationFile results are compared with paths under this directory, so the keeper resolves
    // language/ relative to it.
    TempAppDir m_appDir;
    // Each case resets this to 0 just before the call it measures.
    int m_languageChanges = 0;
    // Carries the previous row's Chinese name between rows of everyLanguage. It is empty on the
    // first row, where the language left by withoutFilesIndexStillChanges is German.
    QString m_lastChineseName;
};

bool TstUxAppLanguage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::LanguageChange)
        ++m_languageChanges;
    return false;
}

void TstUxAppLanguage::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // language/ of the program directory: alpha in Chinese and English, beta
    // in English only, and a damaged file for the "broken" module.
    for (const char *name : { "tstalpha_en.qm", "tstalpha_cn.qm", "tstbeta_en.qm" })
        QVERIFY(QFile::copy(QStringLiteral(TEST_QM_DIR "/") + QLatin1String(name),
                            m_appDir.filePath(QStringLiteral("language/") + QLatin1String(name))));
    // The keeper finds this file, but loading it fails. tstbroken is registered only in
    // unloadableFileIsReported.
    QFile broken(m_appDir.filePath(QStringLiteral("language/tstbroken_en.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a translation file");
    broken.close();
    // Installed after the files are in place, so every later case can count LanguageChange events.
    qApp->installEventFilter(this);
}

void TstUxAppLanguage::table_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("nativeName");
    QTest::addColumn<QString>("suffix");
    // Fourteen rows, indexes 0 to 13; each gives the native name and the suffix appended to a
    // module name.
    QTest::newRow("0") << 0 << QStringLiteral("中文") << QStringLiteral("_cn.qm");
    QTest::newRow("1") << 1 << QStringLiteral("English") << QStringLiteral("_en.qm");
    QTest::newRow("2") << 2 << QStringLiteral("Українська") << QStringLiteral("_ukr.qm");
    QTest::newRow("3") << 3 << QStringLiteral("Türk dili") << QStringLiteral("_tuk.qm");
    QTest::newRow("4") << 4 << QStringLiteral("русский") << QStringLiteral("_rus.qm");
    QTest::newRow("5") << 5 << QStringLiteral("Le français") << QStringLiteral("_fra.qm");
    QTest::newRow("6") << 6 << QStringLiteral("Português") << QStringLiteral("_prt.qm");
    QTest::newRow("7") << 7 << QStringLiteral("Español") << QStringLiteral("_esp.qm");
    QTest::newRow("8") << 8 << QStringLiteral("Deutsch") << QStringLiteral("_deu.qm");
    QTest::newRow("9") << 9 << QStringLiteral("lingua italiana") << QStringLiteral("_ita.qm");
    QTest::newRow("10") << 10 << QStringLiteral("Polski") << QStringLiteral("_pol.qm");
    QTest::newRow("11") << 11 << QStringLiteral("românesc") << QStringLiteral("_rou.qm");
    QTest::newRow("12") << 12 << QStringLiteral("български") << QStringLiteral("_bul.qm");
    QTest::newRow("13") << 13 << QStringLiteral("hrvatski") << QStringLiteral("_cro.qm");
    // Indexes outside 0..13 give an empty name and suffix rather than reading past the table.
    QTest::newRow("14 is outside") << 14 << QString() << QString();
    QTest::newRow("-1 is outside") << -1 << QString() << QString();
    QTest::newRow("10000 is outside") << 10000 << QString() << QString();
}

void TstUxAppLanguage::table()
{
    QFETCH(int, index);
    QFETCH(QString, nativeName);
    QFETCH(QString, suffix);
    QCOMPARE(UxAppLanguage::nativeName(index), nativeName);
    QCOMPARE(UxAppLanguage::fileSuffix(index), suffix);
    // The path is checked only for valid rows: "userlogin" at index 1 gives
    // <appdir>/language/userlogin_en.qm.
    if (!suffix.isEmpty())
        QCOMPARE(UxAppLanguage::translationFile(QStringLiteral("userlogin"), index),
                 m_appDir.path() + QStringLiteral("/language/userlogin") + suffix);
}

void TstUxAppLanguage::beforeAnyLanguage()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    // Before any setLanguage both indexes are NoLanguage, yet localeLanguage already reports
    // Chinese.
    QCOMPARE(keeper->currentIndex(), int(UxAppLanguage::NoLanguage));
    QCOMPARE(keeper->previousIndex(), int(UxAppLanguage::NoLanguage));
    QCOMPARE(keeper->localeLanguage(), int(QLocale::Chinese));
    // The raw number is checked as well, since everyLanguage_data lists locales as plain ints.
    QCOMPARE(keeper->localeLanguage(), 25);
    // Neither index names a language yet: empty names, no read past the table.
    QString previous = QStringLiteral("x"), current = QStringLiteral("x");
    keeper->getLanguageChange(previous, current);
    QCOMPARE(previous, QString());
    QCOMPARE(current, QString());

    // Registration keeps first-seen order and drops the second tstalpha. tstmissing is kept
    // although it has no file; files are looked up only when switching.
    keeper->addModule(QStringLiteral("tstalpha"));
    keeper->addModule(QStringLiteral("tstbeta"));
    keeper->addModule(QStringLiteral("tstalpha"));
    keeper->addModule(QStringLiteral("tstmissing"));
    QCOMPARE(keeper->modules(), QStringList({ "tstalpha", "tstbeta", "tstmissing" }));
}

void TstUxAppLanguage::rejectsIndexesOutsideTable_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("14") << 14;
    QTest::newRow("-1") << -1;
    QTest::newRow("10000") << 10000;
}

void TstUxAppLanguage::rejectsIndexesOutsideTable()
{
    QFETCH(int, index);
    UxAppLanguage *keeper = UxAppLanguage::instance();
    m_languageChanges = 0;
    // Only the end of the line is matched, since the regex is anchored with $.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("语言索引参数异常！$")));
    keeper->setLanguage(index);
    QCOMPARE(keeper->currentIndex(), int(UxAppLanguage::NoLanguage));
    QCOMPARE(keeper->previousIndex(), int(UxAppLanguage::NoLanguage));
    // A rejected index changes nothing: no translator, no event, both indexes still NoLanguage.
    QCOMPARE(keeper->translatorCount(), 0);
    QCOMPARE(m_languageChanges, 0);
}

void TstUxAppLanguage::switchInstallsOneTranslatorPerModuleFound()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    m_languageChanges = 0;
    // Of the three modules only tstmissing lacks an English file. Its path is logged, then the
    // missing-file message, then the new current language.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("/language/tstmissing_en\\.qm$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("qm文件不存在！$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("当前语言：英文$")));
    keeper->setLanguage(1);
    QCOMPARE(keeper->translatorCount(), 2);
    // alpha_en and beta_en give two translators, hence two LanguageChange events.
    QCOMPARE(m_languageChanges, 2);
    QCOMPARE(hello(), QStringLiteral("Hello"));
    QCOMPARE(goodbye(), QStringLiteral("Goodbye"));
    QCOMPARE(keeper->currentIndex(), 1);
    // No language was set before, so previous stays NoLanguage.
    QCOMPARE(keeper->previousIndex(), int(UxAppLanguage::NoLanguage));
    QCOMPARE(keeper->localeLanguage(), 31);

    QString previous, current;
    keeper->getLanguageChange(previous, current);
    QCOMPARE(previous, QString());
    QCOMPARE(current, QStringLiteral("English"));
}

void TstUxAppLanguage::sameIndexReloadsNothing()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    // A module registered now waits for the next switch to another language.
    QFile::copy(m_appDir.filePath(QStringLiteral("language/tstbeta_en.qm")),
                m_appDir.filePath(QStringLiteral("language/tstlate_en.qm")));
    // tstlate has an English file, but the switch below names the same index, so it is not loaded
    // yet.
    keeper->addModule(QStringLiteral("tstlate"));
    m_languageChanges = 0;
    // The same-index call still logs old ==> new, but it installs nothing and leaves previousIndex
    // as it was.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("英文 ==> 英文$")));
    keeper->setLanguage(1);
    QCOMPARE(m_languageChanges, 0);
    QCOMPARE(keeper->translatorCount(), 2);
    QCOMPARE(keeper->currentIndex(), 1);
    QCOMPARE(keeper->previousIndex(), int(UxAppLanguage::NoLanguage));
}

void TstUxAppLanguage::switchBackReplacesTranslators()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    m_languageChanges = 0;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("英文 ==> 中文$")));
    // Switching removes both English translators before loading whichever Chinese files exist.
    keeper->setLanguage(0);
    // alpha has a Chinese file; beta, missing and late have none.
    QCOMPARE(keeper->translatorCount(), 1);
    QCOMPARE(m_languageChanges, 2 + 1); // two removed, one installed
    QCOMPARE(hello(), QStringLiteral("你好"));
    QCOMPARE(goodbye(), QStringLiteral("再见"));
    QCOMPARE(keeper->localeLanguage(), 25);

    QString previous, current;
    keeper->getLanguageChange(previous, current);
    QCOMPARE(previous, QStringLiteral("English"));
    QCOMPARE(current, QStringLiteral("中文"));

    // Back to English: the late module now loads too.
    keeper->setLanguage(1);
    // alpha, beta and now late load; tstmissing still has no file.
    QCOMPARE(keeper->translatorCount(), 3);
    QCOMPARE(keeper->previousIndex(), 0);
    QCOMPARE(keeper->localeLanguage(), 31);
}

void TstUxAppLanguage::unloadableFileIsReported()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    keeper->addModule(QStringLiteral("tstbroken"));
    // Goes to Chinese first so that the switch to English below is a real change, not a same-index
    // no-op.
    keeper->setLanguage(0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("加载qm文件失败！$")));
    keeper->setLanguage(1);
    // The damaged tstbroken_en.qm is reported and not counted, leaving alpha, beta and late.
    QCOMPARE(keeper->translatorCount(), 3);
    QCOMPARE(hello(), QStringLiteral("Hello"));
}

void TstUxAppLanguage::withoutFilesIndexStillChanges()
{
    UxAppLanguage *keeper = UxAppLanguage::instance();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("英文 ==> 德语$")));
    // No module has a _deu file: every translator is removed and none installed, yet the index and
    // locale still move.
    keeper->setLanguage(8);
    QCOMPARE(keeper->translatorCount(), 0);
    QCOMPARE(keeper->currentIndex(), 8);
    QCOMPARE(keeper->previousIndex(), 1);
    QCOMPARE(keeper->localeLanguage(), int(QLocale::German));
    QCOMPARE(hello(), QStringLiteral("你好")); // the source texts show
}

void TstUxAppLanguage::everyLanguage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("chineseName");
    QTest::addColumn<int>("locale");
    QTest::newRow("0") << 0 << QStringLiteral("中文") << 25;
    QTest::newRow("1") << 1 << QStringLiteral("英文") << 31;
    QTest::newRow("2") << 2 << QStringLiteral("乌克兰语") << 129;
    QTest::newRow("3") << 3 << QStringLiteral("土耳其语") << 125;
    QTest::newRow("4") << 4 << QStringLiteral("俄语") << 96;
    QTest::newRow("5") << 5 << QStringLiteral("法语") << 37;
    QTest::newRow("6") << 6 << QStringLiteral("葡萄牙语") << 91;
    QTest::newRow("7") << 7 << QStringLiteral("西班牙语") << 111;
    QTest::newRow("8") << 8 << QStringLiteral("德语") << 42;
    QTest::newRow("9") << 9 << QStringLiteral("意大利语") << 58;
    QTest::newRow("10") << 10 << QStringLiteral("波兰语") << 90;
    QTest::newRow("11") << 11 << QStringLiteral("罗马尼亚语") << 95;
    QTest::newRow("12") << 12 << QStringLiteral("保加利亚语") << 20;
    QTest::newRow("13") << 13 << QStringLiteral("克罗地亚语") << 27;
}

void TstUxAppLanguage::everyLanguage()
{
    // Walks through the table from the German of the previous case: each
    // switch names the old and the new language in Chinese and gives the
    // language's QLocale number.
    QFETCH(int, index);
    QFETCH(QString, chineseName);
    QFETCH(int, locale);
    UxAppLanguage *keeper = UxAppLanguage::instance();
    // On row 0 this expects "German ==> Chinese". On row 8 the previous row has set Spanish, so it
    // expects Spanish ==> German.
    const QString previous = m_lastChineseName.isEmpty() ? QStringLiteral("德语") : m_lastChineseName;
    // The escaped bracket matches the "] " that precedes the names in the keeper's line.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\] %1 ==> %2$").arg(previous, chineseName)));
    keeper->setLanguage(index);
    // Stored only after the switch, for the next row's expected message.
    m_lastChineseName = chineseName;
    QCOMPARE(keeper->currentIndex(), index);
    // Row 8 expects 42, the same value withoutFilesIndexStillChanges got from QLocale::German.
    QCOMPARE(keeper->localeLanguage(), locale);
}

VELTRIN_TEST_MAIN(TstUxAppLanguage)
#include "tst_uxapplanguage.moc"
