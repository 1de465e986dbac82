// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/movement.h"
#include "core/sentences.h"
#include "platform/timeofday.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>
#include <utility>

// What the history says of each event: its kind and its details, written for a person to read in
// a dispute and read back by the replay, the statistics and the feed. Rooms are counted from 1 at
// the top left, column first, as the correction dialog counts them.
namespace history {

// The kinds, as the history file names them.
inline constexpr Sentence NewCave = u"nová jaskyňa";
inline constexpr Sentence ReturnToCave = u"návrat do jaskyne";
inline constexpr Sentence GroupInGame = u"skupina v hre";
inline constexpr Sentence ProgramStarted = u"spustenie programu";
inline constexpr Sentence ProgramClosed = u"zatvorenie programu";
inline constexpr Sentence Login = u"vstup do jaskyne";
inline constexpr Sentence LoginRefused = u"odmietnutý vstup";
inline constexpr Sentence Charge = u"nabíjanie";
inline constexpr Sentence LightGained = u"svetlo";
inline constexpr Sentence Step = u"krok";
inline constexpr Sentence StepRefused = u"odmietnutý krok";
inline constexpr Sentence LeftCave = u"odchod z jaskyne";
inline constexpr Sentence VisitEnded = u"koniec návštevy";
inline constexpr Sentence Pause = u"prestávka";
inline constexpr Sentence Resume = u"pokračovanie";
inline constexpr Sentence GameEnded = u"koniec hry";
inline constexpr Sentence SaveFailed = u"neuložená hra";
inline constexpr Sentence Correction = u"oprava";
inline constexpr Sentence GameLength = u"dĺžka hry";

// The cave as a game begins or is returned to: its length and every room's treasure.
struct CaveDetails
{
    TDateTime limit = 0;
    CaveField rooms {};
};

// A group as it stands when its game begins or is returned to.
struct GroupDetails
{
    TColor color = 0;
    int light = 0;
    int treasure = 0;
    QPoint room; // column, row from 0
};

// A group's room as the history names rooms (column, row), and a group put in one.
inline QPoint roomOf(const Group &group)
{
    return {group.column, group.row};
}

inline void standIn(Group &group, QPoint room)
{
    group.column = room.x();
    group.row = room.y();
}

struct StepDetails
{
    QPoint from; // column, row from 0
    QPoint to;
    int treasure = 0;
};

struct ChargeDetails
{
    QList<int> redeemed;
    QList<std::pair<int, QString>> wrong; // the code's number and the word typed
};

// A referee's correction: the values before and after.
struct CorrectionDetails
{
    int lightBefore = 0;
    int lightAfter = 0;
    int treasureBefore = 0;
    int treasureAfter = 0;
    QPoint roomBefore;
    QPoint roomAfter;
    QString reason;
};

// "dĺžka hry 1:00:00; miestnosti: 0 0 … 5" with the 225 rooms row by row.
QString caveDetails(TDateTime limit, const CaveField &rooms);
std::optional<CaveDetails> readCaveDetails(const QString &details);

// "farba 255; svetlo 0; poklad 0; miestnosť 8, 8"
QString groupDetails(const Group &group);
std::optional<GroupDetails> readGroupDetails(const QString &details);

// "z 8, 8 do 9, 8; poklad 3"
QString stepDetails(const StepDetails &step);
std::optional<StepDetails> readStepDetails(const QString &details);

// "z 8, 8 doprava; okraj jaskyne": a step that was not made, and why.
QString refusedStepDetails(QPoint from, Direction direction, StepResult why);

// "kódy 3, 7; zlé slová: 5 „ľadovec“, 9 „x“", either part left out when empty.
// The codes' numbers as the history and the feed list them: "3, 7".
QString codeList(const QList<int> &codes);
QString chargeDetails(const ChargeDetails &charge);
ChargeDetails readChargeDetails(const QString &details);

// "+2, spolu 5"
QString lightDetails(int gained, int total);
// The light the group has after it.
std::optional<int> readLightTotal(const QString &details);

// "svetlo 3 → 5, poklad 0 → 2, miestnosť 8, 8 → 9, 8; dôvod: stratená kartička"
QString correctionDetails(const CorrectionDetails &correction);
std::optional<CorrectionDetails> readCorrectionDetails(const QString &details);

// "1:00:00 → 1:30:00"
QString lengthDetails(TDateTime before, TDateTime after);
std::optional<TDateTime> readNewLength(const QString &details);

// "napísané meno: Prví; Zlé heslo!" (the name as typed, never the password)
QString refusedLoginDetails(const QString &typedName, const QString &message);

} // namespace history
