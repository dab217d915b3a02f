// Where the file dialogs open: the program's folder only when the user may write
// there, else the documents folder, else the home folder, and nothing is made.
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
