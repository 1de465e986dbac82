// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/history.h"

#include <QList>

// The game as its history tells it, one event at a time: the cave, where each group stands, its
// light and treasure, and who is in the cave. The replay shows it, and it must end where data.txt
// ends. The code counters are not part of the story.
class GameStory
{
public:
    GameStory();

    // Takes the event into the story; whether it changed the cave or a group.
    bool apply(const HistoryEvent &event);

    // As the game began, or was last returned to.
    const CaveField &caveAtStart() const { return startRooms; }
    const CaveField &cave() const { return rooms; }
    const Groups &groups() const { return teams; }
    int current() const { return inside; }
    TDateTime limit() const { return length; }
    bool ended() const { return over; }

private:
    void begin(const HistoryEvent &event);
    bool placeGroup(const HistoryEvent &event);
    bool takeStep(const HistoryEvent &event);
    bool takeCorrection(const HistoryEvent &event);
    bool takeLight(const HistoryEvent &event);

    CaveField startRooms {};
    CaveField rooms {};
    Groups teams {};
    int inside = 0;
    TDateTime length = OneHour;
    bool over = false;
    bool started = false;
};

// The story of a whole history.
GameStory storyOf(const QList<HistoryEvent> &events);
