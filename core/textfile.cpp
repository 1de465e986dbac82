#include "core/textfile.h"

#include <QFile>

#include <limits>

namespace {

constexpr char EndOfFile = 26;

bool isWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

AnsiString textMode(AnsiString bytes)
{
    const qsizetype end = bytes.indexOf(EndOfFile);
    if (end >= 0)
        bytes.truncate(end);
    return bytes.replace("\r\n", "\n");
}

} // namespace

std::optional<TextReader> TextReader::open(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return TextReader(file.readAll());
}

TextReader::TextReader(const AnsiString &bytes)
    : text(textMode(bytes))
{
}

std::optional<char> TextReader::readChar()
{
    if (position >= text.size())
        return std::nullopt;
    return text[position++];
}

std::optional<AnsiString> TextReader::readLine(AnsiString *partial)
{
    const qsizetype end = text.indexOf('\n', position);
    const AnsiString line = text.mid(position, end < 0 ? -1 : end - position);
    position = end < 0 ? text.size() : end + 1;
    if (end >= 0)
        return line;
    if (partial)
        *partial = line;
    return std::nullopt;
}

void TextReader::skipWhiteSpace()
{
    while (position < text.size() && isWhiteSpace(text[position]))
        ++position;
}

std::optional<AnsiString> TextReader::readWord(qsizetype maxLength)
{
    skipWhiteSpace();
    const qsizetype start = position;
    while (position < text.size() && !isWhiteSpace(text[position]))
        ++position;
    const qsizetype length = position - start;
    if (length == 0 || length > maxLength)
        return std::nullopt;
    return text.mid(start, length);
}

std::optional<int> TextReader::readInt()
{
    skipWhiteSpace();
    qsizetype at = position;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        ++at;
    if (at >= text.size() || !isDigit(text[at]))
        return std::nullopt;
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > limit)
            return std::nullopt;
    }
    position = at;
    return int(negative ? -value : value);
}
