// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history.h"
#include "platform/tcolor.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QPainter;

// The scoreboard's feed of the last five notable events (see core/livefeed.h), newest first, each
// a short sentence in black beside a swatch of its group's colour, which reads from afar whatever
// the colour is.
class ScoreboardFeed
{
public:
    static constexpr int Lines = 5;

    // Takes the event in if it is notable, in its group's colour as the game has it now; whether
    // the feed changed.
    bool take(const HistoryEvent &event);
    // The last notable events of a history, as if they had just been taken in.
    void takeLastOf(const QList<HistoryEvent> &events);

    QStringList sentences() const;

    // Lines of `area`'s height / Lines each, their text up to `mostTextHeight` pixels high, the
    // swatch's frame `frame` pixels wide. A sentence too long for the area makes every line's text
    // smaller, down to two thirds, so names and numbers are read whole; what still does not fit
    // ends in "…".
    void paint(QPainter &painter, const QRect &area, int mostTextHeight, int frame) const;

private:
    struct Line
    {
        TColor color;
        QString sentence;
    };

    // The text height found for an area's width and the most allowed, until the lines change.
    struct FittedHeight
    {
        int width;
        int most;
        int height;
    };

    // The event's line, if it is notable.
    static std::optional<Line> lineOf(const HistoryEvent &event);
    // Drops the oldest lines beyond Lines, after lines came in.
    void keepNewest();
    static int textWidth(const QRect &area, int textHeight);
    int fittingHeight(const QRect &area, int most) const;
    int measuredHeight(const QRect &area, int most) const;

    QList<Line> lines; // newest first
    // The scoreboard repaints at every tick of its clock; the lines change far less often.
    mutable std::optional<FittedHeight> fitted;
};
