// Without its data dictionary DCMTK would write elements of unknown type:
// the writer refuses, gives its reason and writes nothing.
#include "ecgtodcm.h"

#include "dcmtestsupport.h"
#include "veltrintest.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TstEcgToDcmNoDictionary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refused();
};

void TstEcgToDcmNoDictionary::initTestCase()
{
    // Read once, on the library's first use: this process has not used it yet.
    qputenv("DCMDICTPATH", "/nonexistent/dicom.dic");
    QVERIFY(!dcmDataDict.isDictionaryLoaded());
}

void TstEcgToDcmNoDictionary::refused()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(QStringLiteral("r.zelecg"));
    const QString dicom = dir.filePath(QStringLiteral("r.dcm"));
    QVERIFY(makeDcmRecord(record, TestRecordOptions()));
    EcgToDcm writer;
    QVERIFY(!writer.fileCreate(QFile::encodeName(record).constData(), QFile::encodeName(dicom).constData()));
    QCOMPARE(writer.errorString(), QStringLiteral("DICOM 数据字典未加载，无法生成 DICOM 文件！"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ QStringLiteral("r.zelecg") });
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgToDcmNoDictionary)
#include "tst_ecgtodcmnodictionary.moc"
