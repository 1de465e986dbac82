// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>
#include <QStringList>

// Short Slovak words without accents, any two of them at least three letters apart, so a group
// that misreads or mistypes one letter never lands on another word of the list.
const QStringList &generatorWords();

// The words with the empty ones filled from the list, or, when none is empty, all of them
// replaced; a word of the list is never used twice, nor beside an equal word that is kept. A code
// is never a built-in word, which the README publishes, nor inside one of the passwords, so no
// group reads a code off its own password.
QStringList generatedCodes(const QStringList &words, const QStringList &passwords, QRandomGenerator &random);

// As generatedCodes(), each password a word of the list and two digits from 2 to 9, which no
// handwriting turns into a letter; it holds no code of the game and no built-in word.
QStringList generatedPasswords(const QStringList &passwords, const QStringList &codes, QRandomGenerator &random);
