#include "problemfile.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/textvalues.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <optional>

namespace problemfile
{

namespace
{

// Windows' own code page 932, not plain Shift_JIS: "～" and "－" are 0x8160 and
// 0x817C there, and its NEC and IBM rows (①, ㈱, ＂ …) exist.
constexpr char codePage[] = "windows-31j";

// The count is read as a whole number the way a number is read anywhere in the
// program: text that is not a number counts as 0, halves go to the even neighbour.
std::optional<qint16> countFrom(const QByteArray &value)
{
    const std::optional<qint16> count
        = numbers::roundHalfEven16(numbers::leadingNumber(QString::fromLatin1(value)));
    if (!count || *count < lowestCount || *count > highestCount)
        return std::nullopt;
    return count;
}

// The bytes of text in the code page, when every character comes back unchanged from
// them. A few characters are stored one way only (U+F86F comes back as "№"), so the
// bytes are read back as well.
std::optional<QByteArray> exactBytes(QStringView text)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid() || !decoder.isValid())
        return std::nullopt;
    QByteArray encoded = encoder.encode(text);
    const QString decoded = decoder.decode(encoded);
    if (encoder.hasError() || decoded != text || decoder.hasError())
        return std::nullopt;
    return encoded;
}

// The bytes of one text, or the first character that would not come back unchanged.
std::expected<QByteArray, QString> encodeText(const QString &text)
{
    if (std::optional<QByteArray> bytes = exactBytes(text))
        return *std::move(bytes);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                               : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        if (!exactBytes(character))
            return unexpected(character.toString());
        i += length;
    }
    // Each character alone comes back, the whole text does not: name none of them.
    return unexpected(QString());
}

} // namespace

Result<ProblemTexts> parse(QByteArrayView bytes)
{
    TextValueReader reader(bytes);
    const std::optional<TextValueReader::Value> first = reader.next();
    if (!first)
        return unexpected(Error { Error::Kind::EndsEarly });
    const std::optional<qint16> count = countFrom(first->text);
    if (!count)
        return unexpected(Error { Error::Kind::BadCount });

    ProblemTexts result { *count, {} };
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    for (int i = 0; i <= *count; ++i) {
        const std::optional<TextValueReader::Value> value = reader.next();
        if (!value)
            return unexpected(Error { Error::Kind::EndsEarly, i });
        decoder.resetState();
        QString text = decoder.decode(value->text);
        // A lead byte cut off at the end of a text is an error too, as the decoder
        // keeps no state between texts.
        if (!decoder.isValid() || decoder.hasError())
            return unexpected(Error { Error::Kind::NotText, i });
        result.texts.append(std::move(text));
    }
    return result;
}

void store(const ProblemTexts &problems, ProblemSet &set)
{
    set.lastIndex = problems.lastIndex;
    for (qsizetype i = 0; i < problems.texts.size() && i < ProblemSet::size; ++i)
        set.texts[size_t(i)] = problems.texts[i];
}

QString withoutQuotes(QString text)
{
    return text.replace(u'"', u'＂');
}

Result<QByteArray> encode(const ProblemSet &set)
{
    if (set.lastIndex < lowestCount || set.lastIndex > highestCount)
        return unexpected(Error { Error::Kind::CountWithoutTexts });
    TextValueWriter writer;
    writer.plain(QByteArray::number(set.lastIndex));
    writer.endLine();
    for (int i = 0; i <= set.lastIndex; ++i) {
        const std::expected<QByteArray, QString> text
            = encodeText(withoutQuotes(set.texts[size_t(i)]));
        if (!text)
            return unexpected(Error { Error::Kind::OutsideCodePage, i, text.error() });
        writer.quoted(*text);
        writer.endLine();
    }
    return writer.data();
}

Result<ProblemTexts> readProblemFile(const QString &fileName)
{
    const Result<QByteArray> bytes = readWhole(fileName, maxFileBytes);
    if (!bytes)
        return unexpected(bytes.error());
    return parse(*bytes);
}

Result<void> writeProblemFile(const QString &fileName, const ProblemSet &set)
{
    const Result<QByteArray> bytes = encode(set);
    if (!bytes)
        return unexpected(bytes.error());
    return saveWhole(fileName, *bytes);
}

} // namespace problemfile
