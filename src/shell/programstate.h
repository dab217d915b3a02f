// The program-wide variables, alive for the whole run.
#pragma once

#include "problems/problemset.h"

struct ProgramState {
    ProblemSet problems;
    qint16 hankei = 0; // compass radius in grid squares
    qint16 kakudo = 0; // protractor angle in degrees
    qint16 hougan_size = 0; // grid size: 0 large, 1 medium, 2 small
};
