#include "wfdbrecord.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QtEndian>
#include <cmath>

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
    rate = rec[2].section(QLatin1Char('/'), 0, 0).section(QLatin1Char('('), 0, 0).toDouble();
    sampleCount = rec[3].toInt();
    if (signalCount <= 0 || lines.size() < 1 + signalCount || rate <= 0 || sampleCount <= 0)
        return fail(error, QStringLiteral("bad record line: %1").arg(lines.first()));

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
            s.gain = g.section(QLatin1Char('/'), 0, 0).section(QLatin1Char('('), 0, 0).toDouble();
            if (s.gain == 0)
                s.gain = 200;
            const int adcZero = t.size() > 4 ? t[4].toInt() : 0;
            s.baseline = g.contains(QLatin1Char('(')) ? g.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt() : adcZero;
        }
        s.firstValue = t.size() > 5 ? t[5].toInt() : 0;
        s.name = t.size() > 8 ? t.mid(8).join(QLatin1Char(' ')) : QString();
        signalInfo << s;
    }

    // Signals that share a file are interleaved frame by frame in header order.
    samples = QVector<QVector<int>>(signalCount, QVector<int>(sampleCount));
    const QDir dir = QFileInfo(headerPath).absoluteDir();
    int i = 0;
    while (i < signalCount) {
        int group = 1;
        while (i + group < signalCount && signalInfo[i + group].fileName == signalInfo[i].fileName)
            ++group;
        const int format = signalInfo[i].format;
        QFile data(dir.filePath(signalInfo[i].fileName));
        if (!data.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot open %1").arg(data.fileName()));
        const QByteArray bytes = data.readAll();
        if (format != 16)
            return fail(error, QStringLiteral("format %1 is not supported").arg(format));
        if (bytes.size() < qint64(sampleCount) * group * 2)
            return fail(error, QStringLiteral("%1 is shorter than the header says").arg(data.fileName()));
        const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
        for (int n = 0; n < sampleCount; ++n)
            for (int k = 0; k < group; ++k)
                samples[i + k][n] = qFromLittleEndian<qint16>(p + (qint64(n) * group + k) * 2);
        i += group;
    }
    return true;
}

int WfdbRecord::signalIndex(const QString &signalName) const
{
    for (int i = 0; i < signalInfo.size(); ++i)
        if (signalInfo[i].name.compare(signalName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int WfdbRecord::microvolts(int signal, int sample) const
{
    const WfdbSignal &s = signalInfo[signal];
    return int(std::lround((samples[signal][sample] - s.baseline) * 1000.0 / s.gain));
}
