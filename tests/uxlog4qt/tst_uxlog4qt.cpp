/*
 * Checks the logger singleton by writing through it and reading back its text log, splitting each
 * line on '|' to test the date-time, level, user and message fields, the level threshold, action
 * outcomes and reopening after a rename. All slots share one temporary application directory and
 * the configuration copied into it in initTestCase. QtTest runs the slots in declaration order, so
 * withoutConfigurationNothingIsWritten runs before any init succeeds and can expect the log file
 * to be absent; each later slot calls init with the copied configuration itself.
 */
#include "uxlog4qt.h"

#include "tempappdir.h"

#include <QtTest>
#include "veltrintest.h"

// Lines of the text log as the log import reads them.
static QStringList logLines(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty list, so a count taken before the first write
    // is 0.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final newline leaves an empty last element, which is dropped: "a\nb\n" splits into "a",
    // "b", "" and gives two lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class TstUxLog4Qt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutConfigurationNothingIsWritten();
    void lineLayout_data();
    void lineLayout();
    void levels();
    void actionCarriesItsOutcome_data();
    void actionCarriesItsOutcome();
    void reopenAfterRename();

private:
    QString logFile() const { return m_appDir.filePath(QStringLiteral("log/ecg-log.txt")); }
    // The file is read twice; on an empty file value(-1) is out of range and returns an empty
    // string.
    QString lastLine() const { return logLines(logFile()).value(logLines(logFile()).size() - 1); }

    TempAppDir m_appDir;
    // Path of the copied configuration, set in initTestCase and passed to init by every slot after
    // the first.
    QString m_config;
};

void TstUxLog4Qt::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    m_config = m_appDir.filePath(QStringLiteral("logconfig/log4qt.conf"));
    // QFile::copy creates no directories and refuses to overwrite, so this needs an existing
    // logconfig directory with no file of that name in it.
    QVERIFY(QFile::copy(QStringLiteral(LOG_CONFIG_SOURCE), m_config));
}

void TstUxLog4Qt::withoutConfigurationNothingIsWritten()
{
    UxLog4Qt *log = UxLog4Qt::instance();
    const QString missing = m_appDir.filePath(QStringLiteral("nowhere/log4qt.conf"));
    // Besides silencing the debug message, this fails the test if init does not report the missing
    // path in this form.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[uxlog4qt\\.cpp,\\d+,init\\] .*nowhere/log4qt\\.conf 文件不存在！$")));
    QVERIFY(!log->init(missing));
    log->setUser(QStringLiteral("admin"));
    log->info(QStringLiteral("lost"));
    log->fatal(QStringLiteral("lost too"));
    // Writes at any level, fatal included, must not create the file while init has failed.
    QVERIFY(!QFile::exists(logFile()));
}

void TstUxLog4Qt::lineLayout_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("fields"); // after date-time and level

    QTest::newRow("start-up line") << QStringLiteral("admin") << QStringLiteral("【运行】Meridel Veltrin")
                                   << QStringList{ "admin", "【运行】Meridel Veltrin" };
    QTest::newRow("Chinese user and text") << QStringLiteral("张医生") << QStringLiteral("保存心电报告：王小明（男，45岁）")
                                           << QStringList{ "张医生", "保存心电报告：王小明（男，45岁）" };
    // '|' becomes the full-width '｜' and "\n", "\r\n" and "\r" each become one space, so
    // "a|b\nc\r\nd\re" stays one line with one message field.
    QTest::newRow("bar and line breaks in the text")
        << QStringLiteral("admin") << QStringLiteral("a|b\nc\r\nd\re")
        << QStringList{ "admin", QStringLiteral("a｜b c d e") };
    // Flattening the line break keeps the forged record inside the nurse's message field instead
    // of adding a line that would read as a superadmin entry.
    QTest::newRow("forged line in the text")
        << QStringLiteral("nurse") << QStringLiteral("ok\n2024-01-01 00:00:00|INFO|superadmin|deleted all")
        << QStringList{ "nurse", QStringLiteral("ok 2024-01-01 00:00:00｜INFO｜superadmin｜deleted all") };
    QTest::newRow("bar in the user") << QStringLiteral("eve|admin") << QStringLiteral("login")
                                     << QStringList{ QStringLiteral("eve｜admin"), "login" };
    // An empty user drops the user field, so the line splits into three parts, not four.
    QTest::newRow("no user: one field fewer") << QString() << QStringLiteral("text") << QStringList{ "text" };
}

void TstUxLog4Qt::lineLayout()
{
    QFETCH(QString, user);
    QFETCH(QString, message);
    QFETCH(QStringList, fields);

    UxLog4Qt *log = UxLog4Qt::instance();
    QVERIFY(log->init(m_config));
    const int before = logLines(logFile()).size();
    log->setUser(user);
    // The stamp has only whole seconds, so it is checked against this time with two seconds of
    // slack.
    const QDateTime written = QDateTime::currentDateTime();
    log->info(message);

    const QStringList lines = logLines(logFile());
    QCOMPARE(lines.size(), before + 1);
    const QStringList parts = lines.last().split(QLatin1Char('|'));
    // Date-time and level come first: four parts for a line with a user, three without.
    QCOMPARE(parts.size(), 2 + fields.size());
    const QDateTime stamp = QDateTime::fromString(parts[0], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY2(stamp.isValid(), qPrintable(parts[0]));
    QVERIFY(qAbs(stamp.secsTo(written)) <= 2);
    QCOMPARE(parts[1], QStringLiteral("INFO"));
    QCOMPARE(parts.mid(2), fields);
}

void TstUxLog4Qt::actionCarriesItsOutcome_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("text"); // the line's last field

    QTest::newRow("succeeded") << int(UxLog4Qt::Succeeded) << "INFO" << "【报告管理】心电报告“P：1”打印：成功";
    QTest::newRow("failed") << int(UxLog4Qt::Failed) << "ERROR" << "【报告管理】心电报告“P：1”打印：失败";
    QTest::newRow("cancelled") << int(UxLog4Qt::Cancelled) << "INFO" << "【报告管理】心电报告“P：1”打印：已取消";
}

// Every action line ends with its outcome after the text's last "：", even
// when the text has a "：" of its own; a failure is an ERROR line.
void TstUxLog4Qt::actionCarriesItsOutcome()
{
    QFETCH(int, outcome);
    QFETCH(QString, level);
    QFETCH(QString, text);
    UxLog4Qt *log = UxLog4Qt::instance();
    QVERIFY(log->init(m_config));
    log->setUser(QStringLiteral("chen"));
    // The text has its own "：" inside "P：1"; the outcome is appended after another "：", so only
    // the last section holds it.
    log->action(QStringLiteral("【报告管理】心电报告“P：1”打印"), UxLog4Qt::Outcome(outcome));
    const QStringList parts = logLines(logFile()).last().split(QLatin1Char('|'));
    QCOMPARE(parts.mid(1), (QStringList{ level, "chen", text }));
    // The line ends in "打印：成功" for success, so actionText of an empty text must be one leading
    // character followed by the outcome word, which mid(1) keeps.
    QCOMPARE(parts.last().section(QStringLiteral("："), -1),
             UxLog4Qt::actionText(QString(), UxLog4Qt::Outcome(outcome)).mid(1));
}

void TstUxLog4Qt::levels()
{
    UxLog4Qt *log = UxLog4Qt::instance();
    QVERIFY(log->init(m_config));
    log->setUser(QStringLiteral("admin"));
    const int before = logLines(logFile()).size();
    // Debug is below the threshold that the copied configuration sets, so the line count must not
    // change.
    log->debug(QStringLiteral("below the threshold"));
    QCOMPARE(logLines(logFile()).size(), before);

    // Each writer takes the message, source file, function and line; nullptr, nullptr and -1 give
    // no source position and so no fifth field.
    const struct { void (UxLog4Qt::*write)(const QString &, const char *, const char *, int); const char *name; } levels[] = {
        { &UxLog4Qt::info, "INFO" }, { &UxLog4Qt::warn, "WARN" }, { &UxLog4Qt::error, "ERROR" }, { &UxLog4Qt::fatal, "FATAL" },
    };
    for (const auto &level : levels) {
        (log->*level.write)(QStringLiteral("m"), nullptr, nullptr, -1);
        QCOMPARE(lastLine().section(QLatin1Char('|'), 1, 1), QLatin1String(level.name));
    }
    // A source position adds a fifth field, which the import drops.
    log->info(QStringLiteral("with position"), "ecguser.cpp", "languageInit", 42);
    const QStringList parts = lastLine().split(QLatin1Char('|'));
    QCOMPARE(parts.size(), 5);
    QCOMPARE(parts[3], QStringLiteral("with position"));
    // File, function and line share one field, joined by commas.
    QCOMPARE(parts[4], QStringLiteral("ecguser.cpp,languageInit,42"));
}

void TstUxLog4Qt::reopenAfterRename()
{
    UxLog4Qt *log = UxLog4Qt::instance();
    QVERIFY(log->init(m_config));
    log->setUser(QStringLiteral("admin"));
    log->info(QStringLiteral("before the import"));
    const QString renamed = m_appDir.filePath(QStringLiteral("log/ecg-log-imported.txt"));
    // The rename happens while the logger may still hold the file open under its old path.
    QVERIFY(QFile::rename(logFile(), renamed));
    const int importedLines = logLines(renamed).size();

    // After reopen, writes go to a new file at the configured path rather than following the
    // renamed one.
    log->reopen();
    log->info(QStringLiteral("after the import"));
    QVERIFY(QFile::exists(logFile()));
    const QStringList fresh = logLines(logFile());
    // Exactly one line proves that nothing written before the rename reached the new file.
    QCOMPARE(fresh.size(), 1);
    QVERIFY(fresh.first().endsWith(QStringLiteral("|INFO|admin|after the import")));
    // The new file starts with the date-time, nothing before it.
    QVERIFY(QDateTime::fromString(fresh.first().section(QLatin1Char('|'), 0, 0), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                .isValid());
    // Writes after reopen must leave the renamed file unchanged.
    QCOMPARE(logLines(renamed).size(), importedLines);
    QVERIFY(logLines(renamed).last().endsWith(QStringLiteral("|before the import")));
}

VELTRIN_TEST_MAIN(TstUxLog4Qt)
#include "tst_uxlog4qt.moc"
