// File dialog filters are written as "description|pattern", one entry each.
#pragma once

#include <QString>

namespace filefilter
{

// "三角ファイル|*.tk3" becomes "三角ファイル (*.tk3)" for Qt's file dialogs.
inline QString toQtFilter(const QString &filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + u')';
}

} // namespace filefilter
