// The drawing-file writer and reader: exact bytes out, forgiving but bounded in.
#include "drawfile/drawingfile.h"
#include "drawfile/sampledrawings.h"
#include "support/openedworkspace.h"

#include <gtest/gtest.h>

using drawingfile::readDrawing;
using drawingfile::writeDrawing;
using Kind = Error::Kind;

namespace
{

const ShapeKind &kindFor(char kind)
{
    return kind == '3' ? triangleKind() : quadrilateralKind();
}

} // namespace

TEST(DrawingFile, ExamplesComeOutOfAWindowAtScaleOneByteForByte)
{
    OpenedWorkspace triangle(triangleKind());
    EXPECT_EQ(writeDrawing(triangle.table(), triangleKind()),
        QByteArray("0\r\n100,400,450,400,275,96.89109,#TRUE#,128,3\r\n"));
    triangle.newShape();
    EXPECT_EQ(writeDrawing(triangle.table(), triangleKind()), fixture("example1.tk3"));

    // The second square coloured red, given width 5 and then deleted.
    OpenedWorkspace square(quadrilateralKind());
    square.dialogs.colours = { QColor(255, 0, 0) };
    square.dialogs.yesNoAnswers = { true };
    square.newShape();
    square.click(150, 420);
    ASSERT_TRUE(square.settingsShown());
    square.run(square.actions().color);
    square.run(square.actions().widthOption[2]);
    square.run(square.actions().deleteShape);
    EXPECT_EQ(writeDrawing(square.table(), quadrilateralKind()), fixture("example2.tk4"));
}

TEST(DrawingFile, ExamplesReadIntoTheTableAndWriteBackUnchanged)
{
    const QByteArray triangles = fixture("example1.tk3");
    const auto first = readDrawing(triangles, triangleKind());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->lastShape, 1);
    EXPECT_EQ(first->shapes[1].corners[1].x, 500.0f);
    EXPECT_EQ(first->shapes[1].corners[2].y, 116.8911f);
    EXPECT_TRUE(first->shapes[1].shown);
    EXPECT_EQ(first->shapes[1].color, 128u);
    EXPECT_EQ(first->shapes[1].width, 3);
    EXPECT_EQ(writeDrawing(*first, triangleKind()), triangles);

    const QByteArray squares = fixture("example2.tk4");
    const auto second = readDrawing(squares, quadrilateralKind());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->shapes[1].fourthCorner.x, QStringLiteral("150"));
    EXPECT_EQ(second->shapes[1].fourthCorner.y, QStringLiteral("120"));
    EXPECT_TRUE(second->shapes[0].shown);
    EXPECT_FALSE(second->shapes[1].shown);
    EXPECT_EQ(second->shapes[1].color, 255u);
    EXPECT_EQ(second->shapes[1].width, 5);
    EXPECT_EQ(writeDrawing(*second, quadrilateralKind()), squares);
}

TEST(DrawingFile, EveryValueSurvivesARoundTrip)
{
    for (const ShapeKind *kind : { &triangleKind(), &quadrilateralKind() }) {
        SCOPED_TRACE(kind->texts.windowName.toStdString());
        const ShapeTable table = fullTable(*kind);
        const QByteArray bytes = writeDrawing(table, *kind);
        const auto read = readDrawing(bytes, *kind);
        ASSERT_TRUE(read);
        expectSameDrawing(*read, table);
        EXPECT_EQ(writeDrawing(*read, *kind), bytes);

        // Through a drawing and back, as a window loads and saves: what the shapes
        // cannot show (corner 4 that is no number, a width below 1) keeps its bytes.
        ShapeTable odd = table;
        odd[3].width = 0;
        odd[4].width = -7;
        DrawnShape standIn;
        standIn.corners = { { { 1, 2 }, { 3, 4 }, { 5, 6 }, { 7, 8 } } };
        standIn.width = 3;
        const ShapeList drawn = drawingfile::shapesFromRecords(odd, *kind, standIn);
        EXPECT_EQ(drawn[4].width, odd[0].width) << "drawn at shape 0's width";
        EXPECT_EQ(
            writeDrawing(drawingfile::recordsOf(drawn, *kind), *kind), writeDrawing(odd, *kind));
    }
    // How the values are spelled: plain decimals, corner 4 quoted as it is held.
    const QByteArray squares = writeDrawing(fullTable(quadrilateralKind()), quadrilateralKind());
    EXPECT_TRUE(squares.startsWith("9\r\n0,-12.25,312.5984,96.89109,-0.5,0.001953125,"
                                   "\"100\",\"-.5\",#TRUE#,0,1\r\n"
                                   "-12.25,312.5984,96.89109,-0.5,0.001953125,1016,"
                                   "\"-101.5\",\"12a\",#FALSE#,16777215,2\r\n"))
        << squares.toStdString();
    EXPECT_TRUE(squares.contains("\r\n0.001953125,1016,9999.999,-4321.5,0.1,275,"
                                 "\"1e3\",\" 7 \",#TRUE#,671088,6\r\n"))
        << squares.toStdString();
    EXPECT_TRUE(squares.endsWith("\r\n0.1,275,123456.7,0,-12.25,312.5984,"
                                 "\"-.5\",\"100\",#TRUE#,207126,10\r\n"))
        << squares.toStdString();
}

TEST(DrawingFile, ReaderTakesLooseFormsAsTheyWouldHaveBeenWritten)
{
    // Each input read, then written again.
    const struct {
        char kind;
        const char *input;
        const char *written;
    } cases[] = {
        // Blanks around values, values of a record spread over lines or several records
        // on one, bare LF, no line end after the last record.
        { '3', " 0 \r\n 1 , 2 ,3,\t4,5,6, #TRUE# , 7 , 8 \r\n", "0\r\n1,2,3,4,5,6,#TRUE#,7,8\r\n" },
        { '3', "1\n1,2,3\n4,5,6,#FALSE#,7,8,9,10,11,12,13,14,#TRUE#,15,16",
            "1\r\n1,2,3,4,5,6,#FALSE#,7,8\r\n9,10,11,12,13,14,#TRUE#,15,16\r\n" },
        // Numbers in quotes; fractions with and without the leading zero.
        { '3', "\"0\"\r\n\"1.5\",.5,0.5,-.5,-0.5,5.,#TRUE#,\"7\",\"8\"\r\n",
            "0\r\n1.5,0.5,0.5,-0.5,-0.5,5,#TRUE#,7,8\r\n" },
        // Text where a number belongs reads as 0, a number followed by text as that
        // number; an empty colour is black.
        { '3', "0\r\nx1,abc,-,.,12abc,+3,#TRUE#,,3\r\n", "0\r\n0,0,0,0,12,3,#TRUE#,0,3\r\n" },
        // Whole numbers are rounded half to even.
        { '3', "0.4\r\n1,2,3,4,5,6,#TRUE#,128.5,2.5\r\n", "0\r\n1,2,3,4,5,6,#TRUE#,128,2\r\n" },
        // The shown flag in any case, or as a number: anything but 0 is shown.
        { '3', "2\r\n0,0,0,0,0,0,#true#,1,1\r\n0,0,0,0,0,0,0,1,1\r\n0,0,0,0,0,0,-1,1,1\r\n",
            "2\r\n0,0,0,0,0,0,#TRUE#,1,1\r\n0,0,0,0,0,0,#FALSE#,1,1\r\n0,0,0,0,0,0,#TRUE#,1,"
            "1\r\n" },
        // Nothing after the last record is read, not even bytes that are no text.
        { '3', "0\r\n1,2,3,4,5,6,#TRUE#,7,8\r\n\x01\xff garbage\0",
            "0\r\n1,2,3,4,5,6,#TRUE#,7,8\r\n" },
        // Corner 4 keeps its text, quoted or not, number or not.
        { '4', "0\r\n1,2,3,4,5,6,\" 101.5 \",abc,#TRUE#,7,8\r\n",
            "0\r\n1,2,3,4,5,6,\" 101.5 \",\"abc\",#TRUE#,7,8\r\n" },
        { '4', "0\r\n1,2,3,4,5,6,\"\",,#FALSE#,7,8\r\n",
            "0\r\n1,2,3,4,5,6,\"\",\"\",#FALSE#,7,8\r\n" },
        // The largest values that are accepted.
        { '4', "0\r\n-10000000,10000000,0,0,0,0,\"-1e7\",\"10000000\",#TRUE#,16777215,100\r\n",
            "0\r\n-10000000,10000000,0,0,0,0,\"-1e7\",\"10000000\",#TRUE#,16777215,100\r\n" },
    };
    for (const auto &c : cases) {
        const auto read = readDrawing(c.input, kindFor(c.kind));
        ASSERT_TRUE(read) << c.input;
        EXPECT_EQ(writeDrawing(*read, kindFor(c.kind)), QByteArray(c.written)) << c.input;
    }

    // The longest corner-4 text a file may hold is kept as it is.
    const QByteArray longest = "0\r\n1,2,3,4,5,6,\"" + QByteArray(drawingfile::cornerTextLimit, 'x')
        + "\",\"1\",#TRUE#,1,1\r\n";
    const auto read = readDrawing(longest, quadrilateralKind());
    ASSERT_TRUE(read);
    EXPECT_EQ(writeDrawing(*read, quadrilateralKind()), longest);
}

TEST(DrawingFile, CountUpToNineFillsThatManyEntries)
{
    QByteArray nine = "9\r\n";
    for (int i = 0; i < 10; ++i)
        nine += QByteArray::number(i) + ",0,0,0,0,0,#TRUE#,128,3\r\n";
    const auto read = readDrawing(nine, triangleKind());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lastShape, 9);
    EXPECT_EQ(read->shapes[9].corners[0].x, 9.0f);

    // A file right at the size limit is still read.
    QByteArray atLimit = "0\r\n1,2,3,4,5,6,#TRUE#,7,8\r\n";
    atLimit.append(drawingfile::maxFileSize - atLimit.size(), ' ');
    EXPECT_TRUE(readDrawing(atLimit, triangleKind()));
}

TEST(DrawingFile, DamagedInputsFailWithTheirReason)
{
    const QByteArray record3 = "1,2,3,4,5,6,#TRUE#,128,3\r\n";
    QByteArray eleven = "10\r\n";
    for (int i = 0; i < 11; ++i)
        eleven += record3;

    const struct {
        const char *what;
        char kind;
        QByteArray input;
        Kind error;
    } cases[] = {
        { "empty", '3', "", Kind::EndsEarly },
        { "count only", '3', "0\r\n", Kind::EndsEarly },
        { "a record short", '3', "1\r\n" + record3, Kind::EndsEarly },
        { "last value missing", '3', "0\r\n1,2,3,4,5,6,#TRUE#,128", Kind::EndsEarly },
        { "comma before the end", '3', "0\r\n1,2,3,4,5,6,#TRUE#,128,", Kind::EndsEarly },
        { "triangle read as a quadrilateral", '4', "0\r\n" + record3, Kind::EndsEarly },
        { "corner 4 never closed", '4', "0\r\n1,2,3,4,5,6,\"7\",\"8,#TRUE#,1,1\r\n",
            Kind::EndsEarly },
        { "count 10", '3', eleven, Kind::BadCount },
        { "count 9.5", '3', "9.5\r\n" + eleven, Kind::BadCount },
        { "count 32768", '3', "32768\r\n" + eleven, Kind::BadCount },
        { "count -1", '3', "-1\r\n", Kind::BadCount },
        { "NUL in a value", '3', QByteArray("0\r\n1,2\0,3,4,5,6,#TRUE#,1,1\r\n", 28),
            Kind::NotText },
        { "picture", '3', "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", Kind::NotText },
        { "Shift_JIS text", '4', "0\r\n1,2,3,4,5,6,\"\x8e\x4f\",\"1\",#TRUE#,1,1\r\n",
            Kind::NotText },
        { "coordinate too large", '3', "0\r\n1,2,3,4,5,10000001,#TRUE#,1,1\r\n", Kind::BadValue },
        { "coordinate too small", '3', "0\r\n-123456789,2,3,4,5,6,#TRUE#,1,1\r\n", Kind::BadValue },
        { "negative colour", '3', "0\r\n1,2,3,4,5,6,#TRUE#,-1,1\r\n", Kind::BadValue },
        { "colour above white", '3', "0\r\n1,2,3,4,5,6,#TRUE#,16777216,1\r\n", Kind::BadValue },
        { "width beyond 16 bits", '3', "0\r\n1,2,3,4,5,6,#TRUE#,1,32768\r\n", Kind::BadValue },
        { "width above 100", '3', "0\r\n1,2,3,4,5,6,#TRUE#,1,101\r\n", Kind::BadValue },
        { "corner 4 text too long", '4',
            "0\r\n1,2,3,4,5,6,\"" + QByteArray(drawingfile::cornerTextLimit + 1, 'x')
                + "\",\"1\",#TRUE#,1,1\r\n",
            Kind::BadValue },
        { "corner 4 far away", '4', "0\r\n1,2,3,4,5,6,\"1e300\",\"1\",#TRUE#,1,1\r\n",
            Kind::BadValue },
        { "corner 4 not finite", '4', "0\r\n1,2,3,4,5,6,\"1\",\"nan\",#TRUE#,1,1\r\n",
            Kind::BadValue },
        { "quote inside corner 4", '4', "0\r\n1,2,3,4,5,6,1\"2,\"1\",#TRUE#,1,1\r\n",
            Kind::BadValue },
        { "above the size limit", '3',
            QByteArray("0\r\n" + record3).leftJustified(drawingfile::maxFileSize + 1, ' '),
            Kind::TooLarge },
    };
    for (const auto &c : cases) {
        const auto read = readDrawing(c.input, kindFor(c.kind));
        EXPECT_FALSE(read) << c.what;
        EXPECT_EQ(read.error().kind, c.error) << c.what;
    }
}
