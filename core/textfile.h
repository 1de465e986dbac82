// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"
#include "platform/timeofday.h"

#include <QString>

#include <optional>

// The byte that ends a file read in text mode (Ctrl-Z).
constexpr char EndOfFile = 26;

// A configuration file larger than this counts as unreadable, and a saved game (about 3 KB) as faulty.
constexpr qint64 MaxConfigurationBytes = 1 << 20;

// Reads a whole file the way a text-mode stream does: CR LF reads as LF and byte 26 ends the file.
class TextReader
{
public:
    // nullopt when the file cannot be opened, is no regular file (a FIFO or a device could block or
    // never end) or holds more than MaxConfigurationBytes; `tooLarge` then tells the last case apart.
    static std::optional<TextReader> open(const QString &fileName, bool *tooLarge = nullptr);
    // As open(), for a file the organisers write with any editor: a UTF-8 byte-order mark skipped, a valid
    // UTF-8 text with a non-ASCII character taken as UTF-8, and UTF-16 with its byte-order mark decoded.
    static std::optional<TextReader> openConfiguration(const QString &fileName);
    explicit TextReader(const AnsiString &bytes);

    // The first line (from 1) of a Windows-1250 file that holds letters written as UTF-8, which will
    // show garbled: an editor that took the file for UTF-8 wrote them. nullopt for a clean file.
    std::optional<int> firstMixedLine() const { return mixedLine; }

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
    std::optional<int> mixedLine;
};

// The time of day on a line of limit.txt or data.txt, with the blanks and tabs that an editor leaves
// unseen around it; raises EConvertError for a line that holds anything else.
TDateTime timeOnLine(const AnsiString &line);
