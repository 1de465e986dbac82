// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Texts of the game are 8-bit Windows-1250 strings, as in the files; see win1250.h for the screen.
using AnsiString = QByteArray;

AnsiString IntToStr(int value);

// Drops every blank and control character from the end.
AnsiString TrimRight(const AnsiString &text);
