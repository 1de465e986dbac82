// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/wordlist.h"

#include "prepare/wordchecks.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Whether every field is to be filled: none is empty, so the organiser asks for new ones.
QList<bool> fieldsToFill(const QStringList &words)
{
    // One empty field is enough to make this false: "sova", "" fills only the second, while
    // "sova", "lampa" replaces both.
    const bool all = std::none_of(words.cbegin(), words.cend(), std::mem_fn(&QString::isEmpty));
    QList<bool> fill;
    for (const QString &word : words)
        fill << (all || word.isEmpty());
    return fill;
}

using Allowed = std::function<bool(const QString &)>;

// The list in a random order, less the words that are kept and those not allowed.
QStringList shuffledFreeWords(const QStringList &words, const QList<bool> &fill, const Allowed &allowed,
                              QRandomGenerator &random)
{
    // Lower-cased to match the list's own spelling, so a kept "Lampa" rules out "lampa".
    QSet<QString> kept;
    for (qsizetype index = 0; index < words.size(); ++index) {
        // Words about to be replaced are not held back, so a draw may bring one of them up again,
        // even in its old field.
        if (!fill[index])
            kept.insert(words[index].toLower());
    }
    QStringList free;
    for (const QString &word : generatorWords()) {
        if (!kept.contains(word) && allowed(word))
            free << word;
    }
    // Shuffled once here, so that taking words from the front is already a random draw without
    // repeats.
    std::shuffle(free.begin(), free.end(), random);
    return free;
}

QString twoDigits(QRandomGenerator &random)
{
    // The upper bound of bounded() is exclusive, so each digit runs from 2 to 9: 4 and 7 give
    // "47", and the results lie between 22 and 99.
    return QString::number(random.bounded(2, 10) * 10 + random.bounded(2, 10));
}

// The part shared by codes and passwords: `allowed` sifts the bare words of the list, and `dress`
// turns a drawn word into the text of the field.
QStringList generated(const QStringList &words, const Allowed &allowed, QRandomGenerator &random,
                      const std::function<QString(const QString &)> &dress)
{
    // Settled before anything is filled in, as the choice between all fields and only the empty
    // ones depends on the words as they came.
    const QList<bool> fill = fieldsToFill(words);
    QStringList free = shuffledFreeWords(words, fill, allowed, random);
    QStringList result = words;
    // When the allowed words run out, the remaining fields keep what they had: an empty one stays
    // empty, a filled one keeps its old word.
    for (qsizetype index = 0; index < result.size() && !free.isEmpty(); ++index) {
        if (fill[index])
            result[index] = dress(free.takeFirst());
    }
    return result;
}

} // namespace

const QStringList &generatorWords()
{
    // New entries must be lower case, because shuffledFreeWords() looks them up unchanged among
    // lower-cased kept words. Each word barred by a password, a code or a built-in word shrinks
    // the supply of 53.
    static const QStringList words = {
        QStringLiteral("sova"),   QStringLiteral("lampa"),  QStringLiteral("most"),   QStringLiteral("lano"),
        QStringLiteral("ruka"),   QStringLiteral("kniha"),  QStringLiteral("dvere"),  QStringLiteral("strom"),
        QStringLiteral("kvet"),   QStringLiteral("vlak"),   QStringLiteral("auto"),   QStringLiteral("hrad"),
        QStringLiteral("pero"),   QStringLiteral("zebra"),  QStringLiteral("krava"),  QStringLiteral("kocka"),
        QStringLiteral("vajce"),  QStringLiteral("maslo"),  QStringLiteral("cukor"),  QStringLiteral("farba"),
        QStringLiteral("obraz"),  QStringLiteral("hudba"),  QStringLiteral("tanec"),  QStringLiteral("orol"),
        QStringLiteral("jelen"),  QStringLiteral("sneh"),   QStringLiteral("slnko"),  QStringLiteral("mesiac"),
        QStringLiteral("koruna"), QStringLiteral("prilba"), QStringLiteral("lopata"), QStringLiteral("skala"),
        QStringLiteral("jazero"), QStringLiteral("potok"),  QStringLiteral("kopec"),  QStringLiteral("pole"),
        QStringLiteral("jahoda"), QStringLiteral("malina"), QStringLiteral("zajac"),  QStringLiteral("kompas"),
        QStringLiteral("vesta"),  QStringLiteral("bunda"),  QStringLiteral("ihla"),   QStringLiteral("motyl"),
        QStringLiteral("jablko"), QStringLiteral("tabula"), QStringLiteral("krieda"), QStringLiteral("ceruza"),
        QStringLiteral("kabat"),  QStringLiteral("ciapka"), QStringLiteral("lavica"), QStringLiteral("lyze"),
        QStringLiteral("hodiny"),
    };
    return words;
}

QStringList generatedCodes(const QStringList &words, const QStringList &passwords, QRandomGenerator &random)
{
    const auto allowed = [&passwords](const QString &word) {
        // The candidate plays the code here, as a list of one, and is sought in each password:
        // "Lampa47" bars "lampa". An empty password bars nothing.
        const auto holdsWord = [&word](const QString &password) { return codeInside(password, {word}) != 0; };
        return !containsBuiltinWord(word) && std::none_of(passwords.cbegin(), passwords.cend(), holdsWord);
    };
    return generated(words, allowed, random, [](const QString &word) { return word; });
}

QStringList generatedPasswords(const QStringList &passwords, const QStringList &codes, QRandomGenerator &random)
{
    const auto allowed = [&codes](const QString &word) {
        // The other way round from generatedCodes(): the candidate plays the password and is
        // searched for the codes, so a code "ruk" bars "ruka". Empty codes bar nothing.
        return !containsBuiltinWord(word) && codeInside(word, codes) == 0;
    };
    // Called anew for each field filled, so each password draws its own digits, as in "sova"
    // becoming "sova47".
    return generated(passwords, allowed, random, [&random](const QString &word) { return word + twoDigits(random); });
}
