#ifndef STDECGEXPORTSETTINGINFO_H
#define STDECGEXPORTSETTINGINFO_H

#include <QString>

// The resting-ECG export settings (object "StdEcgExport" of section
// "CorvaneSettingExport"). The indexes select entries of the page's radio
// groups and of the value tables of the print and export settings texts.
struct StdEcgExportSettingInfo
{
    // The export formats, one bit each of format. The order is that of the
    // format names the export driver understands.
    enum FormatBit {
        FormatPdf = 0x001,
        FormatPng = 0x002,
        FormatJpg = 0x004,
        FormatXml = 0x008,
        FormatHl7 = 0x010,
        FormatDicom = 0x020,
        FormatPngWave = 0x040,
        FormatJpgWave = 0x080,
        FormatIni = 0x100,
        FormatJson = 0x200,
        FormatXmlNotWave = 0x400
    };
    static const int FormatCount = 11;
    // The largest value the range check keeps: bit 11 alone has no format but
    // is carried through unchanged.
    static const int FormatMax = 2048;

    QString exportPath;  // export directory
    int format = 0;      // FormatBit set
    int grid = 1;        // 0 off, 1 on
    int speed = 3;       // 5, 6.25, 10, 12.5, 25, 50 mm/s
    int gain = 3;        // 1.25, 2.5, 5, 10, 20, 40 mm/mV
    int layout6 = 2;     // "6x1", the only 6-lead layout offered
    int layout12 = 3;    // 3x4, 3x4+1, 3x4+3, 6x2, 6x2+1, 12x1
    int layout15 = 0;    // 5x3, 5x3+1
    int layout18 = 0;    // 6x3, 6x3+1, 9x2, 9x2+1

    // The name of format bit i (0-10) as the export driver knows it; null
    // outside.
    static const char *formatName(int bit)
    {
        static const char *const names[FormatCount] = { "pdf", "png", "jpg", "xml", "hl7", "dicom",
                                                        "png_wave", "jpg_wave", "ini", "json",
                                                        "xml_not_wave" };
        return bit >= 0 && bit < FormatCount ? names[bit] : nullptr;
    }
};

#endif // STDECGEXPORTSETTINGINFO_H
