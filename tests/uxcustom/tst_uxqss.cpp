/*
 * Checks UxQss, which builds an application style sheet from per-class style resources chosen by
 * the bits of a mask. Bits 0 to 29 each name one widget class and a resource path; only the
 * classes in the start-up mask AllStyles have a file, and asking for another logs one debug line
 * and adds nothing. The mask tests rebuild the expected sheet from the resources through
 * resource() and compare it with both defaultStyle and styleSheet. The last two tests set the
 * sheet on the application, paint real widgets and read their pixels, clearing the application
 * sheet again before checking so later tests start unstyled.
 */
#include "uxqss.h"

#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

// The style sheet is the style resources in bit order, each with one line
// feed; these tests read the resources themselves to compare.
class TstUxQss : public QObject
{
    Q_OBJECT

private slots:
    void classTable_data();
    void classTable();
    void maskSelectsInBitOrder_data();
    void maskSelectsInBitOrder();
    void rebuildAndAppend();
    void missingFileAddsNothing();
    void everyImageExists();
    void variants_data();
    void variants();
    void sheetParsesAndApplies();
    void readOnlyLineEditLooksReadOnly();

private:
    // Returns one class's resource text with the line feed the sheet adds after it, or a null
    // string when there is no file, which adds nothing to a concatenation.
    static QString resource(int bit);
};

QString TstUxQss::resource(int bit)
{
    QFile file(UxQss::resourcePath(bit));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
}

void TstUxQss::classTable_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasResource");
    // Listed in bit order: names[bit] is the class of that bit.
    const char *names[] = { "QPushButton", "QToolButton", "QRadioButton", "QCheckBox", "QListView", "QTreeView",
                            "QTableView", "QListWidget", "QTreeWidget", "QTableWidget", "QGroupBox", "QToolBox",
                            "QTabWidget", "QFrame", "QWidget", "QComboBox", "QLineEdit", "QTextEdit", "QSpinBox",
                            "QDoubleSpinBox", "QTimeEdit", "QDateEdit", "QDateTimeEdit", "QScrollBar", "QSlider",
                            "QLabel", "QTextBrowser", "QCalendarWidget", "QProgressBar", "QMenu" };
    // Only 30 bits name a class; whether a resource exists is read from the start-up mask.
    for (int bit = 0; bit < 30; ++bit)
        QTest::newRow(names[bit]) << bit << QString::fromLatin1(names[bit]) << bool(UxQss::AllStyles & (1 << bit));
}

void TstUxQss::classTable()
{
    QFETCH(int, bit);
    QFETCH(QString, name);
    QFETCH(bool, hasResource);
    QCOMPARE(UxQss::className(bit), name);
    QCOMPARE(UxQss::resourcePath(bit), QStringLiteral(":/uxcustom/qss/%1.qss").arg(name));
    // Exactly the classes of the start-up mask have a resource, all ASCII.
    QCOMPARE(QFile::exists(UxQss::resourcePath(bit)), hasResource);
    if (hasResource) {
        QFile file(UxQss::resourcePath(bit));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // More than 50 bytes rules out an empty or stub file.
        QVERIFY(bytes.size() > 50);
        for (const char c : bytes)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80, qPrintable(name));
    }
}

void TstUxQss::maskSelectsInBitOrder_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QList<int>>("bits");
    QTest::newRow("nothing") << 0 << QList<int>();
    // Bits 30 and 31 are ignored, so this mask gives an empty sheet.
    QTest::newRow("bits 30 and 31 name nothing") << int(0xC0000000u) << QList<int>();
    QTest::newRow("label and push button") << ((1 << 25) | 1) << QList<int>{ 0, 25 };
    QTest::newRow("progress, slider, tool button") << ((1 << 28) | (1 << 24) | (1 << 1)) << QList<int>{ 1, 24, 28 };
    QList<int> all;
    for (int bit = 0; bit < 30; ++bit) {
        if (UxQss::AllStyles & (1 << bit))
            all << bit;
    }
    QTest::newRow("start-up mask") << int(UxQss::AllStyles) << all;
    // -1 sets every bit yet gives the same sheet as the start-up mask, since the classes outside
    // it have no file.
    QTest::newRow("every bit") << -1 << all;
}

void TstUxQss::maskSelectsInBitOrder()
{
    QFETCH(int, mask);
    QFETCH(QList<int>, bits);
    QString expected = QLatin1String("");
    for (int bit : bits)
        expected += resource(bit);
    if (mask == -1) {
        // The classes without a resource each write one diagnostic line.
        for (int bit = 0; bit < 30; ++bit) {
            // The message ends with the escaped resource path, whose dots would otherwise match
            // any character.
            if (!(UxQss::AllStyles & (1 << bit)))
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("%1 file is not exists\\.$")
                                                                       .arg(QRegularExpression::escape(UxQss::resourcePath(bit)))));
        }
    }
    UxQss qss;
    const QString &sheet = qss.defaultStyle(mask);
    // Even a mask that selects nothing yields a non-null sheet, unlike a new UxQss, whose
    // styleSheet is null.
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet, expected);
    // defaultStyle also stores what it returns as the current sheet.
    QCOMPARE(qss.styleSheet(), expected);
}

void TstUxQss::rebuildAndAppend()
{
    UxQss qss;
    QVERIFY(qss.styleSheet().isNull());
    const QString first = qss.defaultStyle(UxQss::AllStyles);
    // defaultStyle replaces the sheet rather than adding to it: a second call gives the same text.
    QCOMPARE(qss.defaultStyle(UxQss::AllStyles), first);
    qss.addDefaultStyles(1 << 25);
    QCOMPARE(qss.styleSheet(), first + resource(25));
}

void TstUxQss::missingFileAddsNothing()
{
    UxQss qss;
    qss.defaultStyle(1);
    // The debug line carries the source file, a line number and the function name before the path.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[uxqss\\.cpp,\\d+,addWidgetDefaultStyle\\] "
                                                                       ":/uxcustom/qss/QListView\\.qss file is not exists\\.$")));
    // Bit 4 (QListView) has no resource, so the sheet stays the push button's alone.
    qss.addDefaultStyles(1 << 4);
    QCOMPARE(qss.styleSheet(), resource(0));
}

void TstUxQss::everyImageExists()
{
    UxQss qss;
    const QString sheet = qss.defaultStyle(UxQss::AllStyles);
    // Captures everything between "url(" and the next ")".
    QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int count = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext(); ++count) {
        const QString path = it.next().captured(1);
        QVERIFY2(path.startsWith(QLatin1String(":/uxcustom/images/")), qPrintable(path));
        QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
    }
    // At least 20 references guard against the pattern silently matching nothing.
    QVERIFY(count >= 20);
}

void TstUxQss::variants_data()
{
    QTest::addColumn<QString>("selector");
    const QStringList variants = {
        "QPushButton cancel",
        "QToolButton bg_transparent", "QToolButton navbar", "QToolButton navbar_left", "QToolButton navbar_right",
        "QToolButton sub_navbar", "QToolButton sub_navbar_left", "QToolButton sub_navbar_right",
        "QToolButton ecg_sample", "QToolButton datetime", "QToolButton setting", "QToolButton more",
        "QToolButton check", "QToolButton import", "QToolButton review", "QToolButton template",
        "QToolButton measure", "QToolButton reanalysis", "QToolButton save", "QToolButton print",
        "QToolButton standard", "QToolButton sync", "QToolButton async",
        "QLineEdit lead_label", "QTextEdit bg_transparent", "QComboBox ecg_preview", "QListWidget ecg_setting",
        "QLabel logo", "QLabel title", "QLabel login", "QLabel sign", "QLabel not_null", "QLabel sign_png",
        "QLabel patient_info", "QLabel copyright",
    };
    for (const QString &v : variants) {
        const QStringList parts = v.split(QLatin1Char(' '));
        // A selector such as QToolButton[custom="save"] matches widgets whose dynamic property
        // "custom" holds that name, as set in the tests below.
        QTest::newRow(qPrintable(v)) << QStringLiteral("%1[custom=\"%2\"]").arg(parts[0], parts[1]);
    }
}

void TstUxQss::variants()
{
    QFETCH(QString, selector);
    UxQss qss;
    QVERIFY(qss.defaultStyle(UxQss::AllStyles).contains(selector));
}

// Paints a widget under the application sheet and returns the colour at its
// centre.
static QColor centre(QWidget *w)
{
    w->resize(120, 40);
    // Polishing applies the application sheet before the grab; without it the widget could paint
    // unstyled.
    w->ensurePolished();
    const QImage image = w->grab().toImage();
    // Samples the middle column three pixels below the top edge.
    return image.pixelColor(image.width() / 2, 3);
}

void TstUxQss::sheetParsesAndApplies()
{
    // Static because the handler is a captureless lambda, which must convert to a plain
    // QtMessageHandler function pointer and so cannot capture a local.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
        // Debug lines are let through; warnings, such as style sheet parse errors, are collected.
        if (type != QtDebugMsg)
            warnings << msg;
    });
    UxQss qss;
    qApp->setStyleSheet(qss.defaultStyle(UxQss::AllStyles));

    QWidget page;
    page.setStyleSheet(QStringLiteral("QWidget#page { background: #ff00ff; }"));
    page.setObjectName(QStringLiteral("page"));
    auto *plain = new QPushButton(QStringLiteral("确认"), &page);
    auto *cancel = new QPushButton(QStringLiteral("取消"), &page);
    // Selects the cancel variant through the custom property.
    cancel->setProperty("custom", "cancel");
    auto *save = new QToolButton(&page);
    save->setProperty("custom", "save");
    auto *disabled = new QToolButton(&page);
    disabled->setProperty("custom", "save");
    // Disabled, to reach the disabled-state rule of the same save variant.
    disabled->setEnabled(false);
    const QColor plainFace = centre(plain);
    const QColor cancelFace = centre(cancel);
    const QColor saveFace = centre(save);
    const QColor disabledFace = centre(disabled);
    // Restored before any check, because a failing check returns at once and would otherwise leave
    // the handler and the sheet installed.
    qInstallMessageHandler(previous);
    qApp->setStyleSheet(QString());

    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    QCOMPARE(plainFace.name(), QStringLiteral("#4a7ac4"));
    QCOMPARE(saveFace.name(), QStringLiteral("#f57373"));
    QCOMPARE(disabledFace.name(), QStringLiteral("#c3c3c3"));
    QVERIFY(cancelFace.name() != QStringLiteral("#4a7ac4")); // transparent face
}

// A read-only field (filled by its Browse button) has a face of its own that
// hover does not light up; an editable one stays white.
void TstUxQss::readOnlyLineEditLooksReadOnly()
{
    UxQss qss;
    qApp->setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    QWidget page;
    auto *editable = new QLineEdit(&page);
    auto *readOnly = new QLineEdit(&page);
    readOnly->setReadOnly(true);
    const QColor editableFace = centre(editable);
    const QColor readOnlyFace = centre(readOnly);
    QEvent enter(QEvent::Enter);
    // Hover is reached without a real mouse: the under-mouse flag plus an Enter event drive the
    // :hover state.
    readOnly->setAttribute(Qt::WA_UnderMouse, true);
    QCoreApplication::sendEvent(readOnly, &enter);
    const QImage hovered = readOnly->grab().toImage();
    // Cleared before checking, so a failure leaves no application sheet behind.
    qApp->setStyleSheet(QString());

    QCOMPARE(editableFace.name(), QStringLiteral("#ffffff"));
    QCOMPARE(readOnlyFace.name(), QStringLiteral("#eceff2"));
    // Column 0 is the border, grey on hover.
    QCOMPARE(hovered.pixelColor(0, hovered.height() / 2).name(), QStringLiteral("#d6d9dc")); // no blue edge
}

VELTRIN_TEST_MAIN(TstUxQss)
#include "tst_uxqss.moc"
