#ifndef EXPORTPAGESIZE_H
#define EXPORTPAGESIZE_H

#include <QSize>

// The pixel size of an exported report page: the full paper at the given
// resolution, scaled. The export dialog and the export settings page agree on
// it through this one function.
class ExportPageSize
{
public:
    // scaling in per cent (at least 1), pageSize 0 A4 / 1 A5, orientation
    // 0 landscape / 1 portrait, dpi at least 50. The products are truncated
    // toward zero. Bad arguments give 0 x 0 and a diagnostic line naming the
    // first bad one.
    static QSize scaleSize(double scaling, unsigned pageSize, unsigned orientation, int dpi);

private:
    ExportPageSize() = delete;
};

#endif // EXPORTPAGESIZE_H
