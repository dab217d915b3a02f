// Renders the program's SVG pictures at build time, so that the program itself needs
// no SVG library: the main menu's picture at its size and twice that, as pixels ready
// to show (OUT.pixels), and the window icon at the sizes desktops ask for (OUT.png).
//   render_pictures SVG OUT WIDTHxHEIGHT [OUT WIDTHxHEIGHT ...]
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace
{

// The picture as the screen takes it, so that showing it costs no decoding: its width
// and height (32 bits each) and its rows of premultiplied ARGB, in this machine's byte
// order (the program is built where it runs).
bool savePixels(const QImage &image, const QString &fileName)
{
    QFile file(fileName);
    const quint32 size[] = { quint32(image.width()), quint32(image.height()) };
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char *>(size), sizeof size) == sizeof size
        && file.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())
        == image.sizeInBytes();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: render_pictures SVG OUT WIDTHxHEIGHT ...\n");
        return 2;
    }
    // The drawings hold no text, so no application object (nor a platform) is needed
    // to paint them into an image.
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_pictures: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const QList<QByteArray> size = QByteArray(argv[i + 1]).split('x');
        QImage image(
            size.value(0).toInt(), size.value(1).toInt(), QImage::Format_ARGB32_Premultiplied);
        if (size.size() != 2 || image.isNull()) {
            std::fprintf(stderr, "render_pictures: no size %s\n", argv[i + 1]);
            return 2;
        }
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        const QString out = QString::fromLocal8Bit(argv[i]);
        if (out.endsWith(QLatin1String(".pixels")) ? !savePixels(image, out)
                                                   : !image.save(out, "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
