// The shape table of a workspace and the load steps that set it up.
#include "support/openedworkspace.h"
#include "workspace/shapelines.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Lines = CanvasModel::Lines;

using Opened = OpenedWorkspace;

TEST(ShapeTable, OpeningPlacesShapeZeroAtScaleOne)
{
    Opened triangle(triangleKind());
    const ShapeTable &t = triangle.ws().table;
    EXPECT_EQ(t.lastShape, 0);
    EXPECT_FLOAT_EQ(t.shapes[0].corners[0].x, 100);
    EXPECT_FLOAT_EQ(t.shapes[0].corners[0].y, 400);
    EXPECT_FLOAT_EQ(t.shapes[0].corners[1].x, 450);
    EXPECT_FLOAT_EQ(t.shapes[0].corners[1].y, 400);
    EXPECT_NEAR(t.shapes[0].corners[2].x, 275.0, 1e-3);
    EXPECT_NEAR(t.shapes[0].corners[2].y, 96.891, 1e-3);
    EXPECT_TRUE(t.shapes[0].shown);
    EXPECT_EQ(t.shapes[0].color, 0x00000080u);
    EXPECT_EQ(t.shapes[0].width, 3);
    // The lines follow the side layout: Line2 runs from corner 1 to corner 3.
    const CanvasLine &line2 = triangle.ws().canvas.line(Lines::Line2, 0);
    EXPECT_FLOAT_EQ(line2.x1, 100);
    EXPECT_FLOAT_EQ(line2.x2, t.shapes[0].corners[2].x);
    EXPECT_EQ(line2.width, 3);

    Opened square(quadrilateralKind());
    const ShapeTable &q = square.ws().table;
    EXPECT_FLOAT_EQ(q.shapes[0].corners[2].x, 400);
    EXPECT_FLOAT_EQ(q.shapes[0].corners[2].y, 100);
    EXPECT_EQ(q.shapes[0].fourthCorner.x, QStringLiteral("100"));
    EXPECT_EQ(q.shapes[0].fourthCorner.y, QStringLiteral("100"));
    const CanvasLine &line4 = square.ws().canvas.line(Lines::Line4, 0);
    EXPECT_EQ(QPointF(line4.x1, line4.y1), QPointF(100, 100));
    EXPECT_EQ(QPointF(line4.x2, line4.y2), QPointF(100, 400));
}

TEST(ShapeTable, OpeningScalesShapeZeroAndMarkers)
{
    Opened square(quadrilateralKind(), QSize(800, 577));
    const float s = 800.0f / 1016.0f;
    EXPECT_FLOAT_EQ(square.ws().table.shapes[0].corners[1].x, float(double(s) * 400));
    EXPECT_EQ(square.ws().table.shapes[0].fourthCorner.x, QStringLiteral("78.74016"));
    EXPECT_FLOAT_EQ(square.ws().canvas.marker(CanvasModel::Marker::Shape1).width, 20 * s);
    EXPECT_FLOAT_EQ(square.ws().canvas.marker(CanvasModel::Marker::Shape2).height, 40 * s);
}

TEST(ShapeTable, GridPictureAndSizeItemsFollowTheClientWidth)
{
    const struct {
        int width;
        int size;
        int pictureWidthAtMost;
        const char *disabled;
    } cases[] = {
        { 640, 2, 640, "mnuhookisa" },
        { 641, 1, 641, "mnudai" },
        { 800, 1, 800, "mnudai" },
        { 801, 0, 801, nullptr },
    };
    for (const auto &c : cases) {
        Opened window(triangleKind(), QSize(c.width, 480));
        const ControlStates &controls = window.ws().controls;
        EXPECT_EQ(window.program.gridSize, c.size) << c.width;
        EXPECT_FALSE(window.ws().canvas.background().isNull()) << c.width;
        EXPECT_LE(window.ws().canvas.background().width(), c.pictureWidthAtMost);
        for (const char *item : { "mnuhookisa", "mnudai" }) {
            const bool disabled = c.disabled && QLatin1String(item) == QLatin1String(c.disabled);
            EXPECT_EQ(controls.isEnabled(QString::fromLatin1(item)), !disabled) << c.width << item;
        }
    }
}

TEST(ShapeTable, MissingGridPictureLeavesAPlainCanvas)
{
    ProgramState program;
    WorkspaceController controller(triangleKind(), program);
    QTemporaryDir empty;
    QDir::setCurrent(empty.path());
    controller.open(QSize(1016, 700));
    EXPECT_TRUE(controller.state().canvas.background().isNull());
    EXPECT_TRUE(controller.state().table.shapes[0].shown);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

TEST(ShapeTable, OpeningResetsTheVariablesItShould)
{
    Opened triangle(triangleKind());
    WorkspaceState &ws = triangle.ws();
    ws.table.lastShape = 4;
    ws.vertex_drag = ws.shape_drag = ws.compass_on = ws.bundoki_on = -1;
    ws.mondai_no = 3;
    triangle.program.compassRadius = 5;
    triangle.program.protractorAngle = 45;
    triangle.program.problems.problemMode = true;
    triangle.program.problems.texts[0] = QStringLiteral("もんだい1");
    triangle.controller.open(QSize(1016, 700));
    EXPECT_EQ(ws.table.lastShape, 0);
    EXPECT_EQ(ws.vertex_drag | ws.shape_drag | ws.compass_on | ws.bundoki_on | ws.mondai_no, 0);
    EXPECT_EQ(triangle.program.compassRadius, 1);
    EXPECT_EQ(triangle.program.protractorAngle, 10);
    EXPECT_TRUE(ws.controls.isEnabled(QStringLiteral("cmdmondai")));
    EXPECT_EQ(triangle.controller.problemText(), QStringLiteral("もんだい1"));
    for (const char *off : { "mnuhtukeru", "mnusettei", "mnubundoki", "mnuclear", "cmdhdasu",
             "cmdbundoki", "cmdclear" })
        EXPECT_FALSE(ws.controls.isEnabled(QString::fromLatin1(off))) << off;
    EXPECT_FALSE(ws.controls.isVisible(QStringLiteral("pictool1")));
    EXPECT_FALSE(ws.controls.isVisible(QStringLiteral("picmondai")));
    EXPECT_TRUE(ws.controls.isChecked(QStringLiteral("op1_1")));

    triangle.program.problems.problemMode = false;
    triangle.controller.open(QSize(1016, 700));
    EXPECT_FALSE(ws.controls.isEnabled(QStringLiteral("cmdmondai")));

    // Only the quadrilateral window keeps a protractor mode that was left on.
    Opened square(quadrilateralKind());
    square.ws().bundoki_on = -1;
    square.controller.open(QSize(1016, 700));
    EXPECT_EQ(square.ws().bundoki_on, -1);
}

TEST(ShapeTable, StoreShapeKeepsCornerFourAsPlainText)
{
    Opened square(quadrilateralKind());
    WorkspaceState &ws = square.ws();
    shapelines::setCorner(ws, 0, 3, 101.5f, -12.25f);
    shapelines::store_shape(ws, 0);
    EXPECT_EQ(ws.table.shapes[0].fourthCorner.x, QStringLiteral("101.5"));
    EXPECT_EQ(ws.table.shapes[0].fourthCorner.y, QStringLiteral("-12.25"));
    EXPECT_FLOAT_EQ(ws.canvas.line(Lines::Line3, 0).x2, 101.5f);
    EXPECT_EQ(ws.table.shapes[0].width, 3) << "store_shape leaves colour and width alone";
}

TEST(ShapeTable, SetInisyaRebuildsLinesAndSkipsWhatCannotBeApplied)
{
    Opened square(quadrilateralKind());
    WorkspaceState &ws = square.ws();
    ShapeTable &t = ws.table;
    t.lastShape = 2;
    for (int i = 1; i <= 2; ++i) {
        t.shapes[i].corners[0].x = 10.0f * i;
        t.shapes[i].corners[0].y = 20;
        t.shapes[i].corners[1].x = 30;
        t.shapes[i].corners[1].y = 40;
        t.shapes[i].corners[2].x = 50;
        t.shapes[i].corners[2].y = 60;
        t.shapes[i].fourthCorner.x = QStringLiteral("70.5");
        t.shapes[i].fourthCorner.y = QStringLiteral("80");
        t.shapes[i].shown = true;
        t.shapes[i].color = 0xFF;
        t.shapes[i].width = 5;
    }
    t.shapes[2].shown = false;
    t.shapes[2].fourthCorner.x = QStringLiteral("1e39"); // a number, but beyond single precision
    t.shapes[2].fourthCorner.y = QStringLiteral("abc");
    t.shapes[2].width = 0;
    shapelines::set_inisya(ws);

    const CanvasLine &l3 = ws.canvas.line(Lines::Line3, 1);
    EXPECT_EQ(QPointF(l3.x2, l3.y2), QPointF(70.5, 80));
    EXPECT_TRUE(l3.visible);
    EXPECT_EQ(l3.color, 0xFFu);
    EXPECT_EQ(l3.width, 5);
    // Shape 2: deleted, so hidden; neither corner-4 value can become a line end, so
    // both ends that use it keep member 0's; width 0 keeps member 0's width.
    const CanvasLine &l4 = ws.canvas.line(Lines::Line4, 2);
    EXPECT_FALSE(l4.visible);
    EXPECT_FLOAT_EQ(l4.x1, ws.canvas.line(Lines::Line4, 0).x1);
    EXPECT_FLOAT_EQ(l4.y1, ws.canvas.line(Lines::Line4, 0).y1);
    EXPECT_FLOAT_EQ(ws.canvas.line(Lines::Line3, 2).y2, ws.canvas.line(Lines::Line3, 0).y2);
    EXPECT_EQ(l4.width, 3);
    EXPECT_EQ(t.lastShape, 2);

    // With lastShape 0 no member is created.
    Opened triangle(triangleKind());
    triangle.ws().table.shapes[0].corners[0].x = 5;
    shapelines::set_inisya(triangle.ws());
    EXPECT_FALSE(triangle.ws().canvas.lines(Lines::Line1).exists(1));
    EXPECT_FLOAT_EQ(triangle.ws().canvas.line(Lines::Line2, 0).x1, 5.0f);
}
