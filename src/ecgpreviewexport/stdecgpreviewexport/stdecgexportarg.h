#ifndef STDECGEXPORTARG_H
#define STDECGEXPORTARG_H

#include <QString>

// Paint arguments of one exported report page (PDF, PNG or JPG). The report
// exporter fills them; the export driver uses the file fields and hands the
// whole record to the page painter, which reads only institutionName, grid,
// dpi, pageSize and signPath.
struct StdEcgExportArg
{
    QString exportPath;         // directory of the exported files
    int nameMode = 0;           // how file names are made
    QString format;             // "pdf", "png", "jpg", "png_wave", "jpg_wave"
    int scaling = 0;
    int direction = 0;          // 0 portrait, 1 landscape
    QString institutionName;    // put before the report title; empty = none
    int grid = 1;               // 0 no grid, 1 grid
    int dpi = 300;              // dots per inch; the page's millimetre scale is dpi / 25.4
    int pageSize = 0;           // 0 A4, 1 A5
    QString signPath;           // signature image; blank = none
};

#endif // STDECGEXPORTARG_H
