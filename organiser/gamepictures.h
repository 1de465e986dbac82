// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QList>
#include <QRect>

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
    QImage snapshot(const QRect &area, const QList<QWidget *> &parts) const;

    QWidget *caveView;
    QList<QWidget *> chartParts;
    QRect chartArea; // in the window's client area: the bars and the names under them
};
