// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <QImage>
#include <QRect>

#include <array>

class QLabel;
class QWidget;

// The game window's cave view and treasure chart as the window shows them, for a second view of
// them elsewhere; the chart's texts are black. Only pictures that every group sees anyway are taken.
class GamePictures
{
public:
    explicit GamePictures(const QWidget *game);

    QSize caveSize() const;
    QSize chartSize() const;

    QImage cave() const;
    // The bars with their value labels above them and the groups' names below.
    QImage chart() const;

private:
    struct ChartLabels
    {
        QLabel *name;
        QLabel *value;
    };

    QImage snapshot(const QRect &area, QWidget *part) const;

    QWidget *caveView;
    QWidget *chartBars;
    std::array<ChartLabels, GroupCount> chartLabels {};
    QRect chartArea; // in the window's client area: the bars and the names under them
};
