// The measures on paper: the page says what the window shows, in text no smaller than
// 9 points, also when the drawing is shrunk to fit; and a page with them off is the
// page as it always was.
#include "printing/pdfexport.h"
#include "printing/printpage.h"
#include "support/drawnshapes.h"
#include "support/pdfpages.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pdfpages;
using printing::PrintScene;

namespace
{

constexpr MeasuresShown allShown { true, true, true };

// Corners (2, 8) (8, 8) (5, 4) on the large grid, and a problem above it, printed at
// 12 points, to hold the measures' text against: a word in letters, and one in kana,
// which may come from a font of its own.
PrintScene isoscelesScene(MeasuresShown shown)
{
    PrintScene scene;
    scene.canvasSize = printing::exportCanvasSize;
    scene.drawing.shapes = { drawnTriangle({ 100, 400 }, { 400, 400 }, { 250, 200 }) };
    scene.measures = shown;
    scene.problemText = QStringLiteral("ABC もんだい");
    return scene;
}

QString exported(const QTemporaryDir &dir, const PrintScene &scene)
{
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    EXPECT_TRUE(printing::exportPdf(pdf, scene).has_value());
    return pdf;
}

// The height pdftotext gives each word of the page, in points, by its text.
std::map<QString, double> wordHeights(const QString &pdf)
{
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") }));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="[^"]+" yMin="([^"]+)" xMax="[^"]+" yMax="([^"]+)">([^<]*)</word>)re"));
    std::map<QString, double> heights;
    for (const QRegularExpressionMatch &m : word.globalMatch(html))
        heights[m.captured(3)] = m.captured(2).toDouble() - m.captured(1).toDouble();
    return heights;
}

} // namespace

TEST(MeasuresOnPaper, ThePageSaysTheMeasuresShownAtNoLessThanNinePoints)
{
    SKIP_WITHOUT_POPPLER();
    PrintScene wide = isoscelesScene(allShown);
    // Base 2000 px = 40 cm: shrunk to fit, its text stays as large.
    wide.drawing.shapes.push_back(drawnTriangle({ 100, 800 }, { 2100, 800 }, { 1100, 500 }));
    const struct {
        const char *what;
        PrintScene scene;
        std::vector<const char *> words;
    } cases[] = {
        { "true size", isoscelesScene(allShown), { "6", "53°", "74°", "二等辺三角形" } },
        { "shrunk", wide, { "6", "40", "53°", "二等辺三角形" } },
        { "lengths only", isoscelesScene({ true, false, false }), { "6" } },
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString pdf = exported(dir, c.scene);
        const std::map<QString, double> heights = wordHeights(pdf);
        ASSERT_TRUE(heights.contains(QStringLiteral("ABC"))) << c.what << ": the problem";
        ASSERT_TRUE(heights.contains(QStringLiteral("もんだい"))) << c.what << ": the problem";
        // The problem is 12 points in the same face: the measures' words stand to its
        // words in the same script as their sizes do.
        for (const char *w : c.words) {
            const QString text = QString::fromUtf8(w);
            const double problem
                = heights.at(text.front().unicode() < 0x3000 ? QStringLiteral("ABC")
                                                             : QStringLiteral("もんだい"));
            ASSERT_TRUE(heights.contains(text)) << c.what << ": " << w;
            EXPECT_GE(heights.at(text) / problem * 12, 9) << c.what << ": " << w;
            EXPECT_LE(heights.at(text) / problem * 12, 12) << c.what << ": " << w;
        }
        EXPECT_TRUE(heights.contains(QStringLiteral("cm"))) << c.what;
    }
}

TEST(MeasuresOnPaper, OnlyTheMeasuresTurnedOnAreOnThePage)
{
    SKIP_WITHOUT_POPPLER();
    const struct {
        MeasuresShown shown;
        bool length, angle, name;
    } cases[] = {
        { {}, false, false, false },
        { { true, false, false }, true, false, false },
        { { false, true, false }, false, true, false },
        { { false, false, true }, false, false, true },
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        const QString text = textLines(exported(dir, isoscelesScene(c.shown))).join(u'\n');
        EXPECT_EQ(text.contains(QStringLiteral("6 cm")), c.length) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("53°")), c.angle) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("二等辺三角形")), c.name) << text.toStdString();
    }
}

TEST(MeasuresOnPaper, TheDrawnAreaHoldsTheLabelsOnlyWhenShown)
{
    const PrintScene off = isoscelesScene({});
    const PrintScene on = isoscelesScene(allShown);
    EXPECT_EQ(printing::drawnArea(off), QRectF(QPointF(98.5, 198.5), QPointF(401.5, 401.5)));
    const QRectF withLabels = printing::drawnArea(on);
    EXPECT_TRUE(withLabels.contains(printing::drawnArea(off)));
    // The base's length stands below it, 10 points high: at 50 pixels to 10 mm, more
    // than 14 pixels.
    EXPECT_GT(withLabels.bottom(), 401.5 + 14);
}
