// Writing a file the user saves so that it is never lost: the new contents go to a
// temporary file beside it, which replaces the old file only once written whole.
#pragma once

#include <QByteArrayView>
#include <QString>

// False, with the old file untouched and no temporary file left, when the name is
// empty, names something that is not a regular file (a device, a folder), or the
// bytes cannot all be written and put in place.
bool saveWhole(const QString &fileName, QByteArrayView bytes);
