// The program's command line. It is read before any window exists: an export to PDF
// runs without a window (and without a display), and start-up changes into the
// program's folder, after which a relative file name would point elsewhere.
//
//   miltan                        the main menu
//   miltan FILE                   the main menu, then FILE opened (a path or a file:// URL)
//   miltan --pdf OUT.pdf FILE     FILE (.tk3 or .tk4) written as a PDF page; no window
//   miltan --help | --version
#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace commandline
{

enum class Action {
    Run, // start as usual and open `file` when there is one
    Help, // print `text`
    Version, // print `text`
    ExportPdf, // write `file` as a PDF page to `pdf`
};

struct CommandLine {
    Action action = Action::Run;
    QString file; // absolute path; empty when none was given
    QString pdf; // absolute path, for ExportPdf
    QString text; // for Help and Version
};

// main's arguments as text, before Qt's application object exists.
QStringList arguments(int argc, char **argv);

// arguments[0] is the program. A usage error gives its message. Relative names are
// made absolute against the current folder at the time of the call.
[[nodiscard]] std::expected<CommandLine, QString> parse(const QStringList &arguments);

// Carries out a command line that needs no window: prints the help, the version or a
// usage error, or exports, and gives the exit status (0; 1 for a failed export; 2 for
// a usage error). Empty for Run: the program starts. The export needs a
// QGuiApplication.
std::optional<int> runWithoutWindow(
    const std::expected<CommandLine, QString> &command, QTextStream &out, QTextStream &err);

// The same at start-up, before Qt's application object exists: stdout and stderr,
// and for an export an application object of its own on the offscreen platform, so
// that nothing is shown and no display is needed.
std::optional<int> runBeforeStartUp(
    const std::expected<CommandLine, QString> &command, int &argc, char **argv);

} // namespace commandline
