/*
 * Drives the pairing dialog offscreen through its named child widgets, and checks what each action
 * leaves behind: the warnings recorded by the hint window, the config file on disk, the payload
 * and code image, and the signals the dialog emits. Before each test, init gives it a fresh
 * TempAppDir, installs the two-host lister and clears recorded hints; cleanup undoes the lister
 * and drops the directory, so no file, host list or warning reaches the next test. A typical test
 * opens the dialog, fills name and key, presses OK and then closes it. One test also needs an
 * external barcode reader on the PATH to read the image back.
 */
#include "debugcapture.h"
#include "filemode.h"
#include "tempappdir.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxqrcode.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"

// The pairing dialog offscreen, with the workstation's addresses injected
// (two loopback addresses stand for the interfaces).
namespace {

// Mixed case with punctuation; keyStaysOutOfLogsAndToolTips searches logs and tool tips for this
// exact text, so a match cannot come by chance from other output.
const QString kKey = QStringLiteral("s3cr3t-Key!");

// Gives the combo box two entries, index 0 and index 1; the "selected" column of startsFromTheFile
// and the address pick in twoOksOneReportAndAddressChange refer to these indexes.
QList<WifiHostInfo> twoHosts()
{
    WifiHostInfo a;
    a.mac = QStringLiteral("02:00:00:00:00:01");
    a.ip = QStringLiteral("127.0.0.1");
    WifiHostInfo b;
    b.mac = QStringLiteral("02:00:00:00:00:02");
    b.ip = QStringLiteral("127.0.0.2");
    return {a, b};
}

// Returns null when no child of type T carries that object name.
template <typename T>
T *part(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// Makes the parent directory first so the open can succeed in a fresh application directory.
// QVERIFY returns only from this helper, so the calling test continues after a failed open.
void writeFile(const QByteArray &text)
{
    QDir().mkpath(QFileInfo(UxQRCode::configPath()).absolutePath());
    QFile file(UxQRCode::configPath());
    // Truncate keeps longer earlier content from leaving trailing bytes behind the new text.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The dialog shown at its form's size, as in its frame.
UxQRCode *openDialog()
{
    // No parent is given. The tests that wait for their QPointer to clear after a close show that
    // the dialog is destroyed once it is closed.
    auto *dialog = new UxQRCode;
    // inputIsChecked expects each warning to carry this exact title.
    dialog->setWindowTitle(QStringLiteral("WIFI采集盒连接配置"));
    // okWritesFileAndShowsCode checks the image against the graphics view at this size.
    dialog->resize(565, 255);
    dialog->show();
    return dialog;
}

void fill(UxQRCode *dialog, const QString &name, const QString &key)
{
    part<QLineEdit>(dialog, "pledit_wifi_name")->setText(name);
    part<QLineEdit>(dialog, "pledit_wifi_pwd")->setText(key);
}

void pressOk(UxQRCode *dialog)
{
    part<QPushButton>(dialog, "pbtn_ok")->click();
}

// Texts of the hints recorded in test mode, in the order they were shown; init clears them, so
// each test sees only its own.
QStringList warnings()
{
    QStringList texts;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts << r.text;
    return texts;
}

} // namespace

class TstUxQRCode : public QObject
{
    Q_OBJECT

private slots:
    // Switched on once for the whole run; warnings() reads the records this mode keeps.
    void initTestCase() { UxHintWindow::instance()->setTestMode(true); }
    void init();
    void cleanup();

    void startsFromTheFile_data();
    void startsFromTheFile();
    void inputIsChecked_data();
    void inputIsChecked();
    void okWritesFileAndShowsCode();
    void twoOksOneReportAndAddressChange();
    void closeWithoutCodeReportsNothing();
    void failedEncodingReportsNothing();
    void noHostRefusesOk();
    void codeDecodesToThePayload();
    void keyStaysOutOfLogsAndToolTips();

private:
    // Made by init and dropped by cleanup, so each test starts with no config file left by an
    // earlier one.
    std::unique_ptr<TempAppDir> m_app;
};

void TstUxQRCode::init()
{
    m_app = std::make_unique<TempAppDir>();
    // Every test starts with the two hosts; noHostRefusesOk replaces the lister with one that
    // returns an empty list.
    UxQRCode::setHostLister(twoHosts);
    UxHintWindow::instance()->clearTestRecords();
}

void TstUxQRCode::cleanup()
{
    // Set back to null so a lister installed by one test, such as the empty one, never reaches the
    // next test.
    UxQRCode::setHostLister(nullptr);
    m_app.reset();
}

void TstUxQRCode::startsFromTheFile_data()
{
    QTest::addColumn<QByteArray>("file");   // empty: none
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<int>("tcpPort");
    // With no file, everything defaults: the first host is selected, its MAC is shown, the UDP
    // port field reads 58082 and the stored TCP port is 58081.
    QTest::newRow("no file") << QByteArray() << QString() << 0 << "58082" << "02:00:00:00:00:01" << 58081;
    // The stored IP matches the second host, so index 1 is selected, but the file's own MAC and
    // ports are shown instead of that host's.
    QTest::newRow("stored address kept with its ports")
        << QByteArray(R"({"WifiSetting":{"Name":"诊室","Password":"k","IP":"127.0.0.2","MAC":"AA:BB",)"
                      R"("TcpPort":7000,"UdpPort":7001}})")
        << "诊室" << 1 << "7001" << "AA:BB" << 7000;
    // With no TcpPort or MAC in the file, settingInfo reports 0 and the MAC field stays empty,
    // while the port field shows the file's UdpPort.
    QTest::newRow("no TcpPort") << QByteArray(R"({"WifiSetting":{"Name":"n","IP":"127.0.0.1","UdpPort":58082}})")
                                << "n" << 0 << "58082" << QString() << 0;
    // An IP that no host has falls back to index 0 and the default MAC and ports, but the name is
    // still read from the file.
    QTest::newRow("unknown address: first host") << QByteArray(R"({"WifiSetting":{"Name":"n","IP":"10.9.9.9"}})")
                                                 << "n" << 0 << "58082" << "02:00:00:00:00:01" << 58081;
    // Truncated JSON is ignored as a whole, and even the name stays empty.
    QTest::newRow("malformed") << QByteArray("{\"WifiSetting\": ") << QString() << 0 << "58082"
                               << "02:00:00:00:00:01" << 58081;
}

void TstUxQRCode::startsFromTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(int, selected);
    QFETCH(QString, port);
    QFETCH(QString, mac);
    QFETCH(int, tcpPort);
    // An empty column means no file is written, so the dialog starts with no config at all.
    if (!file.isEmpty())
        writeFile(file);
    QPointer<UxQRCode> dialog = openDialog();
    QCOMPARE(part<QLineEdit>(dialog, "pledit_wifi_name")->text(), name);
    // The key field is masked whatever the file held.
    QCOMPARE(part<QLineEdit>(dialog, "pledit_wifi_pwd")->echoMode(), QLineEdit::Password);
    // Both hosts are listed whatever the file says.
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_ecg_ip")->count(), 2);
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_ecg_ip")->currentIndex(), selected);
    QCOMPARE(part<QLineEdit>(dialog, "pledit_ecg_port")->text(), port);
    QCOMPARE(part<QLineEdit>(dialog, "pledit_ecg_mac")->text(), mac);
    // The TCP port has no widget of its own, so it is read from settingInfo.
    QCOMPARE(dialog->settingInfo().tcpPort, tcpPort);
    dialog->close();
}

void TstUxQRCode::inputIsChecked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("warning");
    QTest::newRow("empty name") << QString() << kKey << "请输入WIFI名称！";
    QTest::newRow("name of spaces") << "   " << kKey << "请输入WIFI名称！";
    // A key made only of a space and a tab counts as empty, just as the all-space name in the row
    // above does.
    QTest::newRow("empty key") << "Ward" << " \t" << "请输入WIFI密码！";
}

void TstUxQRCode::inputIsChecked()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, warning);
    QPointer<UxQRCode> dialog = openDialog();
    fill(dialog, name, key);
    pressOk(dialog);
    // Each row yields exactly one warning.
    QCOMPARE(warnings(), QStringList{warning});
    QCOMPARE(UxHintWindow::instance()->testRecords().first().iconType, int(UxMessageBox::Warning));
    QCOMPARE(UxHintWindow::instance()->testRecords().first().title, QStringLiteral("WIFI采集盒连接配置"));
    // A refused OK writes no file and makes no code.
    QVERIFY(!QFile::exists(UxQRCode::configPath()));
    QVERIFY(!dialog->codeMade());
    dialog->close();
}

// OK writes the file (UTF-8, owner only, 58081 and 58082 of the selected
// host whatever the file said) and shows the code of its text with white
// space reduced; the image fits the view.
void TstUxQRCode::okWritesFileAndShowsCode()
{
    // The file names the second host with ports 1 and 2. The payload expected below shows 58081,
    // 58082 and the host's own MAC, so OK replaces the stored ports and MAC with those of the
    // selected host.
    writeFile(R"({"WifiSetting":{"Name":"old","IP":"127.0.0.2","MAC":"AA:BB","TcpPort":1,"UdpPort":2}})");
    // Under umask 022 a new file would be created as 0644, so the 0600 check shows that the dialog
    // sets the owner-only mode itself.
    ScopedUmask umask(022);
    QPointer<UxQRCode> dialog = openDialog();
    // The leading and trailing spaces are gone in the expected payload, so the name is trimmed.
    fill(dialog, QStringLiteral(" 心电图室网络 "), kKey);
    pressOk(dialog);
    QVERIFY(warnings().isEmpty());
    QVERIFY(dialog->codeMade());
    QCOMPARE(fileMode(UxQRCode::configPath()), 0600);
    QFile file(UxQRCode::configPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The check runs on the raw bytes rather than on parsed JSON, so characters written as escapes
    // would not match.
    QVERIFY(bytes.contains("\"Name\": \"\xE5\xBF\x83\xE7\x94\xB5\xE5\x9B\xBE\xE5\xAE\xA4\xE7\xBD\x91\xE7\xBB\x9C\""));
    // The keys come out sorted (IP, MAC, Name, Password, TcpPort, UdpPort), and the whole text
    // sits on one line.
    const QString expected = QStringLiteral(
        "{ \"WifiSetting\": { \"IP\": \"127.0.0.2\", \"MAC\": \"02:00:00:00:00:02\", \"Name\": \"心电图室网络\", "
        "\"Password\": \"s3cr3t-Key!\", \"TcpPort\": 58081, \"UdpPort\": 58082 } }");
    QCOMPARE(dialog->payload(), expected);
    const QImage image = dialog->codeImage();
    QVERIFY(!image.isNull());
    auto *view = part<QGraphicsView>(dialog, "graphicsView");
    // The image side is no larger than the shorter side of the view.
    QVERIFY(image.width() <= qMin(view->width(), view->height()));
    QCOMPARE(image.width(), image.height());
    // The code image is the only item in the scene.
    QVERIFY(view->scene() && view->scene()->items().size() == 1);
    dialog->close();
}

void TstUxQRCode::twoOksOneReportAndAddressChange()
{
    QPointer<UxQRCode> dialog = openDialog();
    // Created before the first OK, so the spy counts every report.
    QSignalSpy reports(dialog.data(), &UxQRCode::sigUpdateWifiInfo);
    fill(dialog, QStringLiteral("first"), kKey);
    pressOk(dialog);
    const QString first = dialog->payload();
    fill(dialog, QStringLiteral("second"), kKey);
    pressOk(dialog);
    QVERIFY(dialog->payload() != first);
    // The second OK replaces the payload with the new name.
    QVERIFY(dialog->payload().contains(QStringLiteral("\"Name\": \"second\"")));
    // A new address picked but not written: only the display changes.
    auto *combo = part<QComboBox>(dialog, "pcbbox_ecg_ip");
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to reach the
    // handler a user's pick would reach.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(part<QLineEdit>(dialog, "pledit_ecg_mac")->text(), QStringLiteral("02:00:00:00:00:02"));
    // The pick changed the MAC field, but the setting still holds the first host's address.
    QCOMPARE(dialog->settingInfo().ip, QStringLiteral("127.0.0.1"));
    part<QPushButton>(dialog, "pbtn_close")->click();
    // QTRY_VERIFY keeps processing events until the deferred deletion has run.
    QTRY_VERIFY(dialog.isNull());
    // Two OKs produce a single report, sent at close. It carries the saved address and TCP port
    // 58081, not the second host that was picked later.
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(reports.first().at(1).toInt(), 58081);
}

void TstUxQRCode::closeWithoutCodeReportsNothing()
{
    QPointer<UxQRCode> dialog = openDialog();
    QSignalSpy reports(dialog.data(), &UxQRCode::sigUpdateWifiInfo);
    QSignalSpy closes(dialog.data(), &UxQRCode::sigClose);
    part<QPushButton>(dialog, "pbtn_close")->click();
    // sigClose is counted before the dialog is gone.
    QCOMPARE(closes.count(), 1);
    QTRY_VERIFY(dialog.isNull());
    // No code was made, so the close sends no report.
    QCOMPARE(reports.count(), 0);
}

// A text too long for any code: written, not shown, and the close reports
// nothing, since the box was shown nothing to scan.
void TstUxQRCode::failedEncodingReportsNothing()
{
    QPointer<UxQRCode> dialog = openDialog();
    QSignalSpy reports(dialog.data(), &UxQRCode::sigUpdateWifiInfo);
    DebugCapture capture;
    // 3000 one-byte characters plus the JSON around them exceed the 2953 bytes that the largest QR
    // code version holds in byte mode.
    fill(dialog, QString(3000, QLatin1Char('n')), kKey);
    pressOk(dialog);
    // The file is written even though encoding failed.
    QVERIFY(QFile::exists(UxQRCode::configPath()));
    QVERIFY(!dialog->codeMade());
    QVERIFY(dialog->codeImage().isNull());
    // The encoding failure is logged exactly once, with this message.
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("对输入数据进行编码异常！")).size(), 1);
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(reports.count(), 0);
}

void TstUxQRCode::noHostRefusesOk()
{
    // The lister returns no hosts, so the combo box is empty and the port field is blank.
    UxQRCode::setHostLister([] { return QList<WifiHostInfo>(); });
    QPointer<UxQRCode> dialog = openDialog();
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_ecg_ip")->count(), 0);
    QVERIFY(part<QLineEdit>(dialog, "pledit_ecg_port")->text().isEmpty());
    fill(dialog, QStringLiteral("Ward"), kKey);
    pressOk(dialog);
    // OK is refused for lack of a host even though the name and key are valid.
    QCOMPARE(warnings(), QStringList{QStringLiteral("本机没有可供采集盒连接的IPv4地址！")});
    QVERIFY(!QFile::exists(UxQRCode::configPath()));
    QVERIFY(!dialog->codeMade());
    dialog->close();
}

// A reader of our own choosing, not the encoder, reads the code back, logo
// and all.
void TstUxQRCode::codeDecodesToThePayload()
{
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    // A missing reader fails the test instead of skipping it.
    QVERIFY2(!zbarimg.isEmpty(), "zbarimg (zbar-tools) is needed");
    QPointer<UxQRCode> dialog = openDialog();
    fill(dialog, QStringLiteral("心电图室网络"), kKey);
    pressOk(dialog);
    QVERIFY(dialog->codeMade());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(dialog->codeImage().save(png));
    QProcess reader;
    // --raw prints only the decoded data, -q drops the summary, and -Sbinary passes the bytes
    // through without charset conversion, so the UTF-8 name survives.
    reader.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), png});
    // The wait is capped at 20 seconds.
    QVERIFY(reader.waitForFinished(20000));
    QCOMPARE(reader.exitCode(), 0);
    QByteArray decoded = reader.readAllStandardOutput();
    // The reader ends its output with a newline that is not part of the payload.
    if (decoded.endsWith('\n'))
        decoded.chop(1);
    QCOMPARE(QString::fromUtf8(decoded), dialog->payload());
    dialog->close();
}

void TstUxQRCode::keyStaysOutOfLogsAndToolTips()
{
    DebugCapture capture;
    // The key comes from the file, so OK runs with a stored key without ever typing one; the name
    // "n" is not empty, so validation passes.
    writeFile(("{\"WifiSetting\":{\"Name\":\"n\",\"Password\":\"" + kKey + "\",\"IP\":\"127.0.0.1\"}}").toUtf8());
    QPointer<UxQRCode> dialog = openDialog();
    // There is no fill here: OK uses the values loaded from the file.
    pressOk(dialog);
    QVERIFY(dialog->codeMade());
    // Covers every debug line captured since capture was constructed, including the logging done
    // while the file was loaded.
    for (const QString &line : DebugCapture::lines())
        QVERIFY2(!line.contains(kKey), qPrintable(line));
    for (QWidget *w : dialog->findChildren<QWidget *>())
        QVERIFY2(!w->toolTip().contains(kKey), qPrintable(w->objectName()));
    QVERIFY(!dialog->toolTip().contains(kKey));
    dialog->close();
}

VELTRIN_TEST_MAIN(TstUxQRCode)
#include "tst_uxqrcode.moc"
