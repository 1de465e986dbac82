// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win1250.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

namespace win1250 {
namespace {

// Bytes 0x80 ... 0xFF. The five bytes that the code page leaves undefined map to the C1 control
// of the same number, so that they survive a round trip.
constexpr std::array<char16_t, 128> upperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

using Entry = std::pair<char16_t, unsigned char>;

// The upper half turned round for encode(): pairs of character and byte, sorted by character for a
// binary search, such as 0x010D with 0xE8. Built at the first call and shared after that.
const std::array<Entry, 128> &byCharacter()
{
    static const std::array<Entry, 128> table = [] {
        std::array<Entry, 128> entries {};
        for (int i = 0; i < 128; ++i)
            entries[i] = {upperHalf[i], static_cast<unsigned char>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return table;
}

char encode(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    const auto &table = byCharacter();
    const auto it = std::lower_bound(table.begin(), table.end(), Entry {char16_t(character), 0},
                                     [](const Entry &a, const Entry &b) { return a.first < b.first; });
    // lower_bound stops at the next larger character when this one is absent, so the hit must be
    // compared; the comparison uses the full value, as the search key was cut to 16 bits.
    if (character <= 0xFFFF && it != table.end() && it->first == character)
        return static_cast<char>(it->second);
    return '?';
}

// Each byte goes to Unicode, is lowered there and comes back: 0xC8 becomes 0x010C, then 0x010D,
// then 0xE8.
const std::array<unsigned char, 256> &lowerTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> lower {};
        for (int byte = 0; byte < 256; ++byte) {
            const QChar small = toUnicode(static_cast<unsigned char>(byte)).toLower();
            const char mapped = encode(small.unicode());
            // A '?' here means that the lower-case character has no byte in the code page, unless
            // it is itself a question mark; the byte then stays as it is.
            lower[byte] = mapped == '?' && small != u'?' ? static_cast<unsigned char>(byte)
                                                         : static_cast<unsigned char>(mapped);
        }
        return lower;
    }();
    return table;
}

// The two bytes of every letter of the upper half written as UTF-8, each pair as one 16-bit number.
const std::bitset<0x10000> &utf8Letters()
{
    static const std::bitset<0x10000> pairs = [] {
        std::bitset<0x10000> letters;
        for (char16_t character : upperHalf) {
            const QByteArray utf8 = QString(QChar(character)).toUtf8();
            // Only two-byte letters fit the 16-bit index: 0x010D is C4 8D and sets 0xC48D, while
            // the euro sign takes three bytes and the multiplication sign is no letter.
            if (QChar(character).isLetter() && utf8.size() == 2)
                letters.set(std::size_t(quint8(utf8[0]) << 8 | quint8(utf8[1])));
        }
        return letters;
    }();
    return pairs;
}

} // namespace

QChar toUnicode(unsigned char byte)
{
    return byte < 0x80 ? QChar(byte) : QChar(upperHalf[byte - 0x80]);
}

QString toUnicode(const AnsiString &text)
{
    // One character for each byte, so the loop fills the uninitialised string exactly.
    QString result(text.size(), Qt::Uninitialized);
    QChar *out = result.data();
    for (char byte : text)
        *out++ = toUnicode(static_cast<unsigned char>(byte));
    return result;
}

AnsiString fromUnicode(QStringView text)
{
    AnsiString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character to the reader, so it gives one '?' and both units are
        // consumed; a lone surrogate reaches encode(), which finds no entry and gives '?' too.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            result += '?';
            ++i;
        } else {
            result += encode(c.unicode());
        }
    }
    return result;
}

// The result is shorter than the text by one for each surrogate pair, which Win1250Validator
// relies on to place the cursor.
QString representable(QStringView text)
{
    return toUnicode(fromUnicode(text));
}

std::optional<qsizetype> firstUtf8Letter(const AnsiString &text)
{
    const auto &letters = utf8Letters();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        // Pairs are tested at every offset, so one that starts at an odd position is found too.
        // The quint8 casts keep a negative char from spilling into the high bits of the index.
        if (letters.test(std::size_t(quint8(text[i]) << 8 | quint8(text[i + 1]))))
            return i;
    }
    return std::nullopt;
}

unsigned char toLower(unsigned char byte)
{
    return lowerTable()[byte];
}

AnsiString lowerCase(const AnsiString &text)
{
    // Byte for byte, so the length and the positions in the text stay the same.
    AnsiString result = text;
    for (char &byte : result)
        byte = static_cast<char>(toLower(static_cast<unsigned char>(byte)));
    return result;
}

} // namespace win1250
