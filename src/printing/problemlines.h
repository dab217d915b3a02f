// The problem a pupil answered, as the lines a page prints above the drawing: wrapped
// to the page's width and held to a few lines, so that a long problem cannot push the
// drawing off the paper. Text cut off ends in "…", so nobody takes it for the whole.
#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

namespace printing
{

constexpr int mostProblemLines = 3;

// The problem's lines in the font as the device sets it, none wider than width
// (device units). The problem's own line breaks (CR LF as problem files keep them,
// CR or LF) start new lines. No lines for a problem of nothing but blanks.
QStringList problemLines(
    const QString &problem, const QFont &font, double width, QPaintDevice *device);

} // namespace printing
