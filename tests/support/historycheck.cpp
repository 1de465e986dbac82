// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the game's folder after a kill, with the game's own readers: the history reads back, each
// step in it is one the rules allow from where the story stands, and the story ends where data.txt
// ends, or one event before its end, the event whose save the kill cut off. With --whole, only at
// its end. Prints how many events of each kind the history holds.
#include "core/gamestate.h"
#include "core/gamestory.h"
#include "core/history.h"
#include "core/historyevents.h"
#include "core/savedgame.h"

#include <QDir>
#include <QMap>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "history_check: %s\n", why.toLocal8Bit().constData());
    std::exit(1);
}

// A step moves by one room, in the cave, by a group inside, with light, into a room no other group
// holds, and takes the treasure that the story has in that room.
QString stepFault(const GameStory &story, const HistoryEvent &event)
{
    const std::optional<history::StepDetails> step = history::readStepDetails(event.details);
    if (!step)
        return QStringLiteral("details that are no step");
    const Group &group = story.groups()[event.group];
    const QPoint way = step->to - step->from;
    if (step->from != QPoint(group.column, group.row))
        return QStringLiteral("it starts elsewhere than the group stands");
    if (way.manhattanLength() != 1)
        return QStringLiteral("it is no step to a neighbouring room");
    if (story.current() != event.group)
        return QStringLiteral("the group is not in the cave");
    if (group.light == 0)
        return QStringLiteral("the group has no light");
    for (int other = 1; other <= GroupCount; ++other) {
        const Group &there = story.groups()[other];
        if (other != event.group && QPoint(there.column, there.row) == step->to)
            return QStringLiteral("group %1 holds the room").arg(other);
    }
    if (story.cave()[step->to.y()][step->to.x()] != step->treasure)
        return QStringLiteral("the room held %1").arg(story.cave()[step->to.y()][step->to.x()]);
    return QString();
}

// The state of the saved game that the story tells: every room, and each named group's light,
// treasure and room.
QString differenceFromSaved(const GameStory &story)
{
    if (story.cave() != caveField)
        return QStringLiteral("the rooms differ");
    for (int g = 1; g <= GroupCount; ++g) {
        const Group &told = story.groups()[g];
        const Group &saved = groups[g];
        if (told.name != saved.name)
            return QStringLiteral("group %1 has another name").arg(g);
        if (!saved.name.isEmpty() && (told.light != saved.light || told.treasure != saved.treasure ||
                                      told.column != saved.column || told.row != saved.row))
            return QStringLiteral("group %1: light %2, treasure %3, room %4, %5 told, %6, %7, %8, %9 saved")
                .arg(g)
                .arg(told.light)
                .arg(told.treasure)
                .arg(told.column)
                .arg(told.row)
                .arg(saved.light)
                .arg(saved.treasure)
                .arg(saved.column)
                .arg(saved.row);
    }
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    const bool whole = argc > 1 && std::string(argv[1]) == "--whole";
    if (argc != 2 + int(whole) || !QDir::setCurrent(QFile::decodeName(argv[argc - 1])))
        fail(QStringLiteral("usage: history_check [--whole] FOLDER"));
    const std::optional<QList<HistoryEvent>> events = readHistory(HistoryFile);
    if (!events || events->isEmpty())
        fail(QStringLiteral("the history cannot be read"));
    if (loadGame().result != LoadResult::loaded)
        fail(QStringLiteral("data.txt cannot be read"));

    GameStory story;
    GameStory beforeLast;
    QMap<QString, int> kinds;
    for (const HistoryEvent &event : *events) {
        if (event.kind == history::Step) {
            if (const QString fault = stepFault(story, event); !fault.isEmpty())
                fail(QStringLiteral("a step of group %1 (%2): %3").arg(event.group).arg(event.details, fault));
        }
        beforeLast = story;
        story.apply(event);
        ++kinds[event.kind];
    }
    const QString atEnd = differenceFromSaved(story);
    if (!atEnd.isEmpty() && (whole || !differenceFromSaved(beforeLast).isEmpty()))
        fail(QStringLiteral("data.txt is not where the history ends: ") + atEnd);
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
        std::printf("%s\t%d\n", kind.key().toUtf8().constData(), kind.value());
    std::printf("data.txt: %s\n", atEnd.isEmpty() ? "where the history ends" : "one event before its end");
    return 0;
}
