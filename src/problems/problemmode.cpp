#include "problemmode.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "problemfile.h"
#include "program/problemset.h"

namespace problemmode
{

bool turnOn(ProblemSet &problems, Dialogs &dialogs)
{
    // A cancelled dialog or a file that cannot be read whole changes nothing: problem
    // mode stays as it was, and so does the set.
    const QString fileName
        = dialogs.openFileName(problemfile::filter, programfolder::dialogFolder());
    if (fileName.isEmpty())
        return false;
    const Result<problemfile::ProblemTexts> read = problemfile::readProblemFile(fileName);
    if (!read) {
        dialogs.notify(read.error().message(), QStringLiteral("問題をする"));
        return false;
    }
    problemfile::store(*read, problems);
    problems.problemMode = true;
    return true;
}

void turnOff(ProblemSet &problems)
{
    problems.problemMode = false;
}

} // namespace problemmode
