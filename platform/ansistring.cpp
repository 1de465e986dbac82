// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ansistring.h"

// Formats integers as decimal bytes and trims trailing bytes up to 0x20, compared unsigned so that
// accented letters survive.
AnsiString IntToStr(int value)
{
    return AnsiString::number(value);
}

AnsiString TrimRight(const AnsiString &text)
{
    qsizetype end = text.size();
    while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.left(end);
}
