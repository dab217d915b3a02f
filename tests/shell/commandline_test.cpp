// The command line: what each form asks for, the names it hands on, and what the
// forms that need no window print and return.
#include "shell/commandline.h"
#include "support/testfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using commandline::Action;
using commandline::CommandLine;

namespace
{

// Runs in a folder of its own, so that relative names have somewhere to point.
struct InFolder {
    // folder is declared before previous, so the temporary folder exists before the body switches
    // into it.
    InFolder()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
    }
    // The destructor body runs before the members are destroyed, so the old folder is current
    // again before the temporary one is removed.
    ~InFolder() { QDir::setCurrent(previous); }
    // The absolute path that a relative name given on the command line is expected to become.
    QString here(const char *name) const
    {
        return QDir(folder.path()).filePath(QLatin1String(name));
    }

    QTemporaryDir folder;
    QString previous;
};

// Puts the program name first, as it would be in a real argument list, so commandline::parse
// receives the whole list and not only the options.
std::expected<CommandLine, QString> parse(std::initializer_list<const char *> arguments)
{
    QStringList list { QStringLiteral("miltan") };
    for (const char *argument : arguments)
        list << QString::fromUtf8(argument);
    return commandline::parse(list);
}

} // namespace

// Relative names are made absolute against the current folder, file URLs are decoded ("%20"
// becomes a space), and --pdf works before or after the drawing and in its "--pdf=" form.
TEST(CommandLine, EachFormAsksForItsActionWithAbsoluteNames)
{
    InFolder in;
    const struct {
        std::initializer_list<const char *> arguments;
        Action action;
        QString file, pdf;
    } cases[] = {
        { {}, Action::Run, {}, {} },
        { { "drawing.tk3" }, Action::Run, in.here("drawing.tk3"), {} },
        { { "/school/set.tkm" }, Action::Run, QStringLiteral("/school/set.tkm"), {} },
        { { "file:///school/my%20square.tk4" }, Action::Run,
            QStringLiteral("/school/my square.tk4"), {} },
        { { "--pdf", "out.pdf", "drawing.tk3" }, Action::ExportPdf, in.here("drawing.tk3"),
            in.here("out.pdf") },
        { { "drawing.tk4", "--pdf", "/tmp/out.pdf" }, Action::ExportPdf, in.here("drawing.tk4"),
            QStringLiteral("/tmp/out.pdf") },
        { { "--pdf=out.pdf", "file:///school/a.tk3" }, Action::ExportPdf,
            QStringLiteral("/school/a.tk3"), in.here("out.pdf") },
        { { "--help" }, Action::Help, {}, {} },
        { { "-h" }, Action::Help, {}, {} },
        { { "--version" }, Action::Version, {}, {} },
    };
    for (const auto &c : cases) {
        QStringList words;
        for (const char *argument : c.arguments)
            words << QString::fromUtf8(argument);
        const QString what = words.join(u' ');
        const auto command = parse(c.arguments);
        // ASSERT stops the test at the first refused form, because the lines below dereference the
        // result.
        ASSERT_TRUE(command) << what.toStdString() << ": " << command.error().toStdString();
        EXPECT_EQ(command->action, c.action) << what.toStdString();
        EXPECT_EQ(command->file, c.file) << what.toStdString();
        EXPECT_EQ(command->pdf, c.pdf) << what.toStdString();
    }
    // Help starts with the usage line and names the --pdf option; the version text must be the
    // program name, three dot-separated numbers and one newline, nothing more.
    const QString help = parse({ "--help" })->text;
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: miltan "))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--pdf <OUT.pdf>"))) << help.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^miltan \\d+\\.\\d+\\.\\d+\\n$"))
                    .match(parse({ "--version" })->text)
                    .hasMatch())
        << parse({ "--version" })->text.toStdString();
}

// Each refusal carries a message that is not empty, including the empty file name, which is
// refused rather than taken as "no file".
TEST(CommandLine, UsageErrorsAreRefusedWithAMessage)
{
    const struct {
        const char *what;
        std::initializer_list<const char *> arguments;
    } cases[] = {
        { "--pdf without its output", { "--pdf" } },
        { "--pdf without a drawing", { "--pdf", "out.pdf" } },
        { "two files", { "a.tk3", "b.tk3" } },
        { "an unknown option", { "--print" } },
        { "an empty file name", { "" } },
    };
    for (const auto &c : cases) {
        const auto command = parse(c.arguments);
        ASSERT_FALSE(command) << c.what;
        EXPECT_FALSE(command.error().isEmpty()) << c.what;
    }
}

// Both drawings differ only in their first line; one exports and the other cannot be read.
TEST(CommandLine, FormsWithoutAWindowPrintAndGiveTheExitStatus)
{
    InFolder in;
    writeBytes(in.here("good.tk3"), "0\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n");
    writeBytes(in.here("damaged.tk3"), "3\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n");
    const struct {
        const char *what;
        std::initializer_list<const char *> arguments;
        // No status means a window must open; otherwise it is the exit status: 0 for help, version
        // and a good export, 1 for an unreadable drawing, 2 for a usage error.
        std::optional<int> status;
        bool printsOut;
        QString err;
        const char *pdf; // written, or nullptr for none
    } cases[] = {
        { "start as usual", { "good.tk3" }, std::nullopt, false, {}, nullptr },
        { "help", { "--help" }, 0, true, {}, nullptr },
        { "version", { "--version" }, 0, true, {}, nullptr },
        { "export", { "--pdf", "good.pdf", "good.tk3" }, 0, false, {}, "good.pdf" },
        { "export of a damaged drawing", { "--pdf", "damaged.pdf", "damaged.tk3" }, 1, false,
            QStringLiteral("よみこめませんでした。\n"), nullptr },
        { "usage error", { "--pdf" }, 2, false, QStringLiteral("--help"), nullptr },
    };
    for (const auto &c : cases) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const auto command = parse(c.arguments);
        EXPECT_EQ(commandline::runWithoutWindow(command, outStream, errStream), c.status) << c.what;
        EXPECT_EQ(!out.isEmpty(), c.printsOut) << c.what;
        if (command && c.printsOut) {
            EXPECT_EQ(out, command->text) << c.what;
        }
        // An expected error text ending in a newline must match whole; any other only has to
        // appear, so a usage error need only mention --help.
        if (c.err.endsWith(u'\n')) {
            EXPECT_EQ(err, c.err) << c.what;
        } else {
            EXPECT_TRUE(err.contains(c.err)) << c.what << ": " << err.toStdString();
        }
        EXPECT_EQ(err.isEmpty(), c.err.isEmpty()) << c.what;
    }
    EXPECT_TRUE(fileBytes(in.here("good.pdf")).startsWith("%PDF-"));
    // The failed export leaves no damaged.pdf behind, so the folder holds exactly these three
    // files.
    EXPECT_EQ(QDir(in.folder.path()).entryList(QDir::Files),
        QStringList({ QStringLiteral("damaged.tk3"), QStringLiteral("good.pdf"),
            QStringLiteral("good.tk3") }));
}
