/*
 * Reads WFDB records and MIT-format annotation files whole into memory. load parses the header's
 * record line, then one line per signal, then decodes each signal file. Consecutive signals that
 * name the same file form a group that is read in one pass, with their values interleaved frame by
 * frame. signalIndex and microvolts work on what load filled, so a successful load must come
 * first, and neither checks its indexes. readWfdbAnnotations walks the annotation words in order,
 * keeping one running sample time that ordinary annotations and skip records both advance.
 */
#include "wfdbrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QtEndian>
#include <cmath>

// Stores the text in *error only when the caller passed a place for it, and returns false, so each
// failure path is a single return.
static bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool WfdbRecord::load(const QString &headerPath, QString *error)
{
    QFile header(headerPath);
    if (!header.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(error, QStringLiteral("cannot open %1").arg(headerPath));
    QStringList lines;
    // Lines are trimmed, so a carriage return left by CRLF endings disappears; comment lines are
    // collected wherever they stand and never count as record or signal lines.
    for (const QByteArray &raw : header.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('#')))
            comments << line.mid(1).trimmed();
        else if (!line.isEmpty())
            lines << line;
    }
    if (lines.isEmpty())
        return fail(error, QStringLiteral("empty header"));

    const QStringList rec = lines.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (rec.size() < 4)
        return fail(error, QStringLiteral("record line needs name, signals, rate and length"));
    name = rec[0];
    const int signalCount = rec[1].toInt();
    // Only the number before any '/' or '(' is kept: for example "360/90(0)" gives a rate of 360.
    rate = rec[2].section(QLatin1Char('/'), 0, 0).section(QLatin1Char('('), 0, 0).toDouble();
    sampleCount = rec[3].toInt();
    // After the record line there must be at least signalCount signal lines; any further lines are
    // ignored.
    if (signalCount <= 0 || lines.size() < 1 + signalCount || rate <= 0 || sampleCount <= 0)
        return fail(error, QStringLiteral("bad record line: %1").arg(lines.first()));

    // Cleared so that a second load on the same object does not keep the old signals.
    signalInfo.clear();
    for (int i = 0; i < signalCount; ++i) {
        const QStringList t = lines[1 + i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (t.size() < 2)
            return fail(error, QStringLiteral("bad signal line: %1").arg(lines[1 + i]));
        WfdbSignal s;
        s.fileName = t[0];
        s.format = t[1].toInt();
        if (t.size() > 2) {
            const QString g = t[2];
            // Parsed like the rate: "200(1024)/mV" gives a gain of 200 and, from the parenthesis,
            // a baseline of 1024. A zero or unparsable gain falls back to 200.
            s.gain = g.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('('), 0, 0).toDouble();
            if (s.gain == 0)
                s.gain = 200;
            // Without a parenthesised baseline, the fifth field stands in; without that field, 0.
            // A line with no gain field at all keeps the defaults of 200 and 0.
            const int adcZero = t.size() > 4 ? t[4].toInt() : 0;
            s.baseline = g.contains(QLatin1Char('(')) ? g.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt() : adcZero;
        }
        s.firstValue = t.size() > 5 ? t[5].toInt() : 0;
        // The ninth field and everything after it form the description, rejoined with single
        // spaces because the split dropped the original spacing.
        s.name = t.size() > 8 ? t.mid(8).join(QLatin1Char(' ')) : QString();
        signalInfo << s;
    }

    // Signals that share a file are interleaved frame by frame in header order.
    samples = QVector<QVector<int>>(signalCount, QVector<int>(sampleCount));
    // Signal file names are resolved against the header's directory, not the working directory.
    const QDir dir = QFileInfo(headerPath).absoluteDir();
    int i = 0;
    while (i < signalCount) {
        int group = 1;
        // Only adjacent signals with the same file name join a group.
        while (i + group < signalCount && signalInfo[i + group].fileName == signalInfo[i].fileName)
            ++group;
        // The first signal of the group decides the format for the whole group.
        const int format = signalInfo[i].format;
        QFile data(dir.filePath(signalInfo[i].fileName));
        if (!data.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot open %1").arg(data.fileName()));
        const QByteArray bytes = data.readAll();
        const qint64 values = qint64(sampleCount) * group;   // samples of the group, frame by frame
        const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
        if (format == 16) {
            // Format 16 takes two bytes per value: two signals of 1000 samples need at least 4000
            // bytes. Any extra bytes are ignored.
            if (bytes.size() < values * 2)
                return fail(error, QStringLiteral("%1 is shorter than the header says").arg(data.fileName()));
            // Value k of frame n sits at index n*group+k. With a group of 2, sample 3 of the
            // second signal is value 7, in bytes 14 and 15.
            for (int n = 0; n < sampleCount; ++n)
                for (int k = 0; k < group; ++k)
                    samples[i + k][n] = qFromLittleEndian<qint16>(p + (qint64(n) * group + k) * 2);
        } else if (format == 212) {
            // Two 12-bit two's-complement samples in three bytes: the low byte of
            // the first, the high nibbles of both, the low byte of the second.
            if (bytes.size() < (values * 3 + 1) / 2)
                return fail(error, QStringLiteral("%1 is shorter than the header says").arg(data.fileName()));
            // Values v and v+1 (v even) share the triple that starts at byte v/2*3. The size check
            // of (values*3+1)/2 lets the last triple of an odd count lack its unused third byte;
            // for 3 values, 5 bytes are enough.
            for (qint64 v = 0; v < values; ++v) {
                const uchar *b = p + (v / 2) * 3;
                int s = (v % 2 == 0) ? (b[0] | ((b[1] & 0x0F) << 8)) : (b[2] | ((b[1] & 0xF0) << 4));
                // Sign-extends 12 bits: a raw 0xFFF becomes -1 and 0x800 becomes -2048.
                if (s & 0x800)
                    s -= 4096;
                // Interleaved as in format 16: value v belongs to signal v % group, frame v /
                // group.
                samples[i + int(v % group)][int(v / group)] = s;
            }
        } else {
            // Any other format fails the whole load, and samples keeps whatever earlier groups had
            // already filled.
            return fail(error, QStringLiteral("format %1 is not supported").arg(format));
        }
        i += group;
    }
    return true;
}

int WfdbRecord::signalIndex(const QString &signalName) const
{
    // Linear search; when descriptions repeat, the first match wins.
    for (int i = 0; i < signalInfo.size(); ++i)
        if (signalInfo[i].name.compare(signalName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int WfdbRecord::microvolts(int signal, int sample) const
{
    const WfdbSignal &s = signalInfo[signal];
    // Subtracts the baseline and converts ADC units per millivolt to microvolts, rounding to
    // nearest: with gain 200 and baseline 0, a raw 37 gives 185.
    return int(std::lround((samples[signal][sample] - s.baseline) * 1000.0 / s.gain));
}

bool WfdbAnnotation::isBeat() const
{
    // Membership in this fixed list decides; every other code, including negative ones, is not a
    // beat.
    static const QVector<int> beats = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 25, 30, 34, 35, 38, 41 };
    return beats.contains(code);
}

QString WfdbAnnotation::symbol() const
{
    // Indexed by code. Empty entries, and codes outside the table, give an empty string.
    static const char *const symbols[] = {
        "", "N", "L", "R", "a", "V", "F", "J", "A", "S", "E", "j", "/", "Q", "~", "", "|", "",
        "s", "T", "*", "D", "\"", "=", "p", "B", "^", "t", "+", "u", "?", "!", "[", "]", "e",
        "n", "@", "x", "f", "(", ")", "r" };
    return code >= 0 && code < int(sizeof(symbols) / sizeof(symbols[0]))
               ? QString::fromLatin1(symbols[code]) : QString();
}

bool readWfdbAnnotations(const QString &path, QVector<WfdbAnnotation> *annotations, QString *error)
{
    // Each record starts with a 16-bit little-endian word: 6 bits of code and
    // 10 bits of time difference. Codes 59-63 are pseudo-records: SKIP (a
    // 32-bit time step, high word first), NUM, SUB, CHN (fields of the last
    // annotation) and AUX (a text of the word's length, padded to even).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1").arg(path));
    const QByteArray bytes = file.readAll();
    const uchar *b = reinterpret_cast<const uchar *>(bytes.constData());
    const int n = bytes.size();
    annotations->clear();
    qint64 t = 0;
    int i = 0;
    // A whole word must remain; a trailing odd byte ends the loop, and the file then counts as
    // having no end marker.
    while (i + 1 < n) {
        const int word = b[i] | (b[i + 1] << 8);
        i += 2;
        // For example, the bytes 0x05 0x14 form word 0x1405, which is code 5 with a time
        // difference of 5.
        const int code = word >> 10;
        const int value = word & 0x3FF;
        // A zero word is the end marker; nothing after it is read.
        if (code == 0 && value == 0)
            return true;
        if (code == 59) {
            if (i + 4 > n)
                return fail(error, QStringLiteral("%1: truncated skip").arg(path));
            // The cast to qint32 lets a skip move the running time backwards.
            const quint32 v = (quint32(b[i] | (b[i + 1] << 8)) << 16) | quint32(b[i + 2] | (b[i + 3] << 8));
            t += qint32(v);
            i += 4;
        } else if (code == 63) {
            if (i + value > n)
                return fail(error, QStringLiteral("%1: truncated text").arg(path));
            if (!annotations->isEmpty())
                annotations->last().aux = QString::fromLatin1(bytes.mid(i, value)).remove(QChar(0));
            // Skips the text plus one pad byte when its length is odd, so the next word starts on
            // an even offset.
            i += value + (value & 1);
        } else if (code < 59) {
            t += value;
            WfdbAnnotation a;
            a.sample = int(t);
            a.code = code;
            annotations->append(a);
        }
    }
    // Running out of bytes without the zero word fails, but the annotations read so far stay in
    // *annotations.
    return fail(error, QStringLiteral("%1: no end-of-file marker").arg(path));
}
