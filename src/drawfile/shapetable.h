// The records of a drawing file, one per shape, indices 0 to 9, as the file holds
// them. Corners are single-precision canvas pixels; corner 4 of a quadrilateral is
// kept as decimal text, the form in which drawing files carry it, so that files
// round-trip unchanged (a text that is no number stays as it was read); colours are
// 0x00BBGGRR, red in the lowest byte.
#pragma once

#include "shapes/drawing.h"

#include <QString>
#include <array>
#include <optional>

struct TextPoint {
    QString x, y;
    bool operator==(const TextPoint &) const = default;
};

// One record: what the file says of a shape, spelled as the file spells it. A
// drawing holds the same shape as a DrawnShape.
struct ShapeRecord {
    std::array<FloatPoint, 3> corners {}; // corners 1 to 3
    TextPoint fourthCorner; // corner 4 of a quadrilateral
    bool shown = false; // false once deleted
    quint32 color = 0; // 0x00BBGGRR
    qint16 width = 0; // as read from a file; widths below 1 are never applied
    bool operator==(const ShapeRecord &) const = default;
};

struct ShapeTable {
    static constexpr int size = 10;

    std::array<ShapeRecord, size> shapes;
    int lastShape = 0; // index of the newest shape: shapes 0 to lastShape exist

    bool operator==(const ShapeTable &) const = default;

    ShapeRecord &operator[](int i) { return shapes[size_t(i)]; }
    const ShapeRecord &operator[](int i) const { return shapes[size_t(i)]; }

    // Corner c (0 for corner 1 … 3 for corner 4) of shape i as a drawing holds it:
    // single precision, each coordinate empty where a corner-4 text is no number or
    // beyond single precision.
    std::array<std::optional<float>, 2> cornerAsPoint(int i, int c) const;
    // Stores a corner; corner 4 is turned into its text form.
    void setCorner(int i, int c, float x, float y);
};

// A corner-4 text read back as a number; empty when it is no number.
std::optional<double> cornerTextValue(const QString &text);
