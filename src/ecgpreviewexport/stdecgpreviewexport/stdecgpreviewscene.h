#ifndef STDECGPREVIEWSCENE_H
#define STDECGPREVIEWSCENE_H

#include <QGraphicsScene>
#include <QRectF>
#include <QString>
#include <QStringList>

class StdEcgPreviewItem;
class StdEcgZoomItem;
class UxEcgFile;

// The scene of the review wave view and of each comparison waveform: one
// scrollable preview item of the whole record, replaced by one enlarged lead
// when the user double-clicks a lead, and back on a double-click there.
//
// States: empty (no preview item) -> createPreviewItem -> prepared ->
// itemShow -> shown <-> enlarged (ecgWaveZoom / ecgWavePreview); clearItems
// returns to empty from any state. The scene owns both items.
//
// The display setters forward to the preview item and do nothing before
// createPreviewItem. Scale is pixels per millimetre; the enlarged lead is
// drawn at five times the preview's scale.
//
// GUI thread only; the items read their record without a lock.
class StdEcgPreviewScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // Screen scale (90 dots per inch) and the enlargement of a single lead.
    static constexpr double kDefaultPixelsPerMm = 3.543307;
    static constexpr double kZoomFactor = 5.0;

    explicit StdEcgPreviewScene(QObject *parent = nullptr);
    ~StdEcgPreviewScene() override;

    // Keeps rect for items created later and lays out the present ones.
    void setSceneRect(const QRectF &rect);

    // A new preview item of file (null: the process-wide record facade) at
    // the given scale, not yet in the scene. Call clearItems first when an
    // item exists already.
    void createPreviewItem(double pixelsPerMm, UxEcgFile *file = nullptr);
    // Puts the prepared preview item into the scene once.
    void itemShow();
    // Removes and deletes every item of the scene.
    void clearItems();

    void setSpeed(double speed, bool update);
    // One gain (mm/mV) for limb and chest leads, or the record's suggested
    // gains with autoGain.
    void setGain(double gain, bool autoGain, bool update);
    void setLayout(int layout, bool update);
    void setCompareMode(bool compare);
    void setLeadList(const QStringList &labels);
    void setStartMs(int startMs);
    // Start of the shown waveform, ms; 0 without a preview item.
    int getStartMs() const;
    // The gains in use, automatic ones included; untouched without an item.
    void getGain(float *limbGain, float *chestGain) const;

    // State, for the owners and for tests.
    StdEcgPreviewItem *previewItem() const { return m_previewItem; }
    StdEcgZoomItem *zoomItem() const { return m_zoomItem; }
    bool isShown() const { return m_shown; }
    double pixelsPerMm() const { return m_pixelsPerMm; }
    QRectF storedSceneRect() const { return m_sceneRect; }

signals:
    void sigEcgWaveStartMs(int startMs);
    // Scale now in use and whether a single lead is enlarged.
    void sigEcgWaveZoom(double pixelsPerMm, bool zoomed);

public slots:
    void ecgWaveZoom(int lead, QString &label, int startMs, double speed, double gain);
    void ecgWavePreview();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void dropZoomItem();

    QRectF m_sceneRect;
    UxEcgFile *m_file = nullptr;
    double m_pixelsPerMm = kDefaultPixelsPerMm;
    StdEcgPreviewItem *m_previewItem = nullptr;
    bool m_shown = false;
    StdEcgZoomItem *m_zoomItem = nullptr;
};

#endif // STDECGPREVIEWSCENE_H
