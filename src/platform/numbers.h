// Number rules shared by the whole program: 16-bit whole numbers rounded half to even,
// the reader for numbers typed into dialogs, and the decimal writer for coordinates.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace numbers
{

// Nearest 16-bit integer, a value exactly halfway going to the even neighbour.
// Empty when the value does not fit into -32768..32767 (or is not a number).
std::optional<qint16> roundHalfEven16(double value);

// Like roundHalfEven16, but saturates at the 16-bit limits; used for layout
// values, which can never meaningfully leave that range.
qint16 roundHalfEven16Clamped(double value);

// The number at the start of a text: blanks are skipped, then the longest leading
// part of the form [sign] digits [. digits] is taken and the rest ignored. A text
// that does not begin with a number gives 0. Files are read with this rule as it is.
double leadingNumber(QStringView text);
// The same, empty when the text does not begin with a number.
std::optional<double> leadingNumberIfAny(QStringView text);

// The same for a number typed into a text box. Text typed with a Japanese input
// method on reads like its plain forms: it is first brought to Unicode compatibility
// form (NFKC), which turns full-width digits, signs, point and blank into ASCII, and
// the minus sign U+2212 into "-".
double typedNumber(QStringView text);
std::optional<double> typedNumberIfAny(QStringView text);

// A single-precision value as plain decimal text: at most 7 significant digits,
// no trailing zeros, no exponent, "." as decimal point and "-" for negatives.
QString singleToText(float value);

} // namespace numbers
