#include "sessionbus.h"

#include <QByteArray>
#include <QtGlobal>
#include <sys/stat.h>

namespace sessionbus
{

void startNone()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    // A systemd user session's bus, which libdbus finds on its own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {
    };
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &bus) == 0
        && S_ISSOCK(bus.st_mode))
        return;
    // An address of no transport: connecting to it fails at once, and nothing is
    // started in its place.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

} // namespace sessionbus
