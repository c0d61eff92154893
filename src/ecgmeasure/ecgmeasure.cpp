#include "ecgmeasure.h"
#include "ui_ecgmeasure.h"

#include "ecgrulerscene.h"
#include "uxdiag.h"

#include <QResizeEvent>
#include <QShowEvent>

namespace {

// The label font is the widget's font, this much larger, in bold.
const int labelPointIncrease = 2;

} // namespace

EcgMeasure::EcgMeasure(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EcgMeasure)
{
    ui->setupUi(this);
    initRulerScene();
    setAttribute(Qt::WA_DeleteOnClose);
}

EcgMeasure::~EcgMeasure()
{
    // The view goes with the form; the scene is ours.
    ui->graphicsView->setScene(nullptr);
    delete m_scene;
    delete ui;
    UX_DIAG() << QStringLiteral("~EcgMeasure");
}

QGraphicsView *EcgMeasure::graphicsView() const
{
    return ui->graphicsView;
}

void EcgMeasure::initRulerScene()
{
    m_scene = new EcgRulerScene;
    QGraphicsView *view = ui->graphicsView;
    view->setScene(m_scene);
    view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setRenderHint(QPainter::Antialiasing);
    // The traces underneath show through.
    view->setStyleSheet(QStringLiteral("background: transparent;padding:0px;border:0px"));
    // Hover moves without a pressed button set the cursor over the handles.
    view->setAttribute(Qt::WA_MouseTracking);
    view->viewport()->setAttribute(Qt::WA_MouseTracking);
    // Scene pixel (0, 0) is the view's top-left pixel whatever the sizes, and
    // the view's own size changes (the page sets this widget's margins) reach
    // the scene rectangle too.
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->installEventFilter(this);

    const QColor color{QLatin1String(kRulerColor)};
    m_scene->setRulerColor(color);
    m_scene->setRateColor(color);
    m_scene->setTimeColor(color);
    m_scene->setAmplitudeColor(color);
    QFont font = this->font();
    font.setPointSize(font.pointSize() + labelPointIncrease);
    font.setWeight(QFont::Bold);
    m_scene->setTextFont(font);
}

void EcgMeasure::updateRulerInfo(double speed, double gain, double pixelsPerMm)
{
    if (m_scene)
        m_scene->updateRulerInfo(speed, gain, pixelsPerMm);
}

void EcgMeasure::clearRuler()
{
    if (m_scene)
        m_scene->clearRuler();
}

// One scene pixel per view pixel: the rulers measure in the traces' pixels.
void EcgMeasure::updateSceneRect()
{
    if (m_scene)
        m_scene->setSceneRect(QRectF(0, 0, ui->graphicsView->width(), ui->graphicsView->height()));
}

bool EcgMeasure::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->graphicsView && event->type() == QEvent::Resize)
        updateSceneRect();
    return QWidget::eventFilter(watched, event);
}

void EcgMeasure::showEvent(QShowEvent *event)
{
    UX_DIAG() << QStringLiteral("showEvent ") << ui->graphicsView->width() << 'x' << ui->graphicsView->height();
    updateSceneRect();
    event->accept();
}

void EcgMeasure::resizeEvent(QResizeEvent *event)
{
    UX_DIAG() << QStringLiteral("resizeEvent ") << ui->graphicsView->width() << 'x' << ui->graphicsView->height();
    updateSceneRect();
    event->accept();
}
