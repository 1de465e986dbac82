// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the program's own in the game's folder: the history, a line per event, appended to it
// and to no other file; the groups prepared before the day.
#include "support/filesizelimit.h"
#include "support/workingfolder.h"

#include "core/gamereplay.h"
#include "core/gamestory.h"
#include "core/history.h"
#include "core/historyevents.h"
#include "core/preparedgroups.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QFile>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <tuple>

#include <sys/stat.h>
#include <utility>


namespace {

const HistoryEvent Correction {QDateTime(QDate(2026, 12, 16), QTime(10, 42, 7)), EncodeTime(0, 42, 7), 2,
                               QStringLiteral("Ďatle\tA\r\nSovy"), QStringLiteral("oprava"),
                               QStringLiteral("svetlo 3 → 5; dôvod: stratená kartička")};

const QByteArray Heading = "Kavernik: priebeh hry. Tento súbor zapisuje program Kavernik, neupravujte ho.\r\n";
const QByteArray CorrectionLine =
    "2026-12-16 10:42:07\t0:42:07\t2\tĎatle A  Sovy\toprava\tsvetlo 3 → 5; dôvod: stratená kartička\r\n";

} // namespace

// A line has six tab-separated UTF-8 fields with CR LF; a tab or line break typed into a name
// cannot add a field or a line, and the game as a whole has no group number.
TEST(History, LineHoldsSixFieldsWhateverANameHolds)
{
    EXPECT_EQ(historyLine(Correction), CorrectionLine);
    HistoryEvent whole = Correction;
    whole.group = 0;
    whole.groupName.clear();
    whole.details.clear();
    EXPECT_EQ(historyLine(whole), QByteArray("2026-12-16 10:42:07\t0:42:07\t\t\toprava\t\r\n"));
}

// The first event begins the file with the line that says whose it is; later ones are appended.
TEST(History, BeginsItsOwnFileAndAppends)
{
    const WorkingFolder folder;
    ASSERT_TRUE(appendToHistory(Correction));
    ASSERT_TRUE(appendToHistory(Correction));
    EXPECT_EQ(QByteArray(folder.read(HistoryFile)), Heading + CorrectionLine + CorrectionLine);
}

// A file of that name that the program did not begin, or a link, is never written to.
TEST(History, LeavesAFileOfAnybodyElseAlone)
{
    const WorkingFolder folder;
    folder.write(HistoryFile, "Moje poznámky k hre\r\n");
    EXPECT_FALSE(appendToHistory(Correction));
    EXPECT_EQ(QByteArray(folder.read(HistoryFile)), QByteArray("Moje poznámky k hre\r\n"));

    folder.write(QStringLiteral("poznamky.txt"), "");
    ASSERT_TRUE(QFile::remove(HistoryFile));
    ASSERT_TRUE(QFile::link(QStringLiteral("poznamky.txt"), HistoryFile));
    EXPECT_FALSE(appendToHistory(Correction));
    EXPECT_EQ(QByteArray(folder.read(QStringLiteral("poznamky.txt"))), QByteArray());
}

// The history shown while the game runs is read only from the program's own file: a link to a
// history elsewhere reads as none, and a FIFO of that name, here or chosen to be replayed, is
// refused without waiting on it for ever.
TEST(History, IsReadOnlyFromAPlainFileOfItsOwn)
{
    const WorkingFolder folder;
    folder.write(QStringLiteral("ina.txt"), Heading + CorrectionLine);
    ASSERT_TRUE(QFile::link(QStringLiteral("ina.txt"), HistoryFile));
    EXPECT_TRUE(historySoFar().isEmpty());
    ASSERT_TRUE(QFile::remove(HistoryFile));
    ASSERT_EQ(::mkfifo(QFile::encodeName(HistoryFile).constData(), 0600), 0);
    EXPECT_TRUE(historySoFar().isEmpty());
    EXPECT_EQ(replayOfFile(HistoryFile).refusal, sentence::FileUnreadable.arg(HistoryFile));
}

// On a full disk the append fails and says so, also when part of the line fitted: what the
// history held stays as it was, and the next line stands on its own once there is room.
TEST(History, FailsOnAFullDiskAndKeepsWhatItHeld)
{
    for (const rlim_t room : {rlim_t(0), rlim_t(10)}) {
        const WorkingFolder folder;
        ASSERT_TRUE(appendToHistory(Correction));
        const QByteArray before = folder.read(HistoryFile);
        bool appended = false;
        {
            const FileSizeLimit full(rlim_t(before.size()) + room);
            appended = appendToHistory(Correction);
        }
        EXPECT_FALSE(appended) << room << " bytes of room";
        EXPECT_EQ(QByteArray(folder.read(HistoryFile)), before) << room << " bytes of room";
        ASSERT_TRUE(appendToHistory(Correction));
        EXPECT_EQ(QByteArray(folder.read(HistoryFile)), before + CorrectionLine);
    }
}

// A line torn by a kill stays, closed with a tab more than a line holds, so it is never read as an
// event, and the next line stands on its own; a tear inside any field leaves no event behind.
TEST(History, ClosesALineTornByAKill)
{
    HistoryEvent next = Correction;
    next.details = QStringLiteral("ďalšia");
    for (const qsizetype kept : {qsizetype(5), qsizetype(27), qsizetype(CorrectionLine.size() - 10)}) {
        const WorkingFolder folder;
        const QByteArray torn = Heading + CorrectionLine.left(kept);
        folder.write(HistoryFile, torn);
        ASSERT_TRUE(appendToHistory(next));
        EXPECT_EQ(QByteArray(folder.read(HistoryFile)), torn + "\t\r\n" + historyLine(next));
        const std::optional<QList<HistoryEvent>> events = readHistory(HistoryFile);
        ASSERT_TRUE(events.has_value());
        ASSERT_EQ(events->size(), 1) << "torn after " << kept << " bytes";
        EXPECT_EQ(events->first().details, next.details);
    }
}

// What the program appends it reads back, field by field; a line torn by a kill, which lacks its
// line end, and a line that is no event are skipped; a file that is not the program's own is none.
TEST(History, ReadsBackWhatItAppendedAndSkipsATornLine)
{
    const WorkingFolder folder;
    HistoryEvent whole = Correction;
    whole.group = 0;
    whole.groupName.clear();
    ASSERT_TRUE(appendToHistory(Correction));
    ASSERT_TRUE(appendToHistory(whole));
    HistoryEvent expected = Correction;
    expected.groupName = QStringLiteral("Ďatle A  Sovy");

    QByteArray torn = folder.read(HistoryFile);
    torn += "2026-12-16 10:43:00\t0:43:00\t\t\tnie je\r\n" + historyLine(Correction).left(30);
    folder.write(HistoryFile, torn);
    const std::optional<QList<HistoryEvent>> events = readHistory(HistoryFile);
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2);
    for (const auto &[read, written] : {std::pair((*events)[0], expected), std::pair((*events)[1], whole)}) {
        EXPECT_EQ(read.moment, written.moment);
        EXPECT_EQ(TimeToStr(read.gameTime), TimeToStr(written.gameTime));
        EXPECT_EQ(read.group, written.group);
        EXPECT_EQ(read.groupName, written.groupName);
        EXPECT_EQ(read.kind, written.kind);
        EXPECT_EQ(read.details, written.details);
    }

    folder.write(HistoryFile, "Moje poznámky k hre\r\n" + historyLine(Correction));
    EXPECT_FALSE(readHistory(HistoryFile).has_value());
}

// The moments are read back in local time whatever the zone's offset that day: a history that spans
// the change to summer time in Bratislava gives back each moment as written.
TEST(History, ReadsMomentsInLocalTimeAcrossTheChangeToSummerTime)
{
    const QByteArray zone = qgetenv("TZ");
    const auto restoreZone = qScopeGuard([&zone] {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
    });
    qputenv("TZ", "Europe/Bratislava");
    const WorkingFolder folder;
    const QList<QDateTime> moments = {
        QDateTime(QDate(2026, 3, 28), QTime(23, 59, 59)), QDateTime(QDate(2026, 3, 29), QTime(1, 59, 0)),
        QDateTime(QDate(2026, 3, 29), QTime(3, 0, 0)),    QDateTime(QDate(2026, 3, 29), QTime(3, 30, 5)),
        QDateTime(QDate(2026, 7, 1), QTime(12, 0, 0)),
    };
    QByteArray text = Heading;
    for (const QDateTime &moment : moments)
        text += historyLine({moment, EncodeTime(0, 1, 0), 1, QStringLiteral("Prví"), QStringLiteral("krok"), {}});
    folder.write(HistoryFile, text);
    const std::optional<QList<HistoryEvent>> events = readHistory(HistoryFile);
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), moments.size());
    for (int at = 0; at < moments.size(); ++at) {
        EXPECT_EQ((*events)[at].moment, moments[at]) << moments[at].toString().toStdString();
        EXPECT_EQ((*events)[at].moment.toSecsSinceEpoch(), moments[at].toSecsSinceEpoch());
    }
    EXPECT_EQ(moments[2].toSecsSinceEpoch() - moments[1].toSecsSinceEpoch(), 60) << "the zone is Bratislava's";
}

// Every kind of details that the story reads is read back as it was written.
TEST(HistoryDetails, AreReadBackAsWritten)
{
    CaveField rooms = defaultCave;
    rooms[14][0] = -3;
    const auto cave = history::readCaveDetails(history::caveDetails(EncodeTime(1, 30, 0), rooms));
    ASSERT_TRUE(cave.has_value());
    EXPECT_EQ(cave->rooms, rooms);
    EXPECT_EQ(TimeToStr(cave->limit), QStringLiteral("1:30:00"));

    Group group;
    group.color = 10092542;
    group.light = -1;
    group.treasure = 17;
    group.column = 14;
    group.row = 0;
    EXPECT_EQ(history::groupDetails(group), QStringLiteral("farba 10092542; svetlo -1; poklad 17; miestnosť 15, 1"));
    const auto placed = history::readGroupDetails(history::groupDetails(group));
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(std::tuple(placed->color, placed->light, placed->treasure, placed->room),
              std::tuple(group.color, -1, 17, QPoint(14, 0)));

    const history::StepDetails step {{7, 7}, {8, 7}, 3};
    EXPECT_EQ(history::stepDetails(step), QStringLiteral("z 8, 8 do 9, 8; poklad 3"));
    const auto stepped = history::readStepDetails(history::stepDetails(step));
    ASSERT_TRUE(stepped.has_value());
    EXPECT_EQ(std::tuple(stepped->from, stepped->to, stepped->treasure), std::tuple(step.from, step.to, 3));

    const history::CorrectionDetails correction {3, 5, 0, 2, {7, 7}, {8, 6}, QStringLiteral("kartička; a → b")};
    const auto corrected = history::readCorrectionDetails(history::correctionDetails(correction));
    ASSERT_TRUE(corrected.has_value());
    EXPECT_EQ(std::tuple(corrected->lightAfter, corrected->treasureAfter, corrected->roomAfter, corrected->reason),
              std::tuple(5, 2, QPoint(8, 6), correction.reason));

    EXPECT_EQ(history::readLightTotal(history::lightDetails(2, 5)), 5);
    EXPECT_EQ(TimeToStr(*history::readNewLength(history::lengthDetails(OneHour, EncodeTime(0, 45, 0)))),
              QStringLiteral("0:45:00"));
}

// A charge pass names the codes it redeemed and every wrong word as typed, blanks and commas too.
TEST(HistoryDetails, ChargeKeepsTheWrongWordsAsTyped)
{
    const history::ChargeDetails charge {{3, 12}, {{5, QStringLiteral("ľadovec")}, {9, QStringLiteral("a, b „c")}}};
    EXPECT_EQ(history::chargeDetails(charge), QStringLiteral("kódy 3, 12; zlé slová: 5 „ľadovec“, 9 „a, b „c“"));
    const history::ChargeDetails read = history::readChargeDetails(history::chargeDetails(charge));
    EXPECT_EQ(read.redeemed, charge.redeemed);
    EXPECT_EQ(read.wrong, charge.wrong);
    EXPECT_TRUE(history::readChargeDetails(history::chargeDetails({{}, {{1, QStringLiteral("x")}}})).redeemed.isEmpty());
}

// The story follows the set-up, the steps, the light and a correction to where the game stands; a
// return to the saved cave tells the groups anew.
TEST(GameStoryOf, FollowsTheGameToWhereItStands)
{
    CaveField rooms {};
    rooms[7][8] = 4;
    rooms[7][9] = 2;
    Group first;
    first.color = clRed;
    first.column = first.row = 7;
    const auto event = [](int group, const QString &kind, const QString &details) {
        return HistoryEvent {QDateTime(QDate(2026, 12, 16), QTime(10, 0)), EncodeTime(0, 1, 0), group,
                             group ? QStringLiteral("Prví") : QString(), kind, details};
    };
    QList<HistoryEvent> events {
        event(0, history::NewCave, history::caveDetails(OneHour, rooms)),
        event(1, history::GroupInGame, history::groupDetails(first)),
        event(1, history::Login, QString()),
        event(1, history::LightGained, history::lightDetails(3, 3)),
        event(1, history::Step, history::stepDetails({{7, 7}, {8, 7}, 4})),
        event(1, history::Step, history::stepDetails({{8, 7}, {9, 7}, 2})),
        event(1, history::LeftCave, QString()),
        event(1, history::Correction, history::correctionDetails({2, 5, 6, 7, {9, 7}, {9, 8}, QStringLiteral("bonus")})),
    };
    GameStory story = storyOf(events);
    EXPECT_EQ(story.current(), 0);
    EXPECT_EQ(story.cave()[7][8], 0);
    EXPECT_EQ(story.cave()[7][9], 0);
    EXPECT_EQ(story.caveAtStart(), rooms);
    const Group &told = story.groups()[1];
    EXPECT_EQ(std::tuple(win1250::toUnicode(told.name), told.color, told.light, told.treasure, told.column, told.row),
              std::tuple(QStringLiteral("Prví"), TColor(clRed), 5, 7, 9, 8));
    EXPECT_TRUE(story.groups()[2].name.isEmpty());

    first.treasure = 40;
    events << event(0, history::ReturnToCave, history::caveDetails(OneHour, rooms))
           << event(1, history::GroupInGame, history::groupDetails(first));
    story = storyOf(events);
    EXPECT_EQ(story.groups()[1].treasure, 40);
    EXPECT_EQ(story.cave()[7][8], 4);
}

// The prepared groups are read back as written, whatever a name holds; a file that the program did
// not begin is not taken, and an unreadable line leaves its group as offered.
TEST(PreparedGroupsFile, IsReadBackAndNobodyElsesIsLeftAlone)
{
    const WorkingFolder folder;
    EXPECT_FALSE(readPreparedGroups().has_value());
    PreparedGroups groups = offeredGroups();
    groups[1] = {QStringLiteral("Ďatle a sovy"), clRed};
    groups[6] = {QStringLiteral(" Kôň\tVraník "), 10092542};
    folder.write(PreparedGroupsFile, preparedGroupsText(groups));
    PreparedGroups expected = groups;
    expected[6].name = QStringLiteral(" Kôň Vraník ");
    EXPECT_EQ(readPreparedGroups(), expected);

    QByteArray text = folder.read(PreparedGroupsFile);
    text.replace("255\t", "červená\t");
    folder.write(PreparedGroupsFile, text);
    EXPECT_EQ((*readPreparedGroups())[1], offeredGroups()[1]);

    folder.write(PreparedGroupsFile, "Skupiny na zajtra\r\n255\tOrly\r\n");
    EXPECT_FALSE(readPreparedGroups().has_value());
}
