// Drawings for the drawing-file tests: the example files, a table that holds every kind of value a
// file must carry, and a field-by-field comparison of the entries a file covers.
#pragma once

#include "drawfile/shapetable.h"
#include "shapes/shapekind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iterator>

// The example files in data/, beside this header.
inline QString fixturePath(const char *name)
{
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("data/") + QLatin1String(name));
}

inline QByteArray fixture(const char *name)
{
    QFile file(fixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Every entry the file covers, field by field.
inline void expectSameDrawing(const ShapeTable &actual, const ShapeTable &expected)
{
    ASSERT_EQ(actual.lastShape, expected.lastShape);
    for (int i = 0; i <= expected.lastShape; ++i) {
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(actual[i].corners[c].x, expected[i].corners[c].x) << i << c;
            EXPECT_EQ(actual[i].corners[c].y, expected[i].corners[c].y) << i << c;
        }
        EXPECT_EQ(actual[i].fourthCorner.x, expected[i].fourthCorner.x) << i;
        EXPECT_EQ(actual[i].fourthCorner.y, expected[i].fourthCorner.y) << i;
        EXPECT_EQ(actual[i].shown, expected[i].shown) << i;
        EXPECT_EQ(actual[i].color, expected[i].color) << i;
        EXPECT_EQ(actual[i].width, expected[i].width) << i;
    }
}

// Ten shapes with everything a file must carry: shown and deleted shapes, colours
// from black to white, widths 1 to 10, negative and fractional coordinates, and in
// a quadrilateral corner-4 texts that are no number.
inline ShapeTable fullTable(const ShapeKind &kind)
{
    const float coordinates[] = { 0.0f, -12.25f, 312.5984f, 96.89109f, -0.5f, 0.001953125f, 1016.0f,
        9999.999f, -4321.5f, 0.1f, 275.0f, 123456.7f };
    const QString corner4[]
        = { QStringLiteral("100"), QStringLiteral("-101.5"), QStringLiteral("abc"), QString(),
              QStringLiteral(" 7 "), QStringLiteral("1e3"), QStringLiteral("0.25"),
              QStringLiteral("x y"), QStringLiteral("12a"), QStringLiteral("-.5") };
    ShapeTable table;
    table.lastShape = 9;
    for (size_t i = 0; i < ShapeTable::size; ++i) {
        const auto at = [&](size_t k) { return coordinates[(i + k) % std::size(coordinates)]; };
        table.shapes[i].corners[0].x = at(0);
        table.shapes[i].corners[0].y = at(1);
        table.shapes[i].corners[1].x = at(2);
        table.shapes[i].corners[1].y = at(3);
        table.shapes[i].corners[2].x = at(4);
        table.shapes[i].corners[2].y = at(5);
        if (kind.corners == 4) {
            table.shapes[i].fourthCorner.x = corner4[i];
            table.shapes[i].fourthCorner.y = corner4[9 - i];
        }
        table.shapes[i].shown = i % 3 != 1;
        table.shapes[i].color = i == 0 ? 0 : quint32(0x00FFFFFF / (i * i));
        table.shapes[i].width = qint16(i + 1);
    }
    return table;
}
