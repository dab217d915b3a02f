// Drawings for the drawing-file tests: the example files, a table that holds every kind of value a
// file must carry, and a field-by-field comparison of the entries a file covers.
#pragma once

#include "workspace/shapekind.h"
#include "workspace/shapetable.h"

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
    ASSERT_EQ(actual.shape_count, expected.shape_count);
    for (size_t i = 0; i <= size_t(expected.shape_count); ++i) {
        EXPECT_EQ(actual.vx1[i], expected.vx1[i]) << i;
        EXPECT_EQ(actual.vy1[i], expected.vy1[i]) << i;
        EXPECT_EQ(actual.vx2[i], expected.vx2[i]) << i;
        EXPECT_EQ(actual.vy2[i], expected.vy2[i]) << i;
        EXPECT_EQ(actual.vx3[i], expected.vx3[i]) << i;
        EXPECT_EQ(actual.vy3[i], expected.vy3[i]) << i;
        EXPECT_EQ(actual.vx4[i], expected.vx4[i]) << i;
        EXPECT_EQ(actual.vy4[i], expected.vy4[i]) << i;
        EXPECT_EQ(actual.shape_alive[i], expected.shape_alive[i]) << i;
        EXPECT_EQ(actual.shape_color[i], expected.shape_color[i]) << i;
        EXPECT_EQ(actual.shape_width[i], expected.shape_width[i]) << i;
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
    table.shape_count = 9;
    for (size_t i = 0; i < ShapeTable::size; ++i) {
        const auto at = [&](size_t k) { return coordinates[(i + k) % std::size(coordinates)]; };
        table.vx1[i] = at(0);
        table.vy1[i] = at(1);
        table.vx2[i] = at(2);
        table.vy2[i] = at(3);
        table.vx3[i] = at(4);
        table.vy3[i] = at(5);
        if (kind.corners == 4) {
            table.vx4[i] = corner4[i];
            table.vy4[i] = corner4[9 - i];
        }
        table.shape_alive[i] = i % 3 == 1 ? 0 : -1;
        table.shape_color[i] = i == 0 ? 0 : quint32(0x00FFFFFF / (i * i));
        table.shape_width[i] = qint16(i + 1);
    }
    return table;
}
