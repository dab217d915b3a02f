/*
 * Sets mondai_mode and mondai_count to 0 and empties entries 0 to 20.
 */
#include "problemset.h"

void ProblemSet::resetForMainMenu()
{
    mondai_mode = 0;
    mondai_count = 0;
    for (int i = 0; i <= 20; ++i)
        mondai[size_t(i)].clear();
}
