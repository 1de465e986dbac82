// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QString>

#include <optional>

// The border between the game's 8-bit texts and the screen's Unicode. Our own table, because
// Qt's named converter needs ICU, and ICU writes byte 26 for what it cannot map, which would end
// a text-mode read of the saved game.
namespace win1250 {

QChar toUnicode(unsigned char byte);
QString toUnicode(const AnsiString &text);

// A character that the code page cannot hold becomes '?'.
AnsiString fromUnicode(QStringView text);

// The text as it will be stored: every character that the code page cannot hold is already '?'.
QString representable(QStringView text);

// Where the first letter of the code page's upper half stands written as UTF-8 (two bytes that read as
// two other characters here, like "ÄŤ" for "č"); nullopt when none does.
std::optional<qsizetype> firstUtf8Letter(const AnsiString &text);

// The code page's own lower-case mapping: ASCII and the accented capitals; other bytes stay.
unsigned char toLower(unsigned char byte);
AnsiString lowerCase(const AnsiString &text);

} // namespace win1250
