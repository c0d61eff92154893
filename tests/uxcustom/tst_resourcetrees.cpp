// Every picture that the windows, the style sheets and the widget helpers
// name by resource path is compiled in and decodes as an image: the widget
// tree ":/uxcustom/images/", the message and wait box tree
// ":/uxhintwindow/images/" and the QR-code logo.
#include <QtTest>
#include "veltrintest.h"
#include <QImage>

// Data-driven test: imageExists_data adds one row per resource path, and imageExists checks each
// row on its own, so a missing picture fails only its own row.
class TstResourceTrees : public QObject
{
    Q_OBJECT

private slots:
    void imageExists_data();
    void imageExists();
};

namespace {

// Folder, then base names (without ".png") of the widget tree.
struct Folder
{
    const char *folder;
    // Names are listed without the ".png" suffix, and withStates builds many of them.
    QStringList names;
};

// Builds every base joined with every state, base-major. For example,
// withStates({"select","unselect"}, {"","_hover","_disable"}) gives select, select_hover,
// select_disable, unselect, unselect_hover, unselect_disable. The empty state keeps the plain base
// name.
QStringList withStates(const QStringList &bases, const QStringList &states)
{
    QStringList out;
    for (const QString &base : bases) {
        for (const QString &state : states)
            out << base + state;
    }
    return out;
}

QList<Folder> widgetTree()
{
    const QStringList fourStates = { "", "_hover", "_select", "_disable" };
    QStringList lead = { "lead6_0" };
    // The "leadhint" folder starts with lead6_0, then lead12_0 to lead12_7, then lead15_0 and
    // lead18_0: eleven names in all.
    for (int i = 0; i <= 7; ++i)
        lead << QStringLiteral("lead12_%1").arg(i);
    lead << "lead15_0" << "lead18_0";
    // n is fixed before the loop, so only the eleven original names gain a "zoom_" copy, giving
    // 22. Reading lead.size() on each pass would keep finding the appended copies and never stop.
    for (int i = 0, n = lead.size(); i < n; ++i)
        lead << QStringLiteral("zoom_") + lead[i];

    return {
        { "page", withStates({ "page_home", "page_previous", "page_next", "page_last", "page_up", "page_down" },
                             fourStates) },
        { "orvomgr", { "link", "link_hover", "link_select", "link_disable" } },
        { "checkbutton", withStates({ "select", "unselect" }, { "", "_hover", "_disable" }) },
        { "radiobutton", withStates({ "select", "unselect" }, { "", "_hover", "_disable" }) },
        { "mainwindow", { "checkin", "checkin_select", "emergency", "emergency_select", "report_mgr",
                          "report_mgr_select", "setting", "user", "logout" } },
        { "uxmainwidget", { "close", "close_press", "maximize", "minimize", "normal" } },
        { "combobox", { "drop_down_open", "drop_down_close", "drop_down_disable" } },
        { "treewidget", { "drop_down_open", "drop_down_close", "drop_down_disable" } },
        { "ecgmgr", { "browse", "delete", "ecg_compare", "export", "firstecg", "secondecg", "pidedit", "print",
                      "print_preview", "sample", "label_checkin", "label_examine", "label_diagnose", "label_review",
                      "label_space" } },
        { "uxprintpreview", withStates({ "zoom_in", "zoom_out" }, fourStates) },
        { "search", { "search", "search_hover", "search_press", "search_disable" } },
        { "stdecg", { "heart", "heart_none", "connect", "connect_fail" } },
        { "password", { "username", "password", "show", "show_hover", "show_select", "hide", "hide_hover",
                        "hide_select" } },
        { "messagebox", { "information", "question", "warning", "critical" } },
        { "calendarwidget", { "calendar_previous", "calendar_next", "calendar_up", "calendar_down",
                              "calendar_menu_indicator" } },
        { "setting", withStates({ "sample", "stdecg", "preview_export", "about" }, { "", "_select" }) },
        { "leadhint", lead },
        { "usermgr", withStates({ "edit", "delete", "freeze", "unfreeze" }, fourStates)
                         + QStringList{ "edit_up", "edit_up_hover", "edit_down", "edit_down_hover", "add", "setting",
                                        "log" } },
        { "uxswitchbutton", { "on", "off" } },
    };
}

} // namespace

void TstResourceTrees::imageExists_data()
{
    QTest::addColumn<QString>("path");

    // Counts only the widget rows. The fixed total then catches any name added to or dropped from
    // widgetTree; "leadhint" adds 22 and "usermgr" adds 16 plus 7.
    int widgetImages = 0;
    for (const Folder &f : widgetTree()) {
        for (const QString &name : f.names) {
            // For example, folder "page" and name "page_home_hover" give
            // ":/uxcustom/images/page/page_home_hover.png".
            const QString path = QStringLiteral(":/uxcustom/images/%1/%2.png").arg(QLatin1String(f.folder), name);
            QTest::newRow(qPrintable(path)) << path;
            ++widgetImages;
        }
    }
    // The widget tree names 163 pictures besides its 17 style sheets.
    QCOMPARE(widgetImages, 163);

    // Message box icons, one per kind.
    for (const char *kind : { "information", "question", "warning", "critical" }) {
        const QString path = QStringLiteral(":/uxhintwindow/images/hint/%1.png").arg(QLatin1String(kind));
        QTest::newRow(qPrintable(path)) << path;
    }
    // The wait animation's frames, numbered 1 to 24 under "style1".
    for (int frame = 1; frame <= 24; ++frame) {
        const QString path = QStringLiteral(":/uxhintwindow/images/wait/style1/%1.png").arg(frame);
        QTest::newRow(qPrintable(path)) << path;
    }
    QTest::newRow(":/uxqrcode/images/logo.png") << QStringLiteral(":/uxqrcode/images/logo.png");
}

void TstResourceTrees::imageExists()
{
    QFETCH(QString, path);
    // The existence check comes first, so that a missing path is reported as missing rather than
    // as a failure to decode.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    // A decoded picture must still be at least 8 by 8 pixels.
    QVERIFY(image.width() >= 8 && image.height() >= 8);
}

VELTRIN_TEST_MAIN(TstResourceTrees)
#include "tst_resourcetrees.moc"
