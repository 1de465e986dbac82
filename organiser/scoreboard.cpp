// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/scoreboard.h"

#include "core/gamestate.h"
#include "core/pause.h"
#include "core/ranking.h"
#include "core/sentences.h"
#include "platform/owncolors.h"
#include "platform/win1250.h"
#include "shell/formfont.h"
#include "shell/placement.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// At scale 1, in pixels.
constexpr int Margin = 8;
constexpr int Gap = 16;
constexpr int ClockHeight = 36;
constexpr int ClockFontSize = 24;
constexpr int RankingLineHeight = 36;
constexpr int RankingFontSize = 22;
constexpr int SwatchSize = 26; // the group's colour, large enough to tell from afar

// Whole seconds, as the caption shows them, so the time played and the time left add up to the limit.
TDateTime wholeSeconds(TDateTime time)
{
    return std::floor(std::round(time * MsecsPerDay) / 1000.0) * OneSecond;
}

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

// The game ends for the groups when the game time reaches the limit, as their login sees it.
void Scoreboard::refresh()
{
    chart = game.chart();
    cave = game.cave();
    const TDateTime sinceStart = gameTime();
    const TDateTime played = wholeSeconds(sinceStart);
    const bool ended = !(sinceStart < timeLimit);
    timePlayed = sentence::GameTime.arg(TimeToStr(ended ? timeLimit : played));
    timeLeft = ended ? QString() : sentence::TimeLeft.arg(TimeToStr(timeLimit - played));
    state = ended ? sentence::GameEnded : gamePaused() ? sentence::Paused : QString();
    ranking = ended ? rankedByTreasure(groups) : std::vector<int>();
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
    if (ranking.empty())
        painter.drawImage(chartArea().topLeft(), enlarged(chart, k));
    else
        paintRanking(painter);
    painter.drawImage(caveArea().topLeft(), enlarged(cave, k));
    paintClock(painter);
}

// Texts are drawn anew at the larger size rather than enlarged.
void Scoreboard::paintClock(QPainter &painter) const
{
    painter.setFont(formFont(ClockFontSize * scale(), true));
    painter.setPen(Qt::black);
    painter.drawText(clockArea(), Qt::AlignLeft | Qt::AlignVCenter, timePlayed);
    painter.drawText(clockArea(), Qt::AlignCenter, state);
    painter.drawText(clockArea(), Qt::AlignRight | Qt::AlignVCenter, timeLeft);
}

// One line a group in the chart's place, from just below the clock: its colour in a black frame,
// then its place, name and treasure in black, which reads from afar whatever the group's colour.
void Scoreboard::paintRanking(QPainter &painter) const
{
    const int k = scale();
    const QPoint chartTop(Margin, Margin + ClockHeight + Margin);
    painter.setFont(formFont(RankingFontSize * k, true));
    for (std::size_t line = 0; line < ranking.size(); ++line) {
        const int g = ranking[line];
        const Group &group = groups[g];
        const QPoint lineTop = chartTop + QPoint(0, int(line) * RankingLineHeight);
        const QRect swatch = placed(lineTop + QPoint(0, (RankingLineHeight - SwatchSize) / 2), {SwatchSize, SwatchSize});
        painter.fillRect(swatch, Qt::black);
        painter.fillRect(swatch.adjusted(k, k, -k, -k), toQColor(group.color));
        const QRect text = placed(lineTop + QPoint(SwatchSize + Margin, 0),
                                  {game.chartSize().width() - SwatchSize - Margin, RankingLineHeight});
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         sentence::RankingLine.arg(placeOf(groups, g)).arg(win1250::toUnicode(group.name)).arg(group.treasure));
    }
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

QPoint scoreboardPosition(const QList<QRect> &screens, const QRect &gameScreen, const QRect &gameMenu,
                          const QSize &frame)
{
    for (const QRect &screen : screens) {
        if (screen != gameScreen)
            return placementIn(screen, frame);
    }
    return {placementIn(gameScreen, frame).x(), std::max(gameScreen.top(), gameMenu.bottom() + 1)};
}
