/*
 * Rounds doubles to 16-bit integers, either refusing or saturating values out of range, reads the
 * number at the start of a text and writes a float as plain decimal. Each reader that can find
 * nothing returns an optional, and its plain partner turns an empty result into 0.
 * typedNumberIfAny folds typed text first and then hands it to leadingNumberIfAny.
 */
#include "numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numbers
{

std::optional<qint16> roundHalfEven16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // std::nearbyint honours the default rounding mode, round-to-nearest-even.
    const double rounded = std::nearbyint(value);
    // Halves go to the even neighbour before the range check: 32767.5 rounds to 32768 and gives
    // empty, while 32766.5 gives 32766.
    if (rounded < std::numeric_limits<qint16>::min()
        || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

qint16 roundHalfEven16Clamped(double value)
{
    // NaN gives 0, and infinities pass through nearbyint unchanged and saturate below.
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (rounded > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(rounded);
}

double typedNumber(QStringView typed)
{
    return typedNumberIfAny(typed).value_or(0.0);
}

std::optional<double> typedNumberIfAny(QStringView typed)
{
    // NFKC folds "３", "－", "．" and the ideographic space U+3000 to "3", "-", "." and
    // " "; the minus sign U+2212 has no compatibility form of its own.
    QString text = typed.toString().normalized(QString::NormalizationForm_KC);
    text.replace(QChar(0x2212), u'-');
    return leadingNumberIfAny(text);
}

double leadingNumber(QStringView text)
{
    return leadingNumberIfAny(text).value_or(0.0);
}

std::optional<double> leadingNumberIfAny(QStringView text)
{
    qsizetype pos = 0;
    // Only spaces and tabs are skipped, so a text starting with a newline gives no number.
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;

    QString number;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+'))
        number += text[pos++];
    bool digits = false;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
        number += text[pos++];
        digits = true;
    }
    // A point counts only with digits after it: "5." reads 5, ".5" reads 0.5, while a lone "." or
    // a sign alone gives empty.
    if (pos < text.size() && text[pos] == u'.') {
        QString fraction;
        ++pos;
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9')
            fraction += text[pos++];
        if (!fraction.isEmpty()) {
            number += u'.' + fraction;
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QString singleToText(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0f)
        return QStringLiteral("0");

    // Seven significant digits in scientific form give the digits and the decimal
    // exponent; the text is then laid out by hand so that it never has an exponent.
    char buffer[32];
    // One digit before the point and six after give the seven significant digits.
    std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(value));
    const QString scientific = QString::fromLatin1(buffer);
    const qsizetype ePos = scientific.indexOf(u'e');
    const bool negative = scientific.startsWith(u'-');
    QString digits = scientific.left(ePos);
    digits.remove(u'-').remove(u'.');
    const int exponent = scientific.mid(ePos + 1).toInt();

    // Trailing zeros are trimmed, but at least one digit is kept.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    QString text;
    // 0.00125 gives "1.250000e-03", so digits "125" and exponent -3, and the text is "0." + "00" +
    // "125".
    if (exponent < 0) {
        text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        text = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    return negative ? u'-' + text : text;
}

} // namespace numbers
