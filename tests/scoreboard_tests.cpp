// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"
#include "support/formdriver.h"
#include "support/textcontrast.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "core/sentences.h"
#include "organiser/scoreboard.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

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

// Five minutes and one minute before the end, the scoreboard says so for ten seconds, large,
// and at no other moment.
TEST_F(ScoreboardClock, WarnsFiveMinutesAndOneMinuteBeforeTheEnd)
{
    ASSERT_TRUE(board);
    const QString five = QStringLiteral("Do konca hry zostáva 5 minút.");
    const QString one = QStringLiteral("Do konca hry zostáva 1 minúta.");
    const struct
    {
        TDateTime played;
        QString warning;
    } cases[] = {
        {EncodeTime(0, 54, 59), QString()}, {EncodeTime(0, 55, 0), five},  {EncodeTime(0, 55, 9), five},
        {EncodeTime(0, 55, 10), QString()}, {EncodeTime(0, 58, 59), QString()}, {EncodeTime(0, 59, 0), one},
        {EncodeTime(0, 59, 9), one},        {EncodeTime(0, 59, 10), QString()}, {EncodeTime(1, 0, 0), QString()},
    };
    for (const auto &c : cases) {
        clock.set(EncodeTime(10, 0, 0) + c.played);
        tick();
        EXPECT_EQ(board->warningText(), c.warning) << TimeToStr(c.played).toStdString();
    }
    // It is drawn, not only known: a band in a black frame across the middle of the window.
    const QPoint frameEdge(board->chartArea().left(), board->height() / 2);
    clock.set(EncodeTime(10, 54, 59));
    tick();
    EXPECT_NE(board->grab().toImage().pixelColor(frameEdge), QColor(Qt::black));
    clock.set(EncodeTime(10, 55, 0));
    tick();
    EXPECT_EQ(board->grab().toImage().pixelColor(frameEdge), QColor(Qt::black));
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
// treasure sharing a place, each name in black beside a swatch of its colour. Compared with the
// picture the program made, checked by eye, pixel for pixel at scale 1.
TEST_F(ScoreboardClock, AtTheLimitShowsTheEndAndTheRanking)
{
    ASSERT_TRUE(board);
    const int treasures[] = {0, 12, 40, 12, 0};
    for (int g = 1; g <= 4; ++g)
        groups[g].treasure = treasures[g];
    groups[2].column = 9;
    drawTreasureChart();
    drawCave();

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

    // The picture of before the feed, which the feed turned off leaves exactly as it was.
    gameHistory().record(2, history::Step, history::stepDetails({{8, 7}, {9, 7}, 40}));
    QTest::keyClick(board, Qt::Key_U);
    board->resize(board->minimumSize());
    ASSERT_EQ(board->scale(), 1);
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage::fromData(fixture(QStringLiteral("scoreboard-end.png"))).convertToFormat(QImage::Format_RGB32);
    // Beside the test program, as the working folder goes with the test.
    const QString actual = QCoreApplication::applicationDirPath() + QStringLiteral("/scoreboard-end-actual.png");
    if (shown != expected)
        shown.save(actual);
    EXPECT_EQ(shown, expected) << "the picture shown is in " << actual.toStdString();

    // On again, the feed's strip comes under that same picture.
    QTest::keyClick(board, Qt::Key_U);
    const QImage withFeed = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(withFeed.copy(QRect(QPoint(0, 0), shown.size())), shown);
    EXPECT_EQ(withFeed.height(), shown.height() + 8 + 5 * 24);
}

// The feed under the pictures tells the last five notable events, newest first, the moment they
// are recorded, with no tick of the clock: each line black beside a swatch of its group's colour.
// Routine events (a step without treasure, a refused login) leave it as it was.
TEST_F(ScoreboardClock, FeedTellsTheLastFiveNotableEventsAtOnce)
{
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->feedShown());
    board->resize(board->minimumSize());
    const QImage before = board->grab().toImage();
    GameHistory &history = gameHistory();
    history.record(1, history::Step, history::stepDetails({{7, 7}, {8, 7}, 0}));
    history.record(1, history::LoginRefused,
                   history::refusedLoginDetails(QStringLiteral("Prví"), sentence::WrongPassword));
    EXPECT_TRUE(board->feedSentences().isEmpty());
    EXPECT_EQ(board->grab().toImage(), before) << "routine events change nothing";

    groups[1].color = clRed;
    groups[2].color = clBlue;
    history.record(1, history::Login);
    history.record(1, history::Charge, history::chargeDetails({{3, 7}, {{5, QStringLiteral("ľadovec")}}}));
    history.record(1, history::Step, history::stepDetails({{7, 7}, {8, 7}, 5}));
    history.record(1, history::LeftCave);
    history.record(2, history::Login);
    history.record(2, history::Step, history::stepDetails({{7, 6}, {7, 5}, 2}));
    const QString first = win1250::toUnicode(groups[1].name);
    const QString second = win1250::toUnicode(groups[2].name);
    EXPECT_EQ(board->feedSentences(), (QStringList {sentence::FeedTreasure.arg(second, QStringLiteral("2")),
                                                    sentence::FeedEntered.arg(second), sentence::FeedLeft.arg(first),
                                                    sentence::FeedTreasure.arg(first, QStringLiteral("5")),
                                                    sentence::FeedCodes.arg(first, QStringLiteral("3, 7"))}));
    const QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect feed = board->feedArea();
    EXPECT_EQ(feed.top(), board->caveArea().bottom() + 1 + 8) << "under the pictures";
    const TColor colours[] = {clBlue, clBlue, clRed, clRed, clRed};
    for (int line = 0; line < 5; ++line) {
        const QRect area(feed.left(), feed.top() + 24 * line, feed.width(), 24);
        EXPECT_EQ(shown.pixel(area.left() + 8, area.center().y()), toRgb(colours[line]))
            << "the swatch of line " << line;
        EXPECT_GE(textContrast(shown, area.adjusted(24, 0, 0, 0)), 4.5) << "line " << line;
    }
}

// A scoreboard opened during the game starts with the history's last notable events of this game;
// an earlier game in the same history, before its new cave, is not told.
TEST_F(ScoreboardClock, FeedOpensOnThisGamesLastEvents)
{
    ASSERT_TRUE(board);
    board->close();
    delete board;
    GameHistory &history = gameHistory();
    history.record(2, history::Login);
    history.record(0, history::NewCave, history::caveDetails(timeLimit, caveField));
    history.record(1, history::Login);
    const Scoreboard opened(form.get());
    EXPECT_EQ(opened.feedSentences(), QStringList {sentence::FeedEntered.arg(win1250::toUnicode(groups[1].name))});
}

// U turns the feed off and on again: the window loses the feed's strip at its scale, or gets it
// back with the same sentences.
TEST_F(ScoreboardClock, UTurnsTheFeedOffAndOn)
{
    ASSERT_TRUE(board);
    gameHistory().record(1, history::Login);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        board->resize(board->minimumSize() * scale);
        ASSERT_EQ(board->scale(), scale);
        const QSize withFeed = board->size();
        QTest::keyClick(board, Qt::Key_U);
        EXPECT_FALSE(board->feedShown());
        EXPECT_EQ(board->size(), withFeed - QSize(0, (8 + 5 * 24) * scale));
        EXPECT_EQ(board->scale(), scale);
        QTest::keyClick(board, Qt::Key_U);
        EXPECT_TRUE(board->feedShown());
        EXPECT_EQ(board->size(), withFeed);
        EXPECT_EQ(board->feedSentences(), QStringList {sentence::FeedEntered.arg(win1250::toUnicode(groups[1].name))});
    }
}

// The formula itself, against the contrasts measured on the scoreboard before: lime, blue and
// magenta text on the window's yellow, and the extremes.
TEST(ScoreboardContrast, WcagContrastRatio)
{
    const QRgb ground = qRgb(254, 255, 153);
    EXPECT_NEAR(contrastRatio(qRgb(0, 255, 0), ground), 1.31, 0.005);
    EXPECT_NEAR(contrastRatio(qRgb(53, 154, 255), ground), 2.77, 0.05);
    EXPECT_NEAR(contrastRatio(qRgb(255, 0, 255), ground), 2.98, 0.005);
    EXPECT_NEAR(contrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(qRgb(119, 119, 119), qRgb(255, 255, 255)), 4.48, 0.005);
}

// Read from the back of the room: every text of the scoreboard, the clock, the chart's names and
// values during the game and the ranking at its end, has at least 4.5 : 1 against what lies behind
// it, whatever the groups' colours; the colour itself is carried by the bars and the swatches.
TEST_F(ScoreboardClock, EveryTextReadsAgainstItsGroundForAnyGroupColour)
{
    ASSERT_TRUE(board);
    const struct
    {
        const char *name;
        std::array<TColor, GroupCount> colours;
    } colourSets[] = {
        {"the set-up's colours", {clBlack, clLime, clFuchsia, 16751157, clRed, backgroundColor}},
        {"white, yellow and black", {clWhite, clYellow, clBlack, clBlue, clAqua, clSilver}},
    };
    const char *valueLabels[] = {"Label42", "Label43", "Label44", "Label45", "Label57", "Label58"};
    const char *nameLabels[] = {"Label33", "Label34", "Label35", "Label36", "Label55", "Label56"};
    const QPoint chartOrigin(0, 209); // the chart's top-left corner in the game window
    for (const auto &set : colourSets) {
        SCOPED_TRACE(set.name);
        clock.set(EncodeTime(10, 30, 0));
        for (int g = 1; g <= GroupCount; ++g) {
            groups[g].name = win1250::fromUnicode(QStringLiteral("Skupina %1").arg(g));
            groups[g].color = set.colours[g - 1];
            groups[g].treasure = 10 * g;
            // As the set-up names them on the chart.
            form->findChild<QLabel *>(QLatin1String(nameLabels[g - 1]))->setText(win1250::toUnicode(groups[g].name));
        }
        drawTreasureChart();
        // The feed's five lines, one a group, the sixth group's first.
        for (int g = 1; g <= GroupCount; ++g)
            gameHistory().record(g, history::Login);
        tick();
        board->resize(board->minimumSize());
        ASSERT_EQ(board->scale(), 1);
        QImage shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect clockStrip(0, 0, board->width(), board->caveArea().top());
        EXPECT_GE(textContrast(shown, clockStrip), 4.5) << "the clock";
        const QRect feed = board->feedArea();
        for (int line = 0; line < 5; ++line) {
            const QRect area(feed.left(), feed.top() + 24 * line, feed.width(), 24);
            EXPECT_EQ(shown.pixel(area.left() + 8, area.center().y()), toRgb(set.colours[GroupCount - 1 - line]))
                << "the feed's swatch of line " << line;
            EXPECT_GE(textContrast(shown, area.adjusted(24, 0, 0, 0)), 4.5) << "the feed's line " << line;
        }
        const QPoint chartShift = board->chartArea().topLeft() - chartOrigin;
        for (int g = 0; g < GroupCount; ++g) {
            const QRect value = form->findChild<QLabel *>(QLatin1String(valueLabels[g]))->geometry();
            EXPECT_GE(textContrast(shown, value.translated(chartShift)), 4.5) << valueLabels[g];
            // Below the bars' foot, which the name's first row touches.
            const QRect name = form->findChild<QLabel *>(QLatin1String(nameLabels[g]))->geometry().adjusted(0, 2, 0, 0);
            EXPECT_GE(textContrast(shown, name.translated(chartShift)), 4.5) << nameLabels[g];
        }

        clock.set(EncodeTime(11, 0, 0));
        tick();
        ASSERT_EQ(board->stateText(), sentence::GameEnded);
        shown = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(textContrast(shown, clockStrip), 4.5) << "the clock at the end";
        // The ranking's lines, 36 pixels high from 52, most treasure first: the swatch, then from 34
        // pixels on the text.
        const QRect chart = board->chartArea();
        for (int line = 0; line < GroupCount; ++line) {
            const int top = 52 + 36 * line;
            const TColor colour = set.colours[GroupCount - 1 - line];
            EXPECT_EQ(shown.pixel(chart.left() + 9, top + 18), toRgb(colour)) << "the swatch of line " << line;
            EXPECT_GE(textContrast(shown, QRect(chart.left() + 34, top, chart.width() - 34, 36)), 4.5) << "line " << line;
        }
    }
}

// The feed's text height follows what it holds and where it is drawn: however it was painted
// before, it paints as a feed just opened on the same events, at every width and most height.
TEST(ScoreboardFeedText, FitsWhatItHoldsWhereverItWasPaintedBefore)
{
    const auto login = [](const QString &name) {
        return HistoryEvent {QDateTime(QDate(2026, 12, 16), QTime(10, 0)), EncodeTime(0, 1, 0), 1, name,
                             history::Login, QString()};
    };
    const auto painted = [](const ScoreboardFeed &feed, int width, int most) {
        QImage image(width, 5 * most, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        feed.paint(painter, image.rect(), most, 1);
        return image;
    };
    QList<HistoryEvent> events {login(QStringLiteral("Dlhé meno skupiny, čo sa nezmestí"))};
    for (const char *name : {"Prví", "Druhí", "Tretí", "Štvrtí", "Piati", "Šiesti"})
        events << login(QString::fromUtf8(name));
    // Ending where it began, so that the next event is painted first where the last one was.
    const std::pair<int, int> areas[] = {{420, 24}, {1600, 24}, {1600, 30}, {420, 30}, {420, 24}};
    ScoreboardFeed feed;
    for (qsizetype count = 1; count <= events.size(); ++count) {
        ASSERT_TRUE(feed.take(events[count - 1]));
        for (const auto &[width, most] : areas) {
            ScoreboardFeed taken;
            taken.takeLastOf(events.first(count));
            EXPECT_EQ(painted(feed, width, most), painted(taken, width, most)) << width << " " << most;
        }
    }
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
