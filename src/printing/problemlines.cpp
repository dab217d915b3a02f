#include "problemlines.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace printing
{

namespace
{

const QChar ellipsis(0x2026);
// A page shows three lines, a few hundred characters at most. Far more than that is
// cut before the text is laid out, so that a huge problem prints at once.
constexpr qsizetype mostLaidOut = 4000;

// QTextLayout breaks a line only at the Unicode line separator.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(u'\r', QChar::LineSeparator);
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

} // namespace

QStringList problemLines(
    const QString &problem, const QFont &font, double width, QPaintDevice *device)
{
    // Blank lines at either end would only take room from the drawing.
    const QString whole = withLineSeparators(problem).trimmed();
    const QString text = whole.left(mostLaidOut);
    if (text.isEmpty())
        return {};

    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    bool cut = text.size() < whole.size();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (lines.size() == mostProblemLines) {
            cut = true;
            break;
        }
        line.setLineWidth(width);
        lines.push_back(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (cut) {
        // The last line shown says that the problem goes on, giving up what it must of
        // its end to make room.
        const QFontMetricsF metrics(font, device);
        lines.last() = metrics.elidedText(lines.last() + ellipsis, Qt::ElideRight, width);
    }
    return lines;
}

} // namespace printing
