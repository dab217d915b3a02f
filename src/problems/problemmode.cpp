#include "problemmode.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "problemfile.h"
#include "problemset.h"

namespace problemmode
{

void turnOn(ProblemSet &problems, Dialogs &dialogs)
{
    problems.mondai_mode = -1;
    programfolder::makeCurrent();
    const QString fileName = dialogs.openFileName(problemfile::filter);
    if (fileName.isEmpty())
        return;
    // Problem mode stays on; the set holds what was read before the failure.
    if (problemfile::mondai_yomikomi(fileName, problems))
        dialogs.notify(QStringLiteral("よみこめませんでした。"), QStringLiteral("問題をする"));
}

void turnOff(ProblemSet &problems)
{
    problems.mondai_mode = 0;
}

} // namespace problemmode
