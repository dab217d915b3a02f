// Pages measured the way a teacher would measure the paper: a PDF file is rendered at
// 254 dots per inch (100 dots per centimetre) by poppler's tools and the pixels are
// counted; its texts are read back with pdftotext. Tests that need the tools skip
// when poppler-utils is not installed.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace pdfpages
{

constexpr int dpi = 254;
constexpr int dotsPerCentimetre = 100;
// 10 mm margins: the printable area's top-left corner on the rendered page.
constexpr int marginDots = 100;

inline const QRgb shapeColour = qRgb(128, 0, 0); // 0x00000080
inline const QRgb gridColour = qRgb(120, 144, 176);

inline bool havePoppler()
{
    for (const char *tool : { "pdftoppm", "pdfimages", "pdftotext" })
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return false;
    return true;
}

#define SKIP_WITHOUT_POPPLER()                                                                     \
    if (!pdfpages::havePoppler())                                                                  \
    GTEST_SKIP() << "poppler-utils (pdftoppm, pdfimages, pdftotext) are not installed"

inline QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The first page at 254 dpi. Without antialiasing every dot is wholly one colour.
inline QImage rendered(const QString &pdf)
{
    const QString prefix = pdf + QStringLiteral(".page");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
            QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, prefix });
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The page's text lines as pdftotext lays them out, blank lines left out.
inline QStringList textLines(const QString &pdf)
{
    const QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") }));
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        if (!line.trimmed().isEmpty())
            lines.push_back(line.trimmed());
    return lines;
}

inline bool near(QRgb pixel, QRgb colour)
{
    return std::abs(qRed(pixel) - qRed(colour)) < 50
        && std::abs(qGreen(pixel) - qGreen(colour)) < 50
        && std::abs(qBlue(pixel) - qBlue(colour)) < 50;
}

// The dots of one colour in a row or column through `at`, counted both ways.
inline int runThrough(const QImage &page, QPoint at, QPoint step, QRgb colour)
{
    if (!page.valid(at) || !near(page.pixel(at), colour))
        return 0;
    int length = 1;
    for (QPoint p = at + step; page.valid(p) && near(page.pixel(p), colour); p += step)
        ++length;
    for (QPoint p = at - step; page.valid(p) && near(page.pixel(p), colour); p -= step)
        ++length;
    return length;
}

// The middles of the grid lines met along a row or column.
inline std::vector<double> gridLines(const QImage &page, QPoint from, QPoint step)
{
    std::vector<double> middles;
    int start = -1, k = 0;
    for (QPoint p = from; page.valid(p); p += step, ++k) {
        const bool line = near(page.pixel(p), gridColour);
        if (line && start < 0)
            start = k;
        if (!line && start >= 0) {
            middles.push_back((start + k - 1) / 2.0);
            start = -1;
        }
    }
    return middles;
}

} // namespace pdfpages
