/*
 * Finds files and folders from the executable's folder: bundled files are sought beside it first,
 * then in the data folders, and file dialogs start there when it is writable. Each form without
 * arguments passes Qt's standard locations to the form that takes them explicitly.
 */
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

QString dataFile(const QString &name, const QString &programFolder, const QStringList &dataFolders)
{
    // Checked first, so a build tree's own copy wins over an installed one; it is also what is
    // returned when no folder holds the file.
    const QString beside = QDir(programFolder).filePath(name);
    if (QFileInfo(beside).isFile())
        return beside;
    for (const QString &folder : dataFolders) {
        const QString installed = QDir(folder).filePath(name);
        if (QFileInfo(installed).isFile())
            return installed;
    }
    return beside;
}

QString dataFile(const QString &name)
{
    return dataFile(
        name, path(), QStandardPaths::standardLocations(QStandardPaths::AppDataLocation));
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
