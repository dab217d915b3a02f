/*
 * Builds the two ShapeKind values, one for the triangle window and one for the quadrilateral
 * window. Each is a function-local static made on the first call, so every caller shares one
 * object whose reference stays valid for the program's life. Each maker fills the corner count,
 * the side layout, the guide anchors and shape 0's standard corners, then the window's texts. Only
 * the quadrilateral turns on the two behaviour flags. The triangle's unused fourth slots are left
 * at zero.
 */
#include "shapekind.h"

#include <cmath>

namespace
{

ShapeKind makeTriangle()
{
    ShapeKind kind;
    kind.corners = 3;
    // The triangle's sides are listed as corner pairs 0–1, 0–2 and 1–2 rather than going round the
    // shape. The fourth entry is never a side, since corners is 3.
    kind.sides = { { { 0, 1 }, { 0, 2 }, { 1, 2 }, { 0, 0 } } };
    // The guides always anchor on the two other corners: when corner 0 is grabbed they anchor on 2
    // and 1, when corner 1 on 2 and 0, and when corner 2 on 0 and 1.
    kind.guideAnchors = { { { 2, 1 }, { 2, 0 }, { 0, 1 }, { 0, 0 } } };
    // The apex sits at 60 degrees from the base.
    const double theta = 60 * roundedPi / 180;
    // The base runs from (100, 400) to (450, 400), 350 long. The apex is 350 from the first corner
    // at 60 degrees, about (275, 96.9), so it is 350 from both base corners and the standard
    // triangle is equilateral.
    kind.standardCorners = { QPointF(100, 400), QPointF(450, 400),
        QPointF(100 + 350 * std::cos(theta), 400 - 350 * std::sin(theta)), QPointF() };

    ShapeKind::Texts &t = kind.texts;
    t.windowName = QStringLiteral("frmsankaku");
    t.caption = QStringLiteral("三角形を作ろう");
    t.newShapeCaption = QStringLiteral("新しい三角形");
    t.newShapeTooltip = QStringLiteral("新しい三角形をつくれるよ。");
    t.newShapeMenu = QStringLiteral("あたらしい三角形");
    t.colourTooltip = QStringLiteral("三角形の線の色を変えられるよ。");
    t.deleteTooltip = QStringLiteral("三角形をけす");
    t.restoreTooltip = QStringLiteral("消した三角形をもとにもどす。");
    t.eraseCirclesTooltip = QStringLiteral("かいた円をけすことができるよ");
    t.protractorTooltip = QStringLiteral("ぶんどきで角度がはかれるよ。");
    t.clearProtractorTooltip = QStringLiteral("ぶんどきをけします。");
    t.previousProblemTooltip = QStringLiteral("前の問題にもどる");
    t.gridMenuName = QStringLiteral("mnuhougan");
    t.settingsMenu = QStringLiteral("三角形のせってい");
    t.deleteMenu = QStringLiteral("三角形をけす");
    t.restoreMenu = QStringLiteral("けした三角形をだす");
    t.toolsMenuName = QStringLiteral("mnukinou");
    t.compassItemName = QStringLiteral("mnukompas");
    t.deleteTitle = QStringLiteral("三角形をけす");
    t.loadQuestion = QStringLiteral("今ある三角形は消えます。");
    t.fileFilter = QStringLiteral("三角ファイル|*.tk3");
    t.fileExtension = QStringLiteral("tk3");
    t.shapeWord = QStringLiteral("三角形");
    // Only the triangle sets a problem font; the quadrilateral leaves it empty, which means the
    // default.
    t.problemFont = QStringLiteral("ＭＳ Ｐゴシック");
    return kind;
}

ShapeKind makeQuadrilateral()
{
    ShapeKind kind;
    kind.corners = 4;
    // Unlike the triangle, these sides go round the shape: 0–1, 1–2, 2–3, 3–0.
    kind.sides = { { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 } } };
    // A grabbed corner's guides anchor on its two neighbours: corner 0 on 1 and 3, corner 1 on 2
    // and 0, corner 2 on 1 and 3, and corner 3 on 2 and 0.
    kind.guideAnchors = { { { 1, 3 }, { 2, 0 }, { 1, 3 }, { 2, 0 } } };
    // A 300 by 300 square whose corners go round from (100, 400) through (400, 400) and (400, 100)
    // to (100, 100).
    kind.standardCorners
        = { QPointF(100, 400), QPointF(400, 400), QPointF(400, 100), QPointF(100, 100) };
    kind.protractorModeSurvivesClosing = true;
    kind.anyReleaseEndsCompass = true;

    ShapeKind::Texts &t = kind.texts;
    t.windowName = QStringLiteral("frmsikaku");
    t.caption = QStringLiteral("四角形を作ろう");
    t.newShapeCaption = QStringLiteral("新しい四角形");
    t.newShapeTooltip = QStringLiteral("新しい四角形をつくれるよ。");
    t.newShapeMenu = QStringLiteral("あたらしい四角形");
    t.colourTooltip = QStringLiteral("四角形の線の色を変えられるよ。");
    t.deleteTooltip = QStringLiteral("四角形をけす");
    t.restoreTooltip = QStringLiteral("消した四角形をもとにもどす。");
    t.eraseCirclesTooltip = QStringLiteral("かいた円をけすことができるよ。");
    t.protractorTooltip = QStringLiteral("ぶんどきで角がはかれるよ");
    t.clearProtractorTooltip = QStringLiteral("ぶんどきがけせるよ");
    t.previousProblemTooltip = QStringLiteral("前の問題を見る");
    t.gridMenuName = QStringLiteral("mnuhogan");
    t.settingsMenu = QStringLiteral("四角形のせってい");
    t.deleteMenu = QStringLiteral("四角形をけす");
    t.restoreMenu = QStringLiteral("けした四角形をだす");
    t.toolsMenuName = QStringLiteral("mnukino");
    t.compassItemName = QStringLiteral("mnukonpas");
    t.deleteTitle = QStringLiteral("四角形をけす");
    t.loadQuestion = QStringLiteral("今ある四角形は消えます。");
    t.fileFilter = QStringLiteral("四角ファイル|*.tk4");
    t.fileExtension = QStringLiteral("tk4");
    t.shapeWord = QStringLiteral("四角形");
    return kind;
}

} // namespace

const ShapeKind &triangleKind()
{
    // C++ runs this initialiser once, on the first call, even if several threads call at the same
    // time.
    static const ShapeKind kind = makeTriangle();
    return kind;
}

const ShapeKind &quadrilateralKind()
{
    static const ShapeKind kind = makeQuadrilateral();
    return kind;
}
