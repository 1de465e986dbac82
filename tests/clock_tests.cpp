// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/win1250.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

namespace {

class ClockTest : public GameStarted
{
protected:
    void enterAt(TDateTime time)
    {
        clock.set(time);
        loginGroup(1);
        ASSERT_EQ(currentGroup, 1);
    }

    void expectSentOut() const
    {
        EXPECT_EQ(currentGroup, 0);
        EXPECT_TRUE(shown("Panel1"));
        EXPECT_FALSE(shown("Panel2"));
        EXPECT_TRUE(control<QLineEdit>("MaskE1")->text().isEmpty());
        EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), "Prví");
        EXPECT_EQ(captionBase, "Kavernik: Vchod do jaskyne");
    }

    // Lets the real timer tick until `done` holds, at most `msecs` of real time.
    static bool waitFor(const std::function<bool()> &done, int msecs)
    {
        return QTest::qWaitFor(done, msecs);
    }
};

// The caption shows the game time, and the visit's minutes and seconds only while a group is inside.
TEST_F(ClockTest, CaptionShowsGameAndVisitTime)
{
    clock.set(EncodeTime(10, 5, 3));
    tick();
    EXPECT_EQ(form->windowTitle(), "Kavernik: Vchod do jaskyne [0:05:03]");
    EXPECT_EQ(applicationTitle(), form->windowTitle());

    enterAt(EncodeTime(10, 6, 0));
    clock.set(EncodeTime(10, 7, 7));
    tick();
    EXPECT_EQ(form->windowTitle(), "Kavernik: skupina Prví [0:07:07] (čas strávený v jaskyni : 1:7)");
    EXPECT_EQ(applicationTitle(), form->windowTitle());
}

// A visit ends at the first tick at which its minutes reach 2, not a millisecond before; the game
// ends for the group inside at the first tick past the limit, and exactly at the limit play goes on.
// Neither end writes the saved game.
TEST_F(ClockTest, VisitAndGameEndAtTheFirstTickPastTheirEnd)
{
    const struct
    {
        const char *end;
        TDateTime entry, lastInside, firstOutside;
        QString message;
    } cases[] = {
        {"visit", EncodeTime(10, 10, 0), EncodeTime(10, 11, 59, 990), EncodeTime(10, 12, 0), "Musíš z jaskyne odísť!"},
        {"game", EncodeTime(10, 59, 0), EncodeTime(11, 0, 0), EncodeTime(11, 0, 0, 1), "Už je po všetkom!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.end);
        messages.texts.clear();
        enterAt(c.entry);
        clock.set(c.lastInside);
        tick();
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(currentGroup, 1);

        clock.set(c.firstOutside);
        tick();
        EXPECT_EQ(messages.texts, QStringList {c.message});
        expectSentOut();
        EXPECT_FALSE(folder.exists(SavedGameFile));
    }
}

// When both clocks run out in one tick, both messages come, the game's first; while a box is open
// no group is in the cave and the ticks in between show no second message.
TEST_F(ClockTest, BothClocksInOneTick)
{
    enterAt(EncodeTime(10, 58, 0));
    messages.whileOpen = [this](const QString &) {
        EXPECT_EQ(currentGroup, 0);
        tick();
    };
    clock.set(EncodeTime(11, 0, 30));
    tick();
    EXPECT_EQ(messages.texts, (QStringList {QStringLiteral("Už je po všetkom!"), QStringLiteral("Musíš z jaskyne odísť!")}));
    expectSentOut();
}

// The visit clock ignores the hours and keeps counting across midnight.
TEST_F(ClockTest, VisitAcrossMidnight)
{
    timeLimit = 0.5;
    gameStartTime = EncodeTime(23, 50, 0);
    enterAt(EncodeTime(23, 59, 30));
    clock.set(EncodeTime(0, 0, 45));
    tick();
    EXPECT_EQ(currentGroup, 1);
    EXPECT_TRUE(form->windowTitle().endsWith("[0:10:45] (čas strávený v jaskyni : 1:15)"));
    clock.set(EncodeTime(0, 1, 30));
    tick();
    EXPECT_EQ(currentGroup, 0);
}

// "Zhasnúť" leaves without a message and without saving.
TEST_F(ClockTest, PutOutTheLight)
{
    enterAt(EncodeTime(10, 1, 0));
    click("Button4");
    EXPECT_TRUE(messages.texts.isEmpty());
    expectSentOut();
    EXPECT_FALSE(folder.exists(SavedGameFile));
    tick();
    EXPECT_FALSE(form->windowTitle().contains(" (čas strávený v jaskyni : "));
}

// While the clock's own message is open, the timer goes on ticking: the caption moves on, the group
// is already out of the cave, and the screens and the caption's base change only after the box.
TEST_F(ClockTest, CaptionMovesOnWhileTheClocksMessageIsOpen)
{
    enterAt(EncodeTime(10, 10, 0));
    QStringList captionsWhileOpen;
    messages.whileOpen = [&](const QString &) {
        EXPECT_EQ(currentGroup, 0);
        EXPECT_TRUE(shown("Panel2"));
        clock.set(EncodeTime(10, 12, 1));
        waitFor([&] { return form->windowTitle().contains("[0:12:01]"); }, 3000);
        captionsWhileOpen << form->windowTitle();
        EXPECT_EQ(win1250::toUnicode(captionBase), "Kavernik: skupina Prví");
    };
    clock.set(EncodeTime(10, 12, 0, 995));
    EXPECT_TRUE(waitFor([&] { return !messages.texts.isEmpty(); }, 3000));
    EXPECT_EQ(captionsWhileOpen, QStringList {QStringLiteral("Kavernik: skupina Prví [0:12:01]")});
    expectSentOut();
}

// The timer sleeps until the next moment at which the caption or a verdict can change, never longer
// than a second, and wakes on time for it.
TEST_F(ClockTest, TimerIsArmedForTheNextChange)
{
    const auto *timer = control<QTimer>("Timer1");
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
    struct
    {
        TDateTime now;
        int sleep;
    } cases[] = {
        {EncodeTime(10, 5, 3), 1000},
        {EncodeTime(10, 5, 3, 250), 750},
        {EncodeTime(10, 59, 59, 999), 1},
    };
    for (const auto &c : cases) {
        clock.set(c.now);
        tick();
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->interval(), c.sleep) << TimeToStr(c.now).toStdString();
    }
    // Inside, the visit's seconds and the first moment past the limit count too.
    enterAt(EncodeTime(10, 59, 0, 400));
    clock.set(EncodeTime(10, 59, 30, 100));
    tick();
    EXPECT_EQ(timer->interval(), 300);
    clock.set(EncodeTime(11, 0, 0));
    tick();
    EXPECT_EQ(timer->interval(), 1);
}

// With a clock that runs, the real timer ends the visit at 2:00.000 and the game at the first
// millisecond past the limit, not later than a tick of the old 10 ms clock plus a slack for a busy machine.
TEST_F(ClockTest, TimerEndsTheVisitAndTheGameOnTime)
{
    struct
    {
        TDateTime entry, runFrom, end;
        QString message;
    } cases[] = {
        {EncodeTime(10, 10, 0, 400), EncodeTime(10, 11, 59, 600), EncodeTime(10, 12, 0, 400), "Musíš z jaskyne odísť!"},
        {EncodeTime(10, 59, 0, 400), EncodeTime(10, 59, 59, 600), EncodeTime(11, 0, 0, 1), "Už je po všetkom!"},
    };
    constexpr TDateTime slack = 100 * OneSecond / 1000;
    for (const auto &c : cases) {
        messages.texts.clear();
        TDateTime sentOutAt = 0;
        messages.whileOpen = [&](const QString &) { sentOutAt = Time(); };
        enterAt(c.entry);
        clock.runFrom(c.runFrom);
        EXPECT_TRUE(waitFor([&] { return !messages.texts.isEmpty(); }, 3000));
        EXPECT_EQ(messages.texts, QStringList {c.message});
        const std::string when = TimeToStr(sentOutAt).toStdString() + "." + std::to_string(DecodeTime(sentOutAt).msec);
        EXPECT_GE(sentOutAt, c.end) << when;
        EXPECT_LE(sentOutAt, c.end + slack) << when;
        expectSentOut();
    }
}

// A jump of the system clock, forwards, backwards or across midnight, shows in the caption within
// a second, and a jump past the visit's end sends the group out within a second.
TEST_F(ClockTest, JumpOfTheSystemClockShowsWithinASecond)
{
    struct
    {
        TDateTime gameStart, before, after;
        QString caption;
    } cases[] = {
        {EncodeTime(10, 0, 0), EncodeTime(10, 5, 3), EncodeTime(10, 45, 10), "Kavernik: Vchod do jaskyne [0:45:10]"},
        {EncodeTime(10, 0, 0), EncodeTime(10, 5, 3), EncodeTime(10, 1, 0), "Kavernik: Vchod do jaskyne [0:01:00]"},
        {EncodeTime(23, 59, 0), EncodeTime(23, 59, 30), EncodeTime(0, 0, 40), "Kavernik: Vchod do jaskyne [0:01:40]"},
    };
    // A second, and what a busy machine may add to it.
    constexpr int withinASecond = 1500;
    for (const auto &c : cases) {
        gameStartTime = c.gameStart;
        clock.set(c.before);
        tick();
        clock.set(c.after);
        EXPECT_TRUE(waitFor([&] { return form->windowTitle() == c.caption; }, withinASecond)) << form->windowTitle().toStdString();
    }

    enterAt(EncodeTime(0, 1, 0));
    tick();
    clock.set(EncodeTime(0, 5, 0));
    EXPECT_TRUE(waitFor([&] { return !messages.texts.isEmpty(); }, withinASecond));
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Musíš z jaskyne odísť!")});
}

using ClockAtTheSetUp = FormDriver;

// From the set-up on, the real timer shows the game time in the caption at once and then each of
// its seconds as it comes; a group that enters half a second later sees both the game's and its
// visit's seconds as they come. "As it comes" is not later than a tick of the old 10 ms clock plus
// a slack for a busy machine.
TEST_F(ClockAtTheSetUp, CaptionFollowsTheRunningClockFromTheFirstTick)
{
    constexpr int slack = 10 + 100;
    QElapsedTimer sinceSetUp;
    const auto expectShownOnTime = [&](const std::function<bool()> &shown, qint64 due, qint64 latestDue) {
        EXPECT_TRUE(QTest::qWaitFor(shown, 3000)) << form->windowTitle().toStdString();
        EXPECT_GE(sinceSetUp.elapsed(), due) << form->windowTitle().toStdString();
        EXPECT_LE(sinceSetUp.elapsed(), latestDue + slack) << form->windowTitle().toStdString();
    };
    const auto captionHas = [this](const QString &piece) {
        return [this, piece] { return form->windowTitle().contains(piece); };
    };

    sinceSetUp.start();
    clock.runFrom(EncodeTime(10, 0, 0));
    startNewCave();
    for (int second = 0; second <= 2; ++second)
        expectShownOnTime(captionHas(QStringLiteral("Kavernik: Vchod do jaskyne [0:00:0%1]").arg(second)),
                          1000 * second, 1000 * second);

    QTest::qWait(int(2500 - sinceSetUp.elapsed()));
    const qint64 beforeLogin = sinceSetUp.elapsed();
    loginGroup(1);
    const qint64 afterLogin = sinceSetUp.elapsed();
    expectShownOnTime(captionHas(QStringLiteral("[0:00:03] (čas strávený v jaskyni : 0:0)")), 3000, 3000);
    expectShownOnTime(captionHas(QStringLiteral("[0:00:03] (čas strávený v jaskyni : 0:1)")),
                      beforeLogin + 1000, afterLogin + 1000);
    expectShownOnTime(captionHas(QStringLiteral("[0:00:04] (čas strávený v jaskyni : 0:1)")), 4000, 4000);
}

// For as long as saving fails, the caption says the game is not being saved, from the moment the
// save fails and not only at the clock's next second.
TEST_F(ClockTest, CaptionShowsThatSavingFails)
{
    const QString notSaved = QStringLiteral(" – hra sa neukladá!");
    enterAt(EncodeTime(10, 1, 0));
    tick();
    ASSERT_TRUE(QDir(folder.path()).mkdir(SavedGameFile));
    click("Button2");
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Hru sa nepodarilo uložiť do súboru data.txt!")});
    EXPECT_TRUE(waitFor([&] { return form->windowTitle().endsWith(notSaved); }, 300)) << form->windowTitle().toStdString();
    EXPECT_EQ(form->windowTitle(), "Kavernik: skupina Prví [0:01:00] (čas strávený v jaskyni : 0:0)" + notSaved);
    click("Button4");
    clock.set(EncodeTime(10, 1, 5));
    tick();
    EXPECT_EQ(form->windowTitle(), "Kavernik: Vchod do jaskyne [0:01:05]" + notSaved);
    EXPECT_EQ(applicationTitle(), form->windowTitle());

    ASSERT_TRUE(QDir(folder.path()).rmdir(SavedGameFile));
    loginGroup(1);
    click("Button2");
    EXPECT_TRUE(waitFor([&] { return !form->windowTitle().endsWith(notSaved); }, 300)) << form->windowTitle().toStdString();
    EXPECT_TRUE(folder.exists(SavedGameFile));
}

} // namespace
