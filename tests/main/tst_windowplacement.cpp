// The workstation as a user meets it on a desktop: the real program on a
// virtual X server with a real window manager (Xvfb, openbox), driven by real
// X input (xdotool), started three times on one program directory (the first
// start on a fresh installation, the later ones on what the earlier wrote).
// At every start each drop-down list must open under its box (the login
// window's language list, the acquisition page's speed list, the settings'
// device list) and each modal mask must cover the window it darkens (the
// settings' over the main window, the Wi-Fi pairing window's over the
// settings). Where the boxes, lists and masks stand on the screen is read
// from the X server (xwininfo); the program only says which window holds a
// box and where the box lies inside it (the widget probe, preloaded).

#include <QtTest>
#include "veltrintest.h"

#include "programgrab.h"
#include "tempappdir.h"
#include "usermgrdb.h"

#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>

#include <functional>

namespace {

// Generous: a busy two-core machine starts the program, the X server and the
// window manager slowly; every wait ends as soon as its condition holds.
const int waitMs = 30000;
// A list opens right under its box (or right above it); a pixel or two of
// border either way is no fault, the screen's corner is.
const int tolerance = 3;

struct XWindow
{
    QRect rect;          // on the screen
    bool viewable = false;
};

bool waitFor(const std::function<bool()> &condition, int timeoutMs = waitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(40);
    }
    return true;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsAndMasksOverStarts();

private:
    QProcessEnvironment displayEnvironment() const;
    QString run(const QString &program, const QStringList &arguments) const;
    XWindow xWindow(const QString &id) const;
    QString probe(const QString &request) const;
    bool boxOnScreen(const QString &name, QRect *box, QString *windowId = nullptr) const;
    void click(const QPoint &point) const;
    void key(const QString &keys) const;
    void type(const QString &text) const;
    void clickBox(const QString &name) const;
    void listOpensUnderBox(const QString &name, int start);
    void maskCovers(const QString &maskId, const QString &windowId, const QString &what, int start);
    QStringList masks() const { return probe(QStringLiteral("windows UxMaskWidget")).split(QLatin1Char(' '), Qt::SkipEmptyParts); }
    void oneStart(int start);

    QProcess m_xserver;
    QProcess m_windowManager;
    QString m_display;
    TempAppDir m_appDir;
    QString m_probeSocket;
    QProcess m_program;
};

void TstWindowPlacement::initTestCase()
{
    for (const char *tool : { "Xvfb", "openbox", "xdotool", "xwininfo", "xprop" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (scripts/install-deps installs it)").arg(QLatin1String(tool))));
    }
    // The X server names the free display it took once it listens.
    m_xserver.start(QStringLiteral("Xvfb"), { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"), QStringLiteral("1600x900x24"), QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp") });
    QVERIFY(m_xserver.waitForStarted(waitMs));
    QVERIFY2(waitFor([this] {
                 m_display += QString::fromLatin1(m_xserver.readAllStandardOutput());
                 return m_display.contains(QLatin1Char('\n'));
             }),
             "the X server named no display");
    m_display = QLatin1Char(':') + m_display.trimmed();

    m_windowManager.setProcessEnvironment(displayEnvironment());
    m_windowManager.start(QStringLiteral("openbox"), { QStringLiteral("--sm-disable") });
    QVERIFY(m_windowManager.waitForStarted(waitMs));
    QVERIFY2(waitFor([this] {
                 return run(QStringLiteral("xprop"), { QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK") })
                     .contains(QLatin1String("window id"));
             }),
             "the window manager did not take the screen");

    // The installation: the files beside the program (a network settings
    // file without device addresses: nothing is sent anywhere, and the start
    // finds every file it needs) and a clinician's account.
    QVERIFY(m_appDir.isValid());
    programgrab::copyProgramDir(QStringLiteral(VELTRIN_BIN_DIR), m_appDir.path());
    QFile netSettings(m_appDir.filePath(QStringLiteral("config/devicenet.json")));
    QVERIFY(netSettings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(netSettings.write("{}\n") == 3);
    netSettings.close();
    programgrab::createUser();
    UserMgrDb::instance()->close();
    m_probeSocket = m_appDir.filePath(QStringLiteral("probe.socket"));
}

void TstWindowPlacement::cleanupTestCase()
{
    for (QProcess *process : { &m_program, &m_windowManager, &m_xserver }) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
        process->waitForFinished(5000);
    }
}

QProcessEnvironment TstWindowPlacement::displayEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

QString TstWindowPlacement::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(displayEnvironment());
    process.start(program, arguments);
    if (!process.waitForFinished(waitMs))
        process.kill();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Where the X server has the window on the screen, and whether it is shown.
XWindow TstWindowPlacement::xWindow(const QString &id) const
{
    XWindow window;
    int x = 0, y = 0, width = 0, height = 0;
    for (const QString &line : run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), id }).split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char(':'), 1).trimmed();
        if (line.contains(QLatin1String("Absolute upper-left X")))
            x = value.toInt();
        else if (line.contains(QLatin1String("Absolute upper-left Y")))
            y = value.toInt();
        else if (line.trimmed().startsWith(QLatin1String("Width:")))
            width = value.toInt();
        else if (line.trimmed().startsWith(QLatin1String("Height:")))
            height = value.toInt();
        else if (line.contains(QLatin1String("Map State")))
            window.viewable = value == QLatin1String("IsViewable");
    }
    window.rect = QRect(x, y, width, height);
    return window;
}

QString TstWindowPlacement::probe(const QString &request) const
{
    QLocalSocket socket;
    socket.connectToServer(m_probeSocket);
    if (!socket.waitForConnected(2000))
        return QStringLiteral("none");
    socket.write(request.toUtf8() + '\n');
    QElapsedTimer timer;
    timer.start();
    while (!socket.canReadLine() && timer.elapsed() < waitMs)
        socket.waitForReadyRead(200);
    return QString::fromUtf8(socket.readLine()).trimmed();
}

// The box on the screen: its window's place there and the box's place in it.
bool TstWindowPlacement::boxOnScreen(const QString &name, QRect *box, QString *windowId) const
{
    const QStringList fields = probe(QStringLiteral("widget ") + name).split(QLatin1Char(' '));
    if (fields.size() != 5)
        return false;
    const XWindow window = xWindow(fields.at(0));
    if (!window.viewable)
        return false;
    *box = QRect(window.rect.topLeft() + QPoint(fields.at(1).toInt(), fields.at(2).toInt()),
                 QSize(fields.at(3).toInt(), fields.at(4).toInt()));
    if (windowId)
        *windowId = fields.at(0);
    return true;
}

void TstWindowPlacement::click(const QPoint &point) const
{
    run(QStringLiteral("xdotool"), { QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                                     QStringLiteral("click"), QStringLiteral("1") });
}

void TstWindowPlacement::key(const QString &keys) const
{
    run(QStringLiteral("xdotool"), QStringList{ QStringLiteral("key") } + keys.split(QLatin1Char(' ')));
}

void TstWindowPlacement::type(const QString &text) const
{
    run(QStringLiteral("xdotool"), { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
                                     QStringLiteral("--"), text });
}

// A click on the box's text, away from its arrow.
void TstWindowPlacement::clickBox(const QString &name) const
{
    QRect box;
    if (boxOnScreen(name, &box))
        click(QPoint(box.left() + box.width() / 4, box.center().y()));
}

void TstWindowPlacement::listOpensUnderBox(const QString &name, int start)
{
    QRect box;
    QVERIFY2(waitFor([&] { return boxOnScreen(name, &box); }), qPrintable(name + QStringLiteral(" is not shown")));
    click(QPoint(box.left() + box.width() / 4, box.center().y()));
    QString listId;
    XWindow list;
    const bool opened = waitFor([&] {
        listId = probe(QStringLiteral("popup ") + name);
        if (listId == QLatin1String("none"))
            return false;
        list = xWindow(listId);
        return list.viewable;
    });
    QVERIFY2(opened, qPrintable(QStringLiteral("start %1: a click on the text of %2 (%3) opened no list that stayed open")
                                    .arg(start).arg(name, rectText(box))));
    const bool below = qAbs(list.rect.top() - (box.bottom() + 1)) <= tolerance;
    const bool above = qAbs(list.rect.bottom() + 1 - box.top()) <= tolerance;
    QVERIFY2(qAbs(list.rect.left() - box.left()) <= tolerance && (below || above),
             qPrintable(QStringLiteral("start %1: the list of %2 opened at %3, its box is at %4")
                            .arg(start).arg(name, rectText(list.rect), rectText(box))));
    key(QStringLiteral("Escape"));
    QVERIFY2(waitFor([&] { return probe(QStringLiteral("popup ") + name) == QLatin1String("none"); }),
             qPrintable(name + QStringLiteral(": Escape left the list open")));
}

void TstWindowPlacement::maskCovers(const QString &maskId, const QString &windowId, const QString &what, int start)
{
    XWindow mask;
    XWindow window;
    // The mask is mapped by the window manager a moment after the program shows it.
    waitFor([&] {
        mask = xWindow(maskId);
        window = xWindow(windowId);
        return mask.viewable && mask.rect == window.rect;
    });
    QVERIFY2(mask.viewable, qPrintable(QStringLiteral("start %1: the mask over %2 is not shown").arg(start).arg(what)));
    QVERIFY2(mask.rect == window.rect,
             qPrintable(QStringLiteral("start %1: the mask over %2 stands at %3, the window at %4")
                            .arg(start).arg(what, rectText(mask.rect), rectText(window.rect))));
}

void TstWindowPlacement::oneStart(int start)
{
    QProcessEnvironment env = displayEnvironment();
    env.insert(QStringLiteral("VELTRIN_APP_DIR"), m_appDir.path());
    env.insert(QStringLiteral("VELTRIN_WIDGET_PROBE"), m_probeSocket);
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(WIDGET_PROBE));
    m_program.setProcessEnvironment(env);
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program.setStandardOutputFile(QProcess::nullDevice());
    m_program.start(QStringLiteral(VELTRIN_PROGRAM), QStringList());
    QVERIFY(m_program.waitForStarted(waitMs));

    // The login window and its language list.
    QRect field;
    QVERIFY2(waitFor([&] { return boxOnScreen(QStringLiteral("pledit_username"), &field); }),
             qPrintable(QStringLiteral("start %1: no login window").arg(start)));
    listOpensUnderBox(QStringLiteral("pcbbox_language"), start);
    if (QTest::currentTestFailed())
        return;

    // The clinician logs in (a later start shows the last login name).
    click(field.center());
    key(QStringLiteral("ctrl+a BackSpace"));
    type(programgrab::userName());
    QRect password;
    QVERIFY(boxOnScreen(QStringLiteral("pledit_password"), &password));
    click(password.center());
    key(QStringLiteral("ctrl+a BackSpace"));
    type(programgrab::password());
    key(QStringLiteral("Return"));

    // The quick ECG page says that the installation's device is not there.
    QRect ok;
    QVERIFY2(waitFor([&] { return !probe(QStringLiteral("windows UxMessageBox")).isEmpty()
                                  && boxOnScreen(QStringLiteral("pbtn_ok"), &ok); }),
             qPrintable(QStringLiteral("start %1: no device box after the login").arg(start)));
    click(ok.center());
    QVERIFY(waitFor([&] { return probe(QStringLiteral("windows UxMessageBox")).isEmpty(); }));

    // The acquisition page's speed list.
    listOpensUnderBox(QStringLiteral("pcbbox_speed"), start);
    if (QTest::currentTestFailed())
        return;
    QRect box;
    QString mainWindow;
    QVERIFY(boxOnScreen(QStringLiteral("pcbbox_speed"), &box, &mainWindow));

    // The settings over their mask on the main window, and their device list.
    QVERIFY(masks().isEmpty());
    clickBox(QStringLiteral("ptbtn_setting"));
    QString settingsWindow;
    QVERIFY2(waitFor([&] { return boxOnScreen(QStringLiteral("pcbbox_device_type"), &box, &settingsWindow); }),
             qPrintable(QStringLiteral("start %1: the settings did not open").arg(start)));
    QStringList shownMasks = masks();
    QCOMPARE(shownMasks.size(), 1);
    const QString settingsMask = shownMasks.first();
    maskCovers(settingsMask, mainWindow, QStringLiteral("the main window"), start);
    if (QTest::currentTestFailed())
        return;
    listOpensUnderBox(QStringLiteral("pcbbox_device_type"), start);
    if (QTest::currentTestFailed())
        return;

    // The Wi-Fi box (the fourth kind; the list keeps the keyboard) and its
    // pairing window over a mask on the settings.
    key(QStringLiteral("Down Down Down"));
    QVERIFY(waitFor([&] { return boxOnScreen(QStringLiteral("pbtn_get_ip"), &box); }));
    click(box.center());
    QVERIFY2(waitFor([&] { return masks().size() == 2; }),
             qPrintable(QStringLiteral("start %1: the pairing window opened no mask").arg(start)));
    shownMasks = masks();
    shownMasks.removeAll(settingsMask);
    QCOMPARE(shownMasks.size(), 1);
    maskCovers(shownMasks.first(), settingsWindow, QStringLiteral("the settings"), start);
    if (QTest::currentTestFailed())
        return;

    m_program.terminate();
    if (!m_program.waitForFinished(waitMs))
        m_program.kill();
    m_program.waitForFinished(waitMs);
}

void TstWindowPlacement::listsAndMasksOverStarts()
{
    for (int start = 1; start <= 3; ++start) {
        oneStart(start);
        if (QTest::currentTestFailed())
            return;
    }
}

VELTRIN_TEST_MAIN(TstWindowPlacement)
#include "tst_windowplacement.moc"
