// The program-wide problem set: problem mode, the index of the last problem and the
// texts. The array has 22 entries, indices 0 to 21; a problem file may fill them all,
// while the editor makes at most 20 problems.
#pragma once

#include <QString>
#include <array>

struct ProblemSet {
    static constexpr int size = 22;

    bool problemMode = false;
    qint16 lastIndex = 0; // index of the last problem
    std::array<QString, size> texts;

    // What the main menu does each time it opens: problem mode off, one empty
    // problem. Entry 21 keeps its text.
    void resetForMainMenu();
};
