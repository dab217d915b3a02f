#include "fonts.h"

#include <QApplication>

namespace fonts
{

void installSubstitutions()
{
    // The IPA fonts were drawn as stand-ins for these very faces, with matching
    // proportional and fixed widths, and are light to load; Noto CJK stands in where
    // they are not installed.
    QFont::insertSubstitutions(pGothic,
        { QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Sans Serif") });
    QFont::insertSubstitutions(pMincho,
        { QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP"),
            QStringLiteral("Serif") });
    QFont::insertSubstitutions(mincho,
        { QStringLiteral("IPAMincho"), QStringLiteral("Noto Serif CJK JP"),
            QStringLiteral("Serif") });
    QApplication::setFont(designFont(pGothic, 9));
}

QFont designFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace fonts
