#include "problemfile.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/textvalues.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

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

// The bytes of one text, or the first character that would not come back unchanged.
struct EncodedText {
    QByteArray bytes;
    std::optional<QString> unstorable;
};

bool storesExactly(QStringView text, QByteArray *bytes = nullptr)
{
    QStringEncoder encoder(codePage, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    if (!encoder.isValid() || !decoder.isValid())
        return false;
    const QByteArray encoded = QByteArray(encoder.encode(text));
    // A few characters are stored one way only (U+F86F comes back as "№"), so the
    // bytes are read back as well.
    const QString decoded = decoder.decode(encoded);
    if (encoder.hasError() || decoded != text || decoder.hasError())
        return false;
    if (bytes)
        *bytes = encoded;
    return true;
}

EncodedText encodeText(const QString &text)
{
    EncodedText result;
    if (storesExactly(text, &result.bytes))
        return result;
    result.unstorable = QString();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                               : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        if (!storesExactly(character)) {
            result.unstorable = character.toString();
            break;
        }
        i += length;
    }
    return result;
}

} // namespace

ReadResult parse(QByteArrayView bytes)
{
    ReadResult result;
    TextValueReader reader(bytes);
    const std::optional<TextValueReader::Value> first = reader.next();
    if (!first) {
        result.error = ReadError { ReadError::Kind::NoCount };
        return result;
    }
    result.count = countFrom(first->text);
    if (!result.count) {
        result.error = ReadError { ReadError::Kind::CountOutOfRange };
        return result;
    }

    QStringDecoder decoder(codePage, QStringConverter::Flag::Stateless);
    for (int i = 0; i <= *result.count; ++i) {
        const std::optional<TextValueReader::Value> value = reader.next();
        if (!value) {
            result.error = ReadError { ReadError::Kind::MissingText, i };
            return result;
        }
        decoder.resetState();
        QString text = decoder.decode(value->text);
        // A lead byte cut off at the end of a text is an error too, as the decoder
        // keeps no state between texts.
        if (!decoder.isValid() || decoder.hasError()) {
            result.error = ReadError { ReadError::Kind::InvalidText, i };
            return result;
        }
        result.texts.append(std::move(text));
    }
    return result;
}

void store(const ReadResult &result, ProblemSet &set)
{
    if (!result.count)
        return;
    set.lastIndex = *result.count;
    for (qsizetype i = 0; i < result.texts.size() && i < ProblemSet::size; ++i)
        set.texts[size_t(i)] = result.texts[i];
}

QString withoutQuotes(QString text)
{
    return text.replace(u'"', u'＂');
}

Encoded encode(const ProblemSet &set)
{
    Encoded result;
    if (set.lastIndex < lowestCount || set.lastIndex > highestCount) {
        result.error = WriteError { WriteError::Kind::CountOutOfRange };
        return result;
    }
    TextValueWriter writer;
    writer.plain(QByteArray::number(set.lastIndex));
    writer.endLine();
    for (int i = 0; i <= set.lastIndex; ++i) {
        const EncodedText text = encodeText(withoutQuotes(set.texts[size_t(i)]));
        if (text.unstorable) {
            result.error = WriteError { WriteError::Kind::Unencodable, i, *text.unstorable };
            return result;
        }
        writer.quoted(text.bytes);
        writer.endLine();
    }
    result.bytes = writer.data();
    return result;
}

std::optional<ReadError> mondai_yomikomi(const QString &fileName, ProblemSet &set)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return ReadError { ReadError::Kind::CannotOpen };
    // Read no more than a problem file can hold, so that a huge file or a device
    // chosen by mistake cannot stall the program.
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadError { ReadError::Kind::CannotOpen };
    if (bytes.size() > maxFileBytes)
        return ReadError { ReadError::Kind::TooLarge };
    const ReadResult result = parse(bytes);
    store(result, set);
    return result.error;
}

std::optional<WriteError> mondai_kakikomi(const QString &fileName, const ProblemSet &set)
{
    const Encoded encoded = encode(set);
    if (encoded.error)
        return encoded.error;
    if (!saveWhole(fileName, encoded.bytes).has_value())
        return WriteError { WriteError::Kind::CannotWrite };
    return std::nullopt;
}

} // namespace problemfile
