#include "corvane.h"

#include "devicesimulator.h"
#include "ecg_anasys.h"
#include "orvonetsimulator.h"
#include "samplesettingconfig.h"
#include "ecgbrowse.h"
#include "ecgexport.h"
#include "ecgexportthread.h"
#include "ecgfilelist.h"
#include "ecgdatacollect.h"
#include "ecgdevicedriver.h"
#include "ecgdevicekind.h"
#include "ecgfile.h"
#include "ecglogdb.h"
#include "ecglogimport.h"
#include "filemode.h"
#include "ecgmgr.h"
#include "ecgsetting.h"
#include "ecgsample.h"
#include "ecgstdfile.h"
#include "ecgstdsample.h"
#include "ecgstdsamplewidget.h"
#include "ecgtags.h"
#include "ecgtoolbar.h"
#include "stdtextexport.h"
#include "uxecgfile.h"
#include "operationlog.h"
#include "recordbuilder.h"
#include "testdata.h"
#include "usermgrtestenv.h"
#include "uxhintwindow.h"
#include "hintboxes.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "widgettest.h"
#include "dicomcheck.h"
#include "simulatorprocess.h"

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dctk.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <limits>
#include <memory>
#include <thread>

namespace {

// A saved examination takes 10 s of samples; the sweep drains a fast device
// at several times real time, so this bounds one recording generously.
const int recordingTimeoutMs = 60000;

// The rows of ecgmgr.db, one map per row, read on a connection of the test's
// own.
QList<QVariantMap> reportRows(const QString &dbPath)
{
    QList<QVariantMap> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_examination"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT id, pid, name, checkStatus, fileName, filePath, applicationNo, "
                                           "height, weight, bloodPressure, examinationTime FROM ecgreport ORDER BY id"),
                            db);
            while (query.next()) {
                QVariantMap row;
                for (const char *column : { "id", "pid", "name", "checkStatus", "fileName", "filePath", "applicationNo",
                                            "height", "weight", "bloodPressure", "examinationTime" })
                    row.insert(QLatin1String(column), query.value(QLatin1String(column)));
                rows << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_examination"));
    return rows;
}

// The statements' texts the analysis stored in a record.
QString adviceText(const QString &path)
{
    std::unique_ptr<ecg_head_t, void (*)(ecg_head_t *)> record(ecg_load(QFile::encodeName(path).constData()),
                                                               ecg_free);
    char text[4096];
    if (!record || !ecg_get_text(record.get(), ECG_NO_RESULT_ADVICE, text, sizeof text))
        return QStringLiteral("<absent>");
    return QString::fromUtf8(text);
}

// Waits until every export dialog has closed and been deleted.
bool exportsEnded(int ms = 120000)
{
    return QTest::qWaitFor(
        [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return topLevelWindows<EcgExport>().isEmpty();
        },
        ms);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The recording time of a record file as the export names files (14 digits).
QString recordTime(const QString &path)
{
    UxEcgFile file;
    return file.load(QFile::encodeName(path).constData()) ? QString::fromUtf8(file.fileInfo().recordTime)
                                                            : QString();
}

// What an annotated-ECG document says of its patient and statements, and
// whether the two independent readers accept it: xmllint against the
// delivered schemas, and biosig, which must find the record's leads,
// rate and samples. Empty name on any failure.
struct Hl7Check
{
    QString name, patientId, readers;
    QStringList statements;
};
Hl7Check checkHl7(const QString &document, const QString &record)
{
    Hl7Check out;
    QProcess lint;
    lint.start(QStandardPaths::findExecutable(QStringLiteral("xmllint")),
               { "--noout", "--schema", testDataPath(QStringLiteral("hl7-aecg-2003-12/schema/PORT_MT020001.xsd")), document });
    lint.waitForFinished(60000);
    out.readers = QString::fromUtf8(lint.readAllStandardError());
    if (lint.exitCode() != 0)
        return out;
    QProcess biosig;
    biosig.start(QStandardPaths::findExecutable(QStringLiteral("save2gdf")), { "-JSON", document });
    biosig.waitForFinished(60000);
    const QByteArray json = biosig.readAllStandardOutput();
    const QJsonObject header = QJsonDocument::fromJson(json.mid(json.indexOf('{'))).object();
    UxEcgFile file;
    file.load(QFile::encodeName(record).constData());
    const qint16 *wave = nullptr;
    qint32 words = 0;
    file.waveData(wave, words);
    const int leads = file.fileInfo().leadCount;
    if (header.value("NumberOfChannels").toInt() != leads || header.value("Samplingrate").toDouble() != 1000.0
        || header.value("NumberOfSamples").toInt() != words / (leads + 1)) {
        out.readers += QString::fromUtf8(json.left(600));
        return out;
    }
    QXmlStreamReader xml(fileBytes(document));
    QString path;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The patient id is the trial subject's id, the name its person's.
        if (xml.name() == QLatin1String("trialSubject"))
            path = QStringLiteral("subject");
        else if (path == QLatin1String("subject") && xml.name() == QLatin1String("id"))
            out.patientId = xml.attributes().value(QStringLiteral("extension")).toString();
        else if (xml.name() == QLatin1String("subjectDemographicPerson"))
            path = QStringLiteral("person");
        else if (path == QLatin1String("person") && xml.name() == QLatin1String("name"))
            out.name = xml.readElementText(), path.clear();
        else if (xml.name() == QLatin1String("value")
                 && xml.attributes().value(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("type"))
                        == QLatin1String("ST"))
            out.statements << xml.readElementText();
    }
    if (xml.hasError())
        out.name.clear();
    return out;
}

// A DICOM file's text element as stored (trailing padding removed), or a
// note of what went wrong.
QByteArray dicomText(DcmItem &item, const DcmTagKey &tag)
{
    OFString value;
    if (item.findAndGetOFStringArray(tag, value).bad())
        return QByteArray("<absent>");
    return QByteArray(value.c_str(), int(value.length()));
}

// The patient's size and weight as dcmdump, a reader apart from the
// writer's library, prints them ("1.72 70"); empty when it fails.
QString dcmdumpSizeWeight(const QString &dicom)
{
    QProcess dump;
    dump.start(QStringLiteral("dcmdump"), { QStringLiteral("+P"), QStringLiteral("PatientSize"), QStringLiteral("+P"),
                                            QStringLiteral("PatientWeight"), dicom });
    if (!dump.waitForFinished(30000) || dump.exitCode() != 0)
        return QString();
    QStringList values;
    const QRegularExpression value(QStringLiteral("^\\(0010,10[23]0\\) DS \\[([^\\]]*)\\]"));
    for (const QString &line : QString::fromLatin1(dump.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = value.match(line);
        if (m.hasMatch())
            values << m.captured(1);
    }
    return values.join(QLatin1Char(' '));
}

QByteArray gb18030(const QString &text)
{
    return QTextCodec::codecForName("GB18030")->fromUnicode(text);
}

// Checks an exported DICOM file against its record: dciodvfy finds nothing
// to object to, and the patient id, acquisition time, channels and samples
// are the record's. Returns the file's identifiers (SOP Instance, Study and
// Series Instance UIDs) and its diagnosis text, or an empty list on failure.
QList<QByteArray> checkDicomExport(const QString &dicom, const QString &record)
{
    const QString dciodvfy = QStandardPaths::findExecutable(QStringLiteral("dciodvfy"));
    const QStringList findings = dciodvfyFindings(dciodvfy, dicom);
    if (!findings.isEmpty()) {
        qWarning("%s", qPrintable(findings.join(QLatin1Char('\n'))));
        return {};
    }
    UxEcgFile source;
    DcmFileFormat file;
    if (!source.load(QFile::encodeName(record).constData())
        || file.loadFile(QFile::encodeName(dicom).constData()).bad())
        return {};
    DcmDataset &set = *file.getDataset();
    const int leads = source.fileInfo().leadCount;
    const qint16 *samples = nullptr;
    qint32 length = 0;
    source.waveData(samples, length);
    const int frames = length / (leads + 1);
    DcmItem *group = nullptr;
    const Uint16 *words = nullptr;
    unsigned long count = 0;
    Uint16 channels = 0;
    Uint32 sampleCount = 0;
    if (leads != 12 || frames < 1000 || dicomText(set, DCM_PatientID) != "P0043"
        || dicomText(set, DCM_AcquisitionDateTime) != source.fileInfo().recordTime
        || set.findAndGetSequenceItem(DCM_WaveformSequence, group, 0).bad()
        || group->findAndGetUint16(DCM_NumberOfWaveformChannels, channels).bad() || channels != 12
        || group->findAndGetUint32(DCM_NumberOfWaveformSamples, sampleCount).bad() || int(sampleCount) != frames
        || group->findAndGetUint16Array(DCM_WaveformData, words, &count).bad() || int(count) != frames * leads) {
        qWarning("DICOM file and record disagree: %d leads, %d frames", leads, frames);
        return {};
    }
    for (int k = 0; k < frames; ++k)
        for (int c = 0; c < leads; ++c)
            if (qint16(words[k * leads + c]) != samples[k * (leads + 1) + c]) {
                qWarning("sample %d of channel %d differs", k, c + 1);
                return {};
            }
    return { dicomText(set, DCM_SOPInstanceUID), dicomText(set, DCM_StudyInstanceUID),
             dicomText(set, DCM_SeriesInstanceUID), dicomText(set, DCM_PatientName),
             dicomText(set, DCM_UnformattedTextValue) };
}

} // namespace

// The main window's examination operations end to end: a registered patient
// and the quick ECG acquired from simulated serial devices on pseudo-terminal
// pairs, recorded, analysed, stored in the day folder and attached to their
// report rows; and the refusals and failures on the way.
class TstCorvaneExamination : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void registeredPatientFromSimulator();
    void quickEcgLoop();
    void quickEcgInTakenSecond();
    void patientFilesOwnerOnly();
    void openRules_data();
    void openRules();
    void examinedPatientIsNotExaminedAgain();
    void failedAttachmentKeepsPage();
    void closedWindowStartsNoExport();
    void selectedPatientExamination_data();
    void selectedPatientExamination();
    void readmeSimulatorRoad_data();
    void readmeSimulatorRoad();
    void automaticAndListExport();
    void quickEcgLoopWhileExporting();
    void quickEcgFromEachDevice();
    void bluetoothCardVersionInSettings();

private:
    // Adds the export section to the settings written by startDevice: the
    // formats (bit set), automatic export, files named id "_" record time
    // in the program directory's "export" folder.
    void addExportSettings(int formats);
    // Starts a simulated device of a kind and points the acquisition settings
    // at its port.
    void startDevice(DeviceSimulator::Kind kind, int deviceType, const SimulatorOptions &options = fastOptions());
    // Starts the Orvo network machine at an address of its own and points
    // the acquisition settings at it.
    void startNetworkMachine(const QString &address);
    void writeSampleSettings(const QJsonObject &sample);
    // Whether the simulated device (serial or network) streams.
    bool deviceStreaming() const
    {
        return (m_device && m_device->isStreaming()) || (m_machine && m_machine->isStreaming());
    }
    static SimulatorOptions fastOptions()
    {
        SimulatorOptions options;
        options.fast = true;
        options.passes = 0;
        return options;
    }
    // Records one examination on the shown acquisition page and waits until
    // the main window has taken it over.
    void recordOnce(Corvane *w);
    // One quick ECG from a device of the NewDevice kind, the recorded-th of
    // the test.
    void quickEcgFrom(int device, double sourceRate, int recorded);
    QString dbPath(Corvane *w) const { return QFileInfo(w->savePath()).path() + QStringLiteral("/ecgmgr.db"); }

    EcgSourceSignal m_source;
    std::unique_ptr<UserMgrTestEnv> m_env;
    std::unique_ptr<DeviceSimulator> m_device;
    std::unique_ptr<OrvoNetSimulator> m_machine;
};

void TstCorvaneExamination::initTestCase()
{
    QVERIFY(m_source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads()));
}

void TstCorvaneExamination::init()
{
    m_env.reset(new UserMgrTestEnv);
    QVERIFY(QFile::copy(QStringLiteral(VELTRIN_CASEDICT_DB), m_env->filePath(QStringLiteral("data/casedict.db"))));
    // The configuration writes to ${VELTRIN_APP_DIR}/log/ecg-log.txt.
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
    // Free space is plenty: the guard's message is not part of these cases.
    EcgStdSample::setStorageQuery([](const QString &, qint64 *available, qint64 *total) {
        *available = 50;
        *total = 100;
        return true;
    });
}

void TstCorvaneExamination::cleanup()
{
    // A test that failed midway leaves its window: it goes before the next
    // test, with its device link and its threads (nothing kept is asked).
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    QList<QPointer<Corvane>> left;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Corvane *>(top))
            left << window;
    }
    for (const QPointer<Corvane> &window : left)
        delete window.data();
    flushDeletes();
    EcgDataCollect::instance()->release();
    m_device.reset();
    m_machine.reset();
    EcgStdSample::setStorageQuery(EcgStdSample::StorageQuery());
    m_env.reset();
}

void TstCorvaneExamination::startDevice(DeviceSimulator::Kind kind, int deviceType, const SimulatorOptions &options)
{
    m_device.reset(new DeviceSimulator(kind, &m_source, options));
    QVERIFY(m_device->start());
    // The Bluetooth card's baud rate is one the settings list.
    const QString conf = kind == DeviceSimulator::BluetoothDaqDevice ? QStringLiteral("115200,8,1,None,None")
                                                                     : QStringLiteral("921600,8,1,None,None");
    writeSampleSettings(QJsonObject{ { "DeviceType", deviceType },
                                     { "SerialPort", m_device->portPath() },
                                     { "SerialPortConf", conf } });
}

void TstCorvaneExamination::startNetworkMachine(const QString &address)
{
    OrvoNetSimulator::Options options;
    QVERIFY(!address.isEmpty());
    options.address = QHostAddress(address);
    options.port = SampleSettingConfig::DefaultNetPort;
    m_machine.reset(new OrvoNetSimulator(&m_source, options));
    QString error;
    QVERIFY2(m_machine->start(&error), qPrintable(error));
    // The settings keep the Orvo machines' port whatever is stored.
    writeSampleSettings(QJsonObject{ { "DeviceType", int(SampleSettingInfo::DeviceOrvo) },
                                     { "ConnectType", int(SampleSettingInfo::ConnectTcp) },
                                     { "NetIp", address },
                                     { "NetPort", 1 } });
}

void TstCorvaneExamination::writeSampleSettings(const QJsonObject &sample)
{
    const QJsonObject report{ { "SavePath", m_env->filePath(QStringLiteral("records")) } };
    const QJsonObject root{ { "CorvaneSettingSample", QJsonObject{ { "ReportSetting", report },
                                                                   { "SampleSetting", sample } } } };
    QFile file(m_env->filePath(QStringLiteral("config/corvane.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
}

void TstCorvaneExamination::addExportSettings(int formats)
{
    QFile file(m_env->filePath(QStringLiteral("config/corvane.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    const QJsonArray names{ QJsonObject{ { "Mode", 1 }, { "Delimit", "_" } }, QJsonObject{ { "Mode", 2 }, { "Delimit", "" } } };
    const QJsonObject base{ { "ExportMode", 1 }, { "NameMode", names }, { "InstitutionName", "Northfield Clinic" } };
    const QJsonObject std{ { "ExportPath", m_env->filePath(QStringLiteral("export")) }, { "Format", formats } };
    root.insert(QStringLiteral("CorvaneSettingExport"), QJsonObject{ { "BaseExport", base }, { "StdEcgExport", std } });
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(root).toJson());
}

void TstCorvaneExamination::recordOnce(Corvane *w)
{
    EcgSample *page = w->samplePage();
    QVERIFY(page && page->stdSample());
    // The device is set up 150 ms after the page opens, and streams then.
    QTRY_VERIFY_WITH_TIMEOUT(EcgDataCollect::instance()->driver(EcgDataCollect::instance()->kind())
                                 && EcgDataCollect::instance()->driver(EcgDataCollect::instance()->kind())->isOpened(),
                             recordingTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(deviceStreaming(), recordingTimeoutMs);
    auto *sample = part<QAbstractButton>(page->stdSample(), "ptbtn_sample");
    sample->click();
    QCOMPARE(sample->text(), QStringLiteral("停止"));
    // The tool bar is locked while the recording runs.
    QVERIFY(!w->toolBar()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w->samplePage() != page, recordingTimeoutMs);
    QVERIFY(w->toolBar()->isEnabled());
}

// A patient registered with "回到采集界面" is examined at once: 10 s from the
// Zel series machine become an analysed record in the day folder, the
// patient's row is examined, the sweep stops and the report page returns.
void TstCorvaneExamination::registeredPatientFromSimulator()
{
    startDevice(DeviceSimulator::ZelSeriesDevice, 2);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());

    part<QToolButton>(w->toolBar(), "ptbtn_checkin")->click();
    QWidget *registration = part<QWidget>(part<QWidget>(w, "pwidget_function"), "EcgRegistration");
    part<QLineEdit>(registration, "pledit_pid")->setText(QStringLiteral("P0042"));
    part<QLineEdit>(registration, "pledit_name")->setText(QStringLiteral("张三"));
    part<QComboBox>(registration, "pcbbox_operate")->setCurrentIndex(2);
    part<QPushButton>(registration, "pbtn_register")->click();

    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(part<QToolButton>(w->toolBar(), "ptbtn_examine")->isChecked());
    EcgSample *page = w->samplePage();
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("心电采集"));
    QCOMPARE(page->stdSample()->patientId(), QStringLiteral("P0042"));
    QTRY_COMPARE(EcgDataCollect::instance()->kind(), int(KindZelSeries));
    QCOMPARE(EcgDataCollect::instance()->serialConfig().portName, m_device->portPath());
    QCOMPARE(EcgDataCollect::instance()->serialConfig().baudRate, 921600);
    QPointer<EcgStdSampleWidget> sweep = page->stdSample()->findChild<EcgStdSampleWidget *>();
    QVERIFY(sweep);
    // When the saved record is handed over, the sweep stands still.
    int sweepRunningAtSave = -1;
    connect(page, &EcgSample::sigAddEcgFile, this, [&] { sweepRunningAtSave = sweep && sweep->timersActive(); });

    recordOnce(w);
    QCOMPARE(sweepRunningAtSave, 0);
    flushDeletes();

    // The sweep is gone with its page and the device no longer read; the
    // report page is back.
    QVERIFY(sweep.isNull());
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    const QStringList records = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files);
    QCOMPARE(records.size(), 1);
    const QString recordPath = w->savePath() + QLatin1Char('/') + records.first();
    QVERIFY2(!adviceText(recordPath).isEmpty() && adviceText(recordPath) != QStringLiteral("<absent>"),
             qPrintable(adviceText(recordPath)));

    const QList<QVariantMap> rows = reportRows(dbPath(w));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).value("pid").toString(), QStringLiteral("P0042"));
    QCOMPARE(rows.at(0).value("checkStatus").toInt(), 1);
    QCOMPARE(rows.at(0).value("fileName").toString(), records.first());
    QCOMPARE(QDir(rows.at(0).value("filePath").toString()).absolutePath(), QDir(w->savePath()).absolutePath());
    QVERIFY(operationLogLines(m_env->path()).join('\n').contains(QStringLiteral("【报告管理】病人号“P0042”心电检查：成功")));
    // Only the registration's own confirmation was shown.
    QCOMPARE(boxTexts(), QStringList{ QStringLiteral("患者信息登记完成！") });
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// The quick ECG opens as the first page; every saved record inserts one
// emergency row of its own and the next quick-ECG page opens at once.
void TstCorvaneExamination::quickEcgLoop()
{
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    w->startPage();
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(part<QToolButton>(w->toolBar(), "ptbtn_emergency")->isChecked());
    QCOMPARE(w->reportId(), -1);

    recordOnce(w);
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(part<QToolButton>(w->toolBar(), "ptbtn_emergency")->isChecked());
    const int firstRow = w->reportId();
    QVERIFY(firstRow >= 0);
    QCOMPARE(reportRows(dbPath(w)).size(), 1);

    // Records are named by their start second, and the simulated device runs
    // faster than real time: the second recording starts in a later second,
    // as any real one does.
    const QStringList first = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files);
    QCOMPARE(first.size(), 1);
    QTRY_VERIFY(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss'.zelecg'")) > first.first());
    recordOnce(w);
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(w->reportId() != firstRow);

    const QList<QVariantMap> rows = reportRows(dbPath(w));
    QCOMPARE(rows.size(), 2);
    const QStringList records = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files, QDir::Name);
    QCOMPARE(records.size(), 2);
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap &row = rows.at(i);
        QCOMPARE(row.value("name").toString(), QStringLiteral("快速心电图"));
        QCOMPARE(row.value("checkStatus").toInt(), 1);
        QCOMPARE(row.value("fileName").toString(), records.at(i));
        // The patient id is the recording's start time, the file's name,
        // and so is the examination time.
        QCOMPARE(row.value("pid").toString() + QStringLiteral(".zelecg"), records.at(i));
        QCOMPARE(row.value("examinationTime").toString(),
                 QDateTime::fromString(row.value("pid").toString(), QStringLiteral("yyyyMMddHHmmss"))
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                    .match(row.value("applicationNo").toString())
                    .hasMatch());
    }
    QVERIFY(rows.at(0).value("applicationNo") != rows.at(1).value("applicationNo"));
    // Each recording's end is said, as information: the next page looks the same.
    QStringList saved;
    for (const QVariantMap &row : rows)
        saved << QStringLiteral("快速心电图“%1”已保存到报告列表。").arg(row.value("pid").toString());
    QCOMPARE(boxTexts(), saved);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// Workstations that share one save folder: another's records hold every
// second this quick ECG can begin in. Its record is kept beside them under a
// name of its own; the report row, its patient id and time, and the closing
// word all read the recording's own second from inside the record, and the
// other records are as they were.
void TstCorvaneExamination::quickEcgInTakenSecond()
{
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    w->startPage();
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));

    // Another patient's record under every second from now to well past
    // the longest wait for the filters.
    TestRecordOptions options;
    options.seconds = 1;
    options.patientId = "OTHER-7";
    const QString source = m_env->filePath(QStringLiteral("other.zelecg"));
    QVERIFY(RecordBuilder::build(source, options));
    const QByteArray otherBytes = fileBytes(source);
    const QDateTime now = QDateTime::currentDateTime();
    QStringList others;
    for (int s = -2; s <= 150; ++s) {
        others << now.addSecs(s).toString(QStringLiteral("yyyyMMddHHmmss'.zelecg'"));
        QVERIFY(QFile::copy(source, w->savePath() + QLatin1Char('/') + others.last()));
    }

    recordOnce(w);
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    const QList<QVariantMap> rows = reportRows(dbPath(w));
    QCOMPARE(rows.size(), 1);
    const QVariantMap &row = rows.first();
    const QString pid = row.value("pid").toString();
    QCOMPARE(row.value("fileName").toString(), pid + QStringLiteral("_2.zelecg"));
    QVERIFY2(others.contains(pid + QStringLiteral(".zelecg")), qPrintable(pid));
    QCOMPARE(row.value("examinationTime").toString(),
             QDateTime::fromString(pid, QStringLiteral("yyyyMMddHHmmss")).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const QString record = row.value("filePath").toString() + QLatin1Char('/') + row.value("fileName").toString();
    UxEcgFile file;
    QVERIFY(file.load(QFile::encodeName(record).constData()));
    QCOMPARE(QString::fromUtf8(file.patientInfo().id), pid);
    QCOMPARE(recordTime(record), pid);
    QCOMPARE(boxTexts(), QStringList{ QStringLiteral("快速心电图“%1”已保存到报告列表。").arg(pid) });

    for (const QString &name : qAsConst(others))
        QVERIFY2(fileBytes(w->savePath() + QLatin1Char('/') + name) == otherBytes, qPrintable(name));
    QStringList names = others;
    names << row.value("fileName").toString();
    names.sort();
    QCOMPARE(QDir(w->savePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// Under the usual umask 022 every file of patient data that a recording
// leaves in the program directory (the record and its day folder, the
// report database, the temporary record, the text log and the log
// database) is its owner's alone: files 0600, folders 0700.
void TstCorvaneExamination::patientFilesOwnerOnly()
{
    ScopedUmask umask(022);
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    w->startPage();
    recordOnce(w);
    QCOMPARE(reportRows(dbPath(w)).size(), 1);
    // The log viewer's import: the text log into the log database.
    QVERIFY(EcgLogDb::instance()->open(m_env->filePath(QStringLiteral("ecglog"))));
    QVERIFY(EcgLogImport::importAll(m_env->filePath(QStringLiteral("log/ecg-log.txt"))));
    UxLog4Qt::instance()->info(QStringLiteral("after the import")); // a new live file
    EcgLogDb::instance()->close();

    const QString root = m_env->path() + QLatin1Char('/');
    const QStringList patientData = { QStringLiteral("records"), QStringLiteral("tmp"), QStringLiteral("log"),
                                      QStringLiteral("ecglog") };
    QStringList seen;
    QStringList open;
    QDirIterator it(m_env->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        const QString top = relative.section(QLatin1Char('/'), 0, 0);
        if (!patientData.contains(top) && !top.startsWith(QLatin1String("ecglog")))
            continue;
        const int wanted = it.fileInfo().isDir() ? 0700 : 0600;
        seen << relative;
        if (fileMode(path) != wanted)
            open << QStringLiteral("%1 %2").arg(relative).arg(fileMode(path), 4, 8, QLatin1Char('0'));
    }
    QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1String(", "))));
    // What a recording writes was there to be looked at.
    const QString day = QFileInfo(w->savePath()).fileName();
    for (const QString &expected : { QStringLiteral("records"), QStringLiteral("records/ecgmgr.db"),
                                     QStringLiteral("records/") + day, QStringLiteral("tmp"), QStringLiteral("log"),
                                     QStringLiteral("log/ecg-log.txt"), QStringLiteral("ecglog") })
        QVERIFY2(seen.contains(expected), qPrintable(expected + QStringLiteral(" in ") + seen.join(QLatin1Char(' '))));
    QVERIFY(!QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).isEmpty());
    QVERIFY(!QDir(m_env->filePath(QStringLiteral("log"))).entryList({ QStringLiteral("ecg-log.txt-*") }).isEmpty());
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

void TstCorvaneExamination::openRules_data()
{
    QTest::addColumn<int>("ecgType");
    QTest::addColumn<int>("leads");
    QTest::addColumn<bool>("opened");

    QTest::newRow("resting ECG, 12 leads") << 0 << 12 << true;
    QTest::newRow("resting ECG, 6 leads") << 0 << 6 << true;
    QTest::newRow("resting ECG, 18 leads") << 0 << 18 << true;
    QTest::newRow("vector ECG has no page") << 1 << 12 << false;
    QTest::newRow("rhythm has no page") << 7 << 12 << false;
    QTest::newRow("9 leads have no layout") << 0 << 9 << false;
}

// The report list's examination request: the page opens only for the
// standard resting ECG with a lead count the layouts know; otherwise the
// report page stays.
void TstCorvaneExamination::openRules()
{
    QFETCH(int, ecgType);
    QFETCH(int, leads);
    QFETCH(bool, opened);

    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    part<QToolButton>(w->toolBar(), "ptbtn_ecgmgr")->click();
    const QStringList patient = { "P9", "王五", "男", "40", "岁", "", "", "", "U" };
    emit w->findChild<EcgMgr *>()->sigEcgFileSample(patient, 7, ecgType, leads);
    flushDeletes();

    QCOMPARE(w->functionIndex(), int(opened ? Corvane::AcquisitionPage : Corvane::ReportPage));
    QCOMPARE(w->samplePage() != nullptr, opened);
    QCOMPARE(w->findChildren<EcgSample *>().size(), opened ? 1 : 0);
    QCOMPARE(w->reportId(), 7);
    if (opened) {
        QCOMPARE(w->samplePage()->leadCount(), leads);
        QVERIFY(part<QToolButton>(w->toolBar(), "ptbtn_examine")->isChecked());
    }
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// "回到采集界面" after editing a row that has been examined already: the
// warning, and no acquisition page.
void TstCorvaneExamination::examinedPatientIsNotExaminedAgain()
{
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    // The report row of the patient, which the edit stores over.
    const QString registered = QStringLiteral(R"({"BaseInfo": {"Pid": "P7"}})");
    int id = -1;
    QStringList patient;
    int category = 0;
    int leads = 12;
    QVERIFY(w->findChild<EcgMgr *>()->savePatientInfo(id, patient, category, leads, registered));
    QVERIFY(QMetaObject::invokeMethod(w, "patientInfoEdit", Q_ARG(int, id), Q_ARG(int, 1), Q_ARG(QString, registered)));
    QWidget *registration = part<QWidget>(part<QWidget>(w, "pwidget_function"), "EcgRegistration");
    part<QLineEdit>(registration, "pledit_name")->setText(QStringLiteral("赵六"));
    part<QComboBox>(registration, "pcbbox_operate")->setCurrentIndex(2);
    part<QPushButton>(registration, "pbtn_register")->click();
    flushDeletes();

    QVERIFY2(boxTexts().contains(QStringLiteral("病人号“P7”已做过检查！\n")), qPrintable(boxTexts().join('|')));
    QCOMPARE(w->functionIndex(), int(Corvane::RegistrationPage));
    QVERIFY(!w->findChild<EcgSample *>());
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// A saved record that cannot be attached to its row: the message and the log
// line, and the acquisition page stays with the tool bar usable.
void TstCorvaneExamination::failedAttachmentKeepsPage()
{
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    const QStringList patient = { "P9", "王五", "男", "40", "岁", "", "", "", "U" };
    emit w->findChild<EcgMgr *>()->sigEcgFileSample(patient, 7, 0, 12);
    EcgSample *page = w->samplePage();
    QVERIFY(page);
    emit page->sigEcgSampleStart();
    QVERIFY(!w->toolBar()->isEnabled());
    // Not a record: its time and patient cannot be read.
    emit page->sigAddEcgFile(0, m_env->filePath(QStringLiteral("records/missing.zelecg")));
    flushDeletes();

    QCOMPARE(boxTexts(), QStringList{ QStringLiteral("新增心电报告失败！") });
    QVERIFY(operationLogLines(m_env->path()).join('\n').contains(QStringLiteral("【更新】心电报告：失败")));
    QCOMPARE(w->samplePage(), page);
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(w->toolBar()->isEnabled());
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

// The automatic export of a saved record starts a turn after its row is
// written: a window closed in between (its exports already closed) starts
// none, and opens no page after it.
void TstCorvaneExamination::closedWindowStartsNoExport()
{
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    addExportSettings(512); // json
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    w->startPage();
    QPointer<EcgSample> page = w->samplePage();
    QVERIFY(page);
    emit page->sigEcgSampleStart();
    const QString record = w->savePath() + QStringLiteral("/demo_12.zelecg");
    QVERIFY(QDir().mkpath(w->savePath()));
    QVERIFY(QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/demodata/demo_12.zelecg"), record));

    emit page->sigAddEcgFile(0, record);
    QCOMPARE(reportRows(dbPath(w)).size(), 1);
    QVERIFY(topLevelWindows<EcgExport>().isEmpty());
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Ok);
    QVERIFY(w->close());
    QTest::qWait(100);
    flushDeletes();
    QVERIFY(topLevelWindows<EcgExport>().isEmpty());
    QVERIFY(QDir(m_env->filePath(QStringLiteral("export"))).entryList(QDir::Files).isEmpty());
    // The window deletes itself on close; whether or not it has gone yet,
    // no acquisition page was made after the close.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *sample = qobject_cast<EcgSample *>(widget))
            QCOMPARE(sample, page.data());
    }
    delete w;

    // The same hand-over in a window left open exports the record.
    QPointer<Corvane> open = new Corvane;
    open->show();
    QTRY_VERIFY(open->isEnabled());
    open->startPage();
    page = open->samplePage();
    QVERIFY(page);
    emit page->sigEcgSampleStart();
    emit page->sigAddEcgFile(0, record);
    QTRY_COMPARE(topLevelWindows<EcgExport>().size(), 1);
    QVERIFY(exportsEnded());
    QCOMPARE(QDir(m_env->filePath(QStringLiteral("export"))).entryList(QDir::Files).size(), 1);
    QTRY_VERIFY(open->samplePage() != page);
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete open;
}

void TstCorvaneExamination::selectedPatientExamination_data()
{
    QTest::addColumn<QString>("pid");   // the row selected on the report page; empty: none
    QTest::addColumn<int>("status");    // that row's examination status
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opened");

    QTest::newRow("no row selected") << QString() << 0 << QStringLiteral("请选择要做心电图的患者信息！") << false;
    QTest::newRow("registered patient is examined") << QStringLiteral("P21") << 0 << QString() << true;
    QTest::newRow("examined patient is refused") << QStringLiteral("P22") << 1
                                                 << QStringLiteral("“P22”患者已做检查！") << false;
    QTest::newRow("diagnosed patient is refused") << QStringLiteral("P23") << 2
                                                  << QStringLiteral("“P23”患者已做检查！") << false;
}

// Tool-bar code 3: the examination of the patient selected on the report
// page. The acquisition page opens for a registered patient only, the saved
// record is to go to that row, and the indicator names the examination.
void TstCorvaneExamination::selectedPatientExamination()
{
    QFETCH(QString, pid);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, opened);

    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    part<QToolButton>(w->toolBar(), "ptbtn_ecgmgr")->click();
    auto *mgr = w->findChild<EcgMgr *>();
    auto *table = part<QTableWidget>(mgr, "tableWidget");
    int id = -1;
    if (!pid.isEmpty()) {
        QStringList patient;
        int category = 0;
        int leads = 12;
        const QString registered = QStringLiteral(R"({"BaseInfo": {"Pid": "%1", "Name": "孙七"}})").arg(pid);
        QVERIFY(mgr->savePatientInfo(id, patient, category, leads, registered));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_status"));
            db.setDatabaseName(dbPath(w));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral("UPDATE ecgreport SET checkStatus = ? WHERE id = ?")));
            query.addBindValue(status);
            query.addBindValue(id);
            QVERIFY(query.exec());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tst_status"));
        mgr->refreshEcgFileList();
        // The row as the refresh read it: the one shown before it may still
        // have the status the patient was saved with.
        const QString statusText = QStringList{ QStringLiteral("已登记"), QStringLiteral("已检查"),
                                                QStringLiteral("已诊断") }.value(status);
        int row = -1;
        QTRY_VERIFY((row = [&] {
                         for (int r = 0; r < table->rowCount(); ++r)
                             if (table->item(r, 1) && table->item(r, 1)->text() == pid && table->cellWidget(r, 0)) {
                                 for (QLabel *label : table->cellWidget(r, 0)->findChildren<QLabel *>())
                                     if (label->text() == statusText)
                                         return r;
                             }
                         return -1;
                     }()) >= 0 && w->isEnabled());
        table->selectRow(row);
    } else {
        table->clearSelection();
    }
    UxHintWindow::instance()->clearTestRecords();

    emit w->toolBar()->sigEcgToolBarFunction(EcgToolBar::ExaminationFunction);
    flushDeletes();

    QCOMPARE(boxTexts(), message.isEmpty() ? QStringList() : QStringList{ message });
    QCOMPARE(w->functionIndex(), int(opened ? Corvane::AcquisitionPage : Corvane::ReportPage));
    QCOMPARE(w->findChildren<EcgSample *>().size(), opened ? 1 : 0);
    auto *examine = part<QToolButton>(w->toolBar(), "ptbtn_examine");
    QCOMPARE(examine->isChecked(), opened);
    QCOMPARE(part<QToolButton>(w->toolBar(), "ptbtn_ecgmgr")->isChecked(), !opened);
    if (opened) {
        QCOMPARE(w->reportId(), id);
        QCOMPARE(w->samplePage()->leadCount(), 12);
        QVERIFY(examine->isVisible());
        QCOMPARE(examine->text(), QStringLiteral("常规心电图"));
        QVERIFY(!part<QToolButton>(w->toolBar(), "ptbtn_emergency")->isVisible());
        // Asked again while the page is shown: the same page, nothing asked.
        EcgSample *page = w->samplePage();
        emit w->toolBar()->sigEcgToolBarFunction(EcgToolBar::ExaminationFunction);
        flushDeletes();
        QCOMPARE(w->samplePage(), page);
        QVERIFY(boxTexts().isEmpty());
    } else {
        // The row of the examination before (none) stays.
        QCOMPARE(w->reportId(), -1);
    }
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

namespace {

// The settings window the tool bar's settings button opened.
EcgSetting *openSettings(Corvane *w)
{
    part<QToolButton>(w->toolBar(), "ptbtn_setting")->click();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible())
            if (auto *setting = top->findChild<EcgSetting *>())
                return setting;
    return nullptr;
}

// Records one examination on the shown quick-ECG page from a device in
// another process: the page is replaced by the next one when it is saved.
bool recordFromProgram(Corvane *w)
{
    EcgSample *page = w->samplePage();
    if (!page || !page->stdSample())
        return false;
    auto *sweep = page->stdSample()->findChild<EcgStdSampleWidget *>();
    // Records arrive once the page has (re)opened the port, 150 ms after
    // its start-up.
    QTest::qWait(300);
    const qint64 before = sweep->deviceRecordCount();
    if (!QTest::qWaitFor([sweep, before] { return sweep->deviceRecordCount() > before; }, recordingTimeoutMs))
        return false;
    part<QAbstractButton>(page->stdSample(), "ptbtn_sample")->click();
    return QTest::qWaitFor([w, page] { return w->samplePage() != page; }, recordingTimeoutMs);
}

} // namespace

// The README's device set-up, step by step, for one serial and one network
// device: the simulator program is started with the README's command and
// prints where it waits; in the settings the device is chosen by the name
// the list shows and that port or address typed in; OK; a quick ECG records
// 10 s. The serial row then presses OK on another settings page and records
// again: the typed port is still the one in use.
void TstCorvaneExamination::readmeSimulatorRoad_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("printedPrefix"); // the line the program prints, up to the port or address
    QTest::addColumn<QString>("deviceName");    // as the settings' device list shows it
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("secondRound");

    const QString record = testDataPath(QStringLiteral("ptbdb/s0010_re.hea"));
    QTest::newRow("serial: ZEL series machine on a pty")
        << QStringLiteral("veltrin-zelseries-sim") << QStringList{ QStringLiteral("--record"), record }
        << QStringLiteral("PORT ") << QStringLiteral("ZEL系列") << int(KindZelSeries) << true;
    // The README's port, fixed for Orvo machines, at a loopback address
    // where nothing holds it (the README's 127.0.0.20 may be taken).
    const QString address = freeLoopbackAddress(SampleSettingConfig::DefaultNetPort);
    QVERIFY(!address.isEmpty());
    QTest::newRow("network: Orvo machine on loopback")
        << QStringLiteral("veltrin-orvonet-sim")
        << QStringList{ QStringLiteral("--record"), record, QStringLiteral("--address"), address,
                        QStringLiteral("--port"), QString::number(SampleSettingConfig::DefaultNetPort) }
        << QStringLiteral("TCP ") << QStringLiteral("Orvo系列") << int(KindOrvoNet) << false;
}

void TstCorvaneExamination::readmeSimulatorRoad()
{
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    QFETCH(QString, printedPrefix);
    QFETCH(QString, deviceName);
    QFETCH(int, kind);
    QFETCH(bool, secondRound);

    QProcess simulator;
    simulator.start(QStringLiteral(VELTRIN_TOOLS_DIR "/") + program, options);
    QVERIFY(simulator.waitForStarted());
    QString failure;
    const QString printed = simulatorFirstLine(simulator, &failure);
    QVERIFY2(!printed.isEmpty(), qPrintable(failure));
    QVERIFY2(printed.startsWith(printedPrefix), qPrintable(printed));
    // "PORT /dev/pts/N" or "TCP 127.a.b.c 9998": what the settings take.
    const QString where = printed.mid(printedPrefix.size()).section(QLatin1Char(' '), 0, 0);
    const bool network = isNetworkDeviceKind(kind);

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    EcgSetting *setting = openSettings(w);
    QVERIFY(setting);
    QWidget *acquisition = setting->page(EcgSetting::PageSample);
    auto *types = part<QComboBox>(acquisition, "pcbbox_device_type");
    const int type = types->findText(deviceName);
    QCOMPARE(type + 1, kind);
    types->setCurrentIndex(type);
    emit types->activated(type);
    if (network) {
        auto *address = part<QLineEdit>(acquisition, "pledit_net_ip");
        QVERIFY(address->isVisible() && !address->isReadOnly());
        address->selectAll();
        QTest::keyClicks(address, where);
        // The port is the one the README names, filled in by the device type.
        QCOMPARE(part<QLineEdit>(acquisition, "pledit_net_port")->text(), printed.section(QLatin1Char(' '), 2, 2));
    } else {
        auto *ports = part<QComboBox>(acquisition, "pcbbox_serial_port");
        QVERIFY(ports->isVisible());
        ports->lineEdit()->selectAll();
        QTest::keyClicks(ports->lineEdit(), where);
    }
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();
    QVERIFY(w->findChildren<EcgSetting *>().isEmpty());

    const auto inUse = [network] {
        return network ? EcgDataCollect::instance()->netConfig().ip
                       : EcgDataCollect::instance()->serialConfig().portName;
    };
    part<QToolButton>(w->toolBar(), "ptbtn_emergency")->click();
    QVERIFY(recordFromProgram(w));
    QCOMPARE(EcgDataCollect::instance()->kind(), kind);
    QCOMPARE(inUse(), where);
    int records = 1;

    if (secondRound) {
        setting = openSettings(w);
        QVERIFY(setting);
        QCOMPARE(part<QComboBox>(setting->page(EcgSetting::PageSample), "pcbbox_serial_port")->currentText(), where);
        part<QListWidget>(setting, "listWidget")->setCurrentRow(EcgSetting::PageStdEcg);
        part<QPushButton>(setting, "pbtn_ok")->click();
        flushDeletes();
        QVERIFY(recordFromProgram(w));
        QCOMPARE(inUse(), where);
        ++records;
    }

    // Each recording is a saved record of 10 s with its report row.
    const QStringList files = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files);
    QCOMPARE(files.size(), records);
    for (const QString &name : files) {
        UxEcgFile file;
        QVERIFY(file.load(QFile::encodeName(w->savePath() + QLatin1Char('/') + name).constData()));
        QCOMPARE(file.fileInfo().durationMs, 10000);
    }
    QCOMPARE(reportRows(dbPath(w)).size(), records);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
    EcgDataCollect::instance()->release();
    simulator.kill();
    simulator.waitForFinished();
}

// A registered patient with a Chinese name that is hostile to every text form
// is recorded with automatic export on: the dialog writes the report in PDF,
// JSON, XML, INI, DICOM and HL7 under the naming rule and closes; each file
// reads back with the name exactly, the DICOM file passes dciodvfy and carries
// the record's samples, and the HL7 file passes xmllint and biosig. A diagnosis saved for the report then reaches the
// files exported from the report list's export action; the DICOM file is
// updated in place (same identifiers, the new diagnosis).
void TstCorvaneExamination::automaticAndListExport()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    QVERIFY2(!pdftoppm.isEmpty() && !xmllint.isEmpty(), "pdftoppm (poppler-utils) and xmllint are needed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("save2gdf")).isEmpty(), "save2gdf (biosig-tools) is needed");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("dciodvfy")).isEmpty(), "dciodvfy (dicom3tools) is needed");
    startDevice(DeviceSimulator::ZelSeriesDevice, 2);
    addExportSettings(1 | 8 | 16 | 32 | 256 | 512); // pdf, xml, hl7, dicom, ini, json
    QPointer<Corvane> w = new Corvane;
    w->resize(1280, 900);
    w->show();
    QTRY_VERIFY(w->isEnabled());

    const QString name = QStringLiteral("张三\"</n>&'");
    part<QToolButton>(w->toolBar(), "ptbtn_checkin")->click();
    QWidget *registration = part<QWidget>(part<QWidget>(w, "pwidget_function"), "EcgRegistration");
    part<QLineEdit>(registration, "pledit_pid")->setText(QStringLiteral("P0043"));
    part<QLineEdit>(registration, "pledit_name")->setText(name);
    part<QLineEdit>(registration, "pledit_height")->setText(QStringLiteral("172"));
    part<QLineEdit>(registration, "pledit_weight")->setText(QStringLiteral("70"));
    part<QLineEdit>(registration, "pledit_bp_low")->setText(QStringLiteral("80"));
    part<QLineEdit>(registration, "pledit_bp_high")->setText(QStringLiteral("120"));
    part<QComboBox>(registration, "pcbbox_operate")->setCurrentIndex(2);
    part<QPushButton>(registration, "pbtn_register")->click();
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    recordOnce(w);
    QVERIFY(exportsEnded());

    const QStringList records = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files);
    QCOMPARE(records.size(), 1);
    const QString base = QStringLiteral("P0043_") + recordTime(w->savePath() + QLatin1Char('/') + records.first());
    const QString dir = m_env->filePath(QStringLiteral("export"));
    QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name),
             QStringList({ base + ".aECG", base + ".dcm", base + ".ini", base + ".json", base + ".pdf", base + ".xml" }));
    const QString recordPath = w->savePath() + QLatin1Char('/') + records.first();
    const QList<QByteArray> firstDicom = checkDicomExport(dir + "/" + base + ".dcm", recordPath);
    QCOMPARE(firstDicom.size(), 5);
    QCOMPARE(firstDicom.at(3), gb18030(name));
    const Hl7Check hl7 = checkHl7(dir + "/" + base + ".aECG", recordPath);
    QVERIFY2(!hl7.name.isEmpty(), qPrintable(hl7.readers));
    QCOMPARE(hl7.name, name);
    QCOMPARE(hl7.patientId, QStringLiteral("P0043"));
    // The document was built from HL7's schemas, which the export laid out
    // beside the program.
    QCOMPARE(fileBytes(m_env->filePath(QStringLiteral("hl7schema/PORT_MT020001.xsd"))),
             fileBytes(testDataPath(QStringLiteral("hl7-aecg-2003-12/schema/PORT_MT020001.xsd"))));

    QProcess render;
    render.start(pdftoppm, { "-r", "20", "-png", dir + "/" + base + ".pdf", m_env->filePath("page") });
    QVERIFY(render.waitForFinished(60000));
    QCOMPARE(render.exitCode(), 0);
    QVERIFY(QFileInfo(m_env->filePath("page-1.png")).size() > 0);

    auto jsonPatient = [&](const QString &key) {
        const QJsonObject root = QJsonDocument::fromJson(fileBytes(dir + "/" + base + ".json")).object();
        return root["tobrell"].toObject()["patientInfo"].toObject()[key].toString();
    };
    QCOMPARE(jsonPatient("name"), name);
    // The registered height and weight reach every export with a place for
    // them, already in the automatic export of the fresh record.
    auto jsonBody = [&] {
        const QJsonObject patient = QJsonDocument::fromJson(fileBytes(dir + "/" + base + ".json"))
                                        .object()["tobrell"].toObject()["patientInfo"].toObject();
        return QStringLiteral("%1 %2").arg(patient["height"].toDouble()).arg(patient["weight"].toDouble());
    };
    QCOMPARE(jsonBody(), QStringLiteral("172 70"));
    QCOMPARE(dcmdumpSizeWeight(dir + "/" + base + ".dcm"), QStringLiteral("1.72 70"));
    QProcess lint;
    lint.start(xmllint, { "--noout", dir + "/" + base + ".xml" });
    QVERIFY(lint.waitForFinished(30000));
    QCOMPARE(lint.exitCode(), 0);
    QXmlStreamReader xml(fileBytes(dir + "/" + base + ".xml"));
    QString xmlName;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("name"))
            xmlName = xml.readElementText();
    QVERIFY(!xml.hasError());
    QCOMPARE(xmlName, name);
    auto xmlBody = [&] {
        QXmlStreamReader body(fileBytes(dir + "/" + base + ".xml"));
        QStringList values;
        while (!body.atEnd())
            if (body.readNext() == QXmlStreamReader::StartElement
                && (body.name() == QLatin1String("height") || body.name() == QLatin1String("weight")))
                values << body.readElementText();
        return values.join(QLatin1Char(' '));
    };
    QCOMPARE(xmlBody(), QStringLiteral("172 70"));
    auto iniBody = [&] {
        QSettings ini(dir + "/" + base + ".ini", QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        return ini.value("patientInfo/height").toString() + QLatin1Char(' ') + ini.value("patientInfo/weight").toString();
    };
    QCOMPARE(iniBody(), QStringLiteral("172 70"));
    {
        QSettings ini(dir + "/" + base + ".ini", QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        QCOMPARE(ini.value("patientInfo/name").toString(), name);
    }
    QVERIFY(warningTexts().filter(QStringLiteral("导出")).isEmpty());
    QVERIFY(operationLogLines(m_env->path()).join('\n').contains(QStringLiteral("导出：成功")));

    // A diagnosis with an edited heart rate, saved from the review page.
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    int row = -1;
    QTRY_VERIFY((row = [&] {
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->item(r, c) && table->item(r, c)->text() == QLatin1String("P0043"))
                    return r;
        return -1;
    }()) >= 0);
    table->selectRow(row);
    emit table->doubleClicked(table->model()->index(row, 0));
    flushDeletes();
    QCOMPARE(w->functionIndex(), int(Corvane::ReviewPage));
    const QString diagnosis = QStringLiteral("窦性心律\n左心室高电压");
    int edited = 0;
    for (QTextEdit *box : w->reviewPage()->findChildren<QTextEdit *>(QStringLiteral("ptedit_diagnosis")))
        if (box->isVisible())
            box->setPlainText(diagnosis), ++edited;
    for (QLineEdit *hr : w->reviewPage()->findChildren<QLineEdit *>(QStringLiteral("pledit_hr")))
        if (hr->isVisible()) {
            hr->setText(QStringLiteral("66"));
            emit hr->editingFinished();
            ++edited;
        }
    QCOMPARE(edited, 2);
    // The report list's thread disables the window while it scans.
    QTRY_VERIFY(w->isEnabled());
    UxHintWindow::instance()->clearTestRecords();
    part<QToolButton>(w->reviewPage(), "ptbtn_save")->click();
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("心电报告诊断完成！")));
    // The save keeps what was registered: height, weight and blood pressure.
    const QList<QVariantMap> saved = reportRows(dbPath(w));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).value("height").toInt(), 172);
    QCOMPARE(saved.at(0).value("weight").toDouble(), 70.0);
    QCOMPARE(saved.at(0).value("bloodPressure").toString(), QStringLiteral("80/120"));
    part<QToolButton>(w->toolBar(), "ptbtn_ecgmgr")->click();
    flushDeletes();
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));

    // Exported again from the list once it shows the report diagnosed: the
    // same files, now with the diagnosis.
    auto rowStatus = [&] {
        for (int c = 0; c < table->columnCount(); ++c)
            if (QWidget *cell = table->cellWidget(row, c))
                if (auto *label = cell->findChild<QLabel *>(QStringLiteral("label_status_text")))
                    return label->text();
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(rowStatus(), QStringLiteral("已诊断"), 30000);
    QTRY_VERIFY(w->isEnabled());
    table->selectRow(row);
    emit w->reportPage()->fileList()->sigPopMenuFunction(EcgFileList::Export);
    // The export may start after the request returns (the list reads the
    // report first): wait for the new file, then for the run's end.
    auto exportedDiagnosis = [&] {
        const QJsonObject root = QJsonDocument::fromJson(fileBytes(dir + "/" + base + ".json")).object();
        return root["tobrell"].toObject()["diagnosisInfo"].toObject();
    };
    QTRY_VERIFY_WITH_TIMEOUT(exportedDiagnosis()["diagnosis"].toString() == diagnosis, 60000);
    QVERIFY(exportsEnded());
    const QJsonObject diagnosisInfo = exportedDiagnosis();
    QCOMPARE(diagnosisInfo["diagnosis"].toString(), diagnosis);
    QCOMPARE(diagnosisInfo["hr"].toInt(), 66);
    QCOMPARE(diagnosisInfo["rr"].toInt(), 60000 / 66);
    QCOMPARE(jsonPatient("name"), name);
    QCOMPARE(jsonBody(), QStringLiteral("172 70"));
    QCOMPARE(xmlBody(), QStringLiteral("172 70"));
    QCOMPARE(iniBody(), QStringLiteral("172 70"));
    QCOMPARE(dcmdumpSizeWeight(dir + "/" + base + ".dcm"), QStringLiteral("1.72 70"));
    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 6);
    const QList<QByteArray> secondDicom = checkDicomExport(dir + "/" + base + ".dcm", recordPath);
    QCOMPARE(secondDicom.size(), 5);
    // Updated in place: the diagnosis changed, so a new instance of the
    // same study and series.
    QVERIFY(secondDicom.at(0) != firstDicom.at(0));
    QCOMPARE(secondDicom.mid(1, 2), firstDicom.mid(1, 2));
    QCOMPARE(secondDicom.at(4), gb18030(QString(diagnosis).replace(QLatin1Char('\n'), QLatin1Char('\r'))));
    const Hl7Check diagnosed = checkHl7(dir + "/" + base + ".aECG", recordPath);
    QVERIFY2(!diagnosed.name.isEmpty(), qPrintable(diagnosed.readers));
    QCOMPARE(diagnosed.name, name);
    QCOMPARE(diagnosed.patientId, QStringLiteral("P0043"));
    QCOMPARE(diagnosed.statements, diagnosis.split(QLatin1Char('\n')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

namespace {

// Whether a thread of this process waits in open() on path (a pipe nobody
// writes to yet): the system call it is in, as /proc shows it, is an openat
// of that path. The path argument is read through /proc/self/mem, not
// through the pointer: another thread's openat may have returned and freed
// its buffer by then, which the kernel reads harmlessly where a pointer
// would touch freed memory.
bool waitsOpening(const QByteArray &path)
{
    QFile memory(QStringLiteral("/proc/self/mem"));
    if (!memory.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile call(tasks.filePath(task + QStringLiteral("/syscall")));
        if (!call.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = call.readAll().simplified().split(' ');
        bool isNumber = false;
        if (fields.size() < 3 || fields.at(0).toLong(&isNumber) != SYS_openat || !isNumber)
            continue;
        const quint64 address = fields.at(2).toULongLong(&isNumber, 0);
        if (!isNumber || address == 0 || address > quint64(std::numeric_limits<qint64>::max()))
            continue;
        QByteArray argument(path.size() + 1, '\0');
        if (::pread(memory.handle(), argument.data(), size_t(argument.size()), off_t(address)) != argument.size())
            continue;
        if (argument == path + '\0')
            return true;
    }
    return false;
}

} // namespace

// The quick-ECG loop goes on recording while the automatic export of the
// record before is still being written: the export is held on its template
// (a pipe the test fills only after the second recording) and both reports
// are written once it is let go.
void TstCorvaneExamination::quickEcgLoopWhileExporting()
{
    startDevice(DeviceSimulator::ZelDaqDevice, 4);
    addExportSettings(512); // json
    QTemporaryDir templates;
    QVERIFY(templates.isValid());
    const QByteArray fifo = QFile::encodeName(templates.filePath(QStringLiteral("template.json")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Should the test stop early, an export still waiting on the pipe gets
    // an end of file (an empty template) instead of waiting for ever.
    struct PipeRelease
    {
        QByteArray path;
        ~PipeRelease()
        {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            StdTextExport::setTemplateDir(QString());
        }
    } release{ fifo };
    QFile resource(QStringLiteral(":/stdexport/texttemplate/template.json"));
    StdTextExport::setTemplateDir(QString());
    QVERIFY(QFile::exists(StdTextExport::templateDir() + QStringLiteral("/template.json")));
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray templateBytes = resource.readAll();
    StdTextExport::setTemplateDir(templates.path());

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    w->startPage();
    recordOnce(w);
    QCOMPARE(topLevelWindows<EcgExport>().size(), 1);
    QPointer<EcgExport> first = topLevelWindows<EcgExport>().first();
    // Once the driver has started (35 %) the worker opens the pipe and waits
    // there; later exports read the built-in templates.
    QTRY_COMPARE(part<QLabel>(first, "plabel_progress")->text(), QStringLiteral("35%"));
    QTRY_VERIFY_WITH_TIMEOUT(waitsOpening(fifo), recordingTimeoutMs);
    StdTextExport::setTemplateDir(QString());

    QTRY_VERIFY(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss'.zelecg'"))
                > QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files).value(0));
    recordOnce(w);
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    // The first export is still waiting for its template.
    QVERIFY(first);
    QVERIFY(first->exportThread()->isRunning());

    std::thread feeder([&fifo, &templateBytes] {
        const int fd = ::open(fifo.constData(), O_WRONLY);
        if (fd < 0)
            return;
        ssize_t off = 0;
        while (off < templateBytes.size()) {
            const ssize_t n = ::write(fd, templateBytes.constData() + off, size_t(templateBytes.size() - off));
            if (n <= 0)
                break;
            off += n;
        }
        ::close(fd);
    });
    const bool ended = exportsEnded();
    feeder.join();
    QVERIFY(ended);

    const QStringList records = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files, QDir::Name);
    QCOMPARE(records.size(), 2);
    QStringList expected;
    for (const QString &record : records)
        expected << QFileInfo(record).completeBaseName() + QLatin1Char('_')
                        + recordTime(w->savePath() + QLatin1Char('/') + record) + QStringLiteral(".json");
    QCOMPARE(QDir(m_env->filePath(QStringLiteral("export"))).entryList(QDir::Files, QDir::Name), expected);
    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

namespace {

// The device kinds a quick ECG is recorded from, by how they are simulated.
enum NewDevice { BrantalCard, OrvoMachine, BluetoothCard };

// The rate the side bar shows, or 0 while it shows none.
int shownHeartRate(EcgStdSample *page)
{
    const QString text =
        QTextDocumentFragment::fromHtml(part<QLabel>(page, "plabel_heartrate_value")->text()).toPlainText().trimmed();
    return text.toInt();
}

} // namespace

// The quick ECG from each further device kind, one after the other in one
// run, the network machine between two serial cards: every device kind
// follows another, as when the settings change between two pages.
void TstCorvaneExamination::quickEcgFromEachDevice()
{
    // The source's own rate, from its lead II.
    QVector<qint16> leadII(m_source.sampleCount());
    for (int n = 0; n < leadII.size(); ++n)
        leadII[n] = qint16(m_source.microvolts(1, n));
    int beats = 0;
    int rrAverage = 0;
    QCOMPARE(get_rwave_position(leadII.constData(), leadII.size(), nullptr, nullptr, &beats, &rrAverage), 1);
    QVERIFY(rrAverage > 0);
    const double sourceRate = 60000.0 / rrAverage;

    int recorded = 0;
    for (NewDevice device : { BrantalCard, OrvoMachine, BluetoothCard }) {
        quickEcgFrom(device, sourceRate, ++recorded);
        if (QTest::currentTestFailed())
            return;
    }
}

// One device: it is named in the settings and streams; the side bar comes to
// the source's heart rate and shows it still at the end of the recording;
// 10 s become a saved record with its emergency row (the recorded-th of the
// run); the next quick-ECG page reads the device again. The Bluetooth card loses a packet during the
// recording, which starts the countdown again from the full length.
void TstCorvaneExamination::quickEcgFrom(int device, double sourceRate, int recorded)
{
    const QByteArray name = device == OrvoMachine ? "Orvo machine" : (device == BrantalCard ? "Brantal card" : "Bluetooth card");
    qInfo("%s", name.constData());
    int kind = KindOrvoNet;
    m_device.reset();
    m_machine.reset();
    // In real time, as the Orvo machine always sends: a card's driver keeps a
    // bounded receive buffer that a flood faster than the sweep would overrun.
    SimulatorOptions options = fastOptions();
    options.fast = false;
    // Tests running at the same time tell their machines apart by address:
    // the port is the settings' fixed one.
    const QString machineAddress =
        device == OrvoMachine ? freeLoopbackAddress(SampleSettingConfig::DefaultNetPort) : QString();
    switch (device) {
    case OrvoMachine:
        startNetworkMachine(machineAddress);
        break;
    case BrantalCard:
        kind = KindEcgDaq;
        startDevice(DeviceSimulator::EcgDaqDevice, int(SampleSettingInfo::DeviceBox), options);
        break;
    default:
        kind = KindBluetoothDaq;
        startDevice(DeviceSimulator::BluetoothDaqDevice, int(SampleSettingInfo::DeviceBluetoothBox), options);
        break;
    }
    if (QTest::currentTestFailed())
        return;

    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    w->startPage();
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    EcgSample *page = w->samplePage();
    QVERIFY(page && page->stdSample());
    EcgDataCollect *collect = EcgDataCollect::instance();
    QTRY_COMPARE(collect->kind(), kind);
    QTRY_VERIFY_WITH_TIMEOUT(collect->driver(kind) && collect->driver(kind)->isOpened(), recordingTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(deviceStreaming(), recordingTimeoutMs);
    if (device == OrvoMachine)
        QCOMPARE(collect->netConfig().ip, machineAddress);
    else
        QCOMPARE(collect->serialConfig().portName, m_device->portPath());

    // The side bar shows the source's rate (the live detector needs some
    // beats first); nothing is lost meanwhile.
    QSignalSpy losses(collect, &EcgDataCollect::sigDataLoss);
    QTRY_VERIFY_WITH_TIMEOUT(std::abs(shownHeartRate(page->stdSample()) - sourceRate) <= 3.0, recordingTimeoutMs);
    QCOMPARE(losses.count(), 0);

    // The countdown's steps; a packet is lost three seconds in. At the last
    // step the rate comes from this device's beats alone (the live rate keeps
    // the intervals of the device before until they slide out).
    QList<int> countdown;
    int rateAtEnd = 0;
    QPointer<EcgStdSample> recording = page->stdSample();
    connect(EcgStdFile::instance(), &EcgStdFile::sigSaveFileTimeHint, this, [&](int seconds) {
        if (device == BluetoothCard && seconds == 7 && !countdown.contains(7))
            m_device->losePacket();
        if (seconds == 1 && recording)
            rateAtEnd = shownHeartRate(recording);
        countdown << seconds;
    });
    recordOnce(w);
    disconnect(EcgStdFile::instance(), &EcgStdFile::sigSaveFileTimeHint, this, nullptr);
    if (QTest::currentTestFailed())
        return;

    QStringList records = QDir(w->savePath()).entryList({ QStringLiteral("*.zelecg") }, QDir::Files, QDir::Time);
    QCOMPARE(records.size(), recorded);
    QVERIFY(adviceText(w->savePath() + QLatin1Char('/') + records.first()) != QStringLiteral("<absent>"));
    const QList<QVariantMap> rows = reportRows(dbPath(w));
    QCOMPARE(rows.size(), recorded);
    // The newest row holds the newest record.
    QCOMPARE(rows.last().value("name").toString(), QStringLiteral("快速心电图"));
    QCOMPARE(rows.last().value("checkStatus").toInt(), 1);
    QCOMPARE(rows.last().value("fileName").toString(), records.first());

    // The countdown runs 10 .. 1, and once more from 10 after a lost packet.
    QVERIFY(!countdown.isEmpty());
    QCOMPARE(countdown.first(), 10);
    QCOMPARE(countdown.last(), 1);
    int restarts = 0;
    for (int i = 1; i < countdown.size(); ++i) {
        if (countdown.at(i) > countdown.at(i - 1)) {
            QCOMPARE(countdown.at(i), 10);
            ++restarts;
        } else {
            QCOMPARE(countdown.at(i), countdown.at(i - 1) - 1);
        }
    }
    const QString steps = QStringLiteral("countdown %1, %2 losses").arg(
        [&] { QStringList t; for (int c : countdown) t << QString::number(c); return t.join(' '); }(),
        QString::number(losses.count()));
    QVERIFY2(restarts == (device == BluetoothCard ? 1 : 0), qPrintable(steps));
    QCOMPARE(losses.count(), restarts);
    QVERIFY2(std::abs(rateAtEnd - sourceRate) <= 3.0, qPrintable(QString::number(rateAtEnd)));

    // The next quick-ECG page goes on reading the device.
    EcgSample *next = w->samplePage();
    QVERIFY(next && next->stdSample());
    QTRY_VERIFY_WITH_TIMEOUT(next->stdSample()->findChild<EcgStdSampleWidget *>()->deviceRecordCount() > 500,
                             recordingTimeoutMs);

    QVERIFY2(warningTexts().isEmpty(), qPrintable(warningTexts().join('|')));
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;

    // The device was started by its command, and is sent the stop command
    // when it is let go (the Bluetooth card has none).
    collect->release();
    const auto received = [&] { return device == OrvoMachine ? m_machine->received() : m_device->received(); };
    const QByteArray start = QByteArray::fromHex(device == OrvoMachine ? "FE875D0201F2" : "FE5400000000");
    QVERIFY2(received().startsWith(start), received().toHex(' ').constData());
    if (device == BluetoothCard) {
        QTest::qWait(100);
        QVERIFY2(!received().contains(QByteArray::fromHex("FE5300000000")), received().toHex(' ').constData());
    } else {
        const QByteArray stop = QByteArray::fromHex(device == OrvoMachine ? "FE875D0202F2" : "FE5300000000");
        QTRY_VERIFY2(received().endsWith(stop), received().toHex(' ').constData());
    }
}

// The settings' version button asks the Bluetooth card named in the settings
// and shows the three first parts of its answer.
void TstCorvaneExamination::bluetoothCardVersionInSettings()
{
    startDevice(DeviceSimulator::BluetoothDaqDevice, int(SampleSettingInfo::DeviceBluetoothBox));
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    EcgSetting *setting = openSettings(w);
    QVERIFY(setting);
    QWidget *acquisition = setting->page(EcgSetting::PageSample);
    QCOMPARE(part<QComboBox>(acquisition, "pcbbox_device_type")->currentIndex(),
             int(SampleSettingInfo::DeviceBluetoothBox));
    QCOMPARE(part<QComboBox>(acquisition, "pcbbox_serial_port")->currentText(), m_device->portPath());
    QVERIFY(part<QLineEdit>(acquisition, "pledit_device_version")->text().isEmpty());
    part<QPushButton>(acquisition, "pbtn_get_version")->click();
    QCOMPARE(part<QLineEdit>(acquisition, "pledit_device_version")->text(), QStringLiteral("1.2.3"));
    QVERIFY(m_device->received().contains("AT+SOFTWARE\r\n"));
    QVERIFY2(boxTexts().isEmpty(), qPrintable(boxTexts().join('|')));
    part<QPushButton>(setting, "pbtn_cancle")->click();
    flushDeletes();
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
}

VELTRIN_TEST_MAIN(TstCorvaneExamination)
#include "tst_corvaneexamination.moc"
