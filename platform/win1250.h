// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QString>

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

// The code page's own lower-case mapping: ASCII and the accented capitals; other bytes stay.
unsigned char toLower(unsigned char byte);
AnsiString lowerCase(const AnsiString &text);

} // namespace win1250
