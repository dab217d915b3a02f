#include "error.h"

QString Error::message() const
{
    switch (kind) {
    case Kind::CannotOpen:
    case Kind::UnknownType:
    case Kind::TooLarge:
    case Kind::EndsEarly:
    case Kind::BadCount:
    case Kind::NotText:
    case Kind::BadValue:
        return QStringLiteral("よみこめませんでした。");
    case Kind::CannotWrite:
    case Kind::CountWithoutTexts:
        return QStringLiteral("ほぞんできませんでした。");
    case Kind::OutsideCodePage:
        // The teacher counts problems from 1, as the editor's title does.
        return QStringLiteral("第 %1 問の「%2」はほぞんできません。")
            .arg(QString::number(index + 1), character);
    case Kind::CannotPrint:
        return QStringLiteral("いんさつできませんでした。");
    }
    // Every kind has returned above; the compiler names a kind added without a text.
    return {};
}
