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
    int speed = 3;       // PaperSpeed index (12.5 mm/s)
    int gain = 3;        // DisplayGain index (10 mm/mV)
    int layout6 = 2;     // "6x1", the only 6-lead layout offered
    int layout12 = 3;    // position in the lead count's layout list (6x2)
    int layout15 = 0;
    int layout18 = 0;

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
