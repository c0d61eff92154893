#include "ecgleadhint.h"

#include "ui_ecgleadhint.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxwindowchrome.h"

#include <QKeyEvent>
#include <QPixmap>
#include <QShowEvent>

namespace {

const int kLeadSystems12 = 8;            // 12 leads: lead systems 0 to 7
const char kBodyColor[] = "#ffffff";
const char kShadowColor[] = "#841f375d";
const qreal kShadowBlur = 10;
// Transparent border around the body, where its shadow falls.
const int kShadowMargin = 10;
// The window sits this far below the centre of its area (pixels), clear of
// the screen's top row of controls.
const int kBelowCentre = 60;

} // namespace

EcgLeadHint::EcgLeadHint(QWidget *parent)
    : QWidget(parent)
    , m_form(new Ui::EcgLeadHint)
    , m_chrome(nullptr)
    , m_leadCount(12)
    , m_leadSystem(0)
{
    m_form->setupUi(this);

    m_form->ptbtn_close->setProperty("custom", QStringLiteral("bg_transparent"));
    m_form->ptbtn_close->setIcon(QIcon(QStringLiteral(":/uxcustom/images/uxmainwidget/normal.png")));
    m_form->ptbtn_close->setToolTip(tr("还原"));
    connect(m_form->ptbtn_close, &QAbstractButton::clicked, this, &EcgLeadHint::closeWindow);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_TranslucentBackground);

    // A left-button press anywhere but on the button drags the window (the
    // picture label does not take presses, so they reach the window).
    m_chrome = new UxWindowChrome(this);
}

EcgLeadHint::~EcgLeadHint()
{
    UX_DIAG() << QStringLiteral("~EcgLeadHint");
    delete m_form;
}

QString EcgLeadHint::pictureResource(int leadCount, int leadSystem, bool small)
{
    const bool known = (leadCount == 12 && leadSystem >= 0 && leadSystem < kLeadSystems12)
                       || ((leadCount == 6 || leadCount == 15 || leadCount == 18) && leadSystem == 0);
    if (!known)
        return QString();
    return QStringLiteral(":/uxcustom/images/leadhint/%1lead%2_%3.png")
        .arg(small ? QStringLiteral("zoom_") : QString())
        .arg(leadCount)
        .arg(leadSystem);
}

bool EcgLeadHint::setLeadInfo(int leadCount, int leadSystem, const QRect &area)
{
    QString message;
    if (leadCount != 6 && leadCount != 12 && leadCount != 15 && leadCount != 18)
        message = tr("导联模式参数异常！-- ") + QString::number(leadCount);
    else if (pictureResource(leadCount, leadSystem).isEmpty())
        message = tr("导联体系参数异常！-- ") + QString::number(leadSystem);
    if (!message.isEmpty()) {
        UxHintWindow::instance()->messageBox(QString(), windowTitle(), message, UxMessageBox::Warning,
                                             UxMessageBox::Ok);
        return false;
    }
    m_leadCount = leadCount;
    m_leadSystem = leadSystem;
    m_area = area;
    return true;
}

void EcgLeadHint::closeWindow()
{
    close();
    emit sigCloseWindow();
}

void EcgLeadHint::updateBodyLook()
{
    UxPlot::setBackgroundColor(m_form->widget_body, QColor(QLatin1String(kBodyColor)));
    UxPlot::setDropShadow(m_form->widget_body, QPointF(0, 0), QColor(QLatin1String(kShadowColor)), kShadowBlur);
    layout()->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
}

void EcgLeadHint::showLeadPicture()
{
    const QPixmap picture(pictureResource(m_leadCount, m_leadSystem));
    if (picture.isNull()) {
        m_form->plabel_image->setPixmap(QPixmap());
        return;
    }
    // The label's width with the shadow border in place.
    layout()->activate();
    const int width = m_form->plabel_image->width();
    const int height = m_form->plabel_image->height();
    // Scaled to the label's width, aspect kept; a label too short for that
    // gets the picture at its height instead, so that no electrode is cut off.
    QSize size(width, picture.height() * width / picture.width());
    if (size.height() > height && height > 0)
        size = QSize(picture.width() * height / picture.height(), height);
    m_form->plabel_image->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void EcgLeadHint::showEvent(QShowEvent *event)
{
    updateBodyLook();
    // A window given no area stays where the window system puts it.
    if (!m_area.isNull()) {
        move(m_area.left() + (m_area.width() - width()) / 2,
             m_area.top() + (m_area.height() - height()) / 2 + kBelowCentre);
    }
    showLeadPicture();
    event->accept();
}

void EcgLeadHint::resizeEvent(QResizeEvent *event)
{
    updateBodyLook();
    event->accept();
}

void EcgLeadHint::keyPressEvent(QKeyEvent *event)
{
    // The placement picture stays up until its button closes it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
