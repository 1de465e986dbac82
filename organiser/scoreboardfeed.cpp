// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/scoreboardfeed.h"

#include "core/gamestate.h"
#include "core/livefeed.h"
#include "platform/formfont.h"

#include <QFontMetrics>
#include <QPainter>

bool ScoreboardFeed::take(const HistoryEvent &event)
{
    const std::optional<QString> sentence = feedSentence(event);
    if (!sentence)
        return false;
    lines.prepend({groups[event.group].color, *sentence});
    if (lines.size() > Lines)
        lines.removeLast();
    return true;
}

void ScoreboardFeed::takeLastOf(const QList<HistoryEvent> &events)
{
    QList<const HistoryEvent *> notable;
    for (auto event = events.crbegin(); event != events.crend() && notable.size() < Lines; ++event) {
        if (feedSentence(*event))
            notable.prepend(&*event);
    }
    for (const HistoryEvent *event : notable)
        take(*event);
}

QStringList ScoreboardFeed::sentences() const
{
    QStringList all;
    for (const Line &line : lines)
        all << line.sentence;
    return all;
}

void ScoreboardFeed::paint(QPainter &painter, const QRect &area, int textHeight, int frame) const
{
    const int lineHeight = area.height() / Lines;
    painter.setFont(formFont(textHeight, true));
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int at = 0; at < lines.size(); ++at) {
        const int top = area.top() + at * lineHeight;
        const QRect swatch(area.left(), top + (lineHeight - textHeight) / 2, textHeight, textHeight);
        painter.fillRect(swatch, Qt::black);
        painter.fillRect(swatch.adjusted(frame, frame, -frame, -frame), toQColor(lines[at].color));
        const QRect text(swatch.right() + 1 + textHeight / 2, top, area.right() - swatch.right() - textHeight / 2,
                         lineHeight);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(lines[at].sentence, Qt::ElideRight, text.width()));
    }
}
