// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textfile.h"

#include "platform/win1250.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

bool isWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

AnsiString beforeEndOfFile(AnsiString bytes)
{
    const qsizetype end = bytes.indexOf(EndOfFile);
    if (end >= 0)
        bytes.truncate(end);
    return bytes;
}

AnsiString textMode(const AnsiString &bytes)
{
    return beforeEndOfFile(bytes).replace("\r\n", "\n");
}

// Everything but a regular file is refused before it is opened: opening a FIFO waits for a writer.
bool openRegularFile(QFile &file)
{
    return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly);
}

bool isPlainAscii(const AnsiString &bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
}

// A Windows-1250 text with accents is almost never valid UTF-8, so a valid one was written as UTF-8.
AnsiString asWindows1250(AnsiString bytes)
{
    static const AnsiString utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.startsWith(utf8ByteOrderMark))
        bytes.remove(0, utf8ByteOrderMark.size());
    bytes = beforeEndOfFile(bytes);
    if (isPlainAscii(bytes) || !bytes.isValidUtf8())
        return bytes;
    return win1250::fromUnicode(QString::fromUtf8(bytes));
}

} // namespace

std::optional<TextReader> TextReader::open(const QString &fileName)
{
    QFile file(fileName);
    if (!openRegularFile(file))
        return std::nullopt;
    return TextReader(file.readAll());
}

std::optional<TextReader> TextReader::openConfiguration(const QString &fileName)
{
    QFile file(fileName);
    if (!openRegularFile(file))
        return std::nullopt;
    // One byte more than allowed tells a file that is too large without reading all of it.
    const AnsiString bytes = file.read(MaxConfigurationBytes + 1);
    if (bytes.size() > MaxConfigurationBytes)
        return std::nullopt;
    return TextReader(asWindows1250(bytes));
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

bool TextReader::hasWord()
{
    skipWhiteSpace();
    return position < text.size();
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
