// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/gamepictures.h"

#include "core/gamestate.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace {

// The window's controls by their form names: the chart first, its labels drawn over it.
constexpr const char *CaveName = "Image1";
constexpr const char *ChartName = "Image2";
constexpr std::array<const char *, GroupCount> ChartNameLabels {
    "Label33", "Label34", "Label35", "Label36", "Label55", "Label56",
};
constexpr std::array<const char *, GroupCount> ChartValueLabels {
    "Label42", "Label43", "Label44", "Label45", "Label57", "Label58",
};

QWidget *part(const QWidget *game, const char *name)
{
    auto *found = game->findChild<QWidget *>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "GamePictures", name);
    return found;
}

} // namespace

GamePictures::GamePictures(const QWidget *game)
    : caveView(part(game, CaveName))
    , chartBars(part(game, ChartName))
{
    chartArea = chartBars->geometry();
    for (int group = 0; group < GroupCount; ++group) {
        chartLabels[group] = {qobject_cast<QLabel *>(part(game, ChartNameLabels[group])),
                              qobject_cast<QLabel *>(part(game, ChartValueLabels[group]))};
        chartArea |= chartLabels[group].name->geometry();
    }
}

QSize GamePictures::caveSize() const
{
    return caveView->size();
}

QSize GamePictures::chartSize() const
{
    return chartArea.size();
}

QImage GamePictures::cave() const
{
    return snapshot(caveView->geometry(), caveView);
}

// The labels' texts in black, which reads on the window's colour from afar where a group's colour
// on it may not; the group's bar above its name carries the colour. A group that takes no part has
// no name, and its value stays unseen, as on the window, where its colour hides it.
QImage GamePictures::chart() const
{
    QImage picture = snapshot(chartArea, chartBars);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    for (const auto &[name, value] : chartLabels) {
        if (name->text().isEmpty())
            continue;
        for (const QLabel *label : {name, value}) {
            // Within the label, as the window clips it: an accent above a capital stays cut.
            const QRect place = label->geometry().translated(-chartArea.topLeft());
            painter.setClipRect(place);
            painter.setFont(label->font());
            painter.drawText(place, int(label->alignment()), label->text());
        }
    }
    return picture;
}

// The part painted where it lies in the window, on the window's colour.
QImage GamePictures::snapshot(const QRect &area, QWidget *part) const
{
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(toQColor(backgroundColor));
    QPainter painter(&picture);
    part->render(&painter, part->pos() - area.topLeft(), QRegion(), QWidget::DrawChildren);
    return picture;
}
