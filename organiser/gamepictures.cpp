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
{
    chartParts << part(game, ChartName);
    chartArea = chartParts.first()->geometry();
    for (const char *name : ChartNameLabels) {
        chartParts << part(game, name);
        chartArea |= chartParts.last()->geometry();
    }
    for (const char *name : ChartValueLabels)
        chartParts << part(game, name);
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
    return snapshot(caveView->geometry(), {caveView});
}

QImage GamePictures::chart() const
{
    return snapshot(chartArea, chartParts);
}

// Each part painted where it lies in the window, on the window's colour, without backgrounds of
// its own: a label is only its text, in black, which reads on the window's colour from afar, where
// a group's colour on it may not; the group's bar above it carries the colour.
QImage GamePictures::snapshot(const QRect &area, const QList<QWidget *> &parts) const
{
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(toQColor(backgroundColor));
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    for (QWidget *widget : parts) {
        const QPoint place = widget->pos() - area.topLeft();
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            painter.setFont(label->font());
            painter.drawText(QRect(place, label->size()), int(label->alignment()), label->text());
        } else {
            widget->render(&painter, place, QRegion(), QWidget::DrawChildren);
        }
    }
    return picture;
}
