// SPDX-License-Identifier: GPL-3.0-or-later
// The game's story told back from its history: each group's statistics for the results, the
// scoreboard's feed of notable events, and the administrator's filtered and searched table.
#include "core/groupstats.h"
#include "core/historyevents.h"
#include "core/livefeed.h"
#include "organiser/historymodel.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct Told
{
    const char *gameTime;
    int group;
    QString kind;
    QString details = {};
};

HistoryEvent eventOf(const Told &told)
{
    const QString names[] = {QString(), QStringLiteral("Prví"), QStringLiteral("Druhí")};
    return {QDateTime(QDate(2026, 12, 16), QTime(10, 0)), StrToTime(QString::fromLatin1(told.gameTime)), told.group,
            names[told.group], told.kind, told.details};
}

QList<HistoryEvent> eventsOf(std::initializer_list<Told> told)
{
    QList<HistoryEvent> events;
    for (const Told &one : told)
        events << eventOf(one);
    return events;
}

QString charge(QList<int> redeemed, QList<std::pair<int, QString>> wrong = {})
{
    return history::chargeDetails({redeemed, wrong});
}

QString step(int treasure)
{
    return history::stepDetails({{7, 7}, {8, 7}, treasure});
}

// A group's statistics in a line, to compare with a table's.
QString statsLine(const GroupStats &stats)
{
    QStringList codes;
    for (const RedeemedCode &code : stats.codes)
        codes << QStringLiteral("%1@%2").arg(code.code).arg(TimeToStr(code.at));
    QStringList words;
    for (const WrongWord &word : stats.wrongWords)
        words << QStringLiteral("%1 %2@%3").arg(QString::number(word.code), word.word, TimeToStr(word.at));
    return QStringLiteral("%1 in the cave, %2 visits, %3 steps, %4 found; codes %5; wrong %6")
        .arg(TimeToStr(stats.timeInCave))
        .arg(stats.visits)
        .arg(stats.steps)
        .arg(stats.treasureFound)
        .arg(codes.join(u' '), words.join(u' '));
}

} // namespace

// A visit lasts from its login to its leaving by the button, the clock's end of it or of the game,
// or the program's close; one cut short by a kill lasts up to the last event before the next
// start. A new cave begins the statistics anew, a return to it goes on; refused logins and steps,
// and other groups' events, count for nothing.
TEST(GroupStatsOf, CountEachGroupsVisitsCodesWordsAndSteps)
{
    const QString cave = history::caveDetails(OneHour, defaultCave);
    const struct
    {
        const char *what;
        std::initializer_list<Told> events;
        const char *expected;
    } cases[] = {
        {"left by the button",
         {{"0:01:00", 1, history::Login}, {"0:03:00", 1, history::LeftCave}},
         "0:02:00 in the cave, 1 visits, 0 steps, 0 found; codes ; wrong "},
        {"ended by the clock, then by the game's end",
         {{"0:01:00", 1, history::Login}, {"0:03:00", 1, history::VisitEnded},
          {"0:10:00", 1, history::Login}, {"0:10:30", 0, history::GameEnded}},
         "0:02:30 in the cave, 2 visits, 0 steps, 0 found; codes ; wrong "},
        {"closed with the group inside",
         {{"0:01:00", 1, history::Login}, {"0:01:20", 0, history::ProgramClosed}},
         "0:00:20 in the cave, 1 visits, 0 steps, 0 found; codes ; wrong "},
        {"cut short by a kill",
         {{"0:01:00", 1, history::Login}, {"0:01:30", 1, history::Step, step(0)},
          {"0:20:00", 0, history::ProgramStarted}, {"0:21:00", 0, history::ReturnToCave, cave}},
         "0:00:30 in the cave, 1 visits, 1 steps, 0 found; codes ; wrong "},
        {"a history that ends in the cave",
         {{"0:01:00", 1, history::Login}, {"0:01:40", 1, history::Step, step(3)}},
         "0:00:40 in the cave, 1 visits, 1 steps, 3 found; codes ; wrong "},
        {"an earlier game does not count, a return goes on",
         {{"0:01:00", 1, history::Login}, {"0:09:00", 1, history::LeftCave}, {"0:00:00", 0, history::NewCave, cave},
          {"0:02:00", 1, history::Login}, {"0:02:30", 1, history::LeftCave},
          {"0:05:00", 0, history::ReturnToCave, cave}, {"0:06:00", 1, history::Login},
          {"0:07:00", 1, history::LeftCave}},
         "0:01:30 in the cave, 2 visits, 0 steps, 0 found; codes ; wrong "},
        {"codes, words and steps",
         {{"0:01:00", 1, history::Login},
          {"0:01:30", 1, history::Charge, charge({3, 7}, {{5, QStringLiteral("ľadovec")}})},
          {"0:01:30", 1, history::LightGained, history::lightDetails(2, 2)},
          {"0:02:00", 1, history::Step, step(0)}, {"0:02:10", 1, history::Step, step(4)},
          {"0:02:20", 1, history::StepRefused, history::refusedStepDetails({8, 7}, {0, -1}, StepResult::noLight)},
          {"0:02:40", 1, history::Charge, charge({}, {{9, QStringLiteral("x, y")}, {5, QStringLiteral("ladovec")}})},
          {"0:03:00", 1, history::LeftCave}, {"0:04:00", 1, history::LoginRefused},
          {"0:04:10", 2, history::Login}, {"0:04:20", 2, history::Charge, charge({3})},
          {"0:04:30", 2, history::Step, step(9)}, {"0:05:00", 2, history::LeftCave}},
         "0:02:00 in the cave, 1 visits, 2 steps, 4 found; codes 3@0:01:30 7@0:01:30; "
         "wrong 5 ľadovec@0:01:30 9 x, y@0:02:40 5 ladovec@0:02:40"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(statsLine(groupStats(eventsOf(c.events))[1]).toStdString(), c.expected) << c.what;
    }
}

// The feed tells who entered, redeemed codes (by number, never a word), found treasure, left or
// was sent out; routine steps, refusals, wrong words alone, the light and the game's own events
// are not told. A "%1" in a name stays as typed.
TEST(FeedSentence, TellsOnlyTheNotableEvents)
{
    const struct
    {
        Told event;
        const char *expected; // nullptr: not told
    } cases[] = {
        {{"0:01:00", 1, history::Login}, "Skupina Prví vošla do jaskyne."},
        {{"0:01:10", 1, history::Charge, charge({7})}, "Skupina Prví uplatnila kód 7."},
        {{"0:01:10", 1, history::Charge, charge({3, 7, 30}, {{5, QStringLiteral("ľadovec")}})},
         "Skupina Prví uplatnila kódy 3, 7, 30."},
        {{"0:01:10", 1, history::Charge, charge({}, {{5, QStringLiteral("ľadovec")}})}, nullptr},
        {{"0:01:20", 1, history::LightGained, history::lightDetails(1, 1)}, nullptr},
        {{"0:01:30", 1, history::Step, step(5)}, "Skupina Prví našla poklad 5 €."},
        {{"0:01:40", 1, history::Step, step(0)}, nullptr},
        {{"0:01:50", 1, history::StepRefused, history::refusedStepDetails({0, 0}, {-1, 0}, StepResult::edge)}, nullptr},
        {{"0:02:00", 1, history::LeftCave}, "Skupina Prví odišla z jaskyne."},
        {{"0:04:00", 2, history::VisitEnded}, "Skupina Druhí musela z jaskyne odísť."},
        {{"0:05:00", 2, history::LoginRefused, history::refusedLoginDetails(QStringLiteral("Druhí"), QString())},
         nullptr},
        {{"0:06:00", 2, history::Correction}, nullptr},
        {{"0:07:00", 0, history::GameEnded}, nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QString> told = feedSentence(eventOf(c.event));
        SCOPED_TRACE(c.event.kind.toStdString());
        if (c.expected) {
            EXPECT_EQ(told.value_or(QString()).toStdString(), c.expected);
        } else {
            EXPECT_FALSE(told.has_value()) << told->toStdString();
        }
    }
    HistoryEvent odd = eventOf({"0:01:00", 1, history::Charge, charge({7})});
    odd.groupName = QStringLiteral("%2 a %1");
    EXPECT_EQ(feedSentence(odd), QStringLiteral("Skupina %2 a %1 uplatnila kód 7."));
}

namespace {

// A short game's history in the administrator's table.
class HistoryTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        events.setEvents(eventsOf({
            {"0:00:00", 0, history::NewCave, history::caveDetails(OneHour, defaultCave)},
            {"0:01:00", 1, history::Login},
            {"0:01:30", 1, history::Charge, charge({3}, {{5, QStringLiteral("ľadovec")}})},
            {"0:01:30", 1, history::LightGained, history::lightDetails(1, 1)},
            {"0:02:00", 1, history::Step, step(4)},
            {"0:02:10", 1, history::StepRefused, history::refusedStepDetails({8, 7}, {0, -1}, StepResult::noLight)},
            {"0:03:00", 1, history::LeftCave},
            {"0:04:00", 0, history::LoginRefused, history::refusedLoginDetails(QStringLiteral("ĽADOVEC"), QString())},
            {"0:05:00", 2, history::Login},
            {"0:07:00", 2, history::VisitEnded},
            {"0:08:00", 2, history::Correction, QStringLiteral("svetlo 0 → 1; dôvod: kartička Ladovec")},
        }));
    }

    // The game times of the rows shown, in their order.
    QStringList shownTimes() const
    {
        QStringList times;
        for (int row = 0; row < shown.rowCount(); ++row)
            times << shown.index(row, HistoryModel::TimeColumn).data().toString();
        return times;
    }

    Groups noGroups {};
    HistoryModel events {noGroups};
    HistoryFilterModel shown {&events};
};

} // namespace

// Each filter shows exactly its rows, in the history's order: a group's, a sort's (codes and light;
// steps and refused steps; logins, refused logins, leaving and visits ended by the clock), and those
// that hold the words searched for, whatever their capitals and accents; the filters combine.
TEST_F(HistoryTable, ShowsWhatTheFiltersAndTheSearchAskFor)
{
    const struct
    {
        int group;
        EventSort sort;
        const char *search;
        QStringList times;
    } cases[] = {
        {0, EventSort::all, "", {"0:00:00", "0:01:00", "0:01:30", "0:01:30", "0:02:00", "0:02:10", "0:03:00",
                                 "0:04:00", "0:05:00", "0:07:00", "0:08:00"}},
        {1, EventSort::all, "", {"0:01:00", "0:01:30", "0:01:30", "0:02:00", "0:02:10", "0:03:00"}},
        {0, EventSort::codes, "", {"0:01:30", "0:01:30"}},
        {0, EventSort::steps, "", {"0:02:00", "0:02:10"}},
        {0, EventSort::visits, "", {"0:01:00", "0:03:00", "0:04:00", "0:05:00", "0:07:00"}},
        {2, EventSort::visits, "", {"0:05:00", "0:07:00"}},
        {0, EventSort::all, "ľadovec", {"0:01:30", "0:04:00", "0:08:00"}},
        {0, EventSort::all, "LADOVEC ", {"0:01:30", "0:04:00", "0:08:00"}},
        {0, EventSort::codes, "ľadovec", {"0:01:30"}},
        {2, EventSort::all, "ladovec", {"0:08:00"}},
        {0, EventSort::all, "druhí", {"0:05:00", "0:07:00", "0:08:00"}},
        {0, EventSort::all, "PRVI", {"0:01:00", "0:01:30", "0:01:30", "0:02:00", "0:02:10", "0:03:00"}},
        {0, EventSort::all, "0:01:3", {"0:01:30", "0:01:30"}},
        {0, EventSort::all, "obsadená", {}},
        {0, EventSort::all, "bez svetla", {"0:02:10"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", sort " << int(c.sort) << ", search "
                                        << c.search);
        shown.setGroup(c.group);
        shown.setSort(c.sort);
        shown.setSearch(QString::fromUtf8(c.search));
        EXPECT_EQ(shownTimes(), c.times);
    }
}

// A new event joins the rows shown only when the filters show it; each group's row has its colour,
// the one its history last gave it.
TEST_F(HistoryTable, TakesNewEventsThroughTheFiltersInTheirGroupsColour)
{
    shown.setSort(EventSort::steps);
    events.append(eventOf({"0:09:00", 1, history::Login}));
    events.append(eventOf({"0:09:10", 1, history::Step, step(0)}));
    EXPECT_EQ(shownTimes(), QStringList({"0:02:00", "0:02:10", "0:09:10"}));

    Group red;
    red.color = clRed;
    events.append(eventOf({"0:09:20", 1, history::GroupInGame, history::groupDetails(red)}));
    events.append(eventOf({"0:09:30", 1, history::Step, step(0)}));
    const auto colourAt = [&](int row) {
        const QIcon swatch = shown.index(row, HistoryModel::GroupColumn).data(Qt::DecorationRole).value<QIcon>();
        return swatch.pixmap(12, 12).toImage().pixel(6, 6);
    };
    EXPECT_EQ(colourAt(2), toRgb(clBlack)) << "before the history gave it red";
    EXPECT_EQ(colourAt(3), toRgb(clRed));
}
