#ifndef BASEEXPORTSETTINGINFO_H
#define BASEEXPORTSETTINGINFO_H

#include <QString>

// One item of the export file-naming rule: an element followed by its
// delimiter.
struct NameModeInfo
{
    enum Mode { ModeNone = 0, ModePid = 1, ModeTime = 2 };

    int mode = ModeNone;  // naming element: none, the patient id, the record's check time
    QString delimit;      // up to four characters written after the element
};

// The basic export settings (object "BaseExport" of section
// "CorvaneSettingExport"): what print and export share.
struct BaseExportSettingInfo
{
    enum Direction { Landscape = 0, Portrait = 1 };
    enum PageSize { PageA4 = 0, PageA5 = 1 };
    enum ExportMode { ExportManual = 0, ExportAuto = 1 };

    QString institutionName;
    int direction = Landscape;
    NameModeInfo nameMode[2] = { { NameModeInfo::ModeTime, QString() }, { NameModeInfo::ModeNone, QString() } };
    int pageSize = PageA4;
    double scaling = 100.0;       // image scaling in per cent, 10-100
    int exportMode = ExportManual;  // automatic: each newly saved record is exported
};

#endif // BASEEXPORTSETTINGINFO_H
