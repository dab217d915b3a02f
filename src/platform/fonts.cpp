#include "fonts.h"

#include <QApplication>

namespace fonts
{

void installSubstitutions()
{
    const QStringList gothic { QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAPGothic"),
        QStringLiteral("VL PGothic"), QStringLiteral("Sans Serif") };
    const QStringList serif { QStringLiteral("Noto Serif CJK JP"), QStringLiteral("IPAPMincho"),
        QStringLiteral("IPAMincho"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Serif") };
    QFont::insertSubstitutions(pGothic, gothic);
    QFont::insertSubstitutions(mincho, serif);
    QFont::insertSubstitutions(pMincho, serif);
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
