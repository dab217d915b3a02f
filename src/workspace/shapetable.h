// The record of every shape of a workspace window, indices 0 to 9. Corners 1 to 3
// are single-precision values; corner 4 of a quadrilateral is held as decimal text,
// the form in which drawing files carry it, so that files round-trip unchanged.
#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <optional>

struct ShapeTable {
    static constexpr int size = 10;

    std::array<float, size> vx1 {}, vy1 {}, vx2 {}, vy2 {}, vx3 {}, vy3 {};
    std::array<QString, size> vx4, vy4;
    std::array<qint16, size> shape_alive {}; // -1 shown, 0 deleted
    std::array<quint32, size> shape_color {}; // 0x00BBGGRR
    std::array<qint16, size> shape_width {};
    qint16 shape_count = 0; // index of the newest shape

    // Corner c (0 for corner 1 … 3 for corner 4) of shape i, as double precision.
    // A corner-4 text that is no number reads as 0 here.
    QPointF corner(int i, int c) const;
    // The same corner when it becomes a line end: single precision, each coordinate
    // empty where a corner-4 text is no number.
    std::array<std::optional<float>, 2> cornerAsLineEnd(int i, int c) const;
    // Stores a corner; corner 4 is turned into its text form.
    void setCorner(int i, int c, float x, float y);
    // The mean of the first `corners` corners.
    QPointF centre(int i, int corners) const;
};

// A corner-4 text read back as a number; empty when it is no number.
std::optional<double> cornerTextValue(const QString &text);
