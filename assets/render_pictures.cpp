// Renders the program's SVG pictures to PNG files at build time, so that the program
// itself needs no SVG library: the main menu's picture at its size and twice that,
// and the window icon at the sizes desktops ask for.
//   render_pictures SVG OUT.png WIDTHxHEIGHT [OUT.png WIDTHxHEIGHT ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: render_pictures SVG OUT.png WIDTHxHEIGHT ...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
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
        if (!image.save(QString::fromLocal8Bit(argv[i]), "PNG")) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
