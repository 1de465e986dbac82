// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/wordlist.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Whether every field is to be filled: none is empty, so the organiser asks for new ones.
QList<bool> fieldsToFill(const QStringList &words)
{
    const bool all = std::none_of(words.cbegin(), words.cend(), std::mem_fn(&QString::isEmpty));
    QList<bool> fill;
    for (const QString &word : words)
        fill << (all || word.isEmpty());
    return fill;
}

// The list in a random order, less the words that are kept.
QStringList shuffledFreeWords(const QStringList &words, const QList<bool> &fill, QRandomGenerator &random)
{
    QSet<QString> kept;
    for (qsizetype index = 0; index < words.size(); ++index) {
        if (!fill[index])
            kept.insert(words[index].toLower());
    }
    QStringList free;
    for (const QString &word : generatorWords()) {
        if (!kept.contains(word))
            free << word;
    }
    std::shuffle(free.begin(), free.end(), random);
    return free;
}

QString twoDigits(QRandomGenerator &random)
{
    return QString::number(random.bounded(2, 10) * 10 + random.bounded(2, 10));
}

QStringList generated(const QStringList &words, QRandomGenerator &random,
                      const std::function<QString(const QString &)> &dress)
{
    const QList<bool> fill = fieldsToFill(words);
    QStringList free = shuffledFreeWords(words, fill, random);
    QStringList result = words;
    for (qsizetype index = 0; index < result.size() && !free.isEmpty(); ++index) {
        if (fill[index])
            result[index] = dress(free.takeFirst());
    }
    return result;
}

} // namespace

const QStringList &generatorWords()
{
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
        QStringLiteral("vesta"),  QStringLiteral("bunda"),  QStringLiteral("ihla"),
    };
    return words;
}

QStringList generatedCodes(const QStringList &words, QRandomGenerator &random)
{
    return generated(words, random, [](const QString &word) { return word; });
}

QStringList generatedPasswords(const QStringList &passwords, QRandomGenerator &random)
{
    return generated(passwords, random, [&random](const QString &word) { return word + twoDigits(random); });
}
