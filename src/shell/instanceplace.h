// Where the single-instance lock and the hand-over socket live: one pair for each user
// and display, so that the same account on two screens (two displays of one computer,
// a terminal server) runs a copy on each, and a file opened on a screen opens there.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace instanceplace
{

struct Place {
    QString lockFile;
    QString socket;
};

// The display's part of the names, safe as a file name: the X display without its
// screen number ("x11-" and ":0" spelt out), the Wayland display, or the platform's
// name where there is neither (offscreen has one name). Characters beyond letters,
// digits and '-' are written as '_' and two hex digits, so no two displays share a
// key and no key leaves the folder; an overlong one is shortened to a hash.
QString displayKey(
    const QString &platform, const QByteArray &x11Display, const QByteArray &waylandDisplay);

// A folder only this user can enter: the runtime folder when it is one, otherwise a
// folder of the user's own in the temporary folder, made when missing. Nothing when
// neither is private (another user made it first): the program then runs without a
// lock or a socket rather than use a place others can reach.
std::optional<QString> privateFolder(const QByteArray &runtimeFolder, const QString &tempFolder);

// The lock and socket for a display key in a folder.
Place placeIn(const QString &folder, const QString &displayKey);

// The same for this process, from its environment and Qt's platform (after the
// application object exists).
std::optional<Place> forThisDisplay();

} // namespace instanceplace
