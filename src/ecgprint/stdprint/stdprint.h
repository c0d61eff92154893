#ifndef STDPRINT_H
#define STDPRINT_H

#include "diagnoseinfo.h"
#include "stdecgprintarg.h"
#include "uxreportsettings.h"

#include <QObject>
#include <QString>

class QPrinter;
class UxEcgFile;

// Prints one standard resting-ECG report: reads the print settings and the
// report text of a request, writes the report's values into the record facade
// it is given (in memory only: a print never writes the record file), and
// paints the page through StdEcgExport::print, relaying the painter's progress
// rescaled to what is left of the bar.
//
// One object per job, used by one thread.
class StdPrint : public QObject
{
    Q_OBJECT

public:
    // The print settings of a request's printInfo.
    struct Settings
    {
        int preview = 0;         // RunSetting.Preview: 0 "off", 1 "on"
        QString institutionName; // BaseSetting.InstitutionName
        int grid = 0;            // BaseSetting.Grid: 0 "off", 1 "on"
        int dpi = kDefaultDpi;   // BaseSetting.Dpi
        int direction = 0;       // BaseSetting.Direction: 0 "landscape", 1 "portrait"
        int pageSize = 0;        // BaseSetting.PageSize: 0 "A4", 1 "A5", 2 "Letter"
    };

    // A Dpi that is no number or lies outside this range reads as the default:
    // a printer asked for 0 or 100000 dots per inch either fails or paints
    // nothing useful.
    static constexpr int kDefaultDpi = UxReportSettings::kDefaultDpi;
    static constexpr int kMinDpi = 72;
    static constexpr int kMaxDpi = UxReportSettings::kMaxDpi;

    explicit StdPrint(QObject *parent = nullptr);
    ~StdPrint() override;

    // The facade the report is written into and the page drawn from (not
    // owned). Without one nothing can be printed.
    void setEcgFile(UxEcgFile *file) { m_file = file; }

    // Reads the print settings; false for an empty text or one that is not
    // JSON (the settings keep their values).
    bool setPrintArg(const QString &printInfo);
    // Reads the report text and writes it into the facade. An empty text is
    // no error: the record keeps its own values and no signature is drawn.
    // False, with the facade untouched, for a text that is not JSON; false
    // too without a facade or when the facade refused a value.
    bool setDiagnoseArg(const QString &diagnoseInfo);
    // Paints the page; progress starts at progress + 5. False without a
    // printer or facade, or when the painter fails.
    bool print(QPrinter *printer, int progress);

    const Settings &settings() const { return m_settings; }
    const diagnoseInfo_t &diagnoseInfo() const { return m_info; }
    // The painter's arguments made of the settings and the report's signing
    // (doctor, time and signature image).
    StdEcgPrintArg printArg() const;
    // Why the last failing step failed.
    QString errorString() const { return m_error; }

signals:
    void sigPrintProgress(int progress);

private slots:
    void updatePrintProgress(int progress);

private:
    bool updatePrintInfo(const QString &printInfo);

    UxEcgFile *m_file = nullptr;
    Settings m_settings;
    diagnoseInfo_t m_info;
    int m_progressBase = 0;
    QString m_error;
};

#endif // STDPRINT_H
