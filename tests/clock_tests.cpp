#include "support/formdriver.h"

#include "core/savedgame.h"

#include <QComboBox>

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

// A visit ends at the first tick at which its minutes reach 2, not a millisecond before.
TEST_F(ClockTest, VisitEndsAtTwoMinutes)
{
    enterAt(EncodeTime(10, 10, 0));
    clock.set(EncodeTime(10, 11, 59, 990));
    tick();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(currentGroup, 1);

    clock.set(EncodeTime(10, 12, 0));
    tick();
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Musíš z jaskyne odísť!")});
    expectSentOut();
    EXPECT_FALSE(folder.exists(SavedGameFile));
}

// The game ends for the group inside at the first tick past the limit; exactly at it, play goes on.
TEST_F(ClockTest, GameEndsPastTheLimit)
{
    enterAt(EncodeTime(10, 59, 0));
    clock.set(EncodeTime(11, 0, 0));
    tick();
    EXPECT_EQ(currentGroup, 1);

    clock.set(EncodeTime(11, 0, 0, 1));
    tick();
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Už je po všetkom!")});
    expectSentOut();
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

} // namespace
