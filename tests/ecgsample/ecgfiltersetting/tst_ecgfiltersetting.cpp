/*
 * Drives the EcgFilterSetting dialog, which shows the mains, baseline and myoelectric filter
 * values as one checked radio button per group. setFilterInfo selects the buttons while keeping
 * the raw values. Pressing OK emits sigUpdateFilterInfo with the values of the checked buttons and
 * then sigClose, while Cancel emits only sigClose. Either way the dialog is gone once flushDeletes
 * has run.
 */
#include "ecgfiltersetting.h"
#include "widgettest.h"

#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

class TstEcgFilterSetting : public QObject
{
    Q_OBJECT

private slots:
    void showsValues_data();
    void showsValues();
    void choiceGivesValue_data();
    void choiceGivesValue();
    void okReportsThenCloses();
    void cancelOnlyCloses();
};

namespace {

// Object names of the three radio groups, in the order mains, baseline, myoelectric.
const char *const kGroups[] = { "groupBox_1", "groupBox_2", "groupBox_3" };

// The object names of the checked radio buttons, group by group.
QStringList checkedButtons(QWidget *dialog)
{
    QStringList names;
    for (const char *group : kGroups) {
        for (QRadioButton *button : part<QWidget>(dialog, group)->findChildren<QRadioButton *>()) {
            // Only checked buttons are listed, so a group with none checked adds nothing, and a
            // total of 3 means one per group.
            if (button->isChecked())
                names << button->objectName();
        }
    }
    return names;
}

} // namespace

void TstEcgFilterSetting::showsValues_data()
{
    QTest::addColumn<QList<int>>("values");         // mains, baseline, myoelectric
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QList<int>>("reported");       // what "确认" then reports

    QTest::newRow("highest of each") << QList<int>{ 60, 60, 150 }
                                     << QStringList{ "prbtn_ac_60", "prbtn_bd_06", "prbtn_emg_150" }
                                     << QList<int>{ 60, 60, 150 };
    QTest::newRow("all off") << QList<int>{ 0, 0, 0 }
                             << QStringList{ "prbtn_ac_off", "prbtn_bd_off", "prbtn_emg_off" }
                             << QList<int>{ 0, 0, 0 };
    QTest::newRow("lowest on") << QList<int>{ 50, 1, 25 }
                               << QStringList{ "prbtn_ac_50", "prbtn_bd_001", "prbtn_emg_25" }
                               << QList<int>{ 50, 1, 25 };
    // A value without a button shows "OFF", so accepting reports off.
    QTest::newRow("mains 55") << QList<int>{ 55, 5, 350 }
                              << QStringList{ "prbtn_ac_off", "prbtn_bd_005", "prbtn_emg_350" }
                              << QList<int>{ 0, 5, 350 };
    // None of the three values has a button here (-1, 3 and 40), so every group shows off and OK
    // reports 0, 0, 0.
    QTest::newRow("none known") << QList<int>{ -1, 3, 40 }
                                << QStringList{ "prbtn_ac_off", "prbtn_bd_off", "prbtn_emg_off" }
                                << QList<int>{ 0, 0, 0 };
}

void TstEcgFilterSetting::showsValues()
{
    QFETCH(QList<int>, values);
    QFETCH(QStringList, checked);
    QFETCH(QList<int>, reported);

    EcgFilterSetting *dialog = new EcgFilterSetting;
    // The initial values are shown before any call.
    QCOMPARE(checkedButtons(dialog), (QStringList{ "prbtn_ac_50", "prbtn_bd_03", "prbtn_emg_35" }));
    dialog->setFilterInfo(values[0], values[1], values[2]);
    QCOMPARE(checkedButtons(dialog), checked);
    // Unknown values stay stored until the choices are read.
    QCOMPARE(dialog->mains(), values[0]);

    QSignalSpy update(dialog, &EcgFilterSetting::sigUpdateFilterInfo);
    part<QAbstractButton>(dialog, "pbtn_ok")->click();
    QCOMPARE(update.count(), 1);
    // The reported triple comes from the checked buttons, not from the stored values, so a stored
    // 55 is reported as 0.
    QCOMPARE(update.at(0), (QList<QVariant>{ reported[0], reported[1], reported[2] }));
    flushDeletes();
}

void TstEcgFilterSetting::choiceGivesValue_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("group");                 // 0 mains, 1 baseline, 2 myoelectric
    QTest::addColumn<int>("value");

    const QList<QPair<QString, int>> mains = { { "prbtn_ac_off", 0 }, { "prbtn_ac_50", 50 }, { "prbtn_ac_60", 60 } };
    // Baseline value 1 maps to prbtn_bd_001, 5 to prbtn_bd_005, 30 to prbtn_bd_03 and 60 to
    // prbtn_bd_06.
    const QList<QPair<QString, int>> baseline = { { "prbtn_bd_off", 0 }, { "prbtn_bd_001", 1 },
                                                  { "prbtn_bd_005", 5 }, { "prbtn_bd_03", 30 },
                                                  { "prbtn_bd_06", 60 } };
    const QList<QPair<QString, int>> emg = { { "prbtn_emg_off", 0 }, { "prbtn_emg_25", 25 },
                                             { "prbtn_emg_35", 35 }, { "prbtn_emg_45", 45 },
                                             { "prbtn_emg_75", 75 }, { "prbtn_emg_100", 100 },
                                             { "prbtn_emg_150", 150 }, { "prbtn_emg_250", 250 },
                                             { "prbtn_emg_350", 350 } };
    int group = 0;
    // Each row is named after its button and carries the index of the list it came from.
    for (const auto &list : { mains, baseline, emg }) {
        for (const auto &choice : list)
            QTest::newRow(qPrintable(choice.first)) << choice.first << group << choice.second;
        ++group;
    }
}

void TstEcgFilterSetting::choiceGivesValue()
{
    QFETCH(QString, button);
    QFETCH(int, group);
    QFETCH(int, value);

    // Start from values none of the buttons under test would leave in place.
    EcgFilterSetting *dialog = new EcgFilterSetting;
    dialog->setFilterInfo(60, 60, 350);
    // The dialog is shown so that the mouse click is delivered to the radio button.
    dialog->show();
    auto *radio = part<QRadioButton>(dialog, qPrintable(button));
    QTest::mouseClick(radio, Qt::LeftButton);
    QVERIFY(radio->isChecked());
    // The click leaves exactly one button checked in the group.
    QCOMPARE(checkedButtons(dialog).size(), 3);

    QSignalSpy update(dialog, &EcgFilterSetting::sigUpdateFilterInfo);
    part<QAbstractButton>(dialog, "pbtn_ok")->click();
    QCOMPARE(update.count(), 1);
    QList<QVariant> expected = { 60, 60, 350 };
    // Only the clicked group's value changes; for example, prbtn_emg_25 turns the expected 60, 60,
    // 350 into 60, 60, 25.
    expected[group] = value;
    QCOMPARE(update.at(0), expected);
    flushDeletes();
}

void TstEcgFilterSetting::okReportsThenCloses()
{
    QPointer<EcgFilterSetting> dialog = new EcgFilterSetting;
    dialog->show();
    QStringList order;
    // The lambdas record the order of the two signals, which two separate spies would not show.
    connect(dialog, &EcgFilterSetting::sigUpdateFilterInfo, this, [&] { order << "update"; });
    connect(dialog, &EcgFilterSetting::sigClose, this, [&] { order << "close"; });
    part<QAbstractButton>(dialog, "pbtn_ok")->click();
    // Reported even though nothing changed, before the frame is told to close.
    QCOMPARE(order, (QStringList{ "update", "close" }));
    QVERIFY(!dialog->isVisible());
    flushDeletes();
    // The QPointer becomes null once the dialog has been deleted after OK.
    QVERIFY(dialog.isNull());
}

void TstEcgFilterSetting::cancelOnlyCloses()
{
    QPointer<EcgFilterSetting> dialog = new EcgFilterSetting;
    dialog->show();
    QSignalSpy update(dialog, &EcgFilterSetting::sigUpdateFilterInfo);
    QSignalSpy closed(dialog, &EcgFilterSetting::sigClose);
    // A choice made before Cancel must not be reported.
    QTest::mouseClick(part<QRadioButton>(dialog, "prbtn_ac_60"), Qt::LeftButton);
    part<QAbstractButton>(dialog, "pbtn_cancel")->click();
    QCOMPARE(update.count(), 0);
    QCOMPARE(closed.count(), 1);
    flushDeletes();
    // Cancel also leaves the dialog deleted after flushDeletes.
    QVERIFY(dialog.isNull());
}

VELTRIN_TEST_MAIN(TstEcgFilterSetting)
#include "tst_ecgfiltersetting.moc"
