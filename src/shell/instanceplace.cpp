/*
 * Works out where this user's lock and hand-over socket live for this display. forThisDisplay
 * picks a private folder through privateFolder, builds a key from the platform and display
 * variables through displayKey, and placeIn joins the two into the lock and socket file names.
 * displayKey drops an X screen number in withoutScreen, escapes the result in spelt, and hashes
 * any key that grows too long.
 */
#include "instanceplace.h"

#include "platform/privatefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <unistd.h>

namespace instanceplace
{

namespace
{

// Longer keys become "h" and 32 hex digits of their SHA-256, which is 33 characters and well
// inside this limit.
constexpr qsizetype longestKey = 48;

QString spelt(const QByteArray &name)
{
    QString key;
    for (const char byte : name) {
        const auto c = static_cast<unsigned char>(byte);
        // Each other byte becomes '_' and two lower-case hex digits; ':' becomes "_3a", so ":0"
        // becomes "_3a0". '_' itself is escaped as "_5f", so an escape can never be mistaken for a
        // plain character.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')
            key += QLatin1Char(char(c));
        else
            key += QStringLiteral("_%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return key;
}

// "host:display.screen": the screen of one display does not make another display.
QByteArray withoutScreen(const QByteArray &display)
{
    const qsizetype colon = display.lastIndexOf(':');
    const qsizetype dot = display.lastIndexOf('.');
    // Only a trailing ".digits" after a colon and at least one digit is a screen number. ":0" has
    // no dot and is kept whole. "host:1.0" gives colon 4 and dot 6, both parts are digits, and the
    // result is "host:1".
    if (colon < 0 || dot < colon + 2 || dot == display.size() - 1)
        return display;
    const auto digits = [](QByteArrayView part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const QByteArrayView number = QByteArrayView(display).sliced(colon + 1, dot - colon - 1);
    return digits(number) && digits(QByteArrayView(display).sliced(dot + 1)) ? display.left(dot)
                                                                             : display;
}

} // namespace

QString displayKey(
    const QString &platform, const QByteArray &x11Display, const QByteArray &waylandDisplay)
{
    QString key;
    if (platform == QLatin1String("xcb"))
        key = QStringLiteral("x11-") + spelt(withoutScreen(x11Display));
    else if (platform.startsWith(QLatin1String("wayland")))
        key = QStringLiteral("wayland-")
            + spelt(waylandDisplay.isEmpty() ? QByteArray("wayland-0") : waylandDisplay);
    else
        key = spelt(platform.toUtf8());
    // The length is checked after escaping, since escaping can triple a name.
    if (key.size() > longestKey)
        key = QStringLiteral("h")
            + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256)
                                      .toHex()
                                      .left(32));
    return key;
}

std::optional<QString> privateFolder(const QByteArray &runtimeFolder, const QString &tempFolder)
{
    const QString runtime = QFile::decodeName(runtimeFolder);
    // A path that is not absolute, as when the variable is unset, is passed over for the temporary
    // folder.
    if (QDir::isAbsolutePath(runtime) && privatefolder::isPrivate(runtime))
        return runtime;
    // Named after the effective user id, so each user asks for a folder of their own.
    const QString own = QDir(tempFolder).filePath(QStringLiteral("miltan-%1").arg(::geteuid()));
    if (QDir::isAbsolutePath(own) && privatefolder::makePrivate(own))
        return own;
    return std::nullopt;
}

Place placeIn(const QString &folder, const QString &displayKey)
{
    const QDir dir(folder);
    return { dir.filePath(QStringLiteral("miltan-%1.lock").arg(displayKey)),
        dir.filePath(QStringLiteral("miltan-%1.socket").arg(displayKey)) };
}

std::optional<Place> forThisDisplay()
{
    // No folder means no Place, and the caller then runs without a lock or a socket.
    const std::optional<QString> folder
        = privateFolder(qgetenv("XDG_RUNTIME_DIR"), QDir::tempPath());
    if (!folder)
        return std::nullopt;
    return placeIn(*folder,
        displayKey(
            QGuiApplication::platformName(), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")));
}

} // namespace instanceplace
