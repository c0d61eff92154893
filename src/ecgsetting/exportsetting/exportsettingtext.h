#ifndef EXPORTSETTINGTEXT_H
#define EXPORTSETTINGTEXT_H

#include "exportsettinginfo.h"

#include <QDateTime>
#include <QString>

// The two JSON texts the main window hands over with each request, built
// fresh from its export settings: the export settings text for the export
// dialog and the print settings text for the print program. Every index of
// the record is expected within its table (the readers keep it there); one
// outside gives an empty text for that key.
class ExportSettingText
{
public:
    // The export settings text; "Interface" is "on" when interfaceOn.
    static QString getExportInfo(const ExportSettingInfo &info, bool interfaceOn);
    // The print settings text; "Preview" is "on" when preview.
    static QString getPrintInfo(const ExportSettingInfo &info, bool preview);

    // The names of the set format bits 0-10, bit 0 first, joined by ","; ""
    // when none is set. Higher bits are ignored.
    static QString formatNames(int format);

private:
    ExportSettingText() = delete;
};

#endif // EXPORTSETTINGTEXT_H
