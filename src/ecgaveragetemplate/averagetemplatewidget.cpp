/*
 * Shows an EcgWaveScene in the form's graphics view. The constructor gives the scene black wave
 * and text colours, installs it in the view and forwards its two marker signals unchanged. Each
 * setter passes straight to the scene after checking m_scene. setLeadVisible hands the scene a
 * pointer into the caller's lead map. Resize and show both redraw the grid background and size the
 * scene to the view.
 */
#include "averagetemplatewidget.h"
#include "ui_averagetemplatewidget.h"

#include "ecgwavescene.h"
#include "uxdiag.h"
#include "uxplot.h"

#include <QResizeEvent>
#include <QShowEvent>

AverageTemplateWidget::AverageTemplateWidget(QMap<int, QVector<qint16>> *waves, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::AverageTemplateWidget)
    , m_scene(new EcgWaveScene)
    , m_waves(waves)
{
    ui->setupUi(this);
    m_scene->setWaveColor(Qt::black);
    m_scene->setTextColor(Qt::black);
    EcgWaveScene::setUpView(ui->graphicsView, m_scene, font());
    connect(m_scene, &EcgWaveScene::sigUpdateDiagnosticInfo, this, &AverageTemplateWidget::sigUpdateDiagnosticInfo);
    connect(m_scene, &EcgWaveScene::sigUpdateTempPos, this, &AverageTemplateWidget::sigUpdateTempPos);
    // Closing destroys the widget and, in the destructor, the scene, so a pointer taken from
    // scene() must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
}

AverageTemplateWidget::~AverageTemplateWidget()
{
    // The scene was created here without a parent widget, so it is deleted by hand.
    delete m_scene;
    delete ui;
    UX_DIAG() << "~AverageTemplateWidget";
}

void AverageTemplateWidget::setWaveInfo(int count, double speed, double gain)
{
    if (m_scene)
        m_scene->setWaveInfo(count, speed, gain);
}

void AverageTemplateWidget::setLeadVisible(int lead, bool visible, const QColor &color)
{
    // A negative lead, or a missing map or scene, does nothing.
    if (lead < 0 || !m_waves || lead > m_waves->size() || !m_scene)
        return;
    // The scene receives the address of the vector stored in the map, which stays valid only while
    // the map keeps that entry.
    m_scene->setLeadVisible(&(*m_waves)[lead], visible, color, lead);
}

void AverageTemplateWidget::updateTempPos(int pOn, int pOff, int qrsOn, int qrsOff, int tOn, int tOff)
{
    if (m_scene)
        m_scene->updateTempPos(pOn, pOff, qrsOn, qrsOff, tOn, tOff);
}

void AverageTemplateWidget::setEcgAverageInfo(const EcgTemplatePos &pos)
{
    if (m_scene)
        m_scene->setEcgAverageInfo(pos);
}

void AverageTemplateWidget::updateView()
{
    UxPlot::setEcgGridBackground(this);
    if (!m_scene)
        return;
    const QRect view = ui->graphicsView->rect();
    UX_DIAG() << "view " << view.width() << "x" << view.height();
    // The scene rectangle starts at 0,0 and spans the view's pixel size: an 800x400 view gives the
    // rectangle (0, 0, 800, 400).
    m_scene->setSceneRect(QRectF(0, 0, view.width(), view.height()));
}

void AverageTemplateWidget::resizeEvent(QResizeEvent *event)
{
    updateView();
    event->accept();
}

void AverageTemplateWidget::showEvent(QShowEvent *event)
{
    updateView();
    event->accept();
}
