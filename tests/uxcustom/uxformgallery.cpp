// Renders the form widgets (paging bar, switches, combo boxes, list editor in
// its dialog frame) under the application style sheet, in Chinese and in
// English, to look at them. Usage: uxformgallery <output directory>
// (run with VELTRIN_APP_DIR=build/bin and QT_QPA_PLATFORM=offscreen).

#include "uxapplanguage.h"
#include "uxcombobox.h"
#include "uxeditwidget.h"
#include "uxintvalidator.h"
#include "uxmainwidget.h"
#include "uxpagewidget.h"
#include "uxqss.h"
#include "uxswitchbutton.h"

#include <QtWidgets>

// Language index 1 is the English pass of main's loop over 0 and 1; every other index counts as
// Chinese here, so text() and the file suffix in save() always agree.
static bool english()
{
    return UxAppLanguage::instance()->currentIndex() == 1;
}

// Picks the literal at the moment of the call, so widgets must be built after setLanguage; a
// widget built before the switch keeps the old language's text.
static QString text(const char *zh, const char *en)
{
    return QString::fromUtf8(english() ? en : zh);
}

// A switch as the settings pages set it up.
static UxSwitchButton *settingsSwitch(bool on)
{
    auto *s = new UxSwitchButton;
    // Minimum and maximum are both 65×25, so the grid cannot stretch the switch beyond the size
    // the settings pages give it.
    s->setMinimumSize(65, 25);
    s->setMaximumSize(65, 25);
    s->setButtonStyle(UxSwitchButton::Capsule);
    s->setBgColor(QColor("#c3c3c3"), QColor("#4a7ac4"));
    s->setBgHoverColor(QColor("#c3c3c3"), QColor("#6ba5ff"));
    s->setSliderColor(QColor("#ffffff"), QColor("#ffffff"));
    s->setTextColor(QColor("#ffffff"), QColor("#ffffff"));
    s->setText(QStringLiteral("OFF"), QStringLiteral("ON"));
    s->setChecked(on);
    return s;
}

// Read-only is set only when asked; otherwise the combo box stays editable, which is what lets the
// seconds box below take a validator.
static UxComboBox *formCombo(const QStringList &items, bool readOnly)
{
    auto *c = new UxComboBox;
    if (readOnly)
        c->setReadOnly(true);
    c->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    c->setItemAlignment(Qt::AlignLeft);
    c->addItems(items);
    return c;
}

static QWidget *buildForms()
{
    // The window has no parent and the caller owns it; every widget below ends up its child
    // through the layouts, so deleting the window frees them all.
    auto *window = new QWidget;
    window->setObjectName(QStringLiteral("gallery"));
    // The object-name selector limits the background to the window itself, so child widgets keep
    // the application sheet's own colours.
    window->setStyleSheet(QStringLiteral("QWidget#gallery { background-color: #e7ebee; }"));
    auto *root = new QVBoxLayout(window);

    auto *settings = new QGroupBox(text("采集设置", "Acquisition"));
    auto *grid = new QGridLayout(settings);
    grid->setHorizontalSpacing(16);
    grid->addWidget(new QLabel(text("自动分析", "Automatic analysis")), 0, 0);
    grid->addWidget(settingsSwitch(true), 0, 1);
    grid->addWidget(new QLabel(text("导联脱落提示", "Lead-off hint")), 1, 0);
    grid->addWidget(settingsSwitch(false), 1, 1);
    grid->addWidget(new QLabel(text("走纸速度", "Paper speed")), 0, 2);
    grid->addWidget(formCombo({ QStringLiteral("25 mm/s"), QStringLiteral("50 mm/s") }, true), 0, 3);
    grid->addWidget(new QLabel(text("采样时长 (秒)", "Duration (s)")), 1, 2);
    auto *seconds = formCombo({ QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30") }, false);
    // The validator accepts 10 to 300 and is parented to the combo box, so it goes with it; the
    // listed items 10, 20 and 30 all lie inside that range.
    seconds->setValidator(new UxIntValidator(10, 300, seconds));
    grid->addWidget(seconds, 1, 3);
    auto *disabled = formCombo({ text("标准12导联", "Standard 12 leads") }, true);
    // Disabled so the gallery shows the sheet's disabled combo box beside the enabled ones.
    disabled->setEnabled(false);
    grid->addWidget(new QLabel(text("导联方式", "Lead system")), 2, 2);
    grid->addWidget(disabled, 2, 3);
    // The empty fifth column takes all spare width, keeping the four used columns packed to the
    // left.
    grid->setColumnStretch(4, 1);
    root->addWidget(settings);

    // The four drawing styles with the library's default colours.
    auto *styles = new QHBoxLayout;
    // Styles 0 to 3, each drawn off and then on, give eight switches in one row.
    for (int style = 0; style < 4; ++style) {
        for (bool on : { false, true }) {
            auto *s = new UxSwitchButton;
            s->setFixedSize(80, 28);
            s->setButtonStyle(style);
            s->setText(QStringLiteral("OFF"), QStringLiteral("ON"));
            s->setChecked(on);
            styles->addWidget(s);
        }
    }
    styles->addStretch();
    root->addLayout(styles);

    auto *table = new QTableWidget(3, 3);
    table->setHorizontalHeaderLabels({ QStringLiteral("PID"), text("姓名", "Name"), text("检查时间", "Examined") });
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    root->addWidget(table, 1);

    auto *pages = new UxPageWidget;
    pages->setPageInfo(20, 45, 2, 3);
    root->addWidget(pages);
    // The second bar has zeros in its second and fourth arguments and its page display turned off,
    // so the empty state can be seen under the filled one.
    auto *empty = new UxPageWidget;
    empty->setPageInfo(20, 0, 1, 0);
    empty->setPageShowEnabled(false);
    root->addWidget(empty);

    window->resize(900, 460);
    return window;
}

static UxMainWidget *buildEditor()
{
    auto *editor = new UxEditWidget;
    editor->setWindowTitle(text("编辑", "Edit"));
    editor->setHintText(text("申请科室", "Department"));
    editor->setPlaceholderText(text("请输入科室名称", "Enter a department"));
    editor->setButtonText(text("添加", "Add"));
    editor->setEditWidgetInfo({ text("心内科", "Cardiology"), text("急诊科", "Emergency"),
                                text("体检中心", "Health check"), text("呼吸内科", "Respiratory") });
    auto *frame = new UxMainWidget;
    frame->setWindowType(UxMainWidget::DialogFrame);
    // The frame's title is copied from the editor, so setWindowTitle on the editor must come
    // first.
    frame->setTitle(editor->windowTitle());
    frame->setMinimumSize(560, 300);
    frame->setCentralWidget(editor);
    QObject::connect(frame, &UxMainWidget::sigClose, editor, &QWidget::close);
    frame->resize(560, 300);
    return frame;
}

static void save(QWidget *widget, const QString &dir, const QString &name)
{
    // Showing the widget and running one round of events lets layouts and style polishing settle
    // before the grab; without it the picture can come out with unsized children.
    widget->show();
    QCoreApplication::processEvents();
    const QString path = QStringLiteral("%1/%2_%3.png").arg(dir, name, english() ? "en" : "cn");
    widget->grab().save(path);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The argument count is checked only after QApplication is built, because the constructor
    // takes its own Qt options out of argc and argv.
    if (argc != 2) {
        fprintf(stderr, "usage: uxformgallery <output directory>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // The font is set before any widget exists so every widget built later inherits it.
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei"), 10));
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(UxQss::AllStyles));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxcustom"));
    UxAppLanguage::instance()->addModule(QStringLiteral("uxhintwindow"));
    // Each pass builds the widgets afresh after switching the language, because text() reads the
    // language only while building.
    for (int language : { 0, 1 }) {
        UxAppLanguage::instance()->setLanguage(language);
        QWidget *forms = buildForms();
        save(forms, dir, QStringLiteral("forms"));
        // The pop-up of the first combo box, open.
        auto *speed = forms->findChild<UxComboBox *>();
        speed->showPopup();
        QCoreApplication::processEvents();
        // The popup view is laid out by hand, with events run before and after, so its items are
        // placed before the grab.
        speed->view()->doItemsLayout();
        QCoreApplication::processEvents();
        // The popup's own window is grabbed, not the combo box, since the list lives in a separate
        // top-level container.
        speed->view()->window()->grab().save(QStringLiteral("%1/forms_popup_%2.png").arg(dir, english() ? "en" : "cn"));
        // The popup is closed before the forms are deleted so no open popup outlives its combo
        // box.
        speed->hidePopup();
        delete forms;

        UxMainWidget *editor = buildEditor();
        save(editor, dir, QStringLiteral("editor"));
        delete editor;
    }
    return 0;
}
