// The program-wide variables, alive for the whole run: the problem set and the
// settings the workspace tools share.
#pragma once

#include "problemset.h"

struct ProgramState {
    ProblemSet problems;
    qint16 compassRadius = 0; // in grid squares
    qint16 protractorAngle = 0; // in degrees
    // "方眼にあわせる": off at every start, then as the pupil chose it, in both windows.
    bool snapToGrid = false;
    // "長さをみる", "角度をみる" and "なまえをみる": the same.
    bool showLengths = false;
    bool showAngles = false;
    bool showNames = false;
    // The folder a drawing was last read from or saved to in this run, where the next
    // file dialog for a drawing opens; empty before.
    QString drawingFolder;
};
