#ifndef EXPORTSETTINGINFO_H
#define EXPORTSETTINGINFO_H

#include "baseexportsettinginfo.h"
#include "stdecgexportsettinginfo.h"

// The export settings of section "CorvaneSettingExport", as the main window
// keeps them to build its print and export settings texts.
struct ExportSettingInfo
{
    BaseExportSettingInfo baseExport;      // object "BaseExport"
    StdEcgExportSettingInfo stdEcgExport;  // object "StdEcgExport"
};

#endif // EXPORTSETTINGINFO_H
