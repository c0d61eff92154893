// Files of the DICOM writer checked by tools that know the standard:
// dciodvfy (dicom3tools) finds no error in new and updated files of every
// lead count and of a rhythm record, and warns only of what the file is
// meant to carry (dicomcheck.h); dcmdump (DCMTK) decodes the Chinese texts.
#include "ecgtodcm.h"

#include "dcmtestsupport.h"
#include "dicomcheck.h"
#include "veltrintest.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TstEcgToDcmValidation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dciodvfy_data();
    void dciodvfy();
    void dcmdumpDecodesChinese();

private:
    QString write(const QString &name, int leads, int type, bool update);

    QTemporaryDir m_dir;
    QString m_dciodvfy;
    QString m_dcmdump;
};

void TstEcgToDcmValidation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_dir.setAutoRemove(false); printf("DIR %s\n", qPrintable(m_dir.path()));
    m_dciodvfy = QStandardPaths::findExecutable(QStringLiteral("dciodvfy"));
    m_dcmdump = QStandardPaths::findExecutable(QStringLiteral("dcmdump"));
    QVERIFY2(!m_dciodvfy.isEmpty(), "dciodvfy (package dicom3tools) is needed");
    QVERIFY2(!m_dcmdump.isEmpty(), "dcmdump (package dcmtk) is needed");
}

// A file of a Chinese record, written new and, with update, written again
// from a corrected record of the same examination.
QString TstEcgToDcmValidation::write(const QString &name, int leads, int type, bool update)
{
    TestRecordOptions o;
    o.leads = leads;
    o.layout = leads == 6 ? "3x2" : leads == 12 ? "3x4" : "6x3";
    o.name = "张三";
    o.department = "心内科";
    const QString record = m_dir.filePath(name + QStringLiteral(".zelecg"));
    const QString dicom = m_dir.filePath(name + QStringLiteral(".dcm"));
    auto doctor = [type](ecg_head_t *head) {
        ecg_set_int(head, ECG_NO_BASE_TYPE, type);
        ecg_set_int(head, ECG_NO_3585, 1);
        ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX,
                     "P Ons 40 42 41 40\nP Dur 96 100 98 97\nQRS Ons 128 130 129 131\nQRS Dur 90 96 94 92\n"
                     "ST80 Amp 10 12 8 9\nT Ons 300 310 305 302\nT Dur 150 160 155 158\nP+ Dur 50 52 51 50\n");
    };
    if (!makeDcmRecord(record, o, doctor))
        return QString();
    EcgToDcm writer;
    if (!writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()))
        return QString();
    if (update) {
        o.name = "张三丰";
        DcmRecordValues values;
        values.diagnosis = "窦性心律\n电轴左偏";
        if (!makeDcmRecord(record, o, doctor, values))
            return QString();
        EcgToDcm again;
        if (!again.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()))
            return QString();
    }
    return dicom;
}

void TstEcgToDcmValidation::dciodvfy_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("update");

    for (int leads : { 6, 12, 15, 18 }) {
        QTest::newRow(qPrintable(QStringLiteral("%1 leads, new").arg(leads))) << leads << 0 << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 leads, updated").arg(leads))) << leads << 0 << true;
    }
    QTest::newRow("rhythm record, new") << 12 << 7 << false;
    QTest::newRow("rhythm record, updated") << 12 << 7 << true;
}

void TstEcgToDcmValidation::dciodvfy()
{
    QFETCH(int, leads);
    QFETCH(int, type);
    QFETCH(bool, update);

    const QString dicom = write(QStringLiteral("v%1-%2-%3").arg(leads).arg(type).arg(update), leads, type, update);
    QVERIFY(!dicom.isEmpty());
    QString out;
    const QStringList findings = dciodvfyFindings(m_dciodvfy, dicom, &out);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
    // The extra elements are there to be warned of: the check saw them.
    QVERIFY2(out.contains(QLatin1String("Standard Extended SOP Class")), qPrintable(out));
}

void TstEcgToDcmValidation::dcmdumpDecodesChinese()
{
    const QString dicom = write(QStringLiteral("dump"), 12, 0, false);
    QVERIFY(!dicom.isEmpty());
    QProcess dump;
    dump.start(m_dcmdump, { QStringLiteral("+U8"), dicom });
    QVERIFY(dump.waitForFinished(60000));
    QCOMPARE(dump.exitCode(), 0);
    const QString out = QString::fromUtf8(dump.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("[张三]")), qPrintable(out.left(3000)));
    QVERIFY2(out.contains(QStringLiteral("心内科 12")), qPrintable(out.left(3000)));
    QVERIFY2(out.contains(QStringLiteral("窦性心律")) && out.contains(QStringLiteral("正常心电图")),
             qPrintable(out.left(3000)));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgToDcmValidation)
#include "tst_ecgtodcmvalidation.moc"
