// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "organiser/gamepictures.h"

#include <QWidget>

// A second window for a projector or a second screen: the treasure chart, the cave view and the
// game clock, read only. It follows the game window: its clock ticks with the window's title,
// which the game's clock rewrites, and refresh() takes the pictures anew after a change. The
// pictures grow by whole pixels to fill the window, so they stay sharp; F11 or a double-click
// toggles full screen. Closing it closes only the view.
class Scoreboard : public QWidget
{
    Q_OBJECT

public:
    explicit Scoreboard(QWidget *game);

    void refresh();

    // Screen pixels per picture pixel, and where the pictures are drawn now.
    int scale() const;
    QRect chartArea() const;
    QRect caveArea() const;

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
    void toggleFullScreen();

    GamePictures game;
    QImage chart;
    QImage cave;
    QString clock;
};
