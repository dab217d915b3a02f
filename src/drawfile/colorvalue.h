// Drawing files keep colours as 32-bit values 0x00BBGGRR, red in the lowest byte;
// the program everywhere else holds a QColor.
#pragma once

#include <QColor>

namespace colorvalue
{

inline QColor toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 fromQColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | (quint32(rgb.green()) << 8) | (quint32(rgb.blue()) << 16);
}

} // namespace colorvalue
