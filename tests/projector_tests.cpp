// SPDX-License-Identifier: GPL-3.0-or-later
// The scoreboard in full screen on a projector's screen, which the test's display describes.
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "organiser/scoreboard.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

#include <QAction>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>


namespace {

// Where two pictures of one size differ: the smallest rectangle that holds every changed pixel.
QRect differingArea(const QImage &one, const QImage &other)
{
    QRect area;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

// In full screen on the projector's screen, the groups' lines (during the game and in the final
// ranking) are set at the screen's size, a name at least a twentieth of its height, the cave fills
// what is left above the feed; back in a window the scoreboard has its own size again.
TEST_F(GameStarted, FullScreenScoreboardFillsTheProjector)
{
    groups[2].treasure = 40;
    gameHistory().record(2, history::Login);
    gameHistory().record(2, history::Step, history::stepDetails({{7, 7}, {8, 7}, 40}));
    triggerAsAdmin("Tabula1");
    auto *board = form->findChild<Scoreboard *>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
    const QSize natural = board->size();
    const QSize screen = board->screen()->geometry().size();
    // What a name's letters "tle" change on the screen is as tall as the name is written.
    const auto shownWithName = [&](const char *name) {
        groups[2].name = win1250::fromUnicode(QString::fromUtf8(name));
        board->refresh();
        return board->grab().toImage();
    };
    for (const TDateTime at : {EncodeTime(10, 30, 0), EncodeTime(11, 0, 0)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height() << " at " << TimeToStr(at).toStdString());
        clock.set(at);
        tick();
        board->showFullScreen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return board->size() == screen; })) << board->width() << "x" << board->height();
        const QRect name = differingArea(shownWithName("Ďatle"), shownWithName("Ďa"));
        EXPECT_GE(name.height(), screen.height() / 20 * 6 / 10) << "the name's letters are " << name.height() << " high";
        EXPECT_GE(board->largeCaveArea().height(), screen.height() / 2);
        // The feed's five lines under the cave, clear of it and of the groups' lines, on the screen.
        const QRect feed = board->feedArea();
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(feed));
        EXPECT_GT(feed.top(), board->largeCaveArea().bottom());
        for (int line = 0; line < GroupCount; ++line)
            EXPECT_FALSE(feed.intersects(board->largeLine(line))) << line;
        const QImage shownFeed = board->grab().toImage().copy(feed);
        QImage ground(shownFeed.size(), shownFeed.format());
        ground.fill(shownFeed.pixel(0, 0));
        EXPECT_NE(shownFeed, ground) << "something is drawn there";
        board->showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return board->size() == natural; }));
    }
}
