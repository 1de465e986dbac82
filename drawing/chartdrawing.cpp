// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/chartdrawing.h"

#include "drawing/cavedrawing.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int TopMargin = 20; // above the highest bar
constexpr int BarInset = 8;   // from each side of the name label
constexpr int ValueLift = 15; // of the value label's top above its bar

// Pixels per unit of treasure; the tiny addend keeps it defined when nobody has any treasure.
// A treasure below zero, which only an edited file brings, neither sets nor inverts the scale.
double chartScale(const Groups &groups, int chartHeight)
{
    int highest = 0;
    for (int group = 1; group <= GroupCount; ++group)
        highest = std::max(highest, groups[group].treasure);
    return (chartHeight - TopMargin) / (highest + 0.0001);
}

// Only what changed: the chart is drawn at every step, and a new palette costs more than the bars.
void showValue(QLabel *label, const Group &group, int top)
{
    const QColor color = toQColor(group.color);
    if (label->palette().color(QPalette::WindowText) != color) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    label->move(label->x(), top);
    label->setText(treasureText(group.treasure));
}

} // namespace

void drawTreasureChart(TCanvas &chart, QPoint chartOrigin, const GroupLabels &nameLabels,
                       const GroupLabels &valueLabels, const Groups &groups)
{
    const int height = chart.height();
    clearToBackground(chart);
    chart.Pen.Color = clBlack;
    const double scale = chartScale(groups, height);
    for (int group = 1; group <= GroupCount; ++group) {
        const QLabel *name = nameLabels[group];
        const int left = name->x() - chartOrigin.x();
        // Below zero stands at the foot like none, so the bar keeps inside the chart.
        const double barHeight = scale * std::max(groups[group].treasure, 0);
        chart.Brush.Color = groups[group].color;
        chart.Rectangle(left + BarInset, int(height - barHeight), left + name->width() - BarInset, height);
        showValue(valueLabels[group], groups[group], int(chartOrigin.y() + height - barHeight - ValueLift));
    }
}
