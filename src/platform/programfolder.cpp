#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace programfolder
{

QString path()
{
    return QCoreApplication::applicationDirPath();
}

bool makeCurrent()
{
    return QDir::setCurrent(path());
}

} // namespace programfolder
