// Where the file dialogs open: the program's folder only when the user may write
// there, else the documents folder, else the home folder, and nothing is made. Where
// the files the program brings with it are found.
#include "platform/programfolder.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(ProgramFolder, DialogsOpenWhereTheUserCanWrite)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    const QString writable = dir.filePath(QStringLiteral("program"));
    const QString documents = dir.filePath(QStringLiteral("Documents"));
    const QString home = root.path();
    const QString missing = dir.filePath(QStringLiteral("gone"));
    const QString aFile = dir.filePath(QStringLiteral("miltan"));
    ASSERT_TRUE(dir.mkpath(writable));
    ASSERT_TRUE(dir.mkpath(documents));
    writeBytes(aFile, "not a folder");

    const struct {
        const char *what;
        QString program, documents, expected;
    } cases[] = {
        { "a build tree or a copy of its own", writable, documents, writable },
        { "a program folder that is gone", missing, documents, documents },
        { "a program folder that is a file", aFile, documents, documents },
        { "no documents folder", missing, missing, home },
        { "no documents folder known", missing, QString(), home },
    };
    for (const auto &c : cases)
        EXPECT_EQ(programfolder::dialogFolder(c.program, c.documents, home), c.expected) << c.what;
    EXPECT_FALSE(QFileInfo::exists(missing)) << "no folder is made";

    // An installed program's folder belongs to the administrator. Root may write
    // anywhere, so only a normal account can see this case.
    if (::geteuid() != 0) {
        const QString readOnly = dir.filePath(QStringLiteral("opt"));
        ASSERT_TRUE(dir.mkpath(readOnly));
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(programfolder::dialogFolder(readOnly, documents, home), documents);
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// A build tree and a copied folder use the pictures beside the program; an installed
// program finds them in the first data folder that has them (the user's before
// /usr/local/share before /usr/share).
TEST(ProgramFolder, DataFilesBesideTheProgramFirstThenInTheDataFolders)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    const QString program = dir.filePath(QStringLiteral("bin"));
    const QString user = dir.filePath(QStringLiteral("home/share/miltan"));
    const QString system = dir.filePath(QStringLiteral("usr/share/miltan"));
    for (const QString &folder : { program, user, system })
        ASSERT_TRUE(dir.mkpath(folder));
    const auto in = [](const QString &folder, const char *name) {
        return QDir(folder).filePath(QLatin1String(name));
    };
    for (const char *name : { "everywhere.gif", "folder-beside.gif" }) {
        writeBytes(in(user, name), "GIF");
        writeBytes(in(system, name), "GIF");
    }
    writeBytes(in(program, "everywhere.gif"), "GIF");
    ASSERT_TRUE(dir.mkpath(in(program, "folder-beside.gif")));
    writeBytes(in(system, "installed.gif"), "GIF");
    const QString gone = dir.filePath(QStringLiteral("gone"));

    const struct {
        const char *what;
        const char *name;
        QStringList dataFolders;
        QString expected;
    } cases[] = {
        { "beside the program, also installed", "everywhere.gif", { user, system },
            in(program, "everywhere.gif") },
        { "a folder of that name beside the program", "folder-beside.gif", { user, system },
            in(user, "folder-beside.gif") },
        { "only installed, past a data folder without it", "installed.gif", { user, system },
            in(system, "installed.gif") },
        { "past a data folder that does not exist", "installed.gif", { gone, system },
            in(system, "installed.gif") },
        { "nowhere: beside the program, to be reported missing", "missing.gif", { user, system },
            in(program, "missing.gif") },
        { "no data folders", "installed.gif", {}, in(program, "installed.gif") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(
            programfolder::dataFile(QLatin1String(c.name), program, c.dataFolders), c.expected)
            << c.what;
    EXPECT_FALSE(QFileInfo::exists(gone)) << "no folder is made";
    EXPECT_FALSE(QFileInfo::exists(in(program, "missing.gif"))) << "no file is made";
}
