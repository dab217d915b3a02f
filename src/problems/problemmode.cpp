#include "problemmode.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "problemfile.h"
#include "program/problemset.h"

namespace problemmode
{

void turnOn(ProblemSet &problems, Dialogs &dialogs)
{
    problems.problemMode = true;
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
    problems.problemMode = false;
}

} // namespace problemmode
