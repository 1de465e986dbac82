// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// The code words as cards to cut out, ten to an A4 page: each card its number ("Kód 7"), its word
// in large letters and a small cave entrance from the game's pictures. words[0] is code 1.
QByteArray codeCardsPdf(const QStringList &words);

// The words that the game is using, code 1 first.
QStringList codeWordsInPlay();
