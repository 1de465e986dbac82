// SPDX-License-Identifier: GPL-3.0-or-later
// The game's history as the real window writes it: every event of a played game, in order, and a
// story that ends where data.txt ends; a history that cannot be written never stops the game.
#include "doubles/scriptedanswers.h"
#include "support/filesizelimit.h"
#include "support/formdriver.h"
#include "support/killpoint.h"

#include "core/gamestate.h"
#include "core/gamestory.h"
#include "core/history.h"
#include "core/historyevents.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <tuple>

#include <sys/mount.h>
#include <unistd.h>

namespace {

class GameHistoryTest : public GameStarted
{
protected:
    // Each event after the heading without its date: the time of day, the game time, the group's
    // number and name, the event and its details.
    QStringList historyLines() const
    {
        QStringList lines = QString::fromUtf8(folder.read(HistoryFile)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeFirst(), sentence::HistoryHeading);
        EXPECT_EQ(lines.takeLast(), QString()) << "the last line ends with CR LF";
        for (QString &line : lines)
            line = line.section(u' ', 1);
        return lines;
    }

    void at(int hour, int minute, int second = 0) { clock.set(EncodeTime(hour, minute, second)); }

    void typeCode(int code, const QString &word) { type(QStringLiteral("Edit%1").arg(code).toLatin1(), word); }

    // The messages that wait for the handler that recorded an event to return.
    static void letQueuedMessagesShow() { QCoreApplication::sendPostedEvents(); }

    // The story against the game as it stands: every room, and each group's light, treasure and room.
    static void expectStoryOfTheGame(const GameStory &story)
    {
        EXPECT_EQ(story.cave(), caveField);
        for (int g = 1; g <= GroupCount; ++g) {
            const Group &told = story.groups()[g];
            const Group &game = groups[g];
            EXPECT_EQ(std::tuple(told.light, told.treasure, told.column, told.row),
                      std::tuple(game.light, game.treasure, game.column, game.row))
                << "group " << g;
        }
    }
};

QString groupLine(const char *time, int group, const char *name, TColor color)
{
    return QStringLiteral("%1\t0:00:00\t%2\t%3\tskupina v hre\tfarba %4; svetlo 0; poklad 0; miestnosť 8, 8")
        .arg(QLatin1String(time))
        .arg(group)
        .arg(QString::fromUtf8(name))
        .arg(color);
}

} // namespace

// A played game gives exactly these lines: the set-up with its cave and groups, a refused login, a
// login, a charge pass with two wrong words and its light, steps that take treasure and one refused
// without light, leaving, a visit the clock ends, a pause and a resume, and the end of the game
// with a group inside. Told again from the file, the game ends where data.txt ends.
TEST_F(GameHistoryTest, APlayedGameIsToldLineByLineAndEndsWhereDataTxtEnds)
{
    at(10, 1);
    login(QStringLiteral("Prví"), QStringLiteral("zle"));
    at(10, 1, 10);
    loginGroup(1);
    at(10, 2);
    for (int code = 1; code <= 3; ++code)
        typeCode(code, win1250::toUnicode(codes[code]));
    typeCode(4, QStringLiteral("ľadovec"));
    typeCode(5, QStringLiteral("x y"));
    click("Button2");
    at(10, 3);
    for (int step = 0; step < 4; ++step)
        click("BitBtnRight");
    at(10, 4);
    click("Button4");
    at(10, 5);
    loginGroup(2);
    at(10, 7);
    tick();
    at(10, 10);
    triggerAsAdmin("Prestavka1");
    click("Button5");
    at(10, 40);
    triggerAsAdmin("Prestavka1");
    click("Button5");
    // The pause of half an hour moved the end of the hour to 11:30.
    at(11, 29);
    loginGroup(1);
    at(11, 30, 1);
    tick();
    letQueuedMessagesShow();
    // The game ends once.
    at(11, 31);
    tick();

    EXPECT_EQ(messages.texts, (QStringList {sentence::WrongPassword, sentence::WrongCode.arg(4),
                                            sentence::WrongCode.arg(5), sentence::NoLight, sentence::VisitOver,
                                            sentence::GameOver}))
        << messages.texts.join(u'\n').toStdString();
    const QStringList expected = {
        QStringLiteral("10:00:00\t0:00:00\t\t\tnová jaskyňa\t") + history::caveDetails(OneHour, defaultCave),
        groupLine("10:00:00", 1, "Prví", clLime),
        groupLine("10:00:00", 2, "Druhí", clFuchsia),
        groupLine("10:00:00", 3, "Tretí", 16751157),
        groupLine("10:00:00", 4, "Štvrtí", clRed),
        QStringLiteral("10:01:00\t0:01:00\t1\tPrví\todmietnutý vstup\tnapísané meno: Prví; Nesprávne heslo!"),
        QStringLiteral("10:01:10\t0:01:10\t1\tPrví\tvstup do jaskyne\t"),
        QStringLiteral("10:02:00\t0:02:00\t1\tPrví\tnabíjanie\t"
                       "kódy 1, 2, 3; zlé slová: 4 „ľadovec“, 5 „x y“"),
        QStringLiteral("10:02:00\t0:02:00\t1\tPrví\tsvetlo\t+3, spolu 3"),
        QStringLiteral("10:03:00\t0:03:00\t1\tPrví\tkrok\tz 8, 8 do 9, 8; poklad 0"),
        QStringLiteral("10:03:00\t0:03:00\t1\tPrví\tkrok\tz 9, 8 do 10, 8; poklad 0"),
        QStringLiteral("10:03:00\t0:03:00\t1\tPrví\tkrok\tz 10, 8 do 11, 8; poklad 1"),
        QStringLiteral("10:03:00\t0:03:00\t1\tPrví\todmietnutý krok\tz 11, 8 doprava; bez svetla"),
        QStringLiteral("10:04:00\t0:04:00\t1\tPrví\todchod z jaskyne\t"),
        QStringLiteral("10:05:00\t0:05:00\t2\tDruhí\tvstup do jaskyne\t"),
        QStringLiteral("10:07:00\t0:07:00\t2\tDruhí\tkoniec návštevy\tMusíš z jaskyne odísť!"),
        QStringLiteral("10:10:00\t0:10:00\t\t\tprestávka\t"),
        QStringLiteral("10:40:00\t0:10:00\t\t\tpokračovanie\t"),
        QStringLiteral("11:29:00\t0:59:00\t1\tPrví\tvstup do jaskyne\t"),
        QStringLiteral("11:30:01\t1:00:00\t\t\tkoniec hry\t"),
        QStringLiteral("11:30:01\t1:00:00\t1\tPrví\tkoniec návštevy\tUž je po všetkom!"),
    };
    // Line by line, so that a difference shows as text.
    EXPECT_EQ(historyLines().join(u'\n').toStdString(), expected.join(u'\n').toStdString());

    const std::optional<QList<HistoryEvent>> events = readHistory(HistoryFile);
    ASSERT_TRUE(events.has_value());
    const GameStory story = storyOf(*events);
    resetGameState();
    ASSERT_EQ(loadGame().result, LoadResult::loaded);
    expectStoryOfTheGame(story);
    EXPECT_EQ(story.cave()[7][10], 0) << "the room whose treasure was taken";
    EXPECT_EQ(std::tuple(story.groups()[1].treasure, story.groups()[1].column), std::tuple(1, 10));
    EXPECT_EQ(story.current(), 0);
    EXPECT_TRUE(story.ended());
}

// A kill at the save of a step or of a charge pass, in a child process of the test, leaves the
// history one event ahead of data.txt, never behind it: told without its last event, it is the
// game that data.txt holds.
TEST_F(GameHistoryTest, AKillAtTheSaveLeavesTheHistoryOneEventAhead)
{
    const struct
    {
        const char *name;
        std::function<void()> play;
        QString lastKind;
    } cases[] = {
        {"a step", [this] { click("BitBtnRight"); }, history::Step},
        {"a charge pass",
         [this] {
             typeCode(2, win1250::toUnicode(codes[2]));
             click("Button2");
         },
         history::LightGained},
    };
    // Each case in a game of its own: the new cave over the last one sets its history aside.
    ScriptedAnswers answers;
    answers.answer = true;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        close();
        open();
        startNewCave();
        loginGroup(1);
        typeCode(1, win1250::toUnicode(codes[1]));
        click("Button2");
        const AnsiString saved = folder.read(SavedGameFile);
        EXPECT_TRUE(killedAt(KillPoint::atARename, one.play));
        EXPECT_EQ(folder.read(SavedGameFile), saved) << "killed at the save's rename";
        QList<HistoryEvent> events = readHistory(HistoryFile).value_or(QList<HistoryEvent>());
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.takeLast().kind, one.lastKind);
        // This window did not play what the child played, so it holds the game of data.txt.
        expectStoryOfTheGame(storyOf(events));
    }
}

namespace {

// The working folder mounted again over itself, read-only, for the lifetime of the object, as a
// card locked against writing is; only root may mount, and root writes through any permission.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder) : where(QFile::encodeName(folder))
    {
        mounted = ::mount(where.constData(), where.constData(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted && ::mount(nullptr, where.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            ::umount2(where.constData(), MNT_DETACH);
            mounted = false;
        }
        if (!mounted)
            reason = std::strerror(errno);
        // The working folder is entered again, on the mount that now stands there.
        enter();
    }
    ~ReadOnlyFolder()
    {
        if (mounted)
            ::umount2(where.constData(), MNT_DETACH);
        enter();
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool mounted = false;
    const char *reason = "";

private:
    void enter() const { std::ignore = ::chdir(where.constData()); }

    QByteArray where;
};

} // namespace

// On a full disk the history's line does not fit, yet the step is made and saved, and the game
// says once that its history is not kept. What the history held stays as it was.
TEST_F(GameHistoryTest, AFullDiskNeverStopsAStepOrASave)
{
    loginGroup(1);
    // Steps refused for want of light make the history longer than data.txt, so only it fills the disk.
    while (folder.read(HistoryFile).size() < 3 * 1024)
        click("BitBtnUp");
    groups[1].light = 2;
    messages.texts.clear();
    const AnsiString history = folder.read(HistoryFile);
    {
        const FileSizeLimit fullDisk(rlim_t(history.size() + 10));
        click("BitBtnUp");
        letQueuedMessagesShow();
        EXPECT_EQ(messages.texts, QStringList {sentence::HistoryNotWritten.arg(HistoryFile)});
        click("BitBtnUp");
        letQueuedMessagesShow();
    }
    EXPECT_EQ(messages.texts.size(), 1) << "said once";
    EXPECT_EQ(folder.read(HistoryFile).toStdString(), history.toStdString()) << "no torn line";
    EXPECT_EQ(std::tuple(groups[1].column, groups[1].row, groups[1].light), std::tuple(7, 5, 0));
    resetGameState();
    ASSERT_EQ(loadGame().result, LoadResult::loaded);
    EXPECT_EQ(std::tuple(groups[1].column, groups[1].row), std::tuple(7, 5)) << "both steps saved";
}

// In a folder that cannot be written at all the game goes on: it says once that it cannot save the
// game and once that it cannot keep its history, and every step is made.
TEST_F(GameHistoryTest, AReadOnlyFolderNeverStopsTheGame)
{
    loginGroup(1);
    groups[1].light = 2;
    const AnsiString history = folder.read(HistoryFile);
    {
        const ReadOnlyFolder locked(folder.path());
        if (!locked.mounted)
            GTEST_SKIP() << "the folder could not be mounted read-only (" << locked.reason << "); run as root";
        click("BitBtnUp");
        click("BitBtnUp");
        letQueuedMessagesShow();
        EXPECT_EQ(messages.texts, (QStringList {sentence::SaveFailed, sentence::HistoryNotWritten.arg(HistoryFile)}))
            << messages.texts.join(u'\n').toStdString();
        EXPECT_EQ(std::tuple(groups[1].column, groups[1].row, groups[1].light), std::tuple(7, 5, 0));
    }
    EXPECT_EQ(folder.read(HistoryFile), history);
    click("Button4");
    EXPECT_TRUE(QString::fromUtf8(folder.read(HistoryFile)).endsWith(QStringLiteral("\todchod z jaskyne\t\r\n")))
        << "written again once the folder can be";
}
