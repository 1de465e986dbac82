// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textfile.h"

#include "platform/win1250.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace {

// Loads a whole regular file into memory and hands its text out piece by piece from one shared
// read position. Both ways of opening use the same size-limited read; the configuration way then
// converts the bytes to Windows-1250 before the constructor cuts the text at byte 26 and turns CR
// LF into LF. Characters, lines, words and numbers can be read in any mix, since each read starts
// where the last one stopped. A read that returns nullopt may still have moved that position.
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

// A carriage return with no line feed after it is kept: readLine returns it, while the word and
// number reads skip it as white space.
AnsiString textMode(const AnsiString &bytes)
{
    return beforeEndOfFile(bytes).replace("\r\n", "\n");
}

// Everything but a regular file is refused before it is opened: opening a FIFO waits for a writer.
std::optional<AnsiString> readRegularFile(const QString &fileName, bool *tooLarge)
{
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than allowed tells a file that is too large without reading all of it.
    AnsiString bytes = file.read(MaxConfigurationBytes + 1);
    if (bytes.size() <= MaxConfigurationBytes)
        return bytes;
    // Set to true here and never cleared, so the caller has to pass it in as false.
    if (tooLarge)
        *tooLarge = true;
    return std::nullopt;
}

bool isPlainAscii(const AnsiString &bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
}

std::optional<int> lineOf(const AnsiString &text, std::optional<qsizetype> position)
{
    if (!position)
        return std::nullopt;
    return int(text.first(*position).count('\n')) + 1;
}

// What an editor wrote, as the game's 8-bit text. UTF-16 with its byte-order mark (what Windows
// PowerShell writes) and valid UTF-8 are decoded: a Windows-1250 text with accents is almost never
// valid UTF-8. Anything else is Windows-1250 already, where letters written as UTF-8 mark a mixed file.
AnsiString asWindows1250(AnsiString bytes, std::optional<int> &mixedLine)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    if (encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding);
        return win1250::fromUnicode(QString(decoder(bytes)));
    }
    static const AnsiString utf8ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.startsWith(utf8ByteOrderMark))
        bytes.remove(0, utf8ByteOrderMark.size());
    // The cut comes after the UTF-16 branch, where byte 26 can be half of a character (Ě is
    // U+011A), and before the checks below, so that bytes past the end of the text cannot affect
    // them.
    bytes = beforeEndOfFile(bytes);
    if (isPlainAscii(bytes))
        return bytes;
    if (!bytes.isValidUtf8()) {
        mixedLine = lineOf(bytes, win1250::firstUtf8Letter(bytes));
        return bytes;
    }
    return win1250::fromUnicode(QString::fromUtf8(bytes));
}

// Blanks and tabs that an editor leaves unseen around a value.
AnsiString withoutBlanksAround(const AnsiString &line)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;
    return line.mid(begin, end - begin);
}

} // namespace

TDateTime timeOnLine(const AnsiString &line)
{
    return StrToTime(win1250::toUnicode(withoutBlanksAround(line)));
}

std::optional<TextReader> TextReader::open(const QString &fileName, bool *tooLarge)
{
    const std::optional<AnsiString> bytes = readRegularFile(fileName, tooLarge);
    if (!bytes)
        return std::nullopt;
    return TextReader(*bytes);
}

std::optional<TextReader> TextReader::openConfiguration(const QString &fileName)
{
    const std::optional<AnsiString> bytes = readRegularFile(fileName, nullptr);
    if (!bytes)
        return std::nullopt;
    std::optional<int> mixedLine;
    TextReader reader(asWindows1250(*bytes, mixedLine));
    reader.mixedLine = mixedLine;
    return reader;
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
    // Without a line feed the position goes to the end. "ab\ncd" gives "ab", then nullopt with
    // "cd" in partial, then nullopt with an empty partial.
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
    // A word that is too long has already been passed over: with maxLength 3, "abcd ef" gives
    // nullopt and the next call "ef". Calling hasWord() first tells this case from the end of the
    // text.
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
    // The negative range reaches one further: -2147483648 is accepted, 2147483648 is not. Checking
    // after each digit also keeps the 64-bit value from overflowing on a long run of digits.
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > limit)
            return std::nullopt;
    }
    // The position moves only on success, so after a failure the sign and digits can still be read
    // as a word. "12abc" gives 12 and leaves "abc".
    position = at;
    return int(negative ? -value : value);
}
