// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/results.h"

#include "core/csvtable.h"
#include "core/ranking.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QStringList>

#include <algorithm>

namespace {

QString nameOf(const Group &group)
{
    return csvText(win1250::toUnicode(group.name));
}

QStringList resultLine(const Groups &groups, int group, const QString &gameTime)
{
    const Group &taking = groups[group];
    return {QString::number(placeOf(groups, group)), nameOf(taking), QString::number(taking.treasure),
            QString::number(taking.light), QString::number(redeemedCodes(taking)), gameTime};
}

QString codesAt(const QList<RedeemedCode> &codes)
{
    QStringList listed;
    for (const RedeemedCode &code : codes)
        listed << sentence::CodeAt.arg(QString::number(code.code), TimeToStr(code.at));
    return listed.join(QStringLiteral(", "));
}

QString wrongWordsAt(const QList<WrongWord> &words)
{
    QStringList listed;
    for (const WrongWord &word : words)
        listed << sentence::WrongWordAt.arg(QString::number(word.code), word.word, TimeToStr(word.at));
    return csvText(listed.join(QStringLiteral(", ")));
}

QStringList storyLine(const Group &group, const GroupStats &stats)
{
    return {nameOf(group),
            TimeToStr(stats.timeInCave),
            QString::number(stats.visits),
            QString::number(stats.steps),
            QString::number(stats.treasureFound),
            codesAt(stats.codes),
            wrongWordsAt(stats.wrongWords)};
}

} // namespace

int redeemedCodes(const Group &group)
{
    return int(std::count_if(group.codeUsed.begin() + 1, group.codeUsed.end(), [](int used) { return used < 0; }));
}

QByteArray resultsCsv(const Groups &groups, const QString &gameTime, const GroupsStats &stats)
{
    const std::vector<int> ranked = rankedByTreasure(groups);
    QList<QStringList> lines {QString(sentence::ResultsHeading).split(u';')};
    for (int group : ranked)
        lines << resultLine(groups, group, gameTime);
    lines << QStringList() << QString(sentence::StoryHeading).split(u';');
    for (int group : ranked)
        lines << storyLine(groups[group], stats[group]);
    return csvTable(lines);
}

QByteArray historyCsv(const QList<HistoryEvent> &events)
{
    QList<QStringList> lines {QString(sentence::HistoryCsvHeading).split(u';')};
    for (const HistoryEvent &event : events) {
        QStringList fields = historyFields(event);
        for (QString &field : fields)
            field = csvText(field);
        lines << fields;
    }
    return csvTable(lines);
}
