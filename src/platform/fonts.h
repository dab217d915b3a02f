// The windows are designed with the fonts of a Japanese desktop ("ＭＳ Ｐゴシック",
// "ＭＳ 明朝" …). The code keeps those names; they are mapped once, at start-up, to
// the Japanese fonts installed here.
#pragma once

#include <QFont>
#include <QString>

namespace fonts
{

inline const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString mincho = QStringLiteral("ＭＳ 明朝");
inline const QString pMincho = QStringLiteral("ＭＳ Ｐ明朝");

void installSubstitutions();

QFont designFont(const QString &family, double points, bool bold = false);

} // namespace fonts
