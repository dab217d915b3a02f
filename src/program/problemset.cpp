/*
 * Resets for the main menu: mode off, lastIndex 0, entries 0 to 20 emptied.
 */
#include "problemset.h"

void ProblemSet::resetForMainMenu()
{
    problemMode = false;
    lastIndex = 0;
    for (int i = 0; i <= 20; ++i)
        texts[size_t(i)].clear();
}
