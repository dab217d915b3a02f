#include "drawingfile.h"

#include "colorvalue.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/textvalues.h"

#include <algorithm>
#include <cmath>

namespace drawingfile
{

namespace
{

constexpr QByteArrayView shownFlag = "#TRUE#";
constexpr QByteArrayView deletedFlag = "#FALSE#";

// Drawing files are plain ASCII; a value with any other byte means the file is
// not a drawing at all (a picture, a document, a problem file in Shift_JIS).
bool isText(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = uchar(c);
        return (byte >= 0x20 && byte <= 0x7E) || byte == '\t' || byte == '\r' || byte == '\n';
    });
}

// A number where one is expected: the leading number of the text, 0 where the
// text does not begin with one.
double numberIn(QByteArrayView text)
{
    return numbers::leadingNumber(QString::fromLatin1(text));
}

// Takes the values of a drawing in order, each in the form its table entry needs.
// The first failure is remembered, so a record can be read as one chain of calls.
class DrawingReader
{
public:
    explicit DrawingReader(QByteArrayView data)
        : m_values(data)
    {
    }

    Error::Kind error() const { return m_error; }

    bool count(int &out)
    {
        QByteArray text;
        if (!next(text))
            return false;
        const double value = std::nearbyint(numberIn(text));
        if (!(value >= 0 && value < ShapeTable::size))
            return fail(Error::Kind::BadCount);
        out = int(value);
        return true;
    }

    bool coordinate(float &out)
    {
        QByteArray text;
        if (!next(text))
            return false;
        const double value = numberIn(text);
        if (!(std::fabs(value) <= coordinateLimit))
            return fail(Error::Kind::BadValue);
        out = float(value);
        return true;
    }

    // Corner 4 stays the text it was in the file, also when it is no number; the
    // lines skip such a corner. A text that is a number must be one a line can take,
    // and a double quote could never be written back.
    bool cornerText(QString &out)
    {
        QByteArray text;
        if (!next(text))
            return false;
        if (text.contains('"') || text.size() > cornerTextLimit)
            return fail(Error::Kind::BadValue);
        QString corner = QString::fromLatin1(text);
        if (const auto value = cornerTextValue(corner))
            if (!(std::fabs(*value) <= coordinateLimit))
                return fail(Error::Kind::BadValue);
        out = std::move(corner);
        return true;
    }

    bool shown(bool &out)
    {
        QByteArray text;
        if (!next(text))
            return false;
        if (text.compare(shownFlag, Qt::CaseInsensitive) == 0)
            out = true;
        else if (text.compare(deletedFlag, Qt::CaseInsensitive) == 0)
            out = false;
        else
            out = numberIn(text) != 0;
        return true;
    }

    bool colour(quint32 &out)
    {
        QByteArray text;
        if (!next(text))
            return false;
        // An empty field reads as 0, black, like any text that is no number.
        const double value = std::nearbyint(numberIn(text));
        if (!(value >= 0 && value <= 0x00FFFFFF))
            return fail(Error::Kind::BadValue);
        out = quint32(value);
        return true;
    }

    bool width(qint16 &out)
    {
        QByteArray text;
        if (!next(text))
            return false;
        // Widths of 0 and below are kept: they leave a side as wide as it was.
        const std::optional<qint16> value = numbers::roundHalfEven16(numberIn(text));
        if (!value || *value > widthLimit)
            return fail(Error::Kind::BadValue);
        out = *value;
        return true;
    }

private:
    bool next(QByteArray &text)
    {
        const std::optional<TextValueReader::Value> value = m_values.next();
        if (!value)
            return fail(Error::Kind::EndsEarly);
        if (!isText(value->text))
            return fail(Error::Kind::NotText);
        text = value->text;
        return true;
    }

    bool fail(Error::Kind error)
    {
        m_error = error;
        return false;
    }

    TextValueReader m_values;
    Error::Kind m_error = Error::Kind::EndsEarly;
};

QByteArray coordinateText(float value)
{
    return numbers::singleToText(value).toLatin1();
}

} // namespace

QByteArray writeDrawing(const ShapeTable &table, const ShapeKind &kind)
{
    // The count always matches the records written, so whatever the table holds
    // the file can be read back.
    const int last = std::clamp<int>(table.lastShape, 0, ShapeTable::size - 1);

    TextValueWriter out;
    out.plain(QByteArray::number(last));
    out.endLine();
    for (int i = 0; i <= last; ++i) {
        const ShapeRecord &shape = table[i];
        for (const FloatPoint &corner : shape.corners) {
            out.plain(coordinateText(corner.x));
            out.plain(coordinateText(corner.y));
        }
        if (kind.corners > 3) {
            out.quoted(shape.fourthCorner.x.toLatin1());
            out.quoted(shape.fourthCorner.y.toLatin1());
        }
        out.plain(shape.shown ? shownFlag : deletedFlag);
        out.plain(QByteArray::number(shape.color));
        out.plain(QByteArray::number(shape.width));
        out.endLine();
    }
    return out.data();
}

Result<ShapeTable> readDrawing(QByteArrayView data, const ShapeKind &kind)
{
    if (data.size() > maxFileSize)
        return unexpected(Error { Error::Kind::TooLarge });

    DrawingReader in(data);
    ShapeTable table;
    if (!in.count(table.lastShape))
        return unexpected(Error { in.error() });
    // The count is at most 9 here, so every record has its entry.
    for (int i = 0; i <= table.lastShape; ++i) {
        ShapeRecord &shape = table[i];
        bool ok = true;
        for (FloatPoint &corner : shape.corners)
            ok = ok && in.coordinate(corner.x) && in.coordinate(corner.y);
        if (ok && kind.corners > 3)
            ok = in.cornerText(shape.fourthCorner.x) && in.cornerText(shape.fourthCorner.y);
        ok = ok && in.shown(shape.shown) && in.colour(shape.color) && in.width(shape.width);
        if (!ok)
            return unexpected(Error { in.error() });
    }
    return table;
}

ShapeList shapesFromRecords(
    const ShapeTable &table, const ShapeKind &kind, const DrawnShape &standIn)
{
    ShapeList shapes;
    const int last = std::clamp<int>(table.lastShape, 0, ShapeTable::size - 1);
    for (int i = 0; i <= last; ++i) {
        const ShapeRecord &record = table[i];
        // Shape 0 keeps what the window had; the rest take shape 0 as it now is.
        const DrawnShape &fallback = i == 0 ? standIn : shapes.front();
        DrawnShape shape;
        for (int c = 0; c < kind.corners; ++c) {
            const auto [x, y] = table.cornerAsPoint(i, c);
            const FloatPoint was = fallback.corners[size_t(c)];
            shape.corners[size_t(c)] = { x.value_or(was.x), y.value_or(was.y) };
        }
        shape.shown = record.shown;
        shape.color = colorvalue::toQColor(record.color);
        // A width no side can be drawn with leaves the side as wide as it was.
        shape.width = record.width >= 1 ? record.width : fallback.width;
        if (record.width < 1)
            shape.asRead.width = record.width;
        if (kind.corners > 3)
            shape.asRead.fourthCorner = { record.fourthCorner.x, record.fourthCorner.y };
        shapes.push_back(shape);
    }
    return shapes;
}

ShapeTable recordsOf(const ShapeList &shapes, const ShapeKind &kind)
{
    ShapeTable table;
    table.lastShape = std::clamp<int>(int(shapes.size()) - 1, 0, ShapeTable::size - 1);
    for (int i = 0; i <= table.lastShape && i < int(shapes.size()); ++i) {
        const DrawnShape &shape = shapes[size_t(i)];
        ShapeRecord &record = table[i];
        for (int c = 0; c < kind.corners; ++c)
            table.setCorner(i, c, shape.corners[size_t(c)].x, shape.corners[size_t(c)].y);
        if (const auto &text = shape.asRead.fourthCorner; text && kind.corners > 3)
            record.fourthCorner = { (*text)[0], (*text)[1] };
        record.shown = shape.shown;
        record.color = colorvalue::fromQColor(shape.color);
        record.width = shape.asRead.width.value_or(qint16(shape.width));
    }
    return table;
}

Result<void> writeDrawingFile(
    const ShapeList &shapes, const ShapeKind &kind, const QString &fileName)
{
    return saveWhole(fileName, writeDrawing(recordsOf(shapes, kind), kind));
}

Result<ShapeTable> readDrawingFile(const ShapeKind &kind, const QString &fileName)
{
    const Result<QByteArray> bytes = readWhole(fileName, maxFileSize);
    if (!bytes)
        return unexpected(bytes.error());
    return readDrawing(*bytes, kind);
}

} // namespace drawingfile
