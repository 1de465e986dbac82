// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// What the projector's boards paint alike, the live scoreboard and the replay. To be read from the
// back of a room every text is black on the window's yellow, which reads whatever a group's colour
// (a lime name reached 1.31 : 1); the colour is carried by a square and a bar in a black frame.

// The full-screen board of a `size`, laid out in units of a name's height: the clock along the top,
// the groups' lines in the left half below it, the cave in the right half.
struct LargeBoard
{
    QSize size;
    int unit = 1;

    QRect clock() const;
    // A group's line: a name's height and a bar's, three units apart.
    QRect groupLine(int line) const;
    // A picture of `shape`'s proportions as large as fits under the clock, `below` pixels above the
    // bottom kept free; at least a pixel.
    QRect caveArea(int below, QSize shape) const;
};

// The time played at the left, the game's state in the middle and, at the right, what is left.
void paintClockLine(QPainter &painter, const QRect &area, int textHeight, const QString &left, const QString &middle,
                    const QString &right);

// "name: treasure €", or in a ranking "place. name: treasure €", places shared by equal treasure.
QString groupLineText(const Groups &groups, int group, bool ranked);

// A group's colour in a black frame, then its line of text beside it.
void paintGroupLine(QPainter &painter, TColor color, const QString &text, const QRect &swatch, const QRect &textArea,
                    int textHeight, int frame);

// The same laid out in `area` for a text `unit` high; given `most`, the group's treasure against it
// as a bar under the text.
void paintLargeGroupLine(QPainter &painter, const Group &group, const QString &text, const QRect &area, int unit,
                         std::optional<int> most);

// The most treasure any group taking part has, at least 1: the full length of a bar.
int mostTreasure(const Groups &groups);

// The groups' lines of `board`, in the order of `lines`; ranked, with places and without bars,
// otherwise with bars against `most`.
void paintLargeGroupLines(QPainter &painter, const LargeBoard &board, const Groups &groups,
                          const std::vector<int> &lines, bool ranked, int most);
