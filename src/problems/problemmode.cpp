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
    const QString fileName
        = dialogs.openFileName(problemfile::filter, programfolder::dialogFolder());
    if (fileName.isEmpty())
        return;
    // Problem mode stays on whatever becomes of the file; a file that cannot be read
    // whole leaves the set as it was.
    const Result<problemfile::ProblemTexts> read = problemfile::readProblemFile(fileName);
    if (!read) {
        dialogs.notify(read.error().message(), QStringLiteral("問題をする"));
        return;
    }
    problemfile::store(*read, problems);
}

void turnOff(ProblemSet &problems)
{
    problems.problemMode = false;
}

} // namespace problemmode
