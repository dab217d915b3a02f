/*
 * The reader keeps a position into a borrowed byte view, so the data must outlive it. Each next()
 * consumes one value and at most one separator after it. The writer appends to its own buffer and
 * tracks whether the current line already holds a value, so commas go only between values.
 */
#include "textvalues.h"

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TextValueReader::TextValueReader(QByteArrayView data)
    : m_data(data)
{
}

void TextValueReader::skipSeparator()
{
    if (atEnd())
        return;
    const char c = m_data[m_pos];
    if (c == ',') {
        ++m_pos;
    } else if (c == '\r') {
        // A CR LF pair counts as one separator, so it yields no empty value between them; a lone
        // CR or LF is a separator too.
        ++m_pos;
        if (!atEnd() && m_data[m_pos] == '\n')
            ++m_pos;
    } else if (c == '\n') {
        ++m_pos;
    }
}

std::optional<TextValueReader::Value> TextValueReader::next()
{
    while (!atEnd() && isBlank(m_data[m_pos]))
        ++m_pos;
    if (atEnd())
        return std::nullopt;

    Value value;
    if (m_data[m_pos] == '"') {
        const qsizetype close = m_data.indexOf('"', m_pos + 1);
        if (close < 0) {
            // Without a closing quote the rest of the data is consumed, so atEnd() is true
            // afterwards.
            m_pos = m_data.size();
            return std::nullopt;
        }
        value.text = m_data.sliced(m_pos + 1, close - m_pos - 1).toByteArray();
        value.quoted = true;
        m_pos = close + 1;
        while (!atEnd() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (!atEnd() && m_data[m_pos] != ',' && !isLineEnd(m_data[m_pos]))
            ++m_pos;
        qsizetype end = m_pos;
        while (end > start && isBlank(m_data[end - 1]))
            --end;
        value.text = m_data.sliced(start, end - start).toByteArray();
    }
    skipSeparator();
    return value;
}

void TextValueWriter::separate()
{
    if (m_lineStarted)
        m_data += ',';
    m_lineStarted = true;
}

void TextValueWriter::plain(QByteArrayView value)
{
    separate();
    m_data += value;
}

void TextValueWriter::quoted(QByteArrayView text)
{
    separate();
    m_data += '"';
    m_data += text;
    m_data += '"';
}

void TextValueWriter::endLine()
{
    m_data += "\r\n";
    m_lineStarted = false;
}
