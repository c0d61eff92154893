#ifndef DICOMCHECK_H
#define DICOMCHECK_H

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>

// What dciodvfy (dicom3tools) says of an ECG waveform file of the DICOM
// writer, reduced to what a test must not accept: every error or abort, and
// every warning not on the list below. The list holds the warnings such a
// file draws by design: elements outside the ECG object kept for peers that
// read them (and the summary line saying so), the retired Other Patient IDs,
// the SRT protocol code, the program's local coding scheme ("99VELTRIN":
// the protocol of 6, 15 and 18 leads, RV5 and SV1, which the standard
// vocabularies do not code), and person names without "^" (a name typed as
// one text).
//
// Empty when the file passes. When dciodvfy does not run or does not name
// the General ECG object, the result says so.
inline QStringList dciodvfyFindings(const QString &dciodvfy, const QString &file, QString *output = nullptr)
{
    static const char *const allowed[] = {
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0010,0x1000\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0010,0x1040\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0010,0x2154\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0038,0x0300\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0038,0x0400\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0038,0x4000\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0040,0x1002\) )",
        R"(^Warning - Attribute is not present in standard DICOM IOD - \(0x0070,0x0006\) )",
        R"(^Warning - Dicom dataset contains attributes not present in standard DICOM IOD - this is a Standard Extended SOP Class$)",
        R"(^Warning - Retired attribute - \(0x0010,0x1000\) )",
        R"(^Warning - Dicom dataset contains retired attributes$)",
        R"(^Warning - CodingSchemeDesignator is deprecated - attribute <CodingSchemeDesignator> = <SRT>$)",
        R"(^Warning - Unrecognized defined term <99VELTRIN> for value 1 of attribute <Coding Scheme Designator>$)",
        R"(^Warning - Value dubious for this VR - \(0x[0-9a-f]{4},0x[0-9a-f]{4}\) PN .* - Retired Person Name form$)",
    };
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(dciodvfy, { file });
    if (!check.waitForFinished(60000))
        return { QStringLiteral("dciodvfy did not finish") };
    const QString out = QString::fromUtf8(check.readAll());
    if (output)
        *output = out;

    QVector<QRegularExpression> patterns;
    for (const char *pattern : allowed)
        patterns << QRegularExpression(QString::fromLatin1(pattern));
    QStringList findings;
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("Error")) || line.startsWith(QLatin1String("Abort"))) {
            findings << line;
        } else if (line.startsWith(QLatin1String("Warning"))
                   && std::none_of(patterns.begin(), patterns.end(),
                                   [&](const QRegularExpression &re) { return re.match(line).hasMatch(); })) {
            findings << line;
        }
    }
    // The checker did run over the file: it names the object it checked.
    if (!lines.contains(QStringLiteral("GeneralECG")))
        findings << QStringLiteral("dciodvfy did not check a General ECG object: ") + out.left(500);
    return findings;
}

#endif // DICOMCHECK_H
