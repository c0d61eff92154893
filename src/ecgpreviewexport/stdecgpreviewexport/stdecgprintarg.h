#ifndef STDECGPRINTARG_H
#define STDECGPRINTARG_H

#include <QString>

// Paint arguments of one printed or previewed report page. The print
// program's driver fills them; the page painter reads only institutionName,
// grid, dpi, pageSize, signPath, signer and signTime. The millimetre scale comes from dpi even
// when the printer runs at another resolution.
struct StdEcgPrintArg
{
    QString institutionName;    // put before the report title; empty = none
    int grid = 1;               // 0 no grid, 1 grid
    int dpi = 300;              // dots per inch; the page's millimetre scale is dpi / 25.4
    int pageSize = 0;           // 0 A4, 1 A5, other values the printer's default
    QString signPath;           // signature image; blank = none
    QString signer;             // the doctor who signed the report; empty = not signed
    QString signTime;           // when it was signed, "yyyy-MM-dd HH:mm:ss"; shown with a signer only
    bool preview = false;       // print preview instead of printing: 300 dpi
    int direction = 0;          // 0 landscape, any other value portrait
};

#endif // STDECGPRINTARG_H
