// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "organiser/boardpainting.h"
#include "organiser/gamepictures.h"
#include "organiser/scoreboardfeed.h"

#include <QList>
#include <QWidget>

#include <vector>

// A second window for a projector or a second screen: the treasure chart, the cave view, the game
// time and the time left, read only. It follows the game window: its clock ticks with the window's
// title, which the game's clock rewrites, and refresh() takes the pictures anew after a change.
// During a pause it says so and its clock stands still; at the limit it says that the game has
// ended, its clock stops, and the final ranking takes the chart's place. Five minutes and one
// minute before the end it says so in large letters for ten seconds. The pictures grow by
// whole pixels to fill the window, so they stay sharp; F11 or a double-click toggles full screen,
// where every text is set anew at the screen's size, to be read from the back of a room.
// Under the pictures it shows the last five notable events as they are recorded; U turns them off
// and on again. Closing it closes only the view.
class Scoreboard : public QWidget
{
    Q_OBJECT

public:
    explicit Scoreboard(QWidget *game);

    void refresh();

    // Screen pixels per picture pixel, and where the pictures are drawn now.
    int scale() const;
    // In full screen: the height of a group's name, and where each group's line and the cave are.
    int largeTextHeight() const;
    QRect largeLine(int line) const;
    QRect largeCaveArea() const;
    QRect chartArea() const;
    QRect caveArea() const;

    // Its clock line as it reads now: the time played, the pause or the end, and the time left.
    QString timePlayedText() const { return timePlayed; }
    QString stateText() const { return state; }
    QString timeLeftText() const { return timeLeft; }
    // The warning shown large for ten seconds at five minutes and at one minute before the end.
    QString warningText() const { return warning; }
    // The feed of notable events, newest first, and where it is drawn while it is on.
    bool feedShown() const { return feedOn; }
    QStringList feedSentences() const { return feed.sentences(); }
    QRect feedArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The layout at scale 1; scale() times it, centred, fills the window.
    QSize naturalSize() const;
    QPoint origin() const;
    QRect placed(QPoint natural, QSize size) const;
    int groundLine() const;
    QRect clockArea() const;
    LargeBoard largeBoard() const;
    void paintNatural(QPainter &painter) const;
    void paintLarge(QPainter &painter) const;
    void paintRanking(QPainter &painter) const;
    void paintWarning(QPainter &painter, const QRect &band, int textHeight) const;
    void toggleFullScreen();
    void toggleFeed();

    GamePictures game;
    QImage chart;
    QImage cave;
    QString timePlayed;
    QString timeLeft;
    QString state; // "Prestávka" or "Koniec hry", or nothing while the game runs
    QString warning;
    std::vector<int> ranking; // the final ranking, once the game has ended
    ScoreboardFeed feed;
    bool feedOn = true;
};

// Where the scoreboard's frame first goes, among the free areas of the screens: in the middle of
// a screen other than the game window's if there is one; otherwise on the game's screen just below
// the game window's menu bar (in screen coordinates), so the menu stays in reach.
QPoint scoreboardPosition(const QList<QRect> &screens, const QRect &gameScreen, const QRect &gameMenu,
                          const QSize &frame);
