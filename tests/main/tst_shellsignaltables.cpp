/*
 * Pins the meta-object tables of six shell classes, since other code connects to them by signature
 * text. For each class, only the methods it declares itself are read, from methodOffset on, and
 * each is turned into "kind signature(argument names)". These strings are compared in declaration
 * order with the expected list. Every such method must be a signal or a slot, with public signals,
 * private slots and void results. None of the classes may add properties, enumerators, class info
 * or invokable constructors of its own.
 */
#include "appstartup.h"
#include "corvane.h"
#include "ecgprintapi.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "uxsharedmemory.h"

#include <QtTest>
#include "veltrintest.h"

// Needed so that a pointer to a meta-object can be a QTest data column.
Q_DECLARE_METATYPE(const QMetaObject *)

// The signal and slot tables of the shell classes: connections are made by
// signature text across the program, so order, access, argument types and
// argument names are fixed.
class TstShellSignalTables : public QObject
{
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
};

void TstShellSignalTables::tables_data()
{
    QTest::addColumn<const QMetaObject *>("meta");
    // For example, EcgUser's first entry is "slot userLoginProcess(QString)(username)"; a method
    // without arguments ends in "()()".
    QTest::addColumn<QStringList>("methods"); // "signal|slot signature(argument names)"

    QTest::newRow("EcgUser") << &EcgUser::staticMetaObject
                             << QStringList{ "slot userLoginProcess(QString)(username)",
                                             "slot languageChanged(int)(language)", "slot loginShow()()" };
    // Both ecgFilePrint overloads are separate methods and appear in declaration order; a reorder
    // fails the comparison.
    QTest::newRow("Corvane")
        << &Corvane::staticMetaObject
        << QStringList{ "signal sigLogout()()",
                        "signal sigClose()()",
                        "slot ecgToolBarFuction(int)(func)",
                        "slot addPatientInfo(QString,int)(registerInfo,backIndex)",
                        "slot ecgFileCompare(QString,QString,QString)(firstName,secondName,diagnoseInfo)",
                        "slot ecgFilePrintPreview(QString,QString)(fileName,diagnoseInfo)",
                        "slot ecgFilePrint(QString,QString,bool)(fileName,diagnoseInfo,directFlag)",
                        "slot ecgFilePrint(QString,QString)(fileName,diagnoseInfo)",
                        "slot ecgFileBrowse(QString,int,QString,QStringList)(fileName,checkStatus,diagnoseInfo,patientInfo)",
                        "slot ecgFileExport(QString,QString)(fileName,diagnoseInfo)",
                        "slot ecgFileSample(QStringList,int,int,int)(patientInfo,tid,ecgType,ecgLead)",
                        "slot patientInfoEdit(int,int,QString)(tid,checkStatus,patientInfo)",
                        "slot ecgFileRetrieve(bool)(able)",
                        "slot settingUpdate()()",
                        "slot ecgReportReview(QString,QString,int)(fileName,diagnoseInfo,ecgType)",
                        "slot ecgReportReanalysis(QString,int,QString,int)(fileName,startMs,diagnoseInfo,ecgType)",
                        "slot ecgReportSave(QString,QString,int)(fileName,diagnoseInfo,ecgType)",
                        "slot ecgReportPrint(QString,QString,int,bool)(fileName,diagnoseInfo,ecgType,tempFlag)",
                        "slot updateUserInfo(QMap<QString,QString>)(userInfo)",
                        "slot addEcgFile(int,QString)(ecgType,fileName)",
                        "slot ecgSampleStart()()",
                        "slot ecgSampleStop()()",
                        "slot printTimeout()()" };
    QTest::newRow("EcgToolBar") << &EcgToolBar::staticMetaObject
                                << QStringList{ "signal sigEcgToolBarFunction(int)(func)", "slot toolBarFuction()()" };
    QTest::newRow("EcgPrintApi") << &EcgPrintApi::staticMetaObject
                                 << QStringList{ "signal sigPrintTimeout()()", "signal sigPrintFailed()()",
                                                 "signal sigPrintEnded(int)(status)", "slot readPrintStatus()()" };
    // An empty list means the class may declare no signals or slots at all.
    QTest::newRow("UxSharedMemory") << &UxSharedMemory::staticMetaObject << QStringList();
    QTest::newRow("AppStartUp") << &AppStartUp::staticMetaObject
                                << QStringList{ "slot error(QProcess::ProcessError)(error)" };
}

void TstShellSignalTables::tables()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, methods);

    QStringList actual;
    // Starting at methodOffset skips the methods inherited from QObject and the other base
    // classes, such as destroyed.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // Any other kind of method, such as an invokable method, fails here, with its signature as
        // the message.
        QVERIFY2(method.methodType() == QMetaMethod::Signal || method.methodType() == QMetaMethod::Slot,
                 method.methodSignature().constData());
        const bool signal = method.methodType() == QMetaMethod::Signal;
        // Signals are public; every slot is a private slot without a result.
        QCOMPARE(int(method.access()), int(signal ? QMetaMethod::Public : QMetaMethod::Private));
        QCOMPARE(method.returnType(), int(QMetaType::Void));
        // Joined parameter names are empty for a method without arguments, which gives the
        // trailing "()".
        actual << QStringLiteral("%1 %2(%3)")
                      .arg(signal ? QStringLiteral("signal") : QStringLiteral("slot"),
                           QString::fromLatin1(method.methodSignature()),
                           QString::fromLatin1(method.parameterNames().join(',')));
    }
    QCOMPARE(actual, methods);
    // An offset equal to its count means this class adds none of its own; inherited ones are
    // ignored.
    QCOMPARE(meta->propertyCount(), meta->propertyOffset());
    QCOMPARE(meta->enumeratorCount(), meta->enumeratorOffset());
    QCOMPARE(meta->classInfoCount(), meta->classInfoOffset());
    // Constructors are not offset-based, so any invokable constructor makes this count nonzero.
    QCOMPARE(meta->constructorCount(), 0);
}

VELTRIN_TEST_MAIN(TstShellSignalTables)
#include "tst_shellsignaltables.moc"
