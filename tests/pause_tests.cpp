// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/scriptedanswers.h"
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/pause.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QAction>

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
    EXPECT_FALSE(folder.exists(PauseFile));
    ASSERT_TRUE(saveGame());
    folder.write(PauseFile, keptPause);
    close();
    open();
    returnToSavedCave();
    EXPECT_FALSE(gamePaused());
}

} // namespace
