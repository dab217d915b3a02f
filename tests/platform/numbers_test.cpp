/*
 * Tests for the numbers helpers, stated as tables of input and expected result. roundHalfEven16
 * rounds to a qint16 with ties going to the even neighbour, and gives nothing when the result
 * falls outside the range; the clamped form saturates instead. leadingNumber reads the decimal at
 * the start of text and gives 0 when there is none. typedNumber also accepts full-width digits,
 * signs, point and blanks. singleToText writes a float as plain decimal text.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. 32767.5 rounds up to 32768, which is
// past qint16's top, so it gives nothing; -32768.5 rounds to the even -32768 and stays in range.
TEST(Numbers, RoundHalfEvenTo16Bits)
{
    const struct {
        double value;
        std::optional<qint16> expected;
    } cases[] = {
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.5, 2 },
        { 3.5, 4 },
        { -0.5, 0 },
        { -1.5, -2 },
        { -2.5, -2 },
        { 2.4999, 2 },
        { 2.5001, 3 },
        { 179.5, 180 },
        { 32767.4, 32767 },
        { 32767.5, std::nullopt },
        { -32768.5, -32768 },
        { -32768.6, std::nullopt },
        { 1e10, std::nullopt },
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers::roundHalfEven16(c.value), c.expected) << c.value;
    // Out of range, the clamped form saturates at -32768 or 32767 instead of giving nothing.
    EXPECT_EQ(numbers::roundHalfEven16Clamped(1e9), 32767);
    EXPECT_EQ(numbers::roundHalfEven16Clamped(-1e9), -32768);
}

// Reading stops at the first character that cannot continue the number. Leading blanks are
// skipped, "1e3" gives 1 because there is no exponent, and a sign must touch its digits.
TEST(Numbers, LeadingNumberOfTypedText)
{
    const struct {
        const char16_t *text;
        double expected;
    } cases[] = {
        { u"3", 3 },
        { u"2.5", 2.5 },
        { u"3abc", 3 },
        { u"", 0 },
        { u"abc", 0 },
        { u"  12", 12 },
        { u"-5", -5 },
        { u"+7", 7 },
        { u".5", 0.5 },
        { u"0.5", 0.5 },
        { u"1.2.3", 1.2 },
        { u"7.", 7 },
        { u"-", 0 },
        { u"- 3", 0 },
        { u"179.5x", 179.5 },
        { u"1e3", 1 },
        { u"99999999999", 99999999999.0 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(numbers::leadingNumber(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

// typedNumber reads full-width digits, signs, point and the ideographic space as their ASCII
// forms, mixed freely with ASCII, and then follows leadingNumber's stopping rules.
TEST(Numbers, FullWidthFormsReadLikeAscii)
{
    // What a pupil types with a Japanese input method on.
    const struct {
        const char16_t *text;
        double expected;
    } cases[] = {
        { u"３", 3 },
        { u"５０", 50 },
        { u"１２", 12 },
        { u"－２", -2 }, // full-width hyphen-minus
        { u"−２", -2 }, // the minus sign U+2212
        { u"＋７", 7 },
        { u"１．５", 1.5 },
        { u"．５", 0.5 },
        { u"１7９", 179 }, // full-width and ASCII digits mixed
        { u"2．５", 2.5 },
        { u"1７.５", 17.5 },
        { u"　３", 3 }, // ideographic space U+3000
        { u" 　 ４５", 45 }, // ASCII and ideographic blanks mixed
        { u"	　－１．２５ｃｍ", -1.25 },
        { u"３ｃｍ", 3 },
        { u"１．２．３", 1.2 },
        { u"－　３", 0 }, // a blank between sign and digits ends the number
        { u"ｃｍ３", 0 },
        { u"　", 0 },
        { u"１２３４５６７８９０", 1234567890 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(numbers::typedNumber(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    // Files keep the plain rule: a full-width digit there is no number.
    EXPECT_DOUBLE_EQ(numbers::leadingNumber(u"３"), 0);
    EXPECT_DOUBLE_EQ(numbers::leadingNumber(QString::fromLatin1("\xB2")), 0);
}

// Expected text has at most seven significant digits, no exponent and no trailing zeros: 12345678
// gives "12345680", 274.99998 gives "275", and -0 gives "0".
TEST(Numbers, SingleAsPlainDecimalText)
{
    const struct {
        float value;
        const char *expected;
    } cases[] = {
        { 100.0f, "100" },
        { 101.5f, "101.5" },
        { 96.89109f, "96.89109" },
        { 116.89110f, "116.8911" },
        { 274.99998f, "275" },
        { 312.59842f, "312.5984" },
        { -12.25f, "-12.25" },
        { 0.5f, "0.5" },
        { -0.0f, "0" },
        { 0.0001234567f, "0.0001234567" },
        { 1234567.0f, "1234567" },
        { 12345678.0f, "12345680" },
        { 1e20f, "100000000000000000000" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers::singleToText(c.value).toStdString(), c.expected) << c.value;
}
