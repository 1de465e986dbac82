// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/wordchecks.h"

#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QSet>

#include <algorithm>

namespace {

// Judges words typed for passwords and codes, and compares words in two ways. Repeats are found as
// the game finds them, by lower case in the code page; a code inside a password is found more
// loosely, without case or accents. wordFaults() puts each word through wordFault() and adds the
// check for repeats, which needs the earlier words, and faultText() turns the result into a
// sentence. containsBuiltinWord() is the loose search run over the built-in words.
bool splitsWord(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

// As the game compares code words: the code page's own lower case.
AnsiString comparable(const QString &word)
{
    return win1250::lowerCase(win1250::fromUnicode(word));
}

// Pasted text carries them unseen: the card would show a word the game does not take.
bool isInvisible(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format;
}

// What a reader takes for the same word: no case, no accents.
QString folded(const QString &word)
{
    QString plain;
    // Form D parts an accented letter into its base and combining marks, so dropping the marks
    // turns "Žaba" into "Zaba", then "zaba". A letter with no such parts, like "ł", stays as it
    // is.
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain.toLower();
}

QStringList builtinWords()
{
    QStringList words {win1250::toUnicode(builtinAdminPassword())};
    for (int group = 1; group <= GroupCount; ++group)
        words << win1250::toUnicode(builtinGroupPassword(group));
    for (int code = 1; code <= CodeCount; ++code)
        words << win1250::toUnicode(builtinCode(code));
    return words;
}

} // namespace

WordFault wordFault(const QString &word)
{
    if (word.isEmpty())
        return WordFault::Empty;
    if (std::any_of(word.cbegin(), word.cend(), splitsWord))
        return WordFault::Blank;
    // Whole code points, since a QChar is only half of a character beyond U+FFFF and its category
    // would not show a format character there.
    const QList<uint> characters = word.toUcs4();
    if (std::any_of(characters.cbegin(), characters.cend(), isInvisible))
        return WordFault::Invisible;
    if (win1250::representable(word) != word)
        return WordFault::NotInCodePage;
    // Counted in bytes of the code page, not in QChars; exactly MaxWordLength still passes.
    if (win1250::fromUnicode(word).size() > MaxWordLength)
        return WordFault::TooLong;
    return WordFault::None;
}

QList<WordFault> wordFaults(const QStringList &words, bool unique)
{
    QList<WordFault> faults;
    QSet<AnsiString> seen;
    for (const QString &word : words) {
        WordFault fault = wordFault(word);
        // Only an otherwise faultless word becomes Repeated: "Sova", "sova", "", "" give None,
        // Repeated, Empty, Empty.
        if (unique && fault == WordFault::None && seen.contains(comparable(word)))
            fault = WordFault::Repeated;
        seen.insert(comparable(word));
        faults << fault;
    }
    return faults;
}

QString faultText(WordFault fault)
{
    switch (fault) {
    case WordFault::None:
        return {};
    case WordFault::Empty:
        return sentence::WordEmpty;
    case WordFault::Blank:
        return sentence::WordWithBlank;
    case WordFault::Invisible:
        return sentence::WordWithInvisible;
    case WordFault::TooLong:
        return sentence::WordTooLong.arg(MaxWordLength);
    case WordFault::NotInCodePage:
        return sentence::WordNotInCodePage;
    case WordFault::Repeated:
        return sentence::WordRepeated;
    }
    return {};
}

bool hasAccent(const QString &word)
{
    return std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.unicode() > 0x7F; });
}

int codeInside(const QString &password, const QStringList &codes)
{
    const QString plain = folded(password);
    for (qsizetype index = 0; index < codes.size(); ++index) {
        // contains() finds an empty string in any text, so without the first test a blank field
        // would count as a match. The first code in list order wins, wherever it stands in the
        // password: "Sova47" against "", "lampa", "sova" gives 3.
        if (!codes[index].isEmpty() && plain.contains(folded(codes[index])))
            return int(index + 1);
    }
    return 0;
}

bool containsBuiltinWord(const QString &word)
{
    static const QStringList builtin = builtinWords();
    return codeInside(word, builtin) != 0;
}
