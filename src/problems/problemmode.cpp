#include "problemmode.h"

#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "problemset.h"

namespace problemmode
{

void turnOn(ProblemSet &problems, Dialogs &dialogs)
{
    problems.mondai_mode = -1;
    programfolder::makeCurrent();
    const QString fileName = dialogs.openFileName(QStringLiteral("図形問題ファイル|*.tkm"));
    if (fileName.isEmpty())
        return;
    // Reading the chosen file comes with the problem-file reader.
}

void turnOff(ProblemSet &problems)
{
    problems.mondai_mode = 0;
}

} // namespace problemmode
