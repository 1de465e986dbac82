// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of play as plain functions: no window, no application object, no clock.
#include "core/charging.h"
#include "core/clockrules.h"
#include "core/correction.h"
#include "core/loginrule.h"
#include "core/movement.h"
#include "core/ranking.h"
#include "platform/win1250.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace {

// Group 1 at (5, 5) with the given light; every other group in the far corner unless placed.
Groups groupsWithOneAt(int light)
{
    Groups groups {};
    for (int g = 2; g <= GroupCount; ++g)
        groups[g].column = groups[g].row = 0;
    groups[1].column = groups[1].row = 5;
    groups[1].light = light;
    return groups;
}

// A blocked step reports the first of edge, light and held room, and changes nothing at all.
TEST(StepRule, BlockedStepsReportTheFirstReasonAndChangeNothing)
{
    struct {
        int column, row, light;
        Direction direction;
        bool neighbourHeld;
        StepResult expected;
    } cases[] = {
        {0, 5, 0, Left, true, StepResult::edge},
        {14, 5, 0, Right, true, StepResult::edge},
        {5, 0, 0, Up, true, StepResult::edge},
        {5, 14, 3, Down, false, StepResult::edge},
        {5, 5, 0, Right, true, StepResult::noLight},
        {5, 5, 0, Up, false, StepResult::noLight},
        {5, 5, 2, Right, true, StepResult::roomHeld},
        {5, 5, 2, Down, true, StepResult::roomHeld},
    };
    for (const auto &c : cases) {
        Groups groups = groupsWithOneAt(c.light);
        groups[1].column = c.column;
        groups[1].row = c.row;
        // Group 6 has no name and still holds its room.
        if (c.neighbourHeld) {
            groups[6].column = c.column + c.direction.dColumn;
            groups[6].row = c.row + c.direction.dRow;
        }
        CaveField cave = defaultCave;
        const Groups before = groups;
        EXPECT_EQ(step(groups, 1, cave, c.direction), c.expected) << c.column << ", " << c.row;
        EXPECT_EQ(groups, before);
        EXPECT_EQ(cave, defaultCave);
    }
}

// A step moves the group, costs one light, collects the room's treasure and empties the room; an
// empty room still costs light, and a light below zero does not block.
TEST(StepRule, StepCollectsAndEmptiesTheRoom)
{
    struct {
        int light, treasureInRoom;
        Direction direction;
        int column, row;
    } cases[] = {
        {3, 7, Right, 6, 5},
        {1, 0, Left, 4, 5},
        {-2, 9, Up, 5, 4},
        {5, 4, Down, 5, 6},
    };
    for (const auto &c : cases) {
        Groups groups = groupsWithOneAt(c.light);
        groups[1].treasure = 10;
        CaveField cave {};
        cave[c.row][c.column] = c.treasureInRoom;
        EXPECT_EQ(step(groups, 1, cave, c.direction), StepResult::moved);
        EXPECT_EQ(groups[1].column, c.column);
        EXPECT_EQ(groups[1].row, c.row);
        EXPECT_EQ(groups[1].light, c.light - 1);
        EXPECT_EQ(groups[1].treasure, 10 + c.treasureInRoom);
        EXPECT_EQ(cave, CaveField {});
    }
}

// Only another group in the target room blocks: not the groups that share the room being left.
TEST(StepRule, OnlyAnotherGroupInTheTargetRoomBlocks)
{
    Groups groups = groupsWithOneAt(2);
    groups[3].column = 6;
    groups[3].row = 5;
    groups[3].light = 2;
    CaveField cave {};
    EXPECT_EQ(step(groups, 3, cave, Left), StepResult::roomHeld);
    EXPECT_EQ(step(groups, 3, cave, Up), StepResult::moved);
    EXPECT_EQ(step(groups, 1, cave, Right), StepResult::moved);
    // Groups 2, 4, 5 and 6 share the corner room and do not block one another's way out of it;
    // once 2 and 4 have left it, they hold both rooms next to it.
    for (const int g : {2, 4, 5, 6})
        groups[g].light = 1;
    EXPECT_EQ(step(groups, 2, cave, Right), StepResult::moved);
    EXPECT_EQ(step(groups, 4, cave, Down), StepResult::moved);
    EXPECT_EQ(step(groups, 5, cave, Right), StepResult::roomHeld);
    EXPECT_EQ(step(groups, 6, cave, Down), StepResult::roomHeld);
}

// A redeemed counter becomes the complement of the wrong tries before it; a wrong word adds a try.
// A correction gives the group what the referee set, or, with a negative value, a room outside the
// cave or one another group stands in (named or not), changes nothing at all.
TEST(CorrectionRule, SetsLightTreasureAndRoomOnlyWhereAllowed)
{
    struct {
        Correction correction;
        CorrectionResult expected;
    } cases[] = {
        {{1, 7, 120, 6, 5}, CorrectionResult::applied},
        {{1, 0, 0, 5, 5}, CorrectionResult::applied},
        {{1, -1, 120, 6, 5}, CorrectionResult::negative},
        {{1, 7, -5, 6, 5}, CorrectionResult::negative},
        {{1, 7, 120, 15, 5}, CorrectionResult::outsideCave},
        {{1, 7, 120, 6, -1}, CorrectionResult::outsideCave},
        {{1, 7, 120, 0, 0}, CorrectionResult::roomHeld},
        {{2, 7, 120, 0, 0}, CorrectionResult::applied}, // staying in a room it shares with others
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.correction.light << " " << c.correction.treasure << " "
                                        << c.correction.column << "," << c.correction.row);
        Groups groups = groupsWithOneAt(3);
        groups[1].treasure = 40;
        const Groups before = groups;
        EXPECT_EQ(correctGroup(groups, c.correction), c.expected);
        if (c.expected != CorrectionResult::applied) {
            EXPECT_EQ(groups, before);
            continue;
        }
        const int g = c.correction.group;
        EXPECT_EQ(groups[g].light, c.correction.light);
        EXPECT_EQ(groups[g].treasure, c.correction.treasure);
        EXPECT_EQ(groups[g].column, c.correction.column);
        EXPECT_EQ(groups[g].row, c.correction.row);
        for (int other = 1; other <= GroupCount; ++other) {
            if (other != g) {
                EXPECT_EQ(groups[other], before[other]) << other;
            }
        }
    }
}

TEST(ChargeRule, CounterKeepsTheTriesInItsSign)
{
    struct {
        int counterBefore;
        ChargeResult result;
        int counterAfter, lightGained;
    } cases[] = {
        {0, ChargeResult::redeemed, -1, 1},  {2, ChargeResult::redeemed, -3, 1},
        {41, ChargeResult::redeemed, -42, 1}, {0, ChargeResult::wrong, 1, 0},
        {6, ChargeResult::wrong, 7, 0},      {3, ChargeResult::skipped, 3, 0},
        {-4, ChargeResult::skipped, -4, 0},
    };
    for (const auto &c : cases) {
        Group group;
        group.light = 5;
        group.codeUsed[9] = c.counterBefore;
        recordCharge(group, 9, c.result);
        EXPECT_EQ(group.codeUsed[9], c.counterAfter) << c.counterBefore;
        EXPECT_EQ(group.light, 5 + c.lightGained) << c.counterBefore;
        Group others = group;
        others.codeUsed[9] = c.counterAfter;
        EXPECT_EQ(group, others) << "only code 9 changes";
    }
}

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// Light and treasure that files can bring at the ends of the int range stop there after a step
// instead of wrapping; sums inside the range stay exact.
TEST(NumberLimits, StepKeepsLightAndTreasureInRange)
{
    struct {
        int light, treasure, treasureInRoom;
        int lightAfter, treasureAfter;
    } cases[] = {
        {IntMin, 0, 1, IntMin, 1},
        {IntMin + 1, 0, 0, IntMin, 0},
        {IntMax, IntMax, 5, IntMax - 1, IntMax},
        {3, 10, IntMax, 2, IntMax},
        {3, IntMax, -1000, 2, IntMax - 1000},
        {3, IntMin, -1000, 2, IntMin},
        {3, -5, IntMin, 2, IntMin},
        {3, IntMin, IntMax, 2, -1},
    };
    for (const auto &c : cases) {
        Groups groups = groupsWithOneAt(c.light);
        groups[1].treasure = c.treasure;
        CaveField cave {};
        cave[5][6] = c.treasureInRoom;
        ASSERT_EQ(step(groups, 1, cave, Right), StepResult::moved) << c.light;
        EXPECT_EQ(groups[1].light, c.lightAfter) << c.light;
        EXPECT_EQ(groups[1].treasure, c.treasureAfter) << c.treasure << " + " << c.treasureInRoom;
        EXPECT_EQ(cave[5][6], 0);
    }
}

// A charge at the ends of the int range keeps light and counter there: the light stops at the
// top, a wrong try on a full counter leaves it full, and any counter still turns into its complement.
TEST(NumberLimits, ChargeKeepsLightAndCounterInRange)
{
    struct {
        int light, counterBefore;
        ChargeResult result;
        int lightAfter, counterAfter;
    } cases[] = {
        {IntMax, 0, ChargeResult::redeemed, IntMax, -1},
        {IntMax - 1, 4, ChargeResult::redeemed, IntMax, -5},
        {IntMin, 0, ChargeResult::redeemed, IntMin + 1, -1},
        {0, IntMax, ChargeResult::redeemed, 1, IntMin},
        {0, IntMax, ChargeResult::wrong, 0, IntMax},
        {0, IntMax - 1, ChargeResult::wrong, 0, IntMax},
        {IntMax, IntMin, ChargeResult::skipped, IntMax, IntMin},
    };
    for (const auto &c : cases) {
        Group group;
        group.light = c.light;
        group.codeUsed[30] = c.counterBefore;
        recordCharge(group, 30, c.result);
        EXPECT_EQ(group.light, c.lightAfter) << c.light << " / " << c.counterBefore;
        EXPECT_EQ(group.codeUsed[30], c.counterAfter) << c.light << " / " << c.counterBefore;
    }
}

// Both sides are lower-cased by the code page, accented capitals included, and nothing else is
// normalised; an empty field or a redeemed code is skipped whatever it holds.
TEST(ChargeRule, WordsAreComparedLowerCased)
{
    const auto bytes = [](const char16_t *text) { return win1250::fromUnicode(QStringView(text)); };
    struct {
        const char16_t *word, *typed;
        int counter;
        ChargeResult expected;
    } cases[] = {
        {u"kamen", u"kamen", 0, ChargeResult::redeemed},
        {u"kamen", u"KaMeN", 3, ChargeResult::redeemed},
        {u"Šťastie", u"šŤASTIE", 0, ChargeResult::redeemed},
        {u"ĽADOVEC", u"ľadovec", 0, ChargeResult::redeemed},
        {u"kamen", u" kamen", 0, ChargeResult::wrong},
        {u"kamen", u"kamen ", 0, ChargeResult::wrong},
        {u"kamen", u"kamene", 0, ChargeResult::wrong},
        {u"kamen", u"kámen", 0, ChargeResult::wrong},
        {u"kamen", u"", 0, ChargeResult::skipped},
        {u"kamen", u"kamen", -1, ChargeResult::skipped},
        {u"kamen", u"iné", -3, ChargeResult::skipped},
    };
    for (const auto &c : cases) {
        Group group;
        group.codeUsed[4] = c.counter;
        EXPECT_EQ(judgeCode(group, 4, bytes(c.typed), bytes(c.word)), c.expected)
            << QString::fromUtf16(c.typed).toStdString();
    }
}

// The login's checks come in a fixed order: the administrator's name, the group's name, its
// password, and last the time; names and passwords count byte for byte.
TEST(LoginRule, ChecksComeInOrder)
{
    Groups groups {};
    groups[1].name = "Prví";
    groups[2].name = "admin";
    groups[3].name = "Tretí";
    groups[4].name = "Tretí";
    Passwords passwords {"tajne", "jeden", "dva", "tri", "styri", "", ""};
    const TDateTime limit = OneHour;
    const TDateTime during = limit / 2;
    const TDateTime after = 2 * limit;
    struct {
        const char *name, *password;
        TDateTime gameTime;
        LoginResult result;
        int group;
    } cases[] = {
        {"admin", "tajne", after, LoginResult::admin, 0},
        {"admin", "dva", during, LoginResult::wrongPassword, 0},
        {"Admin", "tajne", during, LoginResult::unknownName, 0},
        {"admin ", "tajne", during, LoginResult::unknownName, 0},
        {"", "", during, LoginResult::unknownName, 0},
        {"prví", "jeden", during, LoginResult::unknownName, 0},
        {"Prví", "dva", during, LoginResult::wrongPassword, 1},
        {"Prví", "JEDEN", during, LoginResult::wrongPassword, 1},
        {"Prví", "Jeden", during, LoginResult::wrongPassword, 1},
        {"admin", "TAJNE", during, LoginResult::wrongPassword, 0},
        {"Prví", "zle", after, LoginResult::wrongPassword, 1},
        {"Prví", "jeden", after, LoginResult::gameOver, 1},
        {"Prví", "jeden", limit, LoginResult::gameOver, 1},
        {"Prví", "jeden", limit - OneSecond / 1000, LoginResult::group, 1},
        {"Tretí", "tri", during, LoginResult::group, 3},
        {"Tretí", "styri", during, LoginResult::wrongPassword, 3},
    };
    for (const auto &c : cases) {
        const LoginDecision decision = decideLogin(c.name, c.password, groups, passwords, c.gameTime, limit);
        EXPECT_EQ(decision.result, c.result) << c.name << " / " << c.password;
        EXPECT_EQ(decision.group, c.group) << c.name << " / " << c.password;
    }
}

// The game ends only past the limit, the visit once its minutes reach 2 whatever the hours; both
// can end in one tick.
TEST(ClockRule, VerdictsOfBothClocks)
{
    const TDateTime limit = OneHour;
    struct {
        TDateTime gameTime, visitTime;
        ClockVerdict expected;
    } cases[] = {
        {limit, EncodeTime(0, 1, 59, 990), {false, false}},
        {limit + OneSecond / 1000, EncodeTime(0, 0, 1), {true, false}},
        {EncodeTime(0, 30, 0), EncodeTime(0, 2, 0), {false, true}},
        {EncodeTime(0, 30, 0), EncodeTime(1, 1, 30), {false, false}},
        {EncodeTime(0, 30, 0), EncodeTime(1, 2, 0), {false, true}},
        {EncodeTime(1, 0, 30), EncodeTime(0, 2, 30), {true, true}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(judgeClocks(c.gameTime, c.visitTime, limit), c.expected)
            << TimeToStr(c.gameTime).toStdString() << " / " << TimeToStr(c.visitTime).toStdString();
    }
}

// What a tick shows and decides at one moment: the caption's game time, the visit's minutes and
// seconds, and the verdicts.
struct ClockFace
{
    QString gameText;
    int visitMin = 0;
    int visitSec = 0;
    ClockVerdict verdict;

    friend bool operator==(const ClockFace &, const ClockFace &) = default;
};

// The clock sleeps exactly until the first millisecond at which what it shows or decides differs:
// a whole second of the game or of the visit, the visit's two minutes, the first moment past the
// limit. Nothing it shows changes while it sleeps, and it never sleeps past a change.
TEST(ClockRule, SleepsUntilTheFirstChange)
{
    const TDateTime limit = OneHour;
    const qint64 limitMsecs = 3600000;
    // The visit's seconds fall 300 ms after the game's; the limit and the visit's end both lie in the span.
    const qint64 visitLag = limitMsecs - 120000 + 300;
    const qint64 first = limitMsecs - 3000;
    const qint64 last = limitMsecs + 3000;
    for (const bool groupInside : {true, false}) {
        std::vector<ClockFace> faces;
        for (qint64 msecs = first; msecs <= last + 1000; ++msecs) {
            const TDateTime game = msecs / double(MsecsPerDay);
            const TDateTime visit = (msecs - visitLag) / double(MsecsPerDay);
            const DecodedTime shown = DecodeTime(visit);
            faces.push_back(groupInside ? ClockFace {TimeToStr(game), shown.min, shown.sec, judgeClocks(game, visit, limit)}
                                        : ClockFace {TimeToStr(game), 0, 0, {}});
        }
        for (qint64 msecs = first; msecs <= last; ++msecs) {
            const std::size_t now = std::size_t(msecs - first);
            std::size_t change = now + 1;
            while (faces[change] == faces[now])
                ++change;
            const int sleep = msecsUntilClockChanges(msecs / double(MsecsPerDay), (msecs - visitLag) / double(MsecsPerDay),
                                                     limit, groupInside);
            ASSERT_EQ(sleep, int(change - now)) << "game at " << msecs << " ms, group inside: " << groupInside;
        }
    }
}

// The ranking holds the groups with a name, most treasure first and equal treasure in the groups'
// order; equal treasure shares a place, and the place after a tie counts every group above it.
TEST(Ranking, TiesShareAPlaceAndNamelessGroupsTakeNone)
{
    const struct {
        const char *what;
        std::array<const char *, GroupCount> names; // "" for a group without a name
        std::array<int, GroupCount> treasure;
        std::vector<int> ranked;
        std::vector<int> places; // of the ranked groups, in the ranking's order
    } cases[] = {
        {"all different", {"A", "B", "C", "D", "E", "F"}, {5, 60, 0, 7, 3, 9}, {2, 6, 4, 1, 5, 3}, {1, 2, 3, 4, 5, 6}},
        {"ties", {"A", "B", "C", "D", "E", "F"}, {10, 20, 10, 20, 0, 10}, {2, 4, 1, 3, 6, 5}, {1, 1, 3, 3, 3, 6}},
        {"all without treasure", {"A", "B", "C", "D", "E", "F"}, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}},
        {"some without a name", {"A", "", "C", "", "E", ""}, {0, 90, 5, 90, 5, 1}, {3, 5, 1}, {1, 1, 3}},
        {"none with a name", {"", "", "", "", "", ""}, {4, 3, 2, 1, 0, 9}, {}, {}},
    };
    for (const auto &c : cases) {
        Groups groups {};
        for (int g = 1; g <= GroupCount; ++g) {
            groups[g].name = c.names[g - 1];
            groups[g].treasure = c.treasure[g - 1];
        }
        const std::vector<int> ranked = rankedByTreasure(groups);
        EXPECT_EQ(ranked, c.ranked) << c.what;
        std::vector<int> places;
        for (const int group : ranked)
            places.push_back(placeOf(groups, group));
        EXPECT_EQ(places, c.places) << c.what;
    }
}

} // namespace
