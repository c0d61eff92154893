#ifndef STDECGEXPORTARG_H
#define STDECGEXPORTARG_H

#include <QString>

// Paint arguments of one exported report page (PDF, PNG or JPG). The report
// export driver fills them and uses the file fields; StdEcgExport sets up the
// page from dpi, pageSize, direction and scaling; the page painter reads
// institutionName, grid, dpi, pageSize, signPath, signer and signTime.
struct StdEcgExportArg
{
    QString exportPath;         // directory of the exported files
    QString fileName;           // base name of the report's files: no folder, no suffix
    QString institutionName;    // put before the report title; empty = none
    QString format;             // the settings' list of format names, joined by ","
    double scaling = 100.0;     // image scale, per cent; 100 = none
    int grid = 1;               // 0 no grid, 1 grid
    int dpi = 300;              // dots per inch; the page's millimetre scale is dpi / 25.4
    int direction = 0;          // 0 landscape, any other value portrait
    int pageSize = 0;           // 0 A4, 1 A5, other values the printer's default
    QString signPath;           // signature image; blank = none
    QString signer;             // the doctor who signed the report; empty = not signed
    QString signTime;           // when it was signed, "yyyy-MM-dd HH:mm:ss"; shown with a signer only
};

#endif // STDECGEXPORTARG_H
