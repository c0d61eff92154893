// The delivered demonstration records show what the program computes: their
// stored measurements, Minnesota codes and statements equal the program's
// re-analysis of each record (the statements in Chinese, the language the
// records were made in). A change of the analysis leaves them behind until
// tools/demorecords makes them again.
#include "ecgstdfile.h"
#include "tempappdir.h"

#include "ecgfile.h"
#include "ecgtags.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// Checks each delivered demonstration record against the program's re-analysis of it, with one
// data row per lead count.
class TstDemoRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedEqualsComputed_data();
    void storedEqualsComputed();

private:
    // Held for the whole run, so the dictionary and the language file written into it stay in
    // place for every data row.
    std::unique_ptr<TempAppDir> m_app;
};

void TstDemoRecords::initTestCase()
{
    m_app.reset(new TempAppDir);
    // The dictionary and the language setting (index 0, the Chinese texts the records were made
    // with) are in place before the writer is first called; the comparison then proves the setting
    // was read.
    QVERIFY(QFile::copy(VELTRIN_CASEDICT_DB, m_app->filePath("data/casedict.db")));
    QFile language(m_app->filePath("config/language.json"));
    QVERIFY(language.open(QIODevice::WriteOnly));
    language.write("{\"LanguageSetting\":{\"Language\":0}}");
    language.close();
    QCOMPARE(EcgStdFile::instance()->languageIndex(), 0);
}

void TstDemoRecords::storedEqualsComputed_data()
{
    QTest::addColumn<int>("leads");
    for (int leads : { 6, 12, 15, 18 })
        QTest::newRow(qPrintable(QStringLiteral("demo_%1").arg(leads))) << leads;
}

void TstDemoRecords::storedEqualsComputed()
{
    QFETCH(int, leads);
    const QString path = QStringLiteral(VELTRIN_DEMODATA_DIR "/demo_%1.zelecg").arg(leads);
    QString text;
    // Re-analyses from sample 0; the JSON text holds the computed values under ReanalysisInfo.
    QVERIFY(EcgStdFile::instance()->ecgAgainDiagnosis(path, 0, &text));
    const QJsonObject computed =
        QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("ReanalysisInfo")).toObject();

    ecg_head_t *head = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(head);
    // Each integer measurement tag paired with the key the re-analysis JSON uses for it.
    const struct { int tag; const char *key; } ints[] = {
        { ECG_NO_MEASURE_HR, "HR" }, { ECG_NO_MEASURE_PR, "PR" }, { ECG_NO_MEASURE_QRS, "QRS" },
        { ECG_NO_MEASURE_QT, "QT" }, { ECG_NO_MEASURE_QTC, "QTc" }, { ECG_NO_MEASURE_P_AXIS, "PAxis" },
        { ECG_NO_MEASURE_QRS_AXIS, "QRSAxis" }, { ECG_NO_MEASURE_T_AXIS, "TAxis" } };
    QJsonObject stored;
    for (const auto &m : ints) {
        int v = 0;
        // Only tags the record holds are inserted, so a missing one fails below with its key as
        // the message.
        if (ecg_get_int(head, m.tag, &v) == 1)
            stored.insert(QLatin1String(m.key), v);
    }
    float rv5 = 0, sv1 = 0;
    // RV5 and SV1 go in as text with three decimals, so they equal the computed value only if it
    // is the same text.
    if (ecg_get_float(head, ECG_NO_MEASURE_R_V5, &rv5) == 1)
        stored.insert(QStringLiteral("RV5"), QString::number(double(rv5), 'f', 3));
    if (ecg_get_float(head, ECG_NO_MEASURE_S_V1, &sv1) == 1)
        stored.insert(QStringLiteral("SV1"), QString::number(double(sv1), 'f', 3));
    // One 8192-byte buffer serves both text tags, each read overwriting the last.
    QByteArray buffer(8192, '\0');
    if (ecg_get_text(head, ECG_NO_RESULT_MINNESOTA, buffer.data(), buffer.size()) == 1)
        stored.insert(QStringLiteral("MinnesotaCode"), QString::fromUtf8(buffer.constData()));
    if (ecg_get_text(head, ECG_NO_RESULT_ADVICE, buffer.data(), buffer.size()) == 1)
        stored.insert(QStringLiteral("DiagnosticResult"), QString::fromUtf8(buffer.constData()));
    ecg_free(head);

    for (const char *key : { "HR", "PR", "QRS", "QT", "QTc", "PAxis", "QRSAxis", "TAxis", "RV5", "SV1",
                             "MinnesotaCode", "DiagnosticResult" }) {
        QVERIFY2(stored.contains(QLatin1String(key)), key);
        // QJsonValue comparison requires both type and value to match, so a number stored as text
        // would fail.
        QCOMPARE(stored.value(QLatin1String(key)), computed.value(QLatin1String(key)));
    }
    // A reading with its statements, not an empty result.
    QVERIFY(computed.value(QStringLiteral("DiagnosticResult")).toString().count('\n') >= 2);
    // A positive heart rate is required too, so matching zeros on both sides cannot pass.
    QVERIFY(computed.value(QStringLiteral("HR")).toInt() > 0);
}

VELTRIN_TEST_GUILESS_MAIN(TstDemoRecords)
#include "tst_demorecords.moc"
