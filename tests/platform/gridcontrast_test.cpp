// Counting squares is the lesson: the grid's lines stand out from the paper at least
// 3:1, on screen and on paper, as graphics that carry meaning must; the measures'
// text stands out 4.5:1 from the paper and from the lines, as text must.
#include "platform/programfolder.h"
#include "printing/printscene.h"
#include "shapes/measurelabels.h"

#include <QDir>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

// The contrast ratio of two colours by their relative luminance (sRGB).
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(GridContrast, LinesStandOutThreeToOneOnScreenAndOnPaper)
{
    EXPECT_NEAR(contrast(QColor(184, 206, 228), Qt::white), 1.62, 0.01) << "the measure itself";
    for (const char *name : { "aaa.gif", "bbb.gif", "ccc.gif" }) {
        const QImage picture(QDir(programfolder::path()).filePath(QLatin1String(name)));
        ASSERT_FALSE(picture.isNull()) << name;
        // A line runs along the top row and the left column; the paper lies inside.
        const QColor line = picture.pixelColor(0, 0), paper = picture.pixelColor(5, 5);
        EXPECT_EQ(paper, QColor(Qt::white)) << name;
        EXPECT_GE(contrast(line, paper), 3.0) << name;
        EXPECT_EQ(line, printing::gridLineColor)
            << name << ": the printed grid has the screen's colour";
    }
}

TEST(GridContrast, MeasuresReadFourAndAHalfToOneOnPaperPlateAndGridLines)
{
    for (const QColor &under :
        { QColor(Qt::white), drawinglook::measurePlateColor, printing::gridLineColor })
        EXPECT_GE(contrast(drawinglook::measureTextColor, under), 4.5)
            << under.name().toStdString();
}
