#include "uxmainwidget.h"

#include "ui_uxmainwidget.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxmaskwidget.h"
#include "uxplot.h"
#include "uxqtcommon.h"
#include "uxwindowchrome.h"

#include <QCloseEvent>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

const int kBarHeight = 28;
const int kEdgeStrip = 5;                        // graded strip at the body's top and bottom, pixels

} // namespace

UxMainWidget::UxMainWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::UxMainWidget)
    , m_chrome(nullptr)
    , m_windowType(MainFrame)
    , m_autoClose(true)
{
    m_ui->setupUi(this);
    m_titleBar = m_ui->widget_top;
    m_titleLabel = m_ui->plabel_text;
    m_minButton = m_ui->ptbtn_min;
    m_maxButton = m_ui->ptbtn_max;
    m_normalButton = m_ui->ptbtn_normal;
    m_closeButton = m_ui->ptbtn_close;
    m_body = m_ui->widget_body;

    // The title follows the frame's font, one point larger and bold.
    QFont titleFont = font();
    titleFont.setWeight(QFont::Bold);
    titleFont.setPointSize(titleFont.pointSize() + 1);
    m_titleLabel->setFont(titleFont);

    m_maxButton->show();
    m_normalButton->hide();

    // The status bar's fields are placed by the bar itself, so it is built here.
    m_statusBar = new QStatusBar(this);
    m_statusBar->setMinimumHeight(kBarHeight);
    m_statusBar->setStyleSheet(QStringLiteral("QStatusBar {background-color:#FFFFFF;color:#474747;} QStatusBar::item{border: 0px}"));
    m_statusHint = new QLabel(this);
    m_statusHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_statusHint->setIndent(9);
    m_statusInfo = new QLabel(this);
    m_statusInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_statusNote = new QLabel(this);
    m_statusNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_statusNote->setIndent(9);
    m_statusBar->addWidget(m_statusHint, 1);
    m_statusBar->addWidget(m_statusInfo, 1);
    m_statusBar->addWidget(m_statusNote, 0);
    m_ui->verticalLayout->addWidget(m_statusBar);

    connect(m_minButton, &QAbstractButton::clicked, this, &UxMainWidget::windowMinimized);
    connect(m_maxButton, &QAbstractButton::clicked, this, &UxMainWidget::windowMaximized);
    connect(m_normalButton, &QAbstractButton::clicked, this, &UxMainWidget::windowNormal);
    connect(m_closeButton, &QAbstractButton::clicked, this, &UxMainWidget::windowClose);

    // The title bar drags the frame; the body gets graded strips along its
    // top and bottom edges, painted at its current size on every show and resize.
    m_chrome = new UxWindowChrome(this);
    m_chrome->setDragHandle(m_titleBar);
    m_chrome->setBackground(m_body, UxPlot::TopBottomEdges, kEdgeStrip, UxEcgVocabulary::pageFillColor(),
                            UxEcgVocabulary::pageEdgeColor(), UxEcgVocabulary::pageFillColor());
    connect(m_chrome, &UxWindowChrome::restoreRequested, this, &UxMainWidget::windowNormal);

    setWindowType(MainFrame);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_MouseTracking);
}

UxMainWidget::~UxMainWidget()
{
    // The children go with the frame; only the form's pointer table is ours.
    delete m_ui;
    UX_DIAG() << QStringLiteral("~UxMainWidget");
}

void UxMainWidget::retranslate()
{
    // The form's texts live on the title bar; once clearWindow() released it
    // there is nothing left to translate.
    if (m_titleBar)
        m_ui->retranslateUi(this);
}

bool UxMainWidget::isDialogType(int type)
{
    return type == ModalDialogFrame || type == DialogFrame;
}

void UxMainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void UxMainWidget::setWindowType(int type)
{
    m_windowType = type;
    const bool dialog = isDialogType(type);
    if (m_statusBar)
        m_statusBar->setHidden(dialog);
    if (m_minButton)
        m_minButton->setHidden(dialog);
    if (m_maxButton)
        m_maxButton->setHidden(dialog);
    if (m_titleLabel)
        m_titleLabel->setAlignment(dialog ? Qt::AlignHCenter | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_ShowModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void UxMainWidget::setTitle(const QString &title)
{
    setWindowTitle(title);
    if (m_titleLabel)
        m_titleLabel->setText(title);
}

void UxMainWidget::updateWindowTitle(const QString &title)
{
    setTitle(title);
}

void UxMainWidget::updateStatusHint(const QString &text)
{
    setStatusHint(text);
}

void UxMainWidget::setStatusHint(const QString &text)
{
    if (m_statusHint)
        m_statusHint->setText(text);
}

void UxMainWidget::setStatusInfo(const QString &text)
{
    if (m_statusInfo)
        m_statusInfo->setText(text);
}

void UxMainWidget::setStatusNote(const QString &text)
{
    if (m_statusNote)
        m_statusNote->setText(text);
}

void UxMainWidget::setStatusBarHidden(bool hidden)
{
    if (m_statusBar)
        m_statusBar->setHidden(hidden);
}

void UxMainWidget::setMinimizeEnabled(bool enabled)
{
    if (m_minButton)
        m_minButton->setEnabled(enabled);
}

void UxMainWidget::setMaximizeEnabled(bool enabled)
{
    if (m_maxButton)
        m_maxButton->setEnabled(enabled);
}

void UxMainWidget::setTitleBarEnabled(bool enabled)
{
    if (m_titleBar)
        m_titleBar->setEnabled(enabled);
}

void UxMainWidget::setAutoClose(bool autoClose)
{
    m_autoClose = autoClose;
}

void UxMainWidget::setCentralWidget(QWidget *widget)
{
    if (!m_body)
        return;
    // The page already shown stays: clearing it first would delete the very
    // widget that is about to be added.
    QLayout *layout = m_body->layout();
    if (widget && layout && layout->count() == 1 && layout->itemAt(0)->widget() == widget)
        return;
    UxQtCommon::clearLayout(m_body);
    if (widget && m_body->layout())
        m_body->layout()->addWidget(widget);
}

void UxMainWidget::clearWindow()
{
    UxQtCommon::clearLayout(this);
}

void UxMainWidget::clearStatusBar()
{
    if (!m_statusBar)
        return;
    // The status bar keeps its own records of the widgets it shows: take them out
    // through it, not behind its back through its layout.
    for (QLabel *label : {m_statusHint.data(), m_statusInfo.data(), m_statusNote.data()}) {
        if (!label)
            continue;
        m_statusBar->removeWidget(label);
        label->deleteLater();
    }
}

void UxMainWidget::windowMinimized()
{
    showMinimized();
}

void UxMainWidget::windowMaximized()
{
    if (m_maxButton)
        m_maxButton->hide();
    if (m_normalButton)
        m_normalButton->show();
    showMaximized();
}

void UxMainWidget::windowNormal()
{
    if (m_maxButton && !isDialogType(m_windowType))
        m_maxButton->show();
    if (m_normalButton)
        m_normalButton->hide();
    showNormal();
}

void UxMainWidget::windowClose()
{
    emit sigClose();
    if (m_autoClose)
        close();
}

UxMainWidget *UxMainWidget::openDialog(QWidget *content, const QString &title, int windowType,
                                       const QSize &minimumSize, QWidget *maskTarget)
{
    auto *frame = new UxMainWidget;
    frame->setTitle(title);
    frame->setWindowType(windowType);
    frame->setMinimumSize(minimumSize);
    if (maskTarget) {
        auto *mask = new UxMaskWidget;
        mask->setMaskGeometry(maskTarget->frameGeometry(), frame);
        mask->show();
        mask->raise();
    }
    frame->setCentralWidget(content);
    frame->show();
    connect(frame, &UxMainWidget::sigClose, content, &QWidget::close);
    return frame;
}

void UxMainWidget::closeEvent(QCloseEvent *event)
{
    // A spontaneous close comes from the window system; the owner's own
    // close() after it agreed is not spontaneous and goes through.
    if (!m_autoClose && event->spontaneous()) {
        event->ignore();
        QTimer::singleShot(0, this, &UxMainWidget::windowClose);
        return;
    }
    QWidget::closeEvent(event);
}

void UxMainWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_windowType != MainFrame
        || !m_chrome->onDragHandle(event->localPos().toPoint()))
        return;
    if (isMaximized())
        windowNormal();
    else
        windowMaximized();
}

void UxMainWidget::setVisible(bool visible)
{
    if (visible)
        UxQtCommon::placeBeforeFirstShow(this);
    QWidget::setVisible(visible);
}

void UxMainWidget::showEvent(QShowEvent *event)
{
    // A maximised frame already fills its screen; moving it would only fight that.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        UxQtCommon::moveToCenter(this);
    event->accept();
}
