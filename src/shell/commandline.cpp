/*
 * Turns main's arguments into a CommandLine and carries out the commands that need no window.
 * parse defines the options, lets help win over version and both over any file, then checks the
 * file count and the --pdf arguments. It makes paths absolute at the time of the call.
 * runBeforeStartUp returns nothing for a plain run, so start-up goes on. For an export it first
 * makes an offscreen QGuiApplication if none exists. runWithoutWindow then writes help, version or
 * a usage error, or hands the export to printing, and gives the exit status.
 */
#include "commandline.h"

#include "printing/pdfexport.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

namespace commandline
{

namespace
{

// The exit status of every usage error, as distinct from 0 for success and the export's own
// status.
constexpr int usageErrorStatus = 2;

QString version()
{
    // The version text comes from a macro defined outside this file; the trailing newline ends the
    // printed line.
    return QStringLiteral("miltan %1\n").arg(QStringLiteral(MILTAN_VERSION));
}

// Qt names the program only once its application object exists, and the help is
// printed before that: the usage line is the program's own.
QString helpText(const QCommandLineParser &parser)
{
    const QString text = parser.helpText();
    // Keeps everything from the parser's first newline on, replacing only its first line, the
    // usage line.
    return QStringLiteral("Usage: miltan [--pdf OUT.pdf] [FILE]") + text.mid(text.indexOf(u'\n'));
}

// A file:// URL, as some file managers pass it, or a path; either way absolute.
std::expected<QString, QString> localFile(const QString &argument)
{
    if (argument.isEmpty())
        return unexpected(QStringLiteral("ファイルの名前がありません。"));
    const QUrl url(argument);
    // An argument that QUrl reads as a local-file URL gives its path; anything else, a plain path
    // included, is used as it stands. A URL that yields an empty path is refused next.
    const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
    if (path.isEmpty())
        return unexpected(QStringLiteral("ファイルの名前がありません: %1").arg(argument));
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

QStringList arguments(int argc, char **argv)
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list << QString::fromLocal8Bit(argv[i]);
    return list;
}

std::expected<CommandLine, QString> parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("三角形や四角形を方眼の上にかいて学習します。"));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("このせつめいを出します。"));
    const QCommandLineOption showVersion(
        QStringLiteral("version"), QStringLiteral("バージョンを出します。"));
    const QCommandLineOption pdf(QStringLiteral("pdf"),
        QStringLiteral("図形ファイル（.tk3、.tk4）を方眼つきの PDF にして書き出します。"
                       "ウィンドウは出ません。"),
        QStringLiteral("OUT.pdf"));
    parser.addOption(help);
    parser.addOption(showVersion);
    parser.addOption(pdf);
    parser.addPositionalArgument(QStringLiteral("FILE"),
        QStringLiteral("ひらくファイル（.tk3、.tk4、.tkm）。パスか file:// の URL。"),
        QStringLiteral("[FILE]"));

    // parse, unlike process, returns on an unknown option instead of letting Qt print and exit, so
    // the error comes back as a message.
    if (!parser.parse(arguments))
        return unexpected(parser.errorText());
    // Help is checked before version, and both before the file checks, so help with two files
    // still prints the help.
    if (parser.isSet(help))
        return CommandLine { Action::Help, {}, {}, helpText(parser) };
    if (parser.isSet(showVersion))
        return CommandLine { Action::Version, {}, {}, version() };

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return unexpected(QStringLiteral("ファイルは 1 つだけです: %1").arg(files.join(u' ')));
    CommandLine command;
    if (!files.isEmpty()) {
        const std::expected<QString, QString> file = localFile(files.first());
        if (!file)
            return unexpected(file.error());
        command.file = *file;
    }
    // --pdf without an input file, or with an empty output name, is a usage error. Otherwise the
    // output path is made absolute now, against the current folder.
    if (parser.isSet(pdf)) {
        if (command.file.isEmpty())
            return unexpected(QStringLiteral("--pdf には図形ファイルがいります。"));
        const QString out = parser.value(pdf);
        if (out.isEmpty())
            return unexpected(QStringLiteral("--pdf に書き出すファイルの名前がありません。"));
        command.action = Action::ExportPdf;
        command.pdf = QFileInfo(out).absoluteFilePath();
    }
    return command;
}

std::optional<int> runWithoutWindow(
    const std::expected<CommandLine, QString> &command, QTextStream &out, QTextStream &err)
{
    if (!command) {
        // A usage error goes to err with a hint to run the help, and gives status 2.
        err << command.error() << Qt::endl
            << QStringLiteral("miltan --help でつかいかたが出ます。") << Qt::endl;
        return usageErrorStatus;
    }
    switch (command->action) {
    case Action::Run:
        return std::nullopt;
    case Action::Help:
    case Action::Version:
        // Flushed here because the text carries its own newline and no endl follows.
        out << command->text << Qt::flush;
        return 0;
    case Action::ExportPdf:
        // The export's own status is returned: 0, or 1 when it fails.
        return printing::exportDrawingToPdf(command->file, command->pdf, err);
    }
    // Reached only for a value outside the enum's four cases, which is treated as a plain run.
    return std::nullopt;
}

std::optional<int> runBeforeStartUp(
    const std::expected<CommandLine, QString> &command, int &argc, char **argv)
{
    // A plain run returns at once, before any stream or application object is set up.
    if (command && command->action == Action::Run)
        return std::nullopt;
    QTextStream out(stdout), err(stderr);
    // An export needs a QGuiApplication. If none exists, QT_QPA_PLATFORM is set before one is
    // built, so Qt starts on the offscreen platform and needs no display. The object lives only
    // until the export returns.
    if (command && command->action == Action::ExportPdf && !QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication app(argc, argv);
        return runWithoutWindow(command, out, err);
    }
    // Help, version and usage errors need no application object, and neither does an export when
    // one already exists.
    return runWithoutWindow(command, out, err);
}

} // namespace commandline
