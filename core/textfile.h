// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QString>

#include <optional>

// The byte that ends a file read in text mode (Ctrl-Z).
constexpr char EndOfFile = 26;

// A configuration file larger than this counts as unreadable.
constexpr qint64 MaxConfigurationBytes = 1 << 20;

// Reads a whole file the way a text-mode stream does: CR LF reads as LF and byte 26 ends the file.
class TextReader
{
public:
    // nullopt when the file cannot be opened or is no regular file: a FIFO or a device could block or never end.
    static std::optional<TextReader> open(const QString &fileName);
    // As open(), for a file the organisers write with any editor: at most MaxConfigurationBytes, a UTF-8
    // byte-order mark skipped, and a valid UTF-8 text with a non-ASCII character taken as UTF-8.
    static std::optional<TextReader> openConfiguration(const QString &fileName);
    explicit TextReader(const AnsiString &bytes);

    // One character, nothing skipped; nullopt at the end.
    std::optional<char> readChar();

    // Characters up to a line feed, which is taken but not kept. nullopt when the end of the file
    // came first: `partial` then holds what was read.
    std::optional<AnsiString> readLine(AnsiString *partial = nullptr);

    // Whether a word is left after white space, however long it is.
    bool hasWord();

    // A run of characters without white space, after skipped white space; nullopt when none is
    // left or the word is longer than maxLength.
    std::optional<AnsiString> readWord(qsizetype maxLength);

    // An optional sign and decimal digits after skipped white space; nullopt at the end, at a
    // character that cannot begin a number, or outside the 32-bit range.
    std::optional<int> readInt();

private:
    void skipWhiteSpace();

    AnsiString text;
    qsizetype position = 0;
};
