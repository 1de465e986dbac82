// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/scriptedanswers.h"
#include "support/filesizelimit.h"
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/history.h"
#include "core/pause.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The real window with a game started at a chosen time of day, paused and resumed from the
// administrator's menu.
class Pause : public FormDriver
{
protected:
    void startAt(TDateTime start)
    {
        clock.set(start);
        startNewCave();
        messages.texts.clear();
    }

    QAction *pauseEntry() const { return control<QAction>("Prestavka1"); }

    // The administrator pauses or resumes from the overview, then goes back to the entrance.
    void togglePause()
    {
        triggerAsAdmin("Prestavka1");
        click("Button5");
    }

    // The bracketed game time of the caption after a tick.
    QString captionTime()
    {
        tick();
        const QString caption = form->windowTitle();
        return caption.section(u'[', 1).section(u']', 0, 0);
    }

    // The start time line of data.txt.
    QString savedStartTime() const
    {
        return QString::fromLatin1(folder.read(SavedGameFile).split('\n').value(441).chopped(1));
    }
};

// During a pause the game time stands still and the caption says so; resuming moves the game's
// start forward by the pause's length, also when the pause runs across midnight.
TEST_F(Pause, StandsTheClockStillAndResumingMovesTheStart)
{
    const struct
    {
        const char *name;
        TDateTime start;
        const char *movedStart; // by the pause's twenty minutes
    } cases[] = {{"in the morning", EncodeTime(10, 0, 0), "10:20:00"},
                 {"across midnight", EncodeTime(23, 50, 0), "0:10:00"}};
    // The resumed game is saved, so the next case's new cave replaces it.
    ScriptedAnswers replaceTheLastCase;
    replaceTheLastCase.answer = true;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        close();
        open();
        startAt(one.start);
        clock.advance(EncodeTime(0, 5, 0));
        togglePause();
        EXPECT_TRUE(gamePaused());
        EXPECT_TRUE(folder.exists(PauseFile));
        clock.advance(EncodeTime(0, 20, 0));
        EXPECT_EQ(captionTime(), QStringLiteral("0:05:00"));
        EXPECT_TRUE(form->windowTitle().endsWith(sentence::PausedMark));

        togglePause();
        EXPECT_FALSE(gamePaused());
        EXPECT_FALSE(folder.exists(PauseFile));
        EXPECT_EQ(TimeToStr(gameStartTime), QLatin1String(one.movedStart));
        EXPECT_EQ(savedStartTime(), QLatin1String(one.movedStart)) << "data.txt keeps its form";
        EXPECT_EQ(captionTime(), QStringLiteral("0:05:00"));
        EXPECT_FALSE(form->windowTitle().contains(sentence::PausedMark));
        clock.advance(EncodeTime(0, 1, 0));
        EXPECT_EQ(captionTime(), QStringLiteral("0:06:00"));
    }
}

// The menu entry reads "Prestávka" while the game runs and "Pokračovať v hre" during a pause.
TEST_F(Pause, TheEntrySaysWhatItWillDo)
{
    startAt(EncodeTime(10, 0, 0));
    loginAdmin();
    EXPECT_EQ(pauseEntry()->text(), sentence::PauseGame);
    EXPECT_TRUE(pauseEntry()->isEnabled());
    pauseEntry()->trigger();
    EXPECT_EQ(pauseEntry()->text(), sentence::ResumeGame);
    click("Button5");
    EXPECT_FALSE(pauseEntry()->isEnabled()) << "only the overview pauses and resumes";
}

// A group's login during a pause gets one sentence and leaves the entrance as it was; after the
// pause the same login enters the cave.
TEST_F(Pause, NoGroupEntersDuringAPause)
{
    startAt(EncodeTime(10, 0, 0));
    togglePause();
    loginGroup(1);
    EXPECT_EQ(messages.texts, QStringList {sentence::GamePaused});
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_EQ(currentGroup, 0);
    togglePause();
    messages.texts.clear();
    loginGroup(1);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(currentGroup, 1);
}

// A game closed during its pause comes back paused at its time, however long the program was
// closed, across midnight too; resuming then counts none of that time.
TEST_F(Pause, SurvivesARestart)
{
    startAt(EncodeTime(23, 40, 0));
    clock.advance(EncodeTime(0, 10, 0));
    togglePause();
    form->close(); // saves the game
    close();
    clock.set(EncodeTime(0, 30, 0));
    open();
    returnToSavedCave();
    EXPECT_TRUE(gamePaused());
    EXPECT_EQ(captionTime(), QStringLiteral("0:10:00"));
    loginAdmin();
    EXPECT_EQ(pauseEntry()->text(), sentence::ResumeGame);
    pauseEntry()->trigger();
    EXPECT_EQ(savedStartTime(), QStringLiteral("0:20:00")) << "23:40 moved by the pause from 23:50 to 0:30";
    EXPECT_EQ(captionTime(), QStringLiteral("0:10:00"));
}

// The pause file of an earlier game is not taken for the game now returned to, and a new game
// starts without a pause.
TEST_F(Pause, BelongsToItsGameOnly)
{
    startAt(EncodeTime(10, 0, 0));
    togglePause();
    const AnsiString keptPause = folder.read(PauseFile);
    close();
    open();
    startAt(EncodeTime(11, 0, 0)); // no data.txt was saved, so nothing is asked
    EXPECT_FALSE(gamePaused());
    ASSERT_TRUE(saveGame());
    EXPECT_FALSE(folder.exists(PauseFile)) << "the new game's first save drops the earlier game's pause";
    folder.write(PauseFile, keptPause);
    close();
    open();
    returnToSavedCave();
    EXPECT_FALSE(gamePaused());
}

// A pause file that cannot be written, as on a full disk: the pause holds in the running game and
// one message says that a restart will not keep it; the game then comes back without it.
TEST_F(Pause, AnUnwrittenPauseHoldsAndSaysSo)
{
    startAt(EncodeTime(10, 0, 0));
    clock.advance(EncodeTime(0, 5, 0));
    {
        const FileSizeLimit fullDisk(4);
        togglePause();
    }
    EXPECT_EQ(messages.texts, QStringList {sentence::PauseNotKept});
    EXPECT_TRUE(gamePaused());
    clock.advance(EncodeTime(0, 20, 0));
    EXPECT_EQ(captionTime(), QStringLiteral("0:05:00"));
    EXPECT_TRUE(form->windowTitle().endsWith(sentence::PausedMark));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {HistoryFile})
        << "no torn pause file";

    form->close(); // saves the game
    close();
    open();
    returnToSavedCave();
    EXPECT_FALSE(gamePaused());
    EXPECT_EQ(captionTime(), QStringLiteral("0:25:00"));
}

// The pause keeps its own hidden file. An organiser's prestavka.txt is never touched, and a link of
// the pause file's name is neither written through, read nor removed: it is somebody else's.
TEST_F(Pause, LeavesFilesOfOthersAlone)
{
    const AnsiString note = "Prestávka o 12:00, obed v jedálni.\r\n";
    const AnsiString linkedPause = "10:30:00\r\n10:00:00\r\n";
    folder.write(QStringLiteral("prestavka.txt"), note);
    folder.write(QStringLiteral("poznamky.txt"), linkedPause);
    startAt(EncodeTime(10, 0, 0));
    clock.advance(EncodeTime(0, 45, 0));

    togglePause();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral(".kavernik-prestavka")), "10:45:00\r\n10:00:00\r\n");
    togglePause();
    EXPECT_FALSE(folder.exists(PauseFile));
    EXPECT_EQ(folder.read(QStringLiteral("prestavka.txt")), note);

    ASSERT_TRUE(QFile::link(QStringLiteral("poznamky.txt"), PauseFile));
    close();
    open();
    returnToSavedCave();
    messages.texts.clear();
    EXPECT_FALSE(gamePaused()) << "a pause read through a link";
    togglePause();
    EXPECT_EQ(messages.texts, QStringList {sentence::PauseNotKept});
    EXPECT_TRUE(gamePaused());
    EXPECT_EQ(folder.read(QStringLiteral("poznamky.txt")), linkedPause);
    togglePause();
    EXPECT_FALSE(gamePaused());
    EXPECT_TRUE(QFileInfo(folder.path() + u'/' + PauseFile).isSymLink()) << "a link removed";
    EXPECT_EQ(folder.read(QStringLiteral("poznamky.txt")), linkedPause);

    ScriptedAnswers replaceTheGame;
    replaceTheGame.answer = true;
    close();
    open();
    startNewCave();
    ASSERT_TRUE(saveGame());
    EXPECT_EQ(folder.read(QStringLiteral("prestavka.txt")), note);
    EXPECT_TRUE(QFileInfo(folder.path() + u'/' + PauseFile).isSymLink());
}

// A kept pause is taken up only when it began between the game's start and now, counted forward
// as the clock goes round; one before the start or after now is ignored.
TEST_F(Pause, AKeptPauseMustLieBetweenTheStartAndNow)
{
    const struct
    {
        TDateTime start;
        TDateTime now;
        const char *pauseStart;
        const char *captionTime; // nullptr: ignored
    } cases[] = {{EncodeTime(10, 0, 0), EncodeTime(12, 0, 0), "11:00:00", "1:00:00"},
                 {EncodeTime(10, 0, 0), EncodeTime(12, 0, 0), "10:00:00", "0:00:00"},
                 {EncodeTime(10, 0, 0), EncodeTime(12, 0, 0), "12:00:00", "2:00:00"},
                 {EncodeTime(10, 0, 0), EncodeTime(12, 0, 0), "9:59:59", nullptr},
                 {EncodeTime(10, 0, 0), EncodeTime(12, 0, 0), "12:00:01", nullptr},
                 {EncodeTime(23, 0, 0), EncodeTime(1, 0, 0), "0:30:00", "1:30:00"},
                 {EncodeTime(23, 0, 0), EncodeTime(1, 0, 0), "22:59:59", nullptr},
                 {EncodeTime(23, 0, 0), EncodeTime(1, 0, 0), "1:00:01", nullptr}};
    for (const auto &one : cases) {
        SCOPED_TRACE(one.pauseStart);
        close();
        open();
        gameStartTime = one.start;
        ASSERT_TRUE(saveGame());
        folder.write(PauseFile, AnsiString(one.pauseStart) + "\r\n" + TimeToStr(one.start).toLatin1() + "\r\n");
        clock.set(one.now);
        returnToSavedCave();
        EXPECT_EQ(gamePaused(), one.captionTime != nullptr);
        if (one.captionTime) {
            EXPECT_EQ(captionTime(), QString::fromLatin1(one.captionTime));
        }
    }
}

// A resume whose save fails keeps the pause file, so after a restart the game is still paused at
// the time it stood at.
TEST_F(Pause, AFailedSaveAtResumeKeepsThePause)
{
    startAt(EncodeTime(10, 0, 0));
    ASSERT_TRUE(saveGame());
    clock.advance(EncodeTime(1, 0, 0));
    togglePause();
    clock.advance(EncodeTime(0, 30, 0));
    {
        const FileSizeLimit fullDisk(100);
        togglePause();
    }
    EXPECT_EQ(messages.texts, QStringList {sentence::SaveFailed});
    EXPECT_TRUE(folder.exists(PauseFile));
    EXPECT_EQ(savedStartTime(), QStringLiteral("10:00:00"));

    close(); // a kill: nothing more is saved
    clock.advance(EncodeTime(2, 0, 0));
    open();
    returnToSavedCave();
    EXPECT_TRUE(gamePaused());
    EXPECT_EQ(captionTime(), QStringLiteral("1:00:00"));
}

// Paused at 22:00 and resumed at 1:00, a game begun at 10:00 has played twelve hours: its start
// moves to 13:00:00 across midnight.
TEST_F(Pause, ResumingAfterMidnightMovesTheStartAcrossIt)
{
    startAt(EncodeTime(10, 0, 0));
    clock.set(EncodeTime(22, 0, 0));
    togglePause();
    clock.set(EncodeTime(1, 0, 0));
    togglePause();
    EXPECT_EQ(savedStartTime(), QStringLiteral("13:00:00"));
    EXPECT_EQ(captionTime(), QStringLiteral("12:00:00"));
}

// A new game leaves the earlier game's pause file for its first save to remove: a kill before then
// returns to the earlier game, still paused.
TEST_F(Pause, AKillBeforeANewGamesFirstSaveKeepsTheEarlierPause)
{
    startAt(EncodeTime(10, 0, 0));
    clock.advance(EncodeTime(1, 0, 0));
    ASSERT_TRUE(saveGame());
    togglePause();
    close();
    open();
    ScriptedAnswers replaceTheGame;
    replaceTheGame.answer = true;
    clock.advance(EncodeTime(1, 0, 0));
    startNewCave();
    EXPECT_FALSE(gamePaused());

    close(); // a kill: the new game was never saved
    open();
    returnToSavedCave();
    EXPECT_TRUE(gamePaused());
    EXPECT_EQ(captionTime(), QStringLiteral("1:00:00"));

    close();
    open();
    startNewCave();
    ASSERT_TRUE(saveGame());
    EXPECT_FALSE(folder.exists(PauseFile));
}

} // namespace
