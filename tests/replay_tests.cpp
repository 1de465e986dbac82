// SPDX-License-Identifier: GPL-3.0-or-later
// The game played back from its history: the replay at each of its moments, its controls, and its
// view over the scoreboard, opened from the menu "Hra".
#include "doubles/chosenfilenames.h"
#include "support/fixtures.h"
#include "support/formdriver.h"

#include "core/gamereplay.h"
#include "core/historyevents.h"
#include "core/ranking.h"
#include "core/sentences.h"
#include "drawing/cavedrawing.h"
#include "organiser/replayview.h"
#include "organiser/scoreboard.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace {

using namespace std::chrono_literals;

// A game of an hour by three groups, "Prví", "Ďatle" and "Sovy", recorded with the history's own
// details: every event of its minute m lands at second m of the replay, and the program closed
// after the end changes nothing. A correction moves "Ďatle" and gives it one more; the first two
// groups end with 6 each, "Sovy" with 4.
const QString FixtureHistory = QStringLiteral("kavernik-priebeh.txt");
constexpr QPoint Centre(7, 7);
constexpr int CaveTotal = 856; // of the built-in cave

QList<HistoryEvent> fixtureEvents()
{
    return readHistory(fixturePath(FixtureHistory)).value_or(QList<HistoryEvent>());
}

GameReplay fixtureReplay()
{
    std::optional<GameReplay> replay = GameReplay::of(fixtureEvents());
    if (!replay)
        qFatal("The fixture's history holds no game");
    return std::move(*replay);
}

QPoint roomOf(const Group &group)
{
    return {group.column, group.row};
}

int treasureLeft(const CaveField &cave)
{
    return std::accumulate(cave.begin(), cave.end(), 0, [](int sum, const auto &row) {
        return std::accumulate(row.begin(), row.end(), sum);
    });
}

HistoryEvent event(TDateTime gameTime, int group, const QString &kind, const QString &details = QString())
{
    return {QDateTime(QDate(2026, 12, 16), QTime(10, 0)), gameTime, group,
            group ? QStringLiteral("Prví") : QString(), kind, details};
}

QString caveWith(int value)
{
    CaveField rooms {};
    rooms[0][0] = value;
    return history::caveDetails(OneHour, rooms);
}

} // namespace

// At each moment the story stands where the game stood at the scaled game time: who is in the
// cave, where every group stands, what it holds and what the cave still holds.
TEST(GameReplay, StandsWhereTheGameStoodAtEachMoment)
{
    GameReplay replay = fixtureReplay();
    ASSERT_EQ(replay.length(), GameReplay::WholeGame);
    const struct
    {
        int milliseconds;
        const char *clock;
        int inside;
        std::array<QPoint, 3> rooms;
        std::array<int, 3> treasure;
    } moments[] = {
        {0, "0:00:00", 0, {Centre, Centre, Centre}, {0, 0, 0}},
        {2499, "0:02:29", 1, {Centre, Centre, Centre}, {0, 0, 0}},
        {2500, "0:02:30", 1, {QPoint(8, 7), Centre, Centre}, {0, 0, 0}},
        {2950, "0:02:57", 1, {QPoint(10, 7), Centre, Centre}, {1, 0, 0}},
        {3000, "0:03:00", 0, {QPoint(10, 7), Centre, Centre}, {1, 0, 0}},
        {6500, "0:06:30", 2, {QPoint(10, 7), QPoint(7, 5), Centre}, {1, 0, 0}},
        {11500, "0:11:30", 0, {QPoint(10, 7), QPoint(7, 5), QPoint(6, 10)}, {1, 0, 3}},
        {20000, "0:20:00", 0, {QPoint(10, 7), QPoint(5, 5), QPoint(6, 10)}, {1, 1, 3}},
        {25500, "0:25:30", 2, {QPoint(10, 7), QPoint(4, 4), QPoint(6, 10)}, {1, 6, 3}},
        {60000, "1:00:00", 0, {QPoint(11, 8), QPoint(4, 4), QPoint(6, 11)}, {6, 6, 4}},
    };
    for (const auto &moment : moments) {
        SCOPED_TRACE(moment.milliseconds);
        replay.seek(std::chrono::milliseconds(moment.milliseconds));
        const GameStory &story = replay.story();
        EXPECT_EQ(TimeToStr(replay.clock()), QLatin1String(moment.clock));
        EXPECT_EQ(story.current(), moment.inside);
        int taken = 0;
        for (int group = 1; group <= 3; ++group) {
            EXPECT_EQ(roomOf(story.groups()[group]), moment.rooms[group - 1]) << group;
            EXPECT_EQ(story.groups()[group].treasure, moment.treasure[group - 1]) << group;
            taken += moment.treasure[group - 1];
        }
        // All that the groups hold they took from the cave, but the one that the correction gave.
        EXPECT_EQ(treasureLeft(story.cave()), CaveTotal - taken + (moment.milliseconds >= 20000 ? 1 : 0));
        EXPECT_TRUE(story.groups()[4].name.isEmpty());
    }
    EXPECT_TRUE(replay.atEnd());
    EXPECT_TRUE(replay.story().ended());
    // The room of the first treasure taken holds it until the step, at 0:02:50.
    replay.seek(2800ms);
    EXPECT_EQ(replay.story().cave()[7][10], 1);
    replay.seek(2850ms);
    EXPECT_EQ(replay.story().cave()[7][10], 0);
}

// Each group's path runs room by room, a passage for each step; the correction's jump walks none,
// and a passage walked again, either way, is drawn once.
TEST(GameReplay, DrawsEachPathRoomByRoomButNoJump)
{
    const auto walk = [](std::initializer_list<QPoint> rooms) {
        QList<QLine> passages;
        for (auto room = rooms.begin(); room + 1 != rooms.end(); ++room)
            passages << QLine(*room, *(room + 1));
        return passages;
    };
    GameReplay replay = fixtureReplay();
    replay.seek(25500ms);
    EXPECT_EQ(replay.paths(1), walk({Centre, {8, 7}, {9, 7}, {10, 7}}));
    EXPECT_EQ(replay.paths(2), walk({Centre, {7, 6}, {7, 5}}) + walk({{5, 5}, {4, 5}, {4, 4}}));
    EXPECT_EQ(replay.paths(3), walk({Centre, {7, 8}, {7, 9}, {7, 10}, {6, 10}}));
    EXPECT_TRUE(replay.paths(4).isEmpty());
    replay.seek(replay.length());
    EXPECT_EQ(replay.paths(1), walk({Centre, {8, 7}, {9, 7}, {10, 7}, {11, 7}, {11, 8}}));

    QList<HistoryEvent> events = fixtureEvents();
    events.insert(events.size() - 2, event(EncodeTime(0, 55, 0), 1, history::Step,
                                           history::stepDetails({{11, 8}, {11, 7}, 0})));
    events.insert(events.size() - 2, event(EncodeTime(0, 55, 1), 1, history::Step,
                                           history::stepDetails({{11, 7}, {11, 8}, 0})));
    std::optional<GameReplay> toAndFro = GameReplay::of(events);
    ASSERT_TRUE(toAndFro.has_value());
    toAndFro->seek(toAndFro->length());
    EXPECT_EQ(toAndFro->paths(1), replay.paths(1));
}

// Played to its end frame by frame, sought to it, or sought back and forth, the replay ends exactly
// where the story of the whole history ends: the treasure of every room and every group, the rooms
// the groups stand in, and the ranking with its shared places.
TEST(GameReplay, EndsExactlyWhereTheStoryOfItsHistoryEnds)
{
    const GameStory story = storyOf(fixtureEvents());
    GameReplay played = fixtureReplay();
    while (!played.atEnd())
        played.advance(33ms);
    GameReplay sought = fixtureReplay();
    sought.seek(40000ms);
    sought.seek(10000ms);
    sought.seek(sought.length());
    for (const GameReplay *replay : {&played, &sought}) {
        EXPECT_EQ(replay->story().cave(), story.cave());
        EXPECT_EQ(replay->end().cave(), story.cave());
        for (int group = 1; group <= GroupCount; ++group) {
            EXPECT_EQ(replay->story().groups()[group].treasure, story.groups()[group].treasure) << group;
            EXPECT_EQ(roomOf(replay->story().groups()[group]), roomOf(story.groups()[group])) << group;
        }
        EXPECT_EQ(rankedByTreasure(replay->story().groups()), rankedByTreasure(story.groups()));
        EXPECT_EQ(rankedByTreasure(replay->story().groups()), (std::vector<int> {1, 2, 3}));
        for (const auto &[group, place] : {std::pair(1, 1), std::pair(2, 1), std::pair(3, 3)})
            EXPECT_EQ(placeOf(replay->story().groups(), group), place) << group;
    }
    // Gone back, it tells the game again from the start: the same paths as a replay that never went on.
    GameReplay fresh = fixtureReplay();
    fresh.seek(10000ms);
    sought.seek(10000ms);
    for (int group = 1; group <= GroupCount; ++group)
        EXPECT_EQ(sought.paths(group), fresh.paths(group)) << group;
    EXPECT_EQ(sought.eventsTaken(), fresh.eventsTaken());
}

// Real time moves the replay on times its speed, doubled or halved from a quarter to eight times;
// paused it stands still, and it stops at its end.
TEST(GameReplay, MovesOnByRealTimeTimesItsSpeedUnlessPaused)
{
    GameReplay replay = fixtureReplay();
    EXPECT_EQ(replay.speed(), 1);
    replay.advance(1000ms);
    EXPECT_EQ(replay.position(), 1000ms);
    replay.faster();
    replay.faster();
    EXPECT_EQ(replay.speed(), 4);
    replay.advance(1000ms);
    EXPECT_EQ(replay.position(), 5000ms);
    replay.setPaused(true);
    replay.advance(10000ms);
    EXPECT_EQ(replay.position(), 5000ms);
    replay.setPaused(false);
    for (int step = 0; step < 10; ++step)
        replay.slower();
    EXPECT_EQ(replay.speed(), 0.25);
    replay.advance(1000ms);
    EXPECT_EQ(replay.position(), 5250ms);
    for (int step = 0; step < 10; ++step)
        replay.faster();
    EXPECT_EQ(replay.speed(), 8);
    replay.advance(10000ms);
    EXPECT_EQ(replay.position(), GameReplay::WholeGame);
    EXPECT_TRUE(replay.atEnd());
}

// The game replayed is the history's last: from its last new cave, or without one from its first
// return to a saved cave, whose game time the clock starts from. A history without either holds no
// game, nor does one whose cave cannot be read.
TEST(GameReplay, PlaysTheHistorysLastGame)
{
    const TDateTime later = EncodeTime(0, 35, 0);
    const struct
    {
        const char *what;
        QList<HistoryEvent> events;
        int firstRoom; // of the cave the replay begins with; -1: no game
        const char *clock;
    } histories[] = {
        {"empty", {}, -1, ""},
        {"no cave", {event(0, 0, history::ProgramStarted), event(0, 1, history::Login)}, -1, ""},
        {"unreadable cave",
         {event(0, 0, history::NewCave, QStringLiteral("dĺžka hry 1:00:00; miestnosti: 1 2"))},
         -1,
         ""},
        {"two games",
         {event(0, 0, history::NewCave, caveWith(3)), event(OneHour, 0, history::GameEnded),
          event(0, 0, history::NewCave, caveWith(5)), event(later, 0, history::GameEnded)},
         5, "0:00:00"},
        {"a return only",
         {event(later, 0, history::ReturnToCave, caveWith(4)),
          event(EncodeTime(0, 50, 0), 0, history::ReturnToCave, caveWith(6)),
          event(OneHour, 0, history::GameEnded)},
         4, "0:35:00"},
    };
    for (const auto &history : histories) {
        SCOPED_TRACE(history.what);
        const std::optional<GameReplay> replay = GameReplay::of(history.events);
        ASSERT_EQ(replay.has_value(), history.firstRoom >= 0);
        if (!replay)
            continue;
        EXPECT_EQ(replay->story().cave()[0][0], history.firstRoom);
        EXPECT_EQ(TimeToStr(replay->clock()), QLatin1String(history.clock));
        EXPECT_EQ(replay->length(), GameReplay::WholeGame);
    }
}

// A game that took no time is shown at its end at once; a step recorded with a clock set back
// still comes after the step before it, going on and going back.
TEST(GameReplay, KeepsTheHistorysOrderWhateverTheTimes)
{
    Group first;
    first.color = clRed;
    first.column = first.row = 7;
    const QList<HistoryEvent> setUp {event(0, 0, history::NewCave, caveWith(1)),
                                     event(0, 1, history::GroupInGame, history::groupDetails(first))};
    const std::optional<GameReplay> still = GameReplay::of(setUp);
    ASSERT_TRUE(still.has_value());
    EXPECT_EQ(still->length(), 0ms);
    EXPECT_TRUE(still->atEnd());
    EXPECT_EQ(rankedByTreasure(still->story().groups()), std::vector<int> {1});

    QList<HistoryEvent> events = setUp;
    events << event(EncodeTime(0, 10, 0), 1, history::Step, history::stepDetails({{7, 7}, {8, 7}, 0}))
           << event(EncodeTime(0, 5, 0), 1, history::Step, history::stepDetails({{8, 7}, {9, 7}, 0}))
           << event(EncodeTime(0, 20, 0), 0, history::GameEnded);
    std::optional<GameReplay> replay = GameReplay::of(events);
    ASSERT_TRUE(replay.has_value());
    replay->seek(29999ms);
    EXPECT_EQ(roomOf(replay->story().groups()[1]), Centre);
    replay->seek(30000ms);
    EXPECT_EQ(roomOf(replay->story().groups()[1]), QPoint(9, 7));
    replay->seek(20000ms);
    EXPECT_EQ(roomOf(replay->story().groups()[1]), Centre) << "back before both steps";
}

// A file that is missing, cannot be read, is not the program's history or holds no game is said in
// one sentence that names it.
TEST(GameReplay, FileWithoutAGameIsSaidInOneSentence)
{
    const WorkingFolder folder;
    folder.write(QStringLiteral("data.txt"), fixture(QStringLiteral("data.txt")));
    folder.write(QStringLiteral("prazdny.txt"), sentence::HistoryHeading.toUtf8() + "\r\n");
    QDir().mkdir(QStringLiteral("zalohy"));
    const struct
    {
        QString file;
        QString said;
    } files[] = {
        {QStringLiteral("nie.txt"), QStringLiteral("Súbor nie.txt neexistuje.")},
        {QStringLiteral("zalohy"), QStringLiteral("Súbor zalohy sa nedá prečítať.")},
        {QStringLiteral("data.txt"), QStringLiteral("Súbor data.txt nie je priebeh hry Kavernik.")},
        {QStringLiteral("prazdny.txt"), QStringLiteral("V súbore prazdny.txt nie je zapísaná žiadna hra.")},
    };
    for (const auto &[file, said] : files) {
        const HistoryReplay read = replayOfFile(file);
        EXPECT_FALSE(read.replay.has_value()) << file.toStdString();
        EXPECT_EQ(read.refusal, said);
    }
    const HistoryReplay read = replayOfFile(fixturePath(FixtureHistory));
    EXPECT_TRUE(read.replay.has_value());
    EXPECT_TRUE(read.refusal.isEmpty());
}

namespace {

// The game's window on the administrator's overview, the fixture's history in the game's folder.
class ReplayOnScoreboard : public GameStarted
{
protected:
    void SetUp() override
    {
        GameStarted::SetUp();
        folder.write(HistoryFile, fixture(FixtureHistory));
        loginAdmin();
    }

    ReplayView *replayGame()
    {
        control<QAction>("Prehrat1")->trigger();
        board = form->findChild<Scoreboard *>();
        EXPECT_TRUE(board);
        return board ? board->findChild<ReplayView *>() : nullptr;
    }

    QPushButton *button(const ReplayView *view, const QString &text) const
    {
        for (QPushButton *found : view->findChildren<QPushButton *>()) {
            if (found->text() == text)
                return found;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    static QTimer *timer(const ReplayView *view, const char *name)
    {
        return view->findChild<QTimer *>(QLatin1String(name));
    }

    // What the clock line reads.
    static QStringList clockLine(const ReplayView *view)
    {
        return {view->clockText(), view->stateText(), view->speedText()};
    }

    static void deleteWhatWasClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ChosenFileNames fileNames;
    QPointer<Scoreboard> board;
};

QStringList playing(const char *clock, const char *speed = "1")
{
    return {sentence::GameTime.arg(QLatin1String(clock)), sentence::ReplayPlaying,
            sentence::ReplaySpeed.arg(QLatin1String(speed))};
}

} // namespace

// "Prehrať hru" plays the folder's history over the whole scoreboard, which it opens; at the
// keyboard Space pauses, + and - change the speed, and Escape gives the live scoreboard back.
TEST_F(ReplayOnScoreboard, PlaysOverTheScoreboardAndGivesItBackAtEscape)
{
    QPointer<ReplayView> view = replayGame();
    ASSERT_TRUE(view);
    EXPECT_TRUE(board->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->geometry(), board->rect());
    board->resize(board->size() + QSize(100, 50));
    EXPECT_EQ(view->geometry(), board->rect()) << "it follows the scoreboard's size";
    EXPECT_EQ(clockLine(view), playing("0:00:00"));
    EXPECT_TRUE(timer(view, "replayFrames")->isActive());

    view->advance(2950ms);
    EXPECT_EQ(clockLine(view), playing("0:02:57"));
    EXPECT_EQ(view->groupLineTexts(), QStringList({QStringLiteral("Prví: 1 €"), QStringLiteral("Ďatle: 0 €"),
                                                   QStringLiteral("Sovy: 0 €")}));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(view->stateText(), sentence::ReplayPaused);
    EXPECT_FALSE(timer(view, "replayFrames")->isActive()) << "nothing wakes a paused replay";
    view->advance(5000ms);
    EXPECT_EQ(view->clockText(), sentence::GameTime.arg(QStringLiteral("0:02:57")));
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_Space);
    view->advance(1000ms);
    EXPECT_EQ(clockLine(view), playing("0:04:57", "2"));
    QTest::keyClick(view, Qt::Key_Minus);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->speedText(), sentence::ReplaySpeed.arg(QStringLiteral("0,5")));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->replay().position(), 9950ms);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(view->replay().position(), 0ms);

    QTest::keyClick(view, Qt::Key_Escape);
    deleteWhatWasClosed();
    EXPECT_FALSE(view);
    EXPECT_TRUE(board && board->isVisible()) << "the live scoreboard stays";
    EXPECT_EQ(board->findChild<ReplayView *>(), nullptr);
}

// The final frame is the ranking, places shared; ten seconds later the live scoreboard comes back,
// and meanwhile no frame timer runs.
TEST_F(ReplayOnScoreboard, EndsWithTheRankingAndThenGivesTheScoreboardBack)
{
    QPointer<ReplayView> view = replayGame();
    ASSERT_TRUE(view);
    view->advance(11500ms);
    EXPECT_EQ(view->groupLineTexts(), QStringList({QStringLiteral("Prví: 1 €"), QStringLiteral("Ďatle: 0 €"),
                                                   QStringLiteral("Sovy: 3 €")}));
    QTest::keyClick(view, Qt::Key_End);
    EXPECT_EQ(view->stateText(), sentence::GameEnded);
    EXPECT_EQ(view->clockText(), sentence::GameTime.arg(QStringLiteral("1:00:00")));
    EXPECT_EQ(view->groupLineTexts(), QStringList({QStringLiteral("1. Prví: 6 €"), QStringLiteral("1. Ďatle: 6 €"),
                                                   QStringLiteral("3. Sovy: 4 €")}));
    EXPECT_FALSE(timer(view, "replayFrames")->isActive());
    QTimer *end = timer(view, "replayEnd");
    ASSERT_TRUE(end->isActive());
    EXPECT_EQ(end->interval(), 10000);
    QMetaObject::invokeMethod(end, "timeout");
    deleteWhatWasClosed();
    EXPECT_FALSE(view);
    EXPECT_TRUE(board && board->isVisible());
}

// By the mouse alone: the buttons pause, speed up, play again from the ranking and end the replay.
TEST_F(ReplayOnScoreboard, ButtonsDoWhatTheKeysDo)
{
    QPointer<ReplayView> view = replayGame();
    ASSERT_TRUE(view);
    QTest::mouseClick(button(view, sentence::ReplayPause), Qt::LeftButton);
    EXPECT_TRUE(view->replay().paused());
    QTest::mouseClick(button(view, sentence::ReplayGoOn), Qt::LeftButton);
    QTest::mouseClick(button(view, sentence::ReplayFaster), Qt::LeftButton);
    EXPECT_EQ(view->replay().speed(), 2);
    QTest::mouseClick(button(view, sentence::ReplaySlower), Qt::LeftButton);
    EXPECT_EQ(view->replay().speed(), 1);
    view->advance(GameReplay::WholeGame);
    QTest::mouseClick(button(view, sentence::ReplayAgain), Qt::LeftButton);
    EXPECT_EQ(view->replay().position(), 0ms);
    EXPECT_FALSE(timer(view, "replayEnd")->isActive());
    view->advance(5000ms);
    QTest::mouseClick(button(view, sentence::ReplayFromStart), Qt::LeftButton);
    EXPECT_EQ(view->replay().position(), 0ms);
    QTest::mouseClick(button(view, sentence::ReplayStop), Qt::LeftButton);
    deleteWhatWasClosed();
    EXPECT_FALSE(view);
}

// Each group's path is drawn in its colour, in a lane of its own; before the first step there is none.
TEST_F(ReplayOnScoreboard, DrawsThePathsInTheGroupsColours)
{
    ReplayView *view = replayGame();
    ASSERT_TRUE(view);
    // Across room (9, 8) counted from 1, in the lane of group 1, "Prví", red.
    const QRect cave = view->caveArea();
    const QPoint inPicture = roomSquare(8, 7).center() + QPoint(-7, -7);
    const QPoint onLane = cave.topLeft() + inPicture * cave.width() / CaveViewSide;
    const auto shown = [&] { return view->grab().toImage().pixelColor(onLane); };
    EXPECT_EQ(shown(), QColor(Qt::black)) << "a room before the step";
    view->advance(3000ms);
    const QColor red = shown();
    EXPECT_GT(red.red(), 200);
    EXPECT_LT(red.green(), 60);
    EXPECT_LT(red.blue(), 60);
}

// "Prehrať hru zo súboru…" opens in zalohy/ when there is one; a file without a game is said in a
// sentence and plays nothing, and a second replay takes the first one's place.
TEST_F(ReplayOnScoreboard, OpensABackupAndSaysWhatAFileIsNot)
{
    QDir().mkdir(QStringLiteral("zalohy"));
    const QString backup = QStringLiteral("zalohy/kavernik-priebeh-2026-12-16-110410.txt");
    folder.write(backup, fixture(FixtureHistory));
    const QString dataBackup = QStringLiteral("zalohy/data-2026-12-16-110410.txt");
    folder.write(dataBackup, fixture(QStringLiteral("data.txt")));
    fileNames.answers = {QString(), dataBackup, backup, backup};
    messages.texts.clear();
    const auto replayFile = [&] { control<QAction>("PrehratSubor1")->trigger(); };

    replayFile();
    ASSERT_EQ(fileNames.asked.size(), 1);
    EXPECT_EQ(fileNames.asked[0].proposedPath, QDir::current().filePath(QStringLiteral("zalohy")));
    EXPECT_EQ(fileNames.asked[0].caption, sentence::OpenHistory);
    EXPECT_TRUE(messages.texts.isEmpty()) << "a cancelled dialog says nothing";
    replayFile();
    EXPECT_EQ(messages.texts, QStringList(sentence::NotAHistory.arg(dataBackup)));
    EXPECT_EQ(form->findChild<ReplayView *>(), nullptr);
    replayFile();
    QPointer<ReplayView> first = form->findChild<ReplayView *>();
    ASSERT_TRUE(first);
    replayFile();
    EXPECT_FALSE(first);
    EXPECT_EQ(form->findChildren<ReplayView *>().size(), 1);

    ASSERT_TRUE(QFile::remove(HistoryFile));
    control<QAction>("Prehrat1")->trigger();
    EXPECT_EQ(messages.texts.last(), sentence::FileMissing.arg(HistoryFile));
}

// Without the scoreboard, as `kavernik --replay` opens it, the replay is a window of its own: F11 and
// a double-click toggle full screen, Escape closes it, and its final frame stays.
TEST(ReplayWindow, IsAWindowOfItsOwnThatStaysOnTheRanking)
{
    ReplayView view(fixtureReplay());
    view.show();
    EXPECT_TRUE(view.isWindow());
    EXPECT_EQ(view.windowTitle(), sentence::ReplayTitle);
    QTest::keyClick(&view, Qt::Key_F11);
    EXPECT_TRUE(view.windowState() & Qt::WindowFullScreen);
    QTest::mouseDClick(&view, Qt::LeftButton);
    EXPECT_FALSE(view.windowState() & Qt::WindowFullScreen);
    view.advance(GameReplay::WholeGame);
    EXPECT_TRUE(view.replay().atEnd());
    EXPECT_FALSE(view.findChild<QTimer *>(QStringLiteral("replayEnd"))->isActive());
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}
