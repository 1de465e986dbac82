// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What keeps a word from being read back as typed, or from being a code of its own.
enum class WordFault {
    None,
    Empty,
    Blank,          // white space or a control character would split or end the word in the file
    Invisible,      // a format character (soft hyphen, zero width, direction mark) no card shows
    TooLong,        // longer than a word of the files may be
    NotInCodePage,  // a character that Windows-1250 cannot hold
    Repeated,       // the game, comparing lower-cased, could not tell it from an earlier word
};

// The fault of one word, uniqueness aside.
WordFault wordFault(const QString &word);

// The fault of every word. With `unique`, a word that equals an earlier one lower-cased, as the
// game compares code words, is Repeated (the earlier one is not).
QList<WordFault> wordFaults(const QStringList &words, bool unique);

// The sentence that names a fault beside its field; empty for None.
QString faultText(WordFault fault);

// Whether the word has a letter that a keyboard without Slovak letters does not offer.
bool hasAccent(const QString &word);

// The number of the first code that the password holds, compared without case and accents, as a
// group reading its password would see it; 0 when it holds none. Empty codes are no codes.
int codeInside(const QString &password, const QStringList &codes);

// Whether the word holds one of the built-in passwords or code words, which the README publishes.
bool containsBuiltinWord(const QString &word);
