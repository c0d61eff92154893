// Switching to each of the 14 languages installs one translator for every
// translation module the workstation registers, and the windows built after
// the switch speak the language: a sample text of each differs from the
// Chinese source.

#include "debugcapture.h"
#include "ecglog.h"
#include "ecgmgr.h"
#include "ecgprint.h"
#include "ecgregistration.h"
#include "ecgsetting.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "userinfo.h"
#include "userlogin.h"
#include "usermgr.h"
#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "veltrintest.h"
#include "widgettest.h"

#include <QtTest>
#include <QtWidgets>

#include <functional>
#include <memory>

namespace {

// Pairs the name that keys a window's sample with a factory that builds a new instance; each
// window is built once for sampling and again for every language row.
struct Window
{
    const char *name;
    std::function<QWidget *()> make;
};

// Built once on first call; its order is the order in which samples are taken and then checked.
const QList<Window> &windows()
{
    static const QList<Window> list = {
        { "login", [] { return new UserLogin; } },
        { "tool bar", [] { return new EcgToolBar; } },
        { "report page", [] { return new EcgMgr; } },
        { "registration", [] { return new EcgRegistration; } },
        { "settings", [] { return new EcgSetting; } },
        { "user management", [] { return new UserMgr; } },
        { "user form", [] { return new UserInfo; } },
        { "log viewer", [] { return new EcgLog; } },
        { "print progress", [] { return new EcgPrint; } },
    };
    return list;
}

// True when any character falls in the CJK Unified Ideographs block, U+4E00 to U+9FFF: "窦性心律"
// gives true and "ON" false, while full-width punctuation alone does not count.
bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

// The texts of a window's named labels and buttons, by object name.
QMap<QString, QString> namedTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    // findChildren reaches nested widgets too, and QAbstractButton covers push, tool, check box
    // and radio buttons alike.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        // Only named widgets with text are kept, so a sample can be found again by object name in
        // a window built later; when two widgets share a name, the later one in child order
        // replaces the earlier.
        if (!w->objectName().isEmpty() && !text.isEmpty())
            texts.insert(w->objectName(), text);
    }
    return texts;
}

} // namespace

class TstLanguageSwitch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void switchTo_data();
    void switchTo();

private:
    QTemporaryDir m_appDir;
    // Per window: the object name of its sample widget and its Chinese text.
    QMap<QString, QPair<QString, QString>> m_samples;
};

void TstLanguageSwitch::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // Only the .qm catalogues are copied, and VELTRIN_APP_DIR is set to the copy before any module
    // is registered or language chosen.
    QDir().mkpath(m_appDir.filePath(QStringLiteral("language")));
    for (const QFileInfo &qm : QDir(QStringLiteral(VELTRIN_BIN_DIR "/language")).entryInfoList({ "*.qm" }))
        QVERIFY(QFile::copy(qm.absoluteFilePath(), m_appDir.filePath(QStringLiteral("language/") + qm.fileName())));
    qputenv("VELTRIN_APP_DIR", m_appDir.path().toLocal8Bit());
    UxHintWindow::instance()->setTestMode(true);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    for (const QString &module : EcgUser::translationModules())
        UxAppLanguage::instance()->addModule(module);
    // Index 0 is the Chinese source, so the windows built below give the reference texts.
    UxAppLanguage::instance()->setLanguage(0);

    // The samples: in Chinese, the first named text of each window in
    // Chinese characters.
    for (const Window &window : windows()) {
        std::unique_ptr<QWidget> w(window.make());
        const QMap<QString, QString> texts = namedTexts(w.get());
        // QMap iterates in key order, so the sample is the alphabetically first object name whose
        // text has Chinese characters.
        for (auto it = texts.begin(); it != texts.end(); ++it) {
            if (hasChinese(it.value())) {
                m_samples.insert(QLatin1String(window.name), { it.key(), it.value() });
                break;
            }
        }
        QVERIFY2(m_samples.contains(QLatin1String(window.name)), window.name);
    }
}

void TstLanguageSwitch::switchTo_data()
{
    QTest::addColumn<int>("index");
    // Rows run from the last index down, so Chinese, index 0, is switched to last, after every
    // other language has been installed.
    for (int i = UxAppLanguage::LanguageCount - 1; i >= 0; --i)
        QTest::newRow(qPrintable(UxAppLanguage::fileSuffix(i))) << i;
}

void TstLanguageSwitch::switchTo()
{
    QFETCH(int, index);
    UxAppLanguage *keeper = UxAppLanguage::instance();
    // Debian ships no Qt catalogue for Romanian: Qt's own texts stay English there.
    const QStringList missing = index == 11 ? QStringList{ QStringLiteral("qtbase") } : QStringList();
    {
        // The capture covers only the switch, so the counts below see setLanguage's lines alone.
        DebugCapture capture;
        DebugCapture::clear();
        keeper->setLanguage(index);
        QVERIFY2(capture.linesWith(QStringLiteral("qm文件不存在！")).size() == missing.size(),
                 qPrintable(capture.lines().join('\n')));
        QVERIFY2(capture.linesWith(QStringLiteral("加载qm文件失败！")).isEmpty(), qPrintable(capture.lines().join('\n')));
    }
    QCOMPARE(keeper->currentIndex(), index);
    QCOMPARE(keeper->modules(), EcgUser::translationModules());
    // One translator per module that has a file: with nothing missing that equals the module
    // count, and for Romanian it is one less.
    QCOMPARE(keeper->translatorCount(), keeper->modules().size() - missing.size());
    for (const QString &module : keeper->modules())
        QVERIFY2(QFileInfo::exists(UxAppLanguage::translationFile(module, index)) != missing.contains(module),
                 qPrintable(module));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    for (const Window &window : windows()) {
        // Built after the switch, so its texts come from the translators just installed.
        std::unique_ptr<QWidget> w(window.make());
        const QPair<QString, QString> sample = m_samples.value(QLatin1String(window.name));
        const QString shown = namedTexts(w.get()).value(sample.first);
        QVERIFY2(!shown.isEmpty(), window.name);
        // Chinese must match the sample exactly; any other language must change it and leave no
        // Chinese characters in it.
        if (index == 0)
            QCOMPARE(shown, sample.second);
        else
            QVERIFY2(shown != sample.second && !hasChinese(shown),
                     qPrintable(QStringLiteral("%1: %2 still \"%3\"").arg(QLatin1String(window.name), sample.first, shown)));
    }
    flushDeletes();
}

VELTRIN_TEST_MAIN(TstLanguageSwitch)
#include "tst_languageswitch.moc"
