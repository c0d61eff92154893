/*
 * Turns a scaling, a paper choice, an orientation and a resolution into the pixel size of an
 * exported page. The arguments are checked in order, and the first bad one is logged and gives 0 x
 * 0. A margin-free page layout then gives the full sheet in device pixels, and each side is scaled
 * by the per-cent value.
 */
#include "exportpagesize.h"

#include "uxdiag.h"

#include <QPageLayout>
#include <QPageSize>

static const double pageScalingMin = 1.0;  // per cent
static const int dpiMin = 50;

QSize ExportPageSize::scaleSize(double scaling, unsigned pageSize, unsigned orientation, int dpi)
{
    // The check is written as a negated comparison so that a NaN scaling fails it too.
    if (!(scaling >= pageScalingMin)) {
        UX_DIAG() << QStringLiteral("缩放比例参数异常！-- ") << scaling;
        return QSize(0, 0);
    }
    if (pageSize > 1) {
        UX_DIAG() << QStringLiteral("纸张大小参数异常！-- ") << pageSize;
        return QSize(0, 0);
    }
    if (orientation > 1) {
        UX_DIAG() << QStringLiteral("纸张方向参数异常！-- ") << orientation;
        return QSize(0, 0);
    }
    if (dpi < dpiMin) {
        UX_DIAG() << QStringLiteral("DPI参数异常！-- ") << dpi;
        return QSize(0, 0);
    }
    // The whole sheet without margins, as a printer set up this way reports
    // its full page in device pixels.
    const QPageLayout layout(QPageSize(pageSize == 0 ? QPageSize::A4 : QPageSize::A5),
                             orientation == 0 ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0));
    const QRect full = layout.fullRectPixels(dpi);
    // The sides are truncated, not rounded: a side of 1001 pixels at 50 per cent gives 500.
    return QSize(int(scaling * full.width() / 100.0), int(scaling * full.height() / 100.0));
}
