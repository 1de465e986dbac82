// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/sentences.h"
#include "organiser/scoreboard.h"

#include <QCoreApplication>
#include <QImage>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The scoreboard of a game started at 10:00 with the built-in limit of an hour, opened from the
// overview; the game is back at its entrance.
class ScoreboardClock : public GameStarted
{
protected:
    void SetUp() override
    {
        GameStarted::SetUp();
        ASSERT_DOUBLE_EQ(timeLimit, OneHour);
        board = openScoreboard();
    }

    Scoreboard *openScoreboard()
    {
        triggerAsAdmin("Tabula1");
        click("Button5");
        return form->findChild<Scoreboard *>();
    }

    void togglePause()
    {
        triggerAsAdmin("Prestavka1");
        click("Button5");
    }

    QStringList clockLine() const { return {board->timePlayedText(), board->stateText(), board->timeLeftText()}; }

    QPointer<Scoreboard> board;
};

// Beside the time played the scoreboard counts down what is left of the limit, to the second.
TEST_F(ScoreboardClock, ShowsTheTimeLeftBesideTheTimePlayed)
{
    ASSERT_TRUE(board);
    const struct
    {
        TDateTime played;
        const char *playedText;
        const char *leftText;
    } cases[] = {
        {EncodeTime(0, 0, 0), "0:00:00", "1:00:00"},
        {EncodeTime(0, 47, 26), "0:47:26", "0:12:34"},
        {EncodeTime(0, 59, 59, 999), "0:59:59", "0:00:01"},
    };
    for (const auto &one : cases) {
        clock.set(EncodeTime(10, 0, 0) + one.played);
        tick();
        EXPECT_EQ(clockLine(), (QStringList {sentence::GameTime.arg(QLatin1String(one.playedText)), QString(),
                                             sentence::TimeLeft.arg(QLatin1String(one.leftText))}));
    }
}

// During a pause the scoreboard says "Prestávka" and its clock stands still until the game resumes.
TEST_F(ScoreboardClock, StandsStillDuringAPause)
{
    ASSERT_TRUE(board);
    clock.advance(EncodeTime(0, 10, 0));
    togglePause();
    clock.advance(EncodeTime(0, 30, 0));
    tick();
    EXPECT_EQ(clockLine(), (QStringList {sentence::GameTime.arg(QStringLiteral("0:10:00")), sentence::Paused,
                                         sentence::TimeLeft.arg(QStringLiteral("0:50:00"))}));
    togglePause();
    clock.advance(EncodeTime(0, 0, 5));
    tick();
    EXPECT_EQ(clockLine(), (QStringList {sentence::GameTime.arg(QStringLiteral("0:10:05")), QString(),
                                         sentence::TimeLeft.arg(QStringLiteral("0:49:55"))}));
}

// At the limit, where no group may log in any more, the scoreboard says "Koniec hry", its clock
// stops at the limit, and the ranking stands in the chart's place: most treasure first, equal
// treasure sharing a place, each name in its colour. Compared with the picture the program made,
// checked by eye, pixel for pixel at scale 1.
TEST_F(ScoreboardClock, AtTheLimitShowsTheEndAndTheRanking)
{
    ASSERT_TRUE(board);
    const int treasures[] = {0, 12, 40, 12, 0};
    for (int g = 1; g <= 4; ++g)
        groups[g].treasure = treasures[g];
    groups[2].column = 9;
    form->drawTreasureChart();
    form->drawCave();

    clock.set(EncodeTime(10, 59, 59, 999));
    tick();
    EXPECT_TRUE(board->stateText().isEmpty()) << "a millisecond before the limit the game is on";
    clock.set(EncodeTime(11, 0, 0));
    tick();
    const QStringList atTheLimit {sentence::GameTime.arg(QStringLiteral("1:00:00")), sentence::GameEnded, QString()};
    EXPECT_EQ(clockLine(), atTheLimit);
    clock.advance(EncodeTime(0, 3, 0));
    tick();
    EXPECT_EQ(clockLine(), atTheLimit) << "the clock has stopped";

    board->resize(board->minimumSize());
    ASSERT_EQ(board->scale(), 1);
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage::fromData(fixture(QStringLiteral("scoreboard-end.png"))).convertToFormat(QImage::Format_RGB32);
    // Beside the test program, as the working folder goes with the test.
    const QString actual = QCoreApplication::applicationDirPath() + QStringLiteral("/scoreboard-end-actual.png");
    if (shown != expected)
        shown.save(actual);
    EXPECT_EQ(shown, expected) << "the picture shown is in " << actual.toStdString();
}

// The scoreboard first opens on a screen of its own when there is a second one, in its middle;
// with one screen it opens below the game window's menu bar, which it never covers.
TEST(ScoreboardPlacement, OnASecondScreenElseBelowTheMenu)
{
    const QRect first(0, 0, 1280, 1024);
    const QRect second(1280, 0, 1920, 1080);
    const QRect menu(200, 150, 800, 22);
    const QSize frame(820, 400);
    EXPECT_EQ(scoreboardPosition({first, second}, first, menu, frame),
              QPoint(1280 + (1920 - 820) / 2, (1080 - 400) / 2));
    EXPECT_EQ(scoreboardPosition({second, first}, first, menu, frame).x(), 1280 + (1920 - 820) / 2);
    EXPECT_EQ(scoreboardPosition({first}, first, menu, frame), QPoint((1280 - 820) / 2, 172));
}

// In the real window the scoreboard opens clear of the menu bar.
TEST_F(ScoreboardClock, OpensClearOfTheMenu)
{
    ASSERT_TRUE(board);
    const QMenuBar *menu = form->menuBar();
    const QRect menuOnScreen(menu->mapToGlobal(QPoint(0, 0)), menu->size());
    EXPECT_FALSE(board->frameGeometry().intersects(menuOnScreen));
}

} // namespace
