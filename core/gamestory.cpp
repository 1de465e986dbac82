// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestory.h"

#include "core/historyevents.h"
#include "platform/win1250.h"

namespace {

// Groups that take no part stand in their start rooms, as at a new cave.
Groups groupsAtStart()
{
    Groups groups {};
    for (int group = 1; group <= GroupCount; ++group) {
        groups[group].column = startColumn[group];
        groups[group].row = startRow[group];
    }
    return groups;
}

} // namespace

GameStory::GameStory()
    : teams(groupsAtStart())
{
}

bool GameStory::apply(const HistoryEvent &event)
{
    const QString &kind = event.kind;
    if (kind == history::NewCave || kind == history::ReturnToCave) {
        begin(event);
        return started;
    }
    const bool byGroup = isGroupNumber(event.group);
    if (kind == history::GroupInGame && byGroup)
        return placeGroup(event);
    if (kind == history::Step && byGroup)
        return takeStep(event);
    if (kind == history::Correction && byGroup)
        return takeCorrection(event);
    if (kind == history::LightGained && byGroup)
        return takeLight(event);
    if (kind == history::Login && byGroup) {
        inside = event.group;
        return true;
    }
    if (kind == history::LeftCave || kind == history::VisitEnded) {
        inside = 0;
        return true;
    }
    if (kind == history::GameLength) {
        length = history::readNewLength(event.details).value_or(length);
    } else if (kind == history::GameEnded) {
        over = true;
        inside = 0;
    }
    return false;
}

// A new cave, or the saved one returned to: everything before it is told anew by what follows.
void GameStory::begin(const HistoryEvent &event)
{
    const std::optional<history::CaveDetails> cave = history::readCaveDetails(event.details);
    if (!cave)
        return;
    startRooms = rooms = cave->rooms;
    length = cave->limit;
    teams = groupsAtStart();
    inside = 0;
    over = false;
    started = true;
}

bool GameStory::placeGroup(const HistoryEvent &event)
{
    const std::optional<history::GroupDetails> details = history::readGroupDetails(event.details);
    if (!details)
        return false;
    Group &group = teams[event.group];
    group.name = win1250::fromUnicode(event.groupName);
    group.color = details->color;
    group.light = details->light;
    group.treasure = details->treasure;
    history::standIn(group, details->room);
    return true;
}

// The treasure the step took is what the history says it took; the room it entered is empty.
bool GameStory::takeStep(const HistoryEvent &event)
{
    const std::optional<history::StepDetails> step = history::readStepDetails(event.details);
    if (!step)
        return false;
    Group &group = teams[event.group];
    history::standIn(group, step->to);
    group.light -= 1;
    group.treasure += step->treasure;
    rooms[step->to.y()][step->to.x()] = 0;
    return true;
}

bool GameStory::takeCorrection(const HistoryEvent &event)
{
    const std::optional<history::CorrectionDetails> correction = history::readCorrectionDetails(event.details);
    if (!correction)
        return false;
    Group &group = teams[event.group];
    group.light = correction->lightAfter;
    group.treasure = correction->treasureAfter;
    history::standIn(group, correction->roomAfter);
    return true;
}

bool GameStory::takeLight(const HistoryEvent &event)
{
    const std::optional<int> total = history::readLightTotal(event.details);
    if (!total)
        return false;
    teams[event.group].light = *total;
    return true;
}

GameStory storyOf(const QList<HistoryEvent> &events)
{
    GameStory story;
    for (const HistoryEvent &event : events)
        story.apply(event);
    return story;
}
