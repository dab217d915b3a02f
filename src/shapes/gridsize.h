// The three sizes of the grid; one square is a centimetre on paper.
#pragma once

#include <array>

enum class GridSize { Large, Medium, Small };

inline constexpr std::array<GridSize, 3> gridSizes
    = { GridSize::Large, GridSize::Medium, GridSize::Small };

// Canvas pixels to a square of the grid.
constexpr int pixelsPerSquare(GridSize size)
{
    switch (size) {
    case GridSize::Medium:
        return 40;
    case GridSize::Small:
        return 32;
    case GridSize::Large:
        break;
    }
    return 50;
}
