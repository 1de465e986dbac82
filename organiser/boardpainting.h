// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <QRect>
#include <QString>

#include <optional>

class QPainter;

// What the projector's boards paint alike, the live scoreboard and the replay. To be read from the
// back of a room every text is black on the window's yellow, which reads whatever a group's colour
// (a lime name reached 1.31 : 1); the colour is carried by a square and a bar in a black frame.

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
