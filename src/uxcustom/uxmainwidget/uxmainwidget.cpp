#include "uxmainwidget.h"

#include "uxdiag.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

const int kBarHeight = 28;
const int kEdgeStrip = 5;                        // graded strip at the body's top and bottom, pixels
const char kBodyFill[] = "#e7ebee";
const char kBodyEdge[] = "#d6d9dc";

const char kButtonStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 40px;border-radius: 0px;image: url(%1);}"
    "QToolButton:hover {background-color: #dadada;image: url(%1);}"
    "QToolButton:pressed {background-color: #c7c7c7;image: url(%1);}";
const char kCloseStyle[] =
    "QToolButton {background: transparent;border: 0px none transparent;min-width: 40px;border-radius: 0px;image: url(%1);}"
    "QToolButton:hover {background-color: #d56666;image:url(%2);}"
    "QToolButton:pressed {background-color: #bc5b5b;image:url(%2);}";

QToolButton *titleButton(QWidget *parent, const char *objectName, const QString &style)
{
    QToolButton *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setStyleSheet(style);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

} // namespace

UxMainWidget::UxMainWidget(QWidget *parent)
    : QWidget(parent)
    , m_windowType(3)
    , m_autoClose(true)
    , m_dragX(0)
    , m_dragY(0)
    , m_dragging(false)
{
    m_frameLayout = new QVBoxLayout(this);
    m_frameLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_frameLayout->setSpacing(0);
    m_frameLayout->setContentsMargins(0, 0, 0, 0);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("widget_top"));
    m_titleBar->setMinimumHeight(kBarHeight);
    // The bar keeps its own height; the body takes whatever the frame grows by.
    m_titleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleBar->setStyleSheet(QStringLiteral("background-color:#FFFFFF;color:#474747;"));

    const QString labelStyle = QStringLiteral("color: #474747;background: transparent;background-color: transparent;");
    m_iconLabel = new QLabel(m_titleBar);
    m_iconLabel->setObjectName(QStringLiteral("plabel_icon"));
    m_iconLabel->setStyleSheet(labelStyle);
    m_iconLayout = new QHBoxLayout;
    m_iconLayout->setObjectName(QStringLiteral("horizontalLayout_1"));
    m_iconLayout->setSpacing(0);
    m_iconLayout->setContentsMargins(9, 0, 9, 0);
    m_iconLayout->addWidget(m_iconLabel);

    m_titleLabel = new QLabel(m_titleBar);
    m_titleLabel->setObjectName(QStringLiteral("plabel_text"));
    m_titleLabel->setStyleSheet(labelStyle);
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFont titleFont = font();
    titleFont.setWeight(QFont::Bold);
    titleFont.setPointSize(titleFont.pointSize() + 1);
    m_titleLabel->setFont(titleFont);
    m_titleLayout = new QHBoxLayout;
    m_titleLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_titleLayout->setSpacing(0);
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLayout->addWidget(m_titleLabel);

    const QString style = QString::fromLatin1(kButtonStyle);
    m_minButton = titleButton(m_titleBar, "ptbtn_min", style.arg(QStringLiteral(":/uxcustom/images/uxmainwidget/minimize.png")));
    m_maxButton = titleButton(m_titleBar, "ptbtn_max", style.arg(QStringLiteral(":/uxcustom/images/uxmainwidget/maximize.png")));
    m_normalButton = titleButton(m_titleBar, "ptbtn_normal", style.arg(QStringLiteral(":/uxcustom/images/uxmainwidget/normal.png")));
    m_closeButton = titleButton(m_titleBar, "ptbtn_close",
                                QString::fromLatin1(kCloseStyle).arg(QStringLiteral(":/uxcustom/images/uxmainwidget/close.png"),
                                                                     QStringLiteral(":/uxcustom/images/uxmainwidget/close_press.png")));
    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_buttonLayout->setSpacing(0);
    m_buttonLayout->addWidget(m_minButton);
    m_buttonLayout->addWidget(m_maxButton);
    m_buttonLayout->addWidget(m_normalButton);
    m_buttonLayout->addWidget(m_closeButton);

    m_titleBarLayout = new QHBoxLayout(m_titleBar);
    m_titleBarLayout->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_titleBarLayout->setSpacing(0);
    m_titleBarLayout->setContentsMargins(0, 0, 0, 0);
    m_titleBarLayout->addLayout(m_iconLayout);
    m_titleBarLayout->addLayout(m_titleLayout, 1);
    m_titleBarLayout->addLayout(m_buttonLayout);

    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("widget_body"));
    m_body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setObjectName(QStringLiteral("verticalLayout_1"));
    m_bodyLayout->setSpacing(0);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);

    m_frameLayout->addWidget(m_titleBar);
    m_frameLayout->addWidget(m_body);

    m_maxButton->show();
    m_normalButton->hide();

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
    m_frameLayout->addWidget(m_statusBar);

    connect(m_minButton, SIGNAL(clicked(bool)), this, SLOT(windowMinimized()));
    connect(m_maxButton, SIGNAL(clicked(bool)), this, SLOT(windowMaximized()));
    connect(m_normalButton, SIGNAL(clicked(bool)), this, SLOT(windowNormal()));
    connect(m_closeButton, SIGNAL(clicked(bool)), this, SLOT(windowClose()));
    setTabOrder(m_minButton, m_maxButton);
    setTabOrder(m_maxButton, m_normalButton);
    setTabOrder(m_normalButton, m_closeButton);

    retranslate();
    setWindowType(3);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_MouseTracking);
}

UxMainWidget::~UxMainWidget()
{
    // The children go with the frame; nothing is left to release by hand.
    UX_DIAG() << QStringLiteral("~UxMainWidget");
}

void UxMainWidget::retranslate()
{
    if (m_minButton)
        m_minButton->setToolTip(tr("最小化"));
    if (m_maxButton)
        m_maxButton->setToolTip(tr("最大化"));
    if (m_normalButton)
        m_normalButton->setToolTip(tr("向下还原"));
    if (m_closeButton)
        m_closeButton->setToolTip(tr("关闭"));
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
    const bool dialog = (type == 1 || type == 2);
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
    if (m_maxButton && m_windowType != 1 && m_windowType != 2)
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

bool UxMainWidget::inTitleBar(const QPointF &pos) const
{
    if (!m_titleBar)
        return false;
    const QRect bar(0, 0, m_titleBar->width(), m_titleBar->height());
    return bar.contains(pos.toPoint());
}

void UxMainWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    if (!inTitleBar(event->localPos())) {
        m_dragging = false;
        return;
    }
    const QPoint offset = event->screenPos().toPoint() - pos();
    m_dragX = offset.x();
    m_dragY = offset.y();
}

void UxMainWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking also brings moves with no button held; only a held button
    // may restore a maximised frame.
    if (event->buttons() != Qt::NoButton && inTitleBar(event->localPos()) && isMaximized()) {
        m_dragging = false;
        windowNormal();
        return;
    }
    if (m_dragging)
        move(event->screenPos().toPoint() - QPoint(m_dragX, m_dragY));
}

void UxMainWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    event->accept();
}

void UxMainWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || m_windowType != 3 || !inTitleBar(event->localPos()))
        return;
    if (isMaximized())
        windowNormal();
    else
        windowMaximized();
}

void UxMainWidget::applyStyle()
{
    if (m_body)
        // Graded strips along the top and bottom edges (style 6), painted at
        // the body's current size, so this runs on every resize.
        UxPlot::setBackgroundStyle(m_body, 6, kEdgeStrip, QColor(QLatin1String(kBodyFill)),
                                   QColor(QLatin1String(kBodyEdge)), QColor(QLatin1String(kBodyFill)));
}

void UxMainWidget::showEvent(QShowEvent *event)
{
    applyStyle();
    // A maximised frame already fills its screen; moving it would only fight that.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        UxQtCommon::moveToCenter(this);
    event->accept();
}

void UxMainWidget::resizeEvent(QResizeEvent *event)
{
    applyStyle();
    event->accept();
}
