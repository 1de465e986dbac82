// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/boardpainting.h"

#include "core/ranking.h"
#include "core/sentences.h"
#include "platform/formfont.h"
#include "platform/framedcolor.h"
#include "platform/win1250.h"

#include <QPainter>

#include <algorithm>

QRect LargeBoard::clock() const
{
    return {unit, unit / 2, size.width() - 2 * unit, 2 * unit};
}

QRect LargeBoard::groupLine(int line) const
{
    constexpr int LineUnits = 3;
    return {unit, 3 * unit + line * LineUnits * unit, size.width() / 2 - 2 * unit, (LineUnits - 1) * unit};
}

QRect LargeBoard::caveArea(int below, QSize shape) const
{
    const QRect free(size.width() / 2, 3 * unit, size.width() / 2 - unit, size.height() - 4 * unit - below);
    const QSize fitted = shape.scaled(free.size(), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    return {free.topLeft() + QPoint((free.width() - fitted.width()) / 2, 0), fitted};
}

// Texts are drawn anew at each size rather than enlarged.
void paintClockLine(QPainter &painter, const QRect &area, int textHeight, const QString &left, const QString &middle,
                    const QString &right)
{
    painter.setFont(formFont(textHeight, true));
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, left);
    painter.drawText(area, Qt::AlignCenter, middle);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, right);
}

// One arg() for all, so a "%1" typed into a name stays text.
QString groupLineText(const Groups &groups, int group, bool ranked)
{
    const QString name = win1250::toUnicode(groups[group].name);
    const QString treasure = QString::number(groups[group].treasure);
    if (!ranked)
        return sentence::ChartLine.arg(name, treasure);
    return sentence::RankingLine.arg(QString::number(placeOf(groups, group)), name, treasure);
}

void paintGroupLine(QPainter &painter, TColor color, const QString &text, const QRect &swatch, const QRect &textArea,
                    int textHeight, int frame)
{
    fillFramed(painter, swatch, toQColor(color), frame);
    painter.setFont(formFont(textHeight, true));
    painter.setPen(Qt::black);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void paintLargeGroupLine(QPainter &painter, const Group &group, const QString &text, const QRect &area, int unit,
                         std::optional<int> most)
{
    const QRect swatch(area.left(), area.top() + unit / 4, unit, unit);
    const QRect textArea(area.left() + 2 * unit, area.top(), area.width() - 2 * unit, unit + unit / 2);
    paintGroupLine(painter, group.color, text, swatch, textArea, unit, std::max(1, unit / 12));
    if (!most)
        return;
    const int length = int(qint64(textArea.width()) * std::max(0, group.treasure) / std::max(1, *most));
    const QRect bar(textArea.left(), textArea.bottom() + unit / 4, std::max(1, length), unit / 2);
    fillFramed(painter, bar, toQColor(group.color), 1);
}

int mostTreasure(const Groups &groups)
{
    int most = 1;
    for (const int group : takingPart(groups))
        most = std::max(most, groups[group].treasure);
    return most;
}

void paintLargeGroupLines(QPainter &painter, const LargeBoard &board, const Groups &groups,
                          const std::vector<int> &lines, bool ranked, int most)
{
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const int group = lines[line];
        paintLargeGroupLine(painter, groups[group], groupLineText(groups, group, ranked), board.groupLine(int(line)),
                            board.unit, ranked ? std::nullopt : std::optional(most));
    }
}
