#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QString dialogFolder(const QString &programFolder, const QString &documents, const QString &home)
{
    const QFileInfo program(programFolder);
    if (program.isDir() && program.isWritable())
        return programFolder;
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return home;
}

QString dialogFolder()
{
    return dialogFolder(path(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath());
}

} // namespace programfolder
