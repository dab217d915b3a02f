// What makes the triangle window and the quadrilateral window different, as data.
// Both windows are one window class; everything that differs between them is in here.
#pragma once

#include <QPointF>
#include <QString>
#include <array>

// π as every angle of the program takes it: shapes placed with it, and saved in
// files, must come out at the same pixels.
inline constexpr double roundedPi = 3.141593;

struct ShapeKind {
    int corners = 3;

    // Side layout: side line j runs from corner sides[j][0] to corner sides[j][1]
    // (corners counted from 0).
    std::array<std::array<int, 2>, 4> sides {};
    // The corners on which the two dotted guides are anchored when corner c is grabbed.
    std::array<std::array<int, 2>, 4> guideAnchors {};
    // Shape 0's corners in layout units at scale 1.
    std::array<QPointF, 4> standardCorners {};

    // Behaviour differences.
    bool protractorModeSurvivesClosing = false;
    bool anyReleaseEndsCompass = false;

    struct Texts {
        QString windowName, caption;
        QString newShapeCaption, newShapeTooltip, newShapeMenu;
        QString colourTooltip, deleteTooltip, restoreTooltip;
        QString eraseCirclesTooltip, protractorTooltip, clearProtractorTooltip;
        QString previousProblemTooltip;
        QString gridMenuName, settingsMenu, deleteMenu, restoreMenu;
        QString toolsMenuName, compassItemName;
        QString deleteTitle, loadQuestion;
        QString fileFilter, fileExtension;
        QString shapeWord; // 三角形 / 四角形, for the usage notice
        QString problemFont; // font of the problem text lblmondai, empty for the default
    } texts;
};

const ShapeKind &triangleKind();
const ShapeKind &quadrilateralKind();
