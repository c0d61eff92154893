#ifndef DICOMCHECK_H
#define DICOMCHECK_H

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextCodec>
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
// One error is allowed too, with its summary line: a text value whose byte
// count exceeds its type's limit while its character count keeps within it
// (LO, SH, PN, ST, LT). The standard counts these limits in characters; the
// checker counts bytes, so a Chinese patient id of 33 characters (66 bytes
// of GB18030) draws it. The value is read from the message (UTF-8 when it is
// valid UTF-8, else GB18030, the two sets the writer uses) and counted.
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
    const QByteArray bytes = check.readAll();
    const QString out = QString::fromUtf8(bytes);
    if (output)
        *output = out;

    // The byte-count errors of values within their limit in characters.
    static const QRegularExpression byteCount(QStringLiteral(
        "^Error - Value invalid for this VR - \\(0x[0-9a-f]{4},0x[0-9a-f]{4}\\) (LO|SH|PN|ST|LT) .* = <(.*)> - "
        "Length invalid for this VR = (\\d+), expected <= (\\d+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    auto withinCharacters = [](const QByteArray &line) {
        // Latin-1 keeps every byte of the value as one character.
        const QRegularExpressionMatch m = byteCount.match(QString::fromLatin1(line));
        if (!m.hasMatch())
            return false;
        const QByteArray value = m.captured(2).toLatin1();
        QTextCodec::ConverterState state;
        QString text = QTextCodec::codecForName("UTF-8")->toUnicode(value.constData(), value.size(), &state);
        if (state.invalidChars > 0)
            text = QTextCodec::codecForName("GB18030")->toUnicode(value);
        return text.toUcs4().size() <= m.captured(4).toInt() && value.size() > m.captured(4).toInt();
    };
    bool onlyByteCounts = true;
    for (const QByteArray &line : bytes.split('\n'))
        if (line.startsWith("Error - Value invalid for this VR") && !withinCharacters(line))
            onlyByteCounts = false;

    QVector<QRegularExpression> patterns;
    for (const char *pattern : allowed)
        patterns << QRegularExpression(QString::fromLatin1(pattern));
    QStringList findings;
    const QList<QByteArray> rawLines = bytes.split('\n');
    for (const QByteArray &raw : rawLines) {
        const QString line = QString::fromUtf8(raw);
        if (raw.isEmpty())
            continue;
        if (withinCharacters(raw)
            || (onlyByteCounts && line == QLatin1String("Error - Dicom dataset contains invalid data values for Value Representations"))) {
            continue;
        } else if (line.startsWith(QLatin1String("Error")) || line.startsWith(QLatin1String("Abort"))) {
            findings << line;
        } else if (line.startsWith(QLatin1String("Warning"))
                   && std::none_of(patterns.begin(), patterns.end(),
                                   [&](const QRegularExpression &re) { return re.match(line).hasMatch(); })) {
            findings << line;
        }
    }
    // The checker did run over the file: it names the object it checked.
    if (!out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).contains(QStringLiteral("GeneralECG")))
        findings << QStringLiteral("dciodvfy did not check a General ECG object: ") + out.left(500);
    return findings;
}

#endif // DICOMCHECK_H
