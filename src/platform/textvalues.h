// Comma-separated text values, as drawing files and problem files store them: values
// separated by commas, texts in double quotes without any escape, every line ended by
// CR LF. The reader takes values in order, separated by commas or line ends, and
// works on bytes, so it serves ASCII and Shift_JIS files alike (neither a comma, a
// quote nor a line end can be the second byte of a Shift_JIS character).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

class TextValueReader
{
public:
    struct Value {
        QByteArray text; // without the quotes, and without surrounding blanks
        bool quoted = false;
    };

    explicit TextValueReader(QByteArrayView data);

    // The next value; empty when the data holds no further value. Blanks before a
    // value are skipped. A quoted value runs to the next double quote, line breaks
    // included; whatever follows it up to the next separator is ignored. Any other
    // value runs to the next comma or line end, with trailing blanks removed.
    // A quoted value whose closing quote is missing is no value.
    std::optional<Value> next();

    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    void skipSeparator();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

class TextValueWriter
{
public:
    // A value written as it is; a comma goes before every value but the first of a line.
    void plain(QByteArrayView value);
    // A text in double quotes, character for character.
    void quoted(QByteArrayView text);
    void endLine();

    const QByteArray &data() const { return m_data; }

private:
    void separate();

    QByteArray m_data;
    bool m_lineStarted = false;
};
