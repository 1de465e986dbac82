// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/scoreboard.h"

#include "core/gamestate.h"
#include "core/sentences.h"
#include "organiser/gametime.h"
#include "platform/owncolors.h"
#include "shell/formfont.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// At scale 1, in pixels.
constexpr int Margin = 8;
constexpr int Gap = 16;
constexpr int ClockHeight = 36;
constexpr int ClockFontSize = 24;

QImage enlarged(const QImage &picture, int scale)
{
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

Scoreboard::Scoreboard(QWidget *gameWindow)
    : QWidget(gameWindow, Qt::Window)
    , game(gameWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(sentence::ScoreboardTitle);
    // What it paints has its own colours; anything it shows as a widget keeps them too.
    keepOwnColors(this, backgroundColor);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(naturalSize());
    resize(naturalSize());
    connect(gameWindow, &QWidget::windowTitleChanged, this, &Scoreboard::refresh);
    refresh();
}

void Scoreboard::refresh()
{
    chart = game.chart();
    cave = game.cave();
    clock = sentence::GameTime.arg(gameTimeText());
    update();
}

QSize Scoreboard::naturalSize() const
{
    return {Margin + game.chartSize().width() + Gap + game.caveSize().width() + Margin, groundLine() + Margin};
}

int Scoreboard::scale() const
{
    const QSize natural = naturalSize();
    return std::max(1, std::min(width() / natural.width(), height() / natural.height()));
}

QPoint Scoreboard::origin() const
{
    const QSize used = naturalSize() * scale();
    return {(width() - used.width()) / 2, (height() - used.height()) / 2};
}

// Where something laid out at scale 1 lies in the window now.
QRect Scoreboard::placed(QPoint natural, QSize size) const
{
    const int k = scale();
    return {origin() + natural * k, size * k};
}

// The chart stands on the same ground line as the cave, as in the game window.
int Scoreboard::groundLine() const
{
    return Margin + ClockHeight + std::max(game.chartSize().height(), game.caveSize().height());
}

QRect Scoreboard::clockArea() const
{
    return placed({Margin, Margin}, {naturalSize().width() - 2 * Margin, ClockHeight});
}

QRect Scoreboard::chartArea() const
{
    return placed({Margin, groundLine() - game.chartSize().height()}, game.chartSize());
}

QRect Scoreboard::caveArea() const
{
    return placed({Margin + game.chartSize().width() + Gap, groundLine() - game.caveSize().height()},
                  game.caveSize());
}

void Scoreboard::paintEvent(QPaintEvent *)
{
    const int k = scale();
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backgroundColor));
    painter.drawImage(chartArea().topLeft(), enlarged(chart, k));
    painter.drawImage(caveArea().topLeft(), enlarged(cave, k));
    // The clock's text is drawn anew at the larger size rather than enlarged.
    painter.setFont(formFont(ClockFontSize * k, true));
    painter.setPen(Qt::black);
    painter.drawText(clockArea(), Qt::AlignCenter, clock);
}

void Scoreboard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && isFullScreen()))
        toggleFullScreen();
    else
        QWidget::keyPressEvent(event);
}

void Scoreboard::mouseDoubleClickEvent(QMouseEvent *)
{
    toggleFullScreen();
}

void Scoreboard::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}
