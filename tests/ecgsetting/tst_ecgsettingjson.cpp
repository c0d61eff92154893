#include "ecgsettingjson.h"
#include "exportpagesize.h"

#include <QJsonArray>
#include <QtTest>
#include "veltrintest.h"

// The value rules every settings reader shares, the default data directory and
// the exported page size.
class TstEcgSettingJson : public QObject
{
    Q_OBJECT

private slots:
    void toInt_data();
    void toInt();
    void above();
    void defaultDataDir_data();
    void defaultDataDir();
    void scaleSize_data();
    void scaleSize();
};

void TstEcgSettingJson::toInt_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("integer") << QJsonValue(42) << 42;
    QTest::newRow("negative") << QJsonValue(-3) << -3;
    QTest::newRow("fraction truncates") << QJsonValue(1.7) << 1;
    QTest::newRow("negative fraction truncates") << QJsonValue(-1.7) << -1;
    QTest::newRow("beyond int range") << QJsonValue(1e12) << -1;
    QTest::newRow("text") << QJsonValue(QStringLiteral("5")) << 0;
    QTest::newRow("bool") << QJsonValue(true) << 0;
    QTest::newRow("null") << QJsonValue() << 0;
    QTest::newRow("array") << QJsonValue(QJsonArray{ 5 }) << 0;
}

void TstEcgSettingJson::toInt()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    QCOMPARE(EcgSettingJson::toInt(value), expected);
}

void TstEcgSettingJson::above()
{
    QVERIFY(!EcgSettingJson::above(0, 1));
    QVERIFY(!EcgSettingJson::above(1, 1));
    QVERIFY(EcgSettingJson::above(2, 1));
    QVERIFY(EcgSettingJson::above(-1, 1));  // negative counts as too large
}

void TstEcgSettingJson::defaultDataDir_data()
{
    QTest::addColumn<QString>("appDir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("drive D") << "D:/App/bin" << "D:/Veltrin/ecg";
    QTest::newRow("drive C root") << "C:/" << "C:/Veltrin/ecg";
    QTest::newRow("backslashes") << "E:\\Tools\\Veltrin" << "E:/Veltrin/ecg";
    QTest::newRow("unix path") << "/opt/veltrin/bin" << "/opt/veltrin/bin/ecg";
}

void TstEcgSettingJson::defaultDataDir()
{
    QFETCH(QString, appDir);
    QFETCH(QString, expected);
    QCOMPARE(EcgSettingJson::defaultDataDir(appDir, QStringLiteral("ecg")), expected);
}

void TstEcgSettingJson::scaleSize_data()
{
    QTest::addColumn<double>("scaling");
    QTest::addColumn<uint>("pageSize");
    QTest::addColumn<uint>("orientation");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QString>("message");
    QTest::newRow("A4 landscape 300") << 100.0 << 0u << 0u << 300 << QSize(3508, 2479) << QString();
    QTest::newRow("A4 portrait 300") << 100.0 << 0u << 1u << 300 << QSize(2479, 3508) << QString();
    QTest::newRow("A5 portrait 300") << 100.0 << 1u << 1u << 300 << QSize(1750, 2479) << QString();
    QTest::newRow("half, truncated") << 50.5 << 0u << 0u << 300 << QSize(1771, 1251) << QString();
    QTest::newRow("50 dpi accepted") << 100.0 << 0u << 0u << 50 << QSize(585, 413) << QString();
    QTest::newRow("scaling below 1") << 0.5 << 0u << 0u << 300 << QSize(0, 0) << "缩放比例参数异常！";
    QTest::newRow("page size 2") << 100.0 << 2u << 0u << 300 << QSize(0, 0) << "纸张大小参数异常！";
    QTest::newRow("orientation 2") << 100.0 << 0u << 2u << 300 << QSize(0, 0) << "纸张方向参数异常！";
    QTest::newRow("49 dpi") << 100.0 << 0u << 0u << 49 << QSize(0, 0) << "DPI参数异常！";
}

void TstEcgSettingJson::scaleSize()
{
    QFETCH(double, scaling);
    QFETCH(uint, pageSize);
    QFETCH(uint, orientation);
    QFETCH(int, dpi);
    QFETCH(QSize, expected);
    QFETCH(QString, message);
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(message)));
    QCOMPARE(ExportPageSize::scaleSize(scaling, pageSize, orientation, dpi), expected);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgSettingJson)
#include "tst_ecgsettingjson.moc"
