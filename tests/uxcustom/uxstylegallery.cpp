// Renders a sample window under the application style sheet, once in Chinese
// and once in English, to look at the sheet and the images together.
// Usage: uxstylegallery <output directory>   (run with VELTRIN_APP_DIR=build/bin)

#include "uxabout.h"
#include "uxapplanguage.h"
#include "uxqss.h"

#include <QtWidgets>

// The about texts are read once per process; a fresh object per language
// shows them as a newly started program in that language would.
struct GalleryAbout : UxAbout
{
};

static QString text(const char *zh, const char *en)
{
    // Same choice as in the form gallery: index 1 means English, any other index Chinese; texts
    // are read only while the window is built.
    return QString::fromUtf8(UxAppLanguage::instance()->currentIndex() == 1 ? en : zh);
}

static QWidget *buildWindow()
{
    // The window has no parent and main deletes it after the grab; every widget below is its child
    // through the layouts.
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("gallery"));
    window->setStyleSheet(QStringLiteral("QWidget#gallery { background-color: #e7ebee; }"));
    auto *root = new QVBoxLayout(window);
    // No margin on the left, top and right lets the header band run to the window's edges; only
    // the bottom keeps 8 pixels.
    root->setContentsMargins(0, 0, 0, 8);

    // header
    auto *header = new QFrame;
    // A QLabel is a QFrame too, so this selector also paints the title label inside the header
    // with the same blue.
    header->setStyleSheet(QStringLiteral("QFrame { background-color: #4a7ac4; }"));
    auto *headerLayout = new QHBoxLayout(header);
    auto *title = new QLabel(QStringLiteral("Meridel Veltrin"));
    // Qt style sheets can match a dynamic property such as custom, so this label can be drawn
    // differently from plain labels.
    title->setProperty("custom", "title");
    QFont bold = title->font();
    bold.setPointSize(14);
    bold.setBold(true);
    title->setFont(bold);
    headerLayout->addWidget(title);
    headerLayout->addStretch();
    root->addWidget(header);

    // navigation bar
    auto *nav = new QHBoxLayout;
    nav->setContentsMargins(12, 0, 12, 0);
    nav->setSpacing(0);
    const QList<QPair<const char *, const char *>> tabs = { { "急诊", "Emergency" }, { "检查", "Examine" },
                                                            { "报告管理", "Reports" }, { "诊断", "Diagnose" } };
    // Four tabs give indices 0 to 3: index 0 gets navbar_left, 3 gets navbar_right, 1 and 2 get
    // navbar, and tab 2 starts checked.
    for (int i = 0; i < tabs.size(); ++i) {
        auto *b = new QToolButton;
        b->setText(text(tabs[i].first, tabs[i].second));
        b->setCheckable(true);
        // Auto-exclusive buttons group by parent; once the layout is installed they all share the
        // window as parent, and the tool buttons further down are not checkable, so only these
        // four form the group.
        b->setAutoExclusive(true);
        b->setChecked(i == 2);
        b->setProperty("custom", i == 0 ? "navbar_left" : i == tabs.size() - 1 ? "navbar_right" : "navbar");
        nav->addWidget(b);
    }
    nav->addStretch();
    root->addLayout(nav);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(12, 0, 12, 0);
    root->addLayout(body);

    // patient form
    auto *form = new QGroupBox(text("患者信息", "Patient"));
    auto *grid = new QGridLayout(form);
    // A new label per call, because one widget can sit in only one grid cell.
    auto star = [] { auto *l = new QLabel(QStringLiteral("*")); l->setProperty("custom", "not_null"); return l; };
    grid->addWidget(star(), 0, 0);
    grid->addWidget(new QLabel(text("姓名", "Name")), 0, 1);
    auto *name = new QLineEdit(text("王小明", "John Smith"));
    grid->addWidget(name, 0, 2);
    grid->addWidget(star(), 1, 0);
    grid->addWidget(new QLabel(text("性别", "Gender")), 1, 1);
    auto *gender = new QComboBox;
    gender->addItems({ text("男", "Male"), text("女", "Female") });
    grid->addWidget(gender, 1, 2);
    grid->addWidget(new QLabel(text("检查时间", "Examined")), 2, 1);
    auto *when = new QDateTimeEdit(QDateTime(QDate(2024, 5, 14), QTime(9, 30)));
    when->setCalendarPopup(true);
    grid->addWidget(when, 2, 2);
    grid->addWidget(new QLabel(text("病区", "Ward")), 3, 1);
    auto *ward = new QLineEdit;
    ward->setPlaceholderText(text("输入PID或姓名检索", "Enter PID or name"));
    // Disabled with a placeholder, so the sheet's disabled line edit shows its placeholder text.
    ward->setEnabled(false);
    grid->addWidget(ward, 3, 2);
    auto *options = new QHBoxLayout;
    auto *emergency = new QCheckBox(text("急诊", "Emergency"));
    emergency->setChecked(true);
    options->addWidget(emergency);
    options->addWidget(new QCheckBox(text("起搏器", "Pacemaker")));
    auto *twelve = new QRadioButton(text("12导联", "12 leads"));
    twelve->setChecked(true);
    options->addWidget(twelve);
    options->addWidget(new QRadioButton(text("18导联", "18 leads")));
    // Spanning columns 1 and 2 keeps column 0 for the required-field stars only.
    grid->addLayout(options, 4, 1, 1, 2);
    auto *progress = new QProgressBar;
    progress->setValue(62);
    grid->addWidget(progress, 5, 1, 1, 2);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    grid->addWidget(slider, 6, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(text("确认", "OK"));
    auto *cancel = new QPushButton(text("取消", "Cancel"));
    cancel->setProperty("custom", "cancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 7, 1, 1, 2);
    body->addWidget(form);

    // report list and review tools
    auto *right = new QVBoxLayout;
    auto *table = new QTableWidget(4, 4);
    table->setHorizontalHeaderLabels({ text("状态", "Status"), QStringLiteral("PID"), text("姓名", "Name"),
                                       text("检查时间", "Examined") });
    // Icons and states are indexed by the same row, both with four entries to match the loop's r <
    // 4.
    const char *icons[] = { "label_checkin", "label_examine", "label_diagnose", "label_review" };
    const QList<QPair<const char *, const char *>> states = { { "已登记", "Registered" }, { "已检查", "Examined" },
                                                              { "已诊断", "Diagnosed" }, { "已审核", "Reviewed" } };
    for (int r = 0; r < 4; ++r) {
        auto *state = new QTableWidgetItem(QIcon(QStringLiteral(":/uxcustom/images/ecgmgr/%1.png").arg(QLatin1String(icons[r]))),
                                           text(states[r].first, states[r].second));
        table->setItem(r, 0, state);
        // Adding 10 to the row keeps the last part two digits wide for rows 0 to 3.
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("2024051409%1").arg(r + 10)));
        table->setItem(r, 2, new QTableWidgetItem(r % 2 ? text("李华", "Mary Jones") : text("王小明", "John Smith")));
        // Adding 30 gives minutes 30 to 33, always two digits.
        table->setItem(r, 3, new QTableWidgetItem(QStringLiteral("2024-05-14 09:%1").arg(r + 30)));
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    // Row 1 is selected so the sheet's selection colours appear in the picture.
    table->selectRow(1);
    right->addWidget(table);
    auto *tools = new QHBoxLayout;
    // Each entry pairs the custom property value with the Chinese and English caption.
    const QList<QPair<const char *, QPair<const char *, const char *>>> toolButtons = {
        { "review", { "审核", "Review" } }, { "template", { "平均模板", "Template" } },
        { "measure", { "测量", "Measure" } }, { "reanalysis", { "重分析", "Reanalyse" } },
        { "save", { "保存", "Save" } }, { "print", { "打印", "Print" } },
    };
    for (const auto &t : toolButtons) {
        auto *b = new QToolButton;
        b->setText(text(t.second.first, t.second.second));
        b->setProperty("custom", t.first);
        // Only the print button is disabled, so one tool button shows the disabled look.
        b->setEnabled(qstrcmp(t.first, "print") != 0);
        tools->addWidget(b);
    }
    right->addLayout(tools);
    auto *speed = new QComboBox;
    speed->addItems({ QStringLiteral("25 mm/s"), QStringLiteral("50 mm/s") });
    speed->setProperty("custom", "ecg_preview");
    auto *speedRow = new QHBoxLayout;
    speedRow->addWidget(speed);
    auto *lead = new QLabel;
    // scaledToWidth keeps the aspect ratio, so the lead image is 200 pixels wide at its own
    // height.
    lead->setPixmap(QPixmap(QStringLiteral(":/uxcustom/images/leadhint/lead12_0.png")).scaledToWidth(200, Qt::SmoothTransformation));
    speedRow->addWidget(lead);
    right->addLayout(speedRow);
    body->addLayout(right, 1);

    // Built inside buildWindow, so each language pass reads the about texts through a new object.
    const GalleryAbout about;
    auto *copyright = new QLabel(about.loginInfo());
    copyright->setProperty("custom", "copyright");
    copyright->setAlignment(Qt::AlignCenter);
    root->addWidget(copyright);
    auto *status = new QLabel(about.statusBarInfo());
    status->setProperty("custom", "patient_info");
    status->setAlignment(Qt::AlignCenter);
    root->addWidget(status);
    window->resize(1000, 560);
    return window;
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Checked after QApplication is built, since its constructor strips Qt's own options from the
    // arguments.
    if (argc != 2) {
        fprintf(stderr, "usage: uxstylegallery <output directory>\n");
        return 2;
    }
    // Set before any widget is built, so the whole window inherits this font.
    QFont font(QStringLiteral("Microsoft YaHei"), 11);
    QApplication::setFont(font);
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    // A fresh window per language, shown and given one round of events before the grab, then
    // deleted before the next pass.
    for (int language : { 0, 1 }) {
        UxAppLanguage::instance()->setLanguage(language);
        QWidget *window = buildWindow();
        window->show();
        QCoreApplication::processEvents();
        const QString path = QStringLiteral("%1/gallery_%2.png").arg(QString::fromLocal8Bit(argv[1]),
                                                                     language == 0 ? "cn" : "en");
        window->grab().save(path);
        delete window;
    }
    return 0;
}
