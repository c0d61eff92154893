/*
 * Shows one lead's whole strip on the view's ECG paper through its own EcgWaveScene. setLead hands
 * the scene a pointer into the caller's map. Each show and resize repaints the grid and sizes the
 * scene to the view.
 */
#include "waveformwidget.h"
#include "ui_waveformwidget.h"

#include "ecgwavescene.h"
#include "uxdiag.h"
#include "uxplot.h"

#include <QResizeEvent>
#include <QShowEvent>

WaveformWidget::WaveformWidget(QMap<int, QVector<qint16>> *waves, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WaveformWidget)
    , m_scene(new EcgWaveScene)
    , m_waves(waves)
{
    ui->setupUi(this);
    m_scene->setWaveColor(Qt::black);
    m_scene->setTextColor(Qt::white);
    EcgWaveScene::setUpView(ui->graphicsView, m_scene, font());
    setAttribute(Qt::WA_DeleteOnClose);
}

WaveformWidget::~WaveformWidget()
{
    delete m_scene;
    delete ui;
    UX_DIAG() << "~WaveformWidget";
}

void WaveformWidget::setWaveInfo(int count, double speed, double gain)
{
    if (m_scene)
        m_scene->setWaveInfo(count, speed, gain);
}

void WaveformWidget::setLead(int lead)
{
    // Equal to size passes: with 12 strips, lead 12 adds an empty entry.
    if (lead < 0 || !m_waves || lead > m_waves->size() || !m_scene)
        return;
    m_scene->setWave(&(*m_waves)[lead]);
}

void WaveformWidget::updateView()
{
    UxPlot::setEcgGridBackground(this);
    if (!m_scene)
        return;
    const QRect view = ui->graphicsView->rect();
    UX_DIAG() << "view " << view.width() << "x" << view.height();
    // The scene starts at the origin and has the view's size in pixels, e.g. a 800x300 view gives
    // 0,0 800x300.
    m_scene->setSceneRect(QRectF(0, 0, view.width(), view.height()));
}

void WaveformWidget::resizeEvent(QResizeEvent *event)
{
    updateView();
    event->accept();
}

void WaveformWidget::showEvent(QShowEvent *event)
{
    updateView();
    event->accept();
}
