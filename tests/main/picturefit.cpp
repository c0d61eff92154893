// Makes a screen grab small enough for the README's pictures:
//
//   picturefit <input .png> <output .png> <width> <bytes>
//
// Scales the picture down to the width (never up), and writes it as a
// full-colour PNG when that stays within the byte budget; otherwise as a PNG
// of at most 256 colours (the grabs are flat interface colours, so a palette
// keeps them readable), and narrower in steps of a tenth until it fits.
// Exits with 1 when the picture cannot be read, written or made to fit.

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

namespace {

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // 0 is the strongest compression of Qt's PNG writer.
    image.save(&buffer, "PNG", 0);
    return bytes;
}

// The picture with its colours reduced to one palette of at most 256 entries.
QImage paletted(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int width = args.size() == 5 ? args.at(3).toInt() : 0;
    const qint64 budget = args.size() == 5 ? args.at(4).toLongLong() : 0;
    if (width <= 0 || budget <= 0) {
        std::fprintf(stderr, "usage: picturefit <input .png> <output .png> <width> <bytes>\n");
        return 2;
    }
    QImage source(args.at(1));
    if (source.isNull()) {
        std::fprintf(stderr, "picturefit: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    source = source.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    for (int w = qMin(width, source.width()); w >= 200; w = w * 9 / 10) {
        const QImage scaled = w == source.width() ? source : source.scaledToWidth(w, Qt::SmoothTransformation);
        bytes = pngBytes(scaled);
        if (bytes.size() <= budget)
            break;
        bytes = pngBytes(paletted(scaled));
        if (bytes.size() <= budget)
            break;
    }
    if (bytes.isEmpty() || bytes.size() > budget) {
        std::fprintf(stderr, "picturefit: %s does not fit in %lld bytes\n", qPrintable(args.at(1)), budget);
        return 1;
    }
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "picturefit: cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
