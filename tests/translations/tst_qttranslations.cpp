// Qt's own texts follow the interface language: the build copies Qt's
// translations as language/qtbase_<suffix>.qm, and with "qtbase" registered
// a line edit's context menu and a dialog's buttons speak the language. Qt
// has no Romanian: there its texts stay English.
#include "uxapplanguage.h"

#include "tempappdir.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

class TstQtTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();

private:
    TempAppDir m_appDir;
};

void TstQtTranslations::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    const QStringList suffixes{ "cn", "en", "ukr", "tuk", "rus", "fra", "prt", "esp", "deu", "ita", "pol", "bul", "cro" };
    for (const QString &suffix : suffixes) {
        const QString name = QStringLiteral("language/qtbase_%1.qm").arg(suffix);
        QVERIFY2(QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/") + name, m_appDir.filePath(name)), qPrintable(name));
    }
    QVERIFY(!QFile::exists(QStringLiteral(VELTRIN_BIN_DIR "/language/qtbase_rou.qm")));
    UxAppLanguage::instance()->addModule(QStringLiteral("qtbase"));
}

void TstQtTranslations::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("cancel");

    QTest::newRow("German") << 8 << "&Rückgängig" << "Abbrechen";
    QTest::newRow("Russian") << 4 << "&Отменить действие" << "Отмена";
    QTest::newRow("Portuguese, from Brazil's") << 6 << "&Desfazer" << "Cancelar";
    QTest::newRow("Chinese") << 0 << "撤消(&U)" << "取消";
    QTest::newRow("Romanian: Qt's English") << 11 << "&Undo" << "Cancel";
}

void TstQtTranslations::qtTextsFollowTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, undo);
    QFETCH(QString, cancel);

    if (language == 11)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("qm文件不存在！$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("/language/qtbase_\\w+\\.qm$")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(" ==> |当前语言")));
    UxAppLanguage::instance()->setLanguage(language);

    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    // The action text ends in a tab and its shortcut, itself translated ("Strg+Z").
    QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
}

VELTRIN_TEST_MAIN(TstQtTranslations)
#include "tst_qttranslations.moc"
