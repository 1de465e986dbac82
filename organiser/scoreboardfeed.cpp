// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/scoreboardfeed.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "core/livefeed.h"
#include "platform/formfont.h"
#include "platform/framedcolor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

std::optional<ScoreboardFeed::Line> ScoreboardFeed::lineOf(const HistoryEvent &event)
{
    const std::optional<QString> sentence = feedSentence(event);
    if (!sentence)
        return std::nullopt;
    return Line {groups[event.group].color, *sentence};
}

bool ScoreboardFeed::take(const HistoryEvent &event)
{
    const std::optional<Line> line = lineOf(event);
    if (!line)
        return false;
    lines.prepend(*line);
    keepNewest();
    return true;
}

void ScoreboardFeed::takeLastOf(const QList<HistoryEvent> &events)
{
    QList<Line> newest;
    for (auto event = events.crbegin(); event != events.crend() && newest.size() < Lines; ++event) {
        // What came before the game's new cave belongs to another game.
        if (event->kind == history::NewCave)
            break;
        if (const std::optional<Line> line = lineOf(*event))
            newest.append(*line);
    }
    lines = newest + lines;
    keepNewest();
}

void ScoreboardFeed::keepNewest()
{
    if (lines.size() > Lines)
        lines.resize(Lines);
    fitted.reset();
}

QStringList ScoreboardFeed::sentences() const
{
    QStringList all;
    for (const Line &line : lines)
        all << line.sentence;
    return all;
}

// A line's swatch is as high as its text, and the text begins half that again after it.
int ScoreboardFeed::textWidth(const QRect &area, int textHeight)
{
    return area.width() - textHeight - textHeight / 2;
}

int ScoreboardFeed::fittingHeight(const QRect &area, int most) const
{
    if (!fitted || fitted->width != area.width() || fitted->most != most)
        fitted = FittedHeight {area.width(), most, measuredHeight(area, most)};
    return fitted->height;
}

int ScoreboardFeed::measuredHeight(const QRect &area, int most) const
{
    int height = most;
    for (; height > most * 2 / 3; --height) {
        const QFontMetrics metrics(formFont(height, true));
        const auto fits = [&](const Line &line) {
            return metrics.horizontalAdvance(line.sentence) <= textWidth(area, height);
        };
        if (std::all_of(lines.begin(), lines.end(), fits))
            break;
    }
    return height;
}

void ScoreboardFeed::paint(QPainter &painter, const QRect &area, int mostTextHeight, int frame) const
{
    const int lineHeight = area.height() / Lines;
    const int textHeight = fittingHeight(area, mostTextHeight);
    painter.setFont(formFont(textHeight, true));
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int at = 0; at < lines.size(); ++at) {
        const int top = area.top() + at * lineHeight;
        const QRect swatch(area.left(), top + (lineHeight - textHeight) / 2, textHeight, textHeight);
        fillFramed(painter, swatch, toQColor(lines[at].color), frame);
        const QRect text(area.right() + 1 - textWidth(area, textHeight), top, textWidth(area, textHeight), lineHeight);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lines[at].sentence, Qt::ElideRight, text.width()));
    }
}
