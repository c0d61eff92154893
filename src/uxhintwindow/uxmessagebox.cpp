#include "uxmessagebox.h"

#include "mythread.h"
#include "uxqtcommon.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kFormWidth = 360;
const int kFormHeight = 142;
const int kIconSize = 48;
const int kFrameCount = 24;                      // frames of wait style 1
const int kTextMargin = 20;
// Vertical text margins of a wait box: its icon fits the 70-pixel height limit.
const int kWaitTextMargin = 6;

// The text and button panels keep their panel shape but draw no border of their
// own: the thin #ebebeb lines are the only separators on the white face.
const char kPanelStyle[] = "QFrame {border: none; background: transparent;}";
const char kLineStyle[] = "border-top: 1px solid #ebebeb; border-left: 1px solid #ebebeb; background-color: transparent;";
const char kButtonStyle[] =
    "QPushButton {color: #000000;background: transparent;border: 0px solid transparent;border-radius: 5px;min-height:25px;}"
    "QPushButton:hover {color: #6ba5ff;background-color: transparent;border: 1px solid transparent;}"
    "QPushButton:pressed {color: #6ba5ff;background-color: transparent;border: 1px solid transparent;}"
    "QPushButton:checked {color: #355990;background-color: transparent;border: 1px solid transparent;}"
    "QPushButton:disabled {color: #c3c3c3;background-color: transparent;border: 1px solid transparent;}";

QPixmap scaledIcon(const QString &path)
{
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

struct UxMessageBox::Form
{
    QVBoxLayout *verticalLayout;
    QWidget *top_widget;
    QHBoxLayout *horizontalLayout;
    QLabel *plab_wicon;
    QLabel *plab_title;
    QWidget *body_widget;
    QVBoxLayout *verticalLayout_3;
    QFrame *frame_text;
    QHBoxLayout *horizontalLayout_3;
    QLabel *plab_icon;
    QLabel *plab_text;
    QFrame *line_horizontal;
    QFrame *frame_button;
    QHBoxLayout *horizontalLayout_2;
    QPushButton *pbtn_ok;
    QFrame *line_vertical;
    QPushButton *pbtn_cancel;

    template <typename T>
    static T *named(T *object, const char *name)
    {
        object->setObjectName(QLatin1String(name));
        return object;
    }

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("UxMessageBox"));
        dialog->resize(kFormWidth, kFormHeight);
        verticalLayout = named(new QVBoxLayout(dialog), "verticalLayout");
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(3, 3, 3, 3);

        top_widget = named(new QWidget(dialog), "top_widget");
        horizontalLayout = named(new QHBoxLayout(top_widget), "horizontalLayout");
        horizontalLayout->setSpacing(9);
        horizontalLayout->setContentsMargins(9, 0, 0, 0);
        plab_wicon = named(new QLabel(top_widget), "plab_wicon");
        plab_wicon->setScaledContents(true);
        plab_wicon->setMaximumSize(30, 30);
        horizontalLayout->addWidget(plab_wicon);
        plab_title = named(new QLabel(top_widget), "plab_title");
        plab_title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        plab_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        plab_title->setMinimumHeight(35);
        horizontalLayout->addWidget(plab_title);
        verticalLayout->addWidget(top_widget);

        body_widget = named(new QWidget(dialog), "body_widget");
        body_widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        verticalLayout_3 = named(new QVBoxLayout(body_widget), "verticalLayout_3");
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);

        frame_text = named(new QFrame(body_widget), "frame_text");
        frame_text->setFrameShape(QFrame::StyledPanel);
        frame_text->setFrameShadow(QFrame::Raised);
        frame_text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        horizontalLayout_3 = named(new QHBoxLayout(frame_text), "horizontalLayout_3");
        horizontalLayout_3->setSpacing(30);
        horizontalLayout_3->setContentsMargins(kTextMargin, kTextMargin, kTextMargin, kTextMargin);
        plab_icon = named(new QLabel(frame_text), "plab_icon");
        plab_icon->setFixedSize(kIconSize, kIconSize);
        plab_icon->setScaledContents(true);
        horizontalLayout_3->addWidget(plab_icon);
        plab_text = named(new QLabel(frame_text), "plab_text");
        plab_text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        plab_text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        horizontalLayout_3->addWidget(plab_text);
        verticalLayout_3->addWidget(frame_text);

        line_horizontal = named(new QFrame(body_widget), "line_horizontal");
        line_horizontal->setFrameShape(QFrame::HLine);
        line_horizontal->setFrameShadow(QFrame::Sunken);
        line_horizontal->setLineWidth(0);
        line_horizontal->setMidLineWidth(0);
        verticalLayout_3->addWidget(line_horizontal);

        frame_button = named(new QFrame(body_widget), "frame_button");
        frame_button->setFrameShape(QFrame::StyledPanel);
        frame_button->setFrameShadow(QFrame::Raised);
        horizontalLayout_2 = named(new QHBoxLayout(frame_button), "horizontalLayout_2");
        horizontalLayout_2->setSpacing(2);
        horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
        pbtn_ok = named(new QPushButton(frame_button), "pbtn_ok");
        horizontalLayout_2->addWidget(pbtn_ok);
        line_vertical = named(new QFrame(frame_button), "line_vertical");
        line_vertical->setFrameShape(QFrame::VLine);
        line_vertical->setFrameShadow(QFrame::Sunken);
        line_vertical->setLineWidth(0);
        line_vertical->setMidLineWidth(0);
        horizontalLayout_2->addWidget(line_vertical);
        pbtn_cancel = named(new QPushButton(frame_button), "pbtn_cancel");
        horizontalLayout_2->addWidget(pbtn_cancel);
        verticalLayout_3->addWidget(frame_button);
        verticalLayout->addWidget(body_widget);

        dialog->setWindowTitle(UxMessageBox::tr("UxMessageBox"));
        // Never seen: every shown button gets a text of the flag table first.
        pbtn_ok->setText(QStringLiteral("Ok"));
        pbtn_cancel->setText(QStringLiteral("Cancel"));
    }
};

UxMessageBox::UxMessageBox(QWidget *parent)
    : QDialog(parent)
    , m_form(new Form)
    , m_dragX(0)
    , m_dragY(0)
    , m_dragging(false)
    , m_thread(nullptr)
    , m_frameIndex(0)
    , m_waitMode(false)
    , m_closingWait(false)
{
    m_form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);

    m_form->frame_text->setStyleSheet(QString::fromLatin1(kPanelStyle));
    m_form->frame_button->setStyleSheet(QString::fromLatin1(kPanelStyle));
    const QString lineStyle = QString::fromLatin1(kLineStyle);
    m_form->line_vertical->setStyleSheet(lineStyle);
    m_form->line_horizontal->setStyleSheet(lineStyle);
    const QString buttonStyle = QString::fromLatin1(kButtonStyle);
    m_form->pbtn_ok->setStyleSheet(buttonStyle);
    m_form->pbtn_cancel->setStyleSheet(buttonStyle);
    m_form->top_widget->hide();

    connect(m_form->pbtn_ok, SIGNAL(clicked(bool)), this, SLOT(accept()));
    connect(m_form->pbtn_cancel, SIGNAL(clicked(bool)), this, SLOT(reject()));

    m_thread = new MyThread;
    connect(m_thread, SIGNAL(sigImageChange()), this, SLOT(waitImageChange()));
}

UxMessageBox::~UxMessageBox()
{
    stopThread();
    delete m_form;
}

QString UxMessageBox::iconResource(int iconType)
{
    switch (iconType) {
    case 1: return QStringLiteral(":/uxhintwindow/images/hint/information.png");
    case 2: return QStringLiteral(":/uxhintwindow/images/hint/warning.png");
    case 3: return QStringLiteral(":/uxhintwindow/images/hint/critical.png");
    case 4: return QStringLiteral(":/uxhintwindow/images/hint/question.png");
    default: return QString();
    }
}

int UxMessageBox::visibleButtons(int buttons)
{
    int shown = 0;
    if (buttons & (1 | 2))
        shown = buttons & (1 | 2);
    if (buttons & (4 | 8))
        shown = buttons & (4 | 8);
    return shown;
}

void UxMessageBox::prepareMessage(const QString &iconFile, const QString &title, const QString &text,
                                  int iconType, int buttons)
{
    m_waitMode = false;
    setWindowTitle(title);
    m_form->line_horizontal->show();

    if (!iconFile.isEmpty())
        m_form->plab_wicon->setPixmap(QPixmap(iconFile));
    if (!title.isEmpty())
        m_form->plab_title->setText(title);

    const QString icon = iconResource(iconType);
    if (!icon.isEmpty()) {
        m_form->plab_icon->setPixmap(scaledIcon(icon));
        m_form->plab_icon->show();
    } else {
        m_form->plab_icon->hide();
    }
    m_form->plab_text->setText(text.isEmpty() ? QString(QLatin1String("")) : text);

    setButtons(buttons);

    // Settle the layout and size without flashing the box on screen.
    ensurePolished();
    if (layout())
        layout()->activate();
    UxQtCommon::moveToCenter(this);
}

int UxMessageBox::showMessage(const QString &iconFile, const QString &title, const QString &text,
                              int iconType, int buttons)
{
    prepareMessage(iconFile, title, text, iconType, buttons);
    return exec();
}

void UxMessageBox::setButtons(int buttons)
{
    if (buttons == 0) {
        m_form->frame_button->hide();
        return;
    }
    m_form->frame_button->show();
    const bool single = (buttons == 1 || buttons == 2 || buttons == 4 || buttons == 8);
    m_form->line_vertical->setVisible(!single);
    if (buttons & (1 | 2)) {
        m_form->pbtn_ok->setText(tr("确认"));
        m_form->pbtn_ok->setVisible(buttons & 1);
        m_form->pbtn_cancel->setText(tr("取消"));
        m_form->pbtn_cancel->setVisible(buttons & 2);
    }
    if (buttons & (4 | 8)) {
        m_form->pbtn_ok->setText(tr("是"));
        m_form->pbtn_ok->setVisible(buttons & 4);
        m_form->pbtn_cancel->setText(tr("否"));
        m_form->pbtn_cancel->setVisible(buttons & 8);
    }
}

void UxMessageBox::showWait(const QString &text, int style)
{
    m_waitMode = true;
    m_form->top_widget->hide();
    m_form->frame_button->hide();
    m_form->line_horizontal->hide();
    m_form->horizontalLayout_3->setContentsMargins(kTextMargin, kWaitTextMargin, kTextMargin, kWaitTextMargin);
    m_form->plab_text->setText(text.isEmpty() ? QString(QLatin1String("")) : text);

    m_frameList.clear();
    if (style == 1) {
        for (int i = 1; i <= kFrameCount; ++i)
            m_frameList << QStringLiteral(":/uxhintwindow/images/wait/style1/%1.png").arg(i);
    }
    if (m_thread && !m_thread->isRunning())
        m_thread->start();
    show();
    UxQtCommon::moveToCenter(this);
}

void UxMessageBox::setWaitText(const QString &text)
{
    m_form->plab_text->setText(text);
}

void UxMessageBox::stopThread()
{
    if (!m_thread)
        return;
    m_thread->stop();
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
}

void UxMessageBox::closeWait()
{
    stopThread();
    m_closingWait = true;
    close();
}

void UxMessageBox::waitImageChange()
{
    if (m_frameList.isEmpty())
        return;
    m_frameIndex = (m_frameIndex + 1) % m_frameList.size();
    m_form->plab_icon->setPixmap(scaledIcon(m_frameList.at(m_frameIndex)));
}

void UxMessageBox::keyPressEvent(QKeyEvent *event)
{
    // A wait box stays until its operation ends: the user cannot dismiss it.
    if (m_waitMode && event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void UxMessageBox::closeEvent(QCloseEvent *event)
{
    if (m_waitMode && !m_closingWait) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void UxMessageBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        const QPoint offset = event->globalPos() - pos();
        m_dragX = offset.x();
        m_dragY = offset.y();
    }
    QDialog::mousePressEvent(event);
}

void UxMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->screenPos().toPoint() - QPoint(m_dragX, m_dragY));
    QDialog::mouseMoveEvent(event);
}

void UxMessageBox::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    event->accept();
}

void UxMessageBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const int inset = layout() ? layout()->contentsMargins().left() : 3;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#ffffff")));
    painter.drawRect(inset, inset, width() - 2 * inset, height() - 2 * inset);
}

void UxMessageBox::setShadow()
{
    QGraphicsDropShadowEffect *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#841f375d")));
    shadow->setBlurRadius(5);
    setGraphicsEffect(shadow);
}

void UxMessageBox::showEvent(QShowEvent *event)
{
    setShadow();
    event->accept();
}

void UxMessageBox::resizeEvent(QResizeEvent *event)
{
    setShadow();
    event->accept();
}
