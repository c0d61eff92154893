/*
 * Builds a frameless print preview dialog around QPrintPreviewWidget, with its own title bar, zoom
 * controls and two print buttons. UxPrintPreviewDialog embeds a QMainWindow whose central widget,
 * UxCentralWidget, owns the preview. The central widget forwards the preview's paintRequested
 * signal outward, so whoever connects to the dialog draws every page. Buttons, the wheel, and
 * typed or chosen values all change the preview's zoom factor, and each change rewrites the combo
 * box text to match. Title-bar clicks become signals that the dialog turns into maximise, restore
 * or close, and dragging on the dialog moves the frameless window.
 */
#include "uxprintpreviewdialog.h"
#include "uxprintpreviewdialog_p.h"

#include "uxdialogprovider.h"
#include <QDebug>
#include "uxqtcommon.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cstdio>

// Trace line of the dialog: source file, line and function.
#define UX_PREVIEW_TRACE() qDebug().noquote() << QFileInfo(QStringLiteral(__FILE__)).fileName() << __LINE__ << __func__

namespace {

// Ratio applied by the zoom buttons and the wheel at each step: one zoom in from 100% shows
// 110.0%, and one zoom out from 100% shows 90.9%.
const double kZoomStep = 1.1;
// zoomFactorChanged clamps typed values to this range before dividing by 100, so the preview
// factor it sets stays between 0.01 and 10.
const double kZoomMin = 1.0;     // per cent, for typed values
const double kZoomMax = 1000.0;  // per cent, for typed values
const int kZoomRowHeight = 24;
// Minimum width of the left title spacer when the window type is kDialogWindowType; other types
// use the close button's width instead.
const int kDialogTitleSpacer = 20;
// Window type the dialog sets on its central widget. setWindowType treats only 1 and 2 as dialog
// types, so this type gets a left-aligned title and a visible maximise button.
const int kDialogWindowType = 3;

// Base rule for a flat image button, where %1 is the normal-state image; callers append hover,
// pressed or disabled rules after it.
const char kTitleButtonRule[] = "QToolButton {background: transparent;border: 0px none transparent;"
                                "min-width: 40px;border-radius: 0px;image: url(%1);}";

// Rich-text tool tip: the heading and the shortcut go in bold black on the first line, then each
// entry of lines goes on its own line.
QString toolTipText(const QString &heading, const QString &shortcut, const QStringList &lines)
{
    QString tip = QStringLiteral("<html><b><font color='black'>") + heading + shortcut
                  + QStringLiteral("<br></font></b></html>");
    tip += lines.join(QStringLiteral("<br>"));
    tip += QStringLiteral("</html>");
    return tip;
}

// Up to six significant digits with no trailing zeros, so 12.5 gives "12.5%" and 100 gives "100%".
// The preset items and accepted typed values both use this form.
QString percentText(double value)
{
    return QStringLiteral("%1%").arg(value, 0, 'g', 6);
}

// Creates a tool button with the given object name and a preferred size policy; each caller sets
// its style sheet afterwards.
QToolButton *toolButton(const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return button;
}

} // namespace

namespace UxPrivate {

ZoomFactorValidator::ZoomFactorValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
    // Standard notation keeps exponent forms such as "1e2" from being accepted.
    setNotation(QDoubleValidator::StandardNotation);
}

QValidator::State ZoomFactorValidator::validate(QString &input, int &pos) const
{
    // The trailing "%" is removed for the base check and put back afterwards, so the user can keep
    // the sign while the number is validated as plain text.
    const bool percent = input.endsWith(QLatin1Char('%'));
    if (percent)
        input.chop(1);
    State state = QDoubleValidator::validate(input, pos);
    if (percent)
        input.append(QLatin1Char('%'));
    // Acceptable and Invalid results stand as they are; only an Intermediate entry goes through
    // the length test below.
    if (state != Intermediate)
        return state;
    const QChar point = QLocale::system().decimalPoint();
    const int dot = input.indexOf(point);
    // An Intermediate entry is refused when more than four characters come before the point, or
    // when it has no point and is longer than four. "12345" and "12345.6" are refused, while
    // "1500" stays Intermediate. A kept "%" counts here, so if the base calls "2000" Intermediate,
    // "2000%" with size 5 is still refused.
    if ((dot < 0 && input.size() > 4) || dot > 4)
        return Invalid;
    return state;
}

LineEdit::LineEdit(QWidget *parent) : QLineEdit(parent)
{
    // Return saves the text as the new fallback that focusOutEvent restores.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QLineEdit::returnPressed, this, &LineEdit::handleReturnPressed);
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    // Remembers the text at focus-in as the value to restore if the user leaves an unacceptable
    // edit.
    m_savedText = text();
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent *event)
{
    // Only text the user changed and the validator refuses is reverted. Text set by code, such as
    // from updateZoomText, leaves isModified false.
    if (isModified() && !hasAcceptableInput())
        setText(m_savedText);
    QLineEdit::focusOutEvent(event);
}

void LineEdit::handleReturnPressed()
{
    // Qt emits returnPressed only when the validator accepts the text, so the saved fallback is an
    // accepted value.
    m_savedText = text();
}

UxCentralWidget::UxCentralWidget(QPrinter *printer, QWidget *parent)
    : QWidget(parent), m_printer(printer), m_ownPrinter(printer == nullptr)
{
    // Without a printer, the widget makes its own at screen resolution and deletes it in the
    // destructor; a printer passed in stays the caller's.
    if (m_ownPrinter)
        m_printer = new QPrinter(QPrinter::ScreenResolution);
    m_preview = new QPrintPreviewWidget(m_printer, this);
    m_preview->setObjectName(QStringLiteral("preview"));
    // Page drawing is delegated: the preview's request is re-emitted here and again by the dialog,
    // so the client paints on the printer passed along.
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this, &UxCentralWidget::paintRequested);
    connect(m_preview, &QPrintPreviewWidget::previewChanged, this, &UxCentralWidget::previewChanged);
    buildUi();
    // Starts with a dialog-type title bar (centred title, no maximise button); the dialog changes
    // the type in init.
    setWindowType(2);
}

UxCentralWidget::~UxCentralWidget()
{
    UX_PREVIEW_TRACE();
    // The preview widget holds the printer: it goes first.
    delete m_preview;
    m_preview = nullptr;
    // Only a printer created in the constructor is deleted here.
    if (m_ownPrinter)
        delete m_printer;
}

QList<double> UxCentralWidget::zoomPresets()
{
    // Held doubled, so that every preset is an exact integer here.
    static const int doubled[] = {25, 50, 100, 200, 250, 300, 400, 800, 1600};
    QList<double> values;
    for (int v : doubled)
        values << v / 2.0;
    return values;
}

void UxCentralWidget::buildUi()
{
    // The outer layout has no margins or spacing and holds the title bar, the pages and the tool
    // row, top to bottom.
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Title bar.
    auto *top = new QWidget(this);
    top->setObjectName(QStringLiteral("widget_top"));
    top->setStyleSheet(QStringLiteral("background-color:#FFFFFF;color:#474747;"));
    auto *topLayout = new QHBoxLayout(top);
    topLayout->setObjectName(QStringLiteral("hlayout_top"));
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    m_space1 = new QLabel(top);
    m_space1->setObjectName(QStringLiteral("plabel_space1"));
    m_titleLabel = new QLabel(top);
    m_titleLabel->setObjectName(QStringLiteral("plabel_text"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_titleLabel->setMinimumHeight(30);
    QFont titleFont = font();
    // Weight 75 is bold on Qt 5's weight scale; the title is also one point larger than the widget
    // font.
    titleFont.setWeight(75);
    titleFont.setPointSize(titleFont.pointSize() + 1);
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setStyleSheet(
        QStringLiteral("color: #474747;background: transparent;background-color: transparent;"));
    m_maxButton = toolButton(QStringLiteral("ptbtn_max"), top);
    m_normalButton = toolButton(QStringLiteral("ptbtn_normal"), top);
    m_closeButton = toolButton(QStringLiteral("ptbtn_close"), top);
    // Only one of maximise and restore shows at a time. Restore starts hidden, and windowMaximized
    // and windowNormal swap the two.
    m_normalButton->hide();
    // The same image serves the normal, hover and pressed states; only the background colour
    // changes.
    auto titleButtonSheet = [](const QString &image) {
        return QString::fromLatin1(kTitleButtonRule).arg(image)
               + QStringLiteral("QToolButton:hover {background-color: #dadada;image: url(%1);}"
                                "QToolButton:pressed {background-color: #c7c7c7;image: url(%1);}")
                     .arg(image);
    };
    m_maxButton->setStyleSheet(titleButtonSheet(QStringLiteral(":/uxcustom/images/uxmainwidget/maximize.png")));
    m_normalButton->setStyleSheet(titleButtonSheet(QStringLiteral(":/uxcustom/images/uxmainwidget/normal.png")));
    // The close button shows its pressed image on both hover and press, over a reddish background.
    m_closeButton->setStyleSheet(
        QString::fromLatin1(kTitleButtonRule).arg(QStringLiteral(":/uxcustom/images/uxmainwidget/close.png"))
        + QStringLiteral("QToolButton:hover {background-color: #d56666;image:url(%1);}"
                         "QToolButton:pressed {background-color: #bc5b5b;image:url(%1);}")
              .arg(QStringLiteral(":/uxcustom/images/uxmainwidget/close_press.png")));
    topLayout->addWidget(m_space1);
    topLayout->addWidget(m_titleLabel);
    topLayout->addWidget(m_maxButton);
    topLayout->addWidget(m_normalButton);
    topLayout->addWidget(m_closeButton);
    connect(m_maxButton, &QToolButton::clicked, this, &UxCentralWidget::windowMaximized);
    connect(m_normalButton, &QToolButton::clicked, this, &UxCentralWidget::windowNormal);
    // A title-bar close emits sigManualClose, which the dialog turns into its own sigClose
    // followed by close.
    connect(m_closeButton, &QToolButton::clicked, this, &UxCentralWidget::sigManualClose);

    // The pages.
    m_previewArea = new QWidget(this);
    m_previewArea->setObjectName(QStringLiteral("widget_preview"));
    auto *previewLayout = new QVBoxLayout(m_previewArea);
    previewLayout->setObjectName(QStringLiteral("verticalLayout_1"));
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->setSpacing(0);
    // The preview sits alone in the area whose geometry wheelEvent tests.
    previewLayout->addWidget(m_preview);

    // Tool row.
    auto *tool = new QWidget(this);
    tool->setObjectName(QStringLiteral("widget_tool"));
    auto *toolLayout = new QHBoxLayout(tool);
    toolLayout->setObjectName(QStringLiteral("hlayout_tool"));
    toolLayout->setContentsMargins(9, 9, 9, 9);
    toolLayout->setSpacing(6);
    // updateSpacers sizes this label to the width of the print buttons, which keeps the zoom group
    // roughly centred between the two stretching spacers.
    m_space2 = new QLabel(tool);
    m_space2->setObjectName(QStringLiteral("plabel_space2"));
    auto *zoom = new QWidget(tool);
    zoom->setObjectName(QStringLiteral("widget_zoom"));
    auto *zoomLayout = new QHBoxLayout(zoom);
    zoomLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    zoomLayout->setContentsMargins(0, 0, 0, 0);
    zoomLayout->setSpacing(0);
    m_zoomOutButton = toolButton(QStringLiteral("ptbtn_zoom_out"), zoom);
    m_zoomBox = new QComboBox(zoom);
    m_zoomBox->setObjectName(QStringLiteral("pcbbox_zoom_factor"));
    m_zoomInButton = toolButton(QStringLiteral("ptbtn_zoom_in"), zoom);
    zoomLayout->addWidget(m_zoomOutButton);
    zoomLayout->addWidget(m_zoomBox);
    zoomLayout->addWidget(m_zoomInButton);
    auto *printGroup = new QWidget(tool);
    printGroup->setObjectName(QStringLiteral("widget_print"));
    auto *printLayout = new QHBoxLayout(printGroup);
    printLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    printLayout->setContentsMargins(0, 0, 0, 0);
    printLayout->setSpacing(6);
    m_printButton = toolButton(QStringLiteral("ptbtn_print"), printGroup);
    m_directButton = toolButton(QStringLiteral("ptbtn_direct_print"), printGroup);
    printLayout->addWidget(m_printButton);
    printLayout->addWidget(m_directButton);
    toolLayout->addWidget(m_space2);
    toolLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolLayout->addWidget(zoom);
    toolLayout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    toolLayout->addWidget(printGroup);

    outer->addWidget(top, 0);
    // Only the page area stretches; the title bar and the tool row keep their preferred heights.
    outer->addWidget(m_previewArea, 1);
    outer->addWidget(tool, 0);

    // The zoom box, before the zoom group's sheets.
    m_zoomBox->setEditable(true);
    // Seven characters fit the longest text updateZoomText can show, "1000.0%".
    m_zoomBox->setMinimumContentsLength(7);
    // Typed values are not added as items, so the list keeps only the nine presets.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    auto *edit = new LineEdit(m_zoomBox);
    edit->setAlignment(Qt::AlignCenter);
    // The validator is parented to the edit and allows 1 to 1000 with one decimal.
    edit->setValidator(new ZoomFactorValidator(kZoomMin, kZoomMax, 1, edit));
    m_zoomBox->setLineEdit(edit);
    for (double v : zoomPresets())
        m_zoomBox->addItem(percentText(v));
    // Choosing a preset and finishing a typed entry both run zoomFactorChanged. In both cases it
    // reads the edit text, because a chosen item's text is placed in the edit.
    connect(m_zoomBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &UxCentralWidget::zoomFactorChanged);
    connect(edit, &QLineEdit::editingFinished, this, &UxCentralWidget::zoomFactorChanged);

    auto zoomSheet = [](const QString &name) {
        // Each zoom button takes four images from one base name, for example zoom_in.png,
        // zoom_in_hover.png, zoom_in_select.png and zoom_in_disable.png.
        const QString base = QStringLiteral(":/uxcustom/images/uxprintpreview/") + name;
        return QString::fromLatin1(kTitleButtonRule).arg(base + QStringLiteral(".png"))
               + QStringLiteral("QToolButton:hover {image: url(%1_hover.png);}"
                                "QToolButton:pressed {image: url(%1_select.png);}"
                                "QToolButton:disabled {image: url(%1_disable.png);}")
                     .arg(base);
    };
    m_zoomOutButton->setStyleSheet(zoomSheet(QStringLiteral("zoom_out")));
    m_zoomInButton->setStyleSheet(zoomSheet(QStringLiteral("zoom_in")));
    m_zoomBox->setStyleSheet(UxQtCommon::comboBoxStyleSheet());
    UxQtCommon::setComboboxHeight(m_zoomBox, kZoomRowHeight);
    const QString printSheet = QStringLiteral(
        "QToolButton {color: #ffffff;background: #4a7ac4;background-color: #4a7ac4;border-radius: 5px;"
        "min-height: 25px;min-width: 80px;}"
        "QToolButton:focus {border: 1px solid #6ba5ff;outline: none;}"
        "QToolButton:hover {color: #ffffff;background-color: #6ba5ff;}"
        "QToolButton:pressed {color: #ffffff;background-color: #355990;}"
        "QToolButton:checked {color: #ffffff;background-color: #355990;}"
        "QToolButton:disabled {color: #ffffff;background-color: #c3c3c3;}");
    m_printButton->setStyleSheet(printSheet);
    m_directButton->setStyleSheet(printSheet);

    connect(m_zoomOutButton, &QToolButton::clicked, this, &UxCentralWidget::zoomOut);
    connect(m_zoomInButton, &QToolButton::clicked, this, &UxCentralWidget::zoomIn);
    connect(m_printButton, &QToolButton::clicked, this, &UxCentralWidget::print);
    connect(m_directButton, &QToolButton::clicked, this, &UxCentralWidget::printDirect);
    // Texts, tool tips and shortcuts are set here once, and again on each language change.
    retranslateUi();
}

void UxCentralWidget::retranslateUi()
{
    m_maxButton->setToolTip(tr("最大化"));
    m_normalButton->setToolTip(tr("向下还原"));
    m_closeButton->setToolTip(tr("关闭"));
    // The shortcut text is appended to the bold heading; the zoom box tip has no shortcut.
    m_zoomOutButton->setToolTip(toolTipText(tr("缩小"), QStringLiteral("    Ctrl+-"), {tr("缩小当前视图")}));
    m_zoomBox->setToolTip(toolTipText(tr("显示比例"), QString(), {tr("选择当前文档的显示比例"), tr("大小。")}));
    m_zoomInButton->setToolTip(toolTipText(tr("放大"), QStringLiteral("    Ctrl++"), {tr("放大当前视图")}));
    m_printButton->setText(tr("打印"));
    m_printButton->setToolTip(toolTipText(tr("打印"), QStringLiteral(" (Ctrl+P)"),
                                          {tr("可对打印做详细设置，"), tr("如选择打印机、打印页数、"),
                                           tr("打印份数或者打印等。")}));
    m_directButton->setText(tr("直接打印"));
    m_directButton->setToolTip(toolTipText(tr("直接打印"), QStringLiteral(" (Ctrl+T)"),
                                           {tr("直接打印，"), tr("跳过打印机、打印页数、"), tr("打印份数等配置。")}));
    // After the texts: a button's setText replaces its shortcut with the
    // text's mnemonic.
    m_zoomOutButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Minus));
    m_zoomInButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Plus));
    m_printButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_P));
    m_directButton->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_T));
}

void UxCentralWidget::changeEvent(QEvent *event)
{
    // A language change resets every text, tool tip and shortcut.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void UxCentralWidget::setWindowType(int type)
{
    m_windowType = type;
    // Types 1 and 2 give a centred title and never show maximise. Other types show maximise only
    // while restore is hidden, that is, while the window is not maximised.
    const bool dialog = type == 1 || type == 2;
    m_titleLabel->setAlignment(dialog ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_maxButton->setVisible(!dialog && !m_normalButton->isVisible());
    updateSpacers();
}

void UxCentralWidget::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void UxCentralWidget::updateSpacers()
{
    // The left title spacer balances the buttons on the right so the title can sit centred: it
    // takes the close button's width, or kDialogTitleSpacer for kDialogWindowType.
    m_space1->setMinimumWidth(m_windowType == kDialogWindowType ? kDialogTitleSpacer : m_closeButton->width());
    // The two print button widths added together, so the zoom group sits roughly centred in the
    // tool row.
    m_space2->setMinimumWidth(m_printButton->width() + m_directButton->width());
}

void UxCentralWidget::updateZoomText()
{
    // Shows one decimal: a factor of 1.25 gives "125.0%".
    m_zoomBox->lineEdit()->setText(QString::asprintf("%.1f%%", m_preview->zoomFactor() * 100));
}

void UxCentralWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Button widths and the preview's factor can change with layout and size, so the spacers and
    // the zoom text are refreshed after the base handler.
    updateSpacers();
    updateZoomText();
}

void UxCentralWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateSpacers();
    updateZoomText();
}

void UxCentralWidget::wheelEvent(QWheelEvent *event)
{
    // Converts the wheel position into this widget's coordinates, the same coordinates as the page
    // area's geometry.
    const QPoint pos = event->globalPosition().toPoint() - mapToGlobal(QPoint(0, 0));
    const QRect area = m_previewArea->geometry();
    // Only a wheel turn strictly inside the page area zooms. Positive vertical turns zoom in; all
    // others zoom out.
    if (pos.x() > area.left() && pos.y() > area.top() && pos.x() < area.left() + area.width()
        && pos.y() < area.top() + area.height()) {
        if (event->angleDelta().y() > 0)
            zoomIn();
        else
            zoomOut();
    }
    // The event is accepted wherever it lands, so it does not reach parent widgets.
    event->accept();
}

void UxCentralWidget::zoomIn()
{
    // Multiplies the preview's factor by kZoomStep, which also switches the preview to a custom
    // zoom, then shows the new value.
    m_preview->zoomIn(kZoomStep);
    updateZoomText();
}

void UxCentralWidget::zoomOut()
{
    // Divides the preview's factor by kZoomStep: 110% becomes 100.0%.
    m_preview->zoomOut(kZoomStep);
    updateZoomText();
}

void UxCentralWidget::zoomFactorChanged()
{
    QString text = m_zoomBox->lineEdit()->text();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    // The value is clamped into 1 to 1000 and applied only if it parsed. "250%" sets the factor to
    // 2.5 and shows "250%"; text that fails to parse leaves both the factor and the box unchanged.
    float factor = text.toFloat(&ok);
    if (factor > kZoomMax)
        factor = float(kZoomMax);
    if (!(factor > kZoomMin))
        factor = float(kZoomMin);
    if (ok) {
        m_preview->setZoomFactor(factor / 100.0);
        // Rewrites the box in preset form, which drops a typed trailing zero: "12.50" becomes
        // "12.5%".
        m_zoomBox->setEditText(percentText(double(factor)));
    }
}

void UxCentralWidget::windowMaximized()
{
    // Swaps to the restore button before asking the dialog to maximise.
    m_maxButton->hide();
    m_normalButton->show();
    emit sigWindowMaximized();
}

void UxCentralWidget::windowNormal()
{
    m_normalButton->hide();
    m_maxButton->show();
    emit sigWindowNormal();
}

void UxCentralWidget::previewChanged()
{
    // Forwards the current page and the page count whenever the preview changes.
    emit sigUpdatePageInfo(m_preview->currentPage(), m_preview->pageCount());
}

void UxCentralWidget::pageNumberChanged(int page)
{
    m_preview->setCurrentPage(page);
}

void UxCentralWidget::print()
{
    printPreview(false);
}

void UxCentralWidget::printDirect()
{
    printPreview(true);
}

void UxCentralWidget::printPreview(bool direct)
{
    // Non-native output is handled as a file export. It prints to the chosen name and keeps the
    // dialog open, with no sigClose.
    if (m_printer->outputFormat() != QPrinter::NativeFormat) {
        // A PDF printer: the file is asked every time. A cancelled dialog
        // prints nothing, even when an earlier name is set.
        QString name = UxDialogProvider::instance()->saveFileName(this, tr("导出到PDF"), m_printer->outputFileName(),
                                                                  QStringLiteral("*") + QStringLiteral(".pdf"));
        if (name.isEmpty())
            return;
        // A name without a suffix gets ".pdf" added: "report" becomes "report.pdf".
        if (QFileInfo(name).suffix().isEmpty())
            name += QStringLiteral(".pdf");
        m_printer->setOutputFileName(name);
        m_preview->print();
        return;
    }
    // Direct printing skips the print dialog. A cancelled print dialog prints nothing and keeps
    // the preview open.
    if (!direct && !UxDialogProvider::instance()->printDialog(m_printer, this))
        return;
    m_preview->print();
    // After a printer job, this signal closes the dialog through QWidget::close, without the
    // dialog's own sigClose.
    emit sigClose();
}

} // namespace UxPrivate

UxPrintPreviewDialog::UxPrintPreviewDialog(QPrinter *printer, QWidget *parent) : QDialog(parent)
{
    init(printer);
    // Closing deletes the dialog, so callers must not use the pointer after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
}

UxPrintPreviewDialog::UxPrintPreviewDialog(QWidget *parent) : QDialog(parent)
{
    init(nullptr);
    setAttribute(Qt::WA_DeleteOnClose);
}

UxPrintPreviewDialog::~UxPrintPreviewDialog()
{
    UX_PREVIEW_TRACE();
}

void UxPrintPreviewDialog::init(QPrinter *printer)
{
    // The pages sit in an inner QMainWindow, whose central widget holds every control.
    auto *window = new UxPrivate::QPrintPreviewMainWindow(this);
    m_central = new UxPrivate::UxCentralWidget(printer, window);
    // setWindowType does not treat 3 as a dialog type, so the title is left-aligned and the
    // maximise button shows.
    m_central->setWindowType(kDialogWindowType);
    connect(m_central, &UxPrivate::UxCentralWidget::paintRequested, this, &UxPrintPreviewDialog::paintRequested);
    connect(m_central, &UxPrivate::UxCentralWidget::sigWindowMaximized, this, &UxPrintPreviewDialog::windowMaximized);
    connect(m_central, &UxPrivate::UxCentralWidget::sigWindowNormal, this, &UxPrintPreviewDialog::windowNormal);
    connect(m_central, &UxPrivate::UxCentralWidget::sigClose, this, &QWidget::close);
    connect(m_central, &UxPrivate::UxCentralWidget::sigManualClose, this, &UxPrintPreviewDialog::closeWindow);
    window->setCentralWidget(m_central);
    // QMainWindow is created as a top-level window; re-parenting it with Qt::Widget embeds it in
    // the dialog's layout.
    window->setParent(this, Qt::Widget);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(window);

    // Frameless, since the central widget draws its own title bar; the mouse handlers below move
    // the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setMinimumSize(1024, 768);
    QString title = tr("打印预览");
    // The title is the translated preview title, plus " - " and the printer's document name when
    // one is set. It goes both to the window and to the custom title label.
    const QString document = m_central->printer()->docName();
    if (!document.isEmpty())
        title += QStringLiteral(" - ") + document;
    setWindowTitle(title);
    m_central->setTitle(title);
}

void UxPrintPreviewDialog::open(QObject *receiver, const char *member)
{
    UX_PREVIEW_TRACE();
    // The finished connection lasts only for this showing; done removes it again. The receiver is
    // held by QPointer, so a receiver already deleted is skipped there.
    connect(this, SIGNAL(finished(int)), receiver, member);
    m_central->receiverToDisconnectOnClose = receiver;
    m_central->memberToDisconnectOnClose = member;
    QDialog::open();
}

void UxPrintPreviewDialog::setVisible(bool visible)
{
    UX_PREVIEW_TRACE();
    // previewGenerated makes the update run only on the first show, and before the base
    // setVisible, so the pages exist when the dialog first paints.
    if (visible && m_central && !m_central->previewGenerated) {
        m_central->previewWidget()->updatePreview();
        m_central->previewGenerated = true;
    }
    QDialog::setVisible(visible);
}

void UxPrintPreviewDialog::done(int result)
{
    UX_PREVIEW_TRACE();
    // The base call emits finished first, so the open() receiver still gets this result before it
    // is disconnected.
    QDialog::done(result);
    if (m_central->receiverToDisconnectOnClose) {
        disconnect(this, SIGNAL(finished(int)), m_central->receiverToDisconnectOnClose,
                   m_central->memberToDisconnectOnClose.constData());
        m_central->receiverToDisconnectOnClose = nullptr;
    }
    // The member is cleared even when the receiver is gone, ready for the next open().
    m_central->memberToDisconnectOnClose.clear();
}

void UxPrintPreviewDialog::windowMaximized()
{
    showMaximized();
}

void UxPrintPreviewDialog::windowNormal()
{
    showNormal();
}

void UxPrintPreviewDialog::closeWindow()
{
    // A title-bar close announces itself with sigClose before closing, unlike the close that
    // follows a print.
    emit sigClose();
    close();
}

void UxPrintPreviewDialog::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a drag, but every press records the pointer's offset from the
    // window's position. A press at global (500, 300) with the dialog at (100, 100) stores (400,
    // 200).
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    m_dragOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void UxPrintPreviewDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Any release ends a drag.
    m_dragging = false;
    event->accept();
}

void UxPrintPreviewDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Keeps the pointer on the same spot of the window: with offset (400, 200), a pointer at (520,
    // 310) moves the dialog to (120, 110).
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}
