// The shared reader and writer of comma-separated text values.
#include "platform/textvalues.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// Every value the reader gives, a quoted one marked with a leading '"'.
std::vector<std::string> readAll(QByteArrayView data)
{
    TextValueReader reader(data);
    std::vector<std::string> values;
    while (const auto value = reader.next())
        values.push_back((value->quoted ? "\"" : "") + value->text.toStdString());
    EXPECT_TRUE(reader.atEnd());
    return values;
}

} // namespace

TEST(TextValueReader, TakesValuesInOrderAcrossCommasAndLineEnds)
{
    using Values = std::vector<std::string>;
    const struct {
        const char *data;
        Values values;
    } cases[] = {
        { "", {} },
        { "1\r\n", { "1" } },
        { "a,b\r\nc", { "a", "b", "c" } },
        { "a\nb\rc\r\n", { "a", "b", "c" } },
        // Blanks around a value are not part of it; blanks inside are.
        { "  a  ,\tb c\t,d", { "a", "b c", "d" } },
        { "a,,b", { "a", "", "b" } },
        { "a,\r\nb", { "a", "", "b" } },
        // A comma at the very end starts no further value.
        { "a,", { "a" } },
        // Quoted texts keep commas, blanks and line breaks; what follows the closing
        // quote up to the next separator is dropped.
        { "\"x, y\",z", { "\"x, y", "z" } },
        { " \" 1 \" ,2", { "\" 1 ", "2" } },
        { "\"two\r\nlines\"\r\nnext", { "\"two\r\nlines", "next" } },
        { "\"q\" tail\"more,z", { "\"q", "z" } },
        { "\"\",z", { "\"", "z" } },
        // A quote inside an unquoted value is an ordinary character.
        { "1\"2,z", { "1\"2", "z" } },
        // An open quote with no closing one is no value, and nothing after it is.
        { "a,\"open, never closed", { "a" } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(readAll(c.data), c.values) << c.data;
}

TEST(TextValueWriter, SeparatesByCommasAndEndsEveryLineWithCrLf)
{
    TextValueWriter writer;
    writer.plain("1");
    writer.endLine();
    writer.plain("100");
    writer.plain("-0.5");
    writer.quoted("1 0,1");
    writer.quoted("");
    writer.plain("#TRUE#");
    writer.endLine();
    writer.quoted("alone");
    writer.endLine();
    EXPECT_EQ(writer.data(), QByteArray("1\r\n100,-0.5,\"1 0,1\",\"\",#TRUE#\r\n\"alone\"\r\n"));

    // What the writer writes, the reader reads back value for value.
    EXPECT_EQ(readAll(writer.data()),
        (std::vector<std::string> { "1", "100", "-0.5", "\"1 0,1", "\"", "#TRUE#", "\"alone" }));
}
