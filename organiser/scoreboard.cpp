// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/scoreboard.h"

#include "core/gamestate.h"
#include "core/pause.h"
#include "core/ranking.h"
#include "core/sentences.h"
#include "organiser/boardpainting.h"
#include "platform/formfont.h"
#include "platform/framedcolor.h"
#include "platform/owncolors.h"
#include "platform/placement.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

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
constexpr int WarningFontSize = 30;
constexpr int WarningSeconds = 10;
// In full screen, as parts of the screen's height: a name is a twentieth of it.
constexpr int LargeLinesPerScreen = 20;
// The feed: five lines under the pictures; in full screen under the cave, each a name's height.
constexpr int FeedLineHeight = 24;
constexpr int FeedFontSize = 16;
constexpr int FeedStrip = Margin + ScoreboardFeed::Lines * FeedLineHeight;

// The warning due with this much of the game left, at five minutes and at one, for ten seconds.
QString warningFor(TDateTime left)
{
    const int seconds = int(std::lround(left * MsecsPerDay / 1000));
    const std::pair<int, Sentence> warnings[] = {{5, sentence::FiveMinutesLeft}, {1, sentence::OneMinuteLeft}};
    for (const auto &[minutes, text] : warnings) {
        if (seconds <= minutes * 60 && seconds > minutes * 60 - WarningSeconds)
            return text;
    }
    return {};
}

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
    feed.takeLastOf(historySoFar());
    connect(&gameHistory(), &GameHistory::recorded, this, [this](const HistoryEvent &event) {
        if (feed.take(event) && feedOn)
            update();
    });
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
    warning = ended ? QString() : warningFor(timeLimit - played);
    update();
}

QSize Scoreboard::naturalSize() const
{
    return {Margin + game.chartSize().width() + Gap + game.caveSize().width() + Margin,
            groundLine() + Margin + (feedOn ? FeedStrip : 0)};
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

QRect Scoreboard::feedArea() const
{
    const int lines = ScoreboardFeed::Lines;
    if (isFullScreen()) {
        const int unit = largeTextHeight();
        return {width() / 2, height() - unit - lines * unit, width() / 2 - unit, lines * unit};
    }
    return placed({Margin, groundLine() + Margin}, {naturalSize().width() - 2 * Margin, lines * FeedLineHeight});
}

void Scoreboard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(backgroundColor));
    if (isFullScreen())
        paintLarge(painter);
    else
        paintNatural(painter);
}

void Scoreboard::paintNatural(QPainter &painter) const
{
    const int k = scale();
    if (ranking.empty())
        painter.drawImage(chartArea().topLeft(), enlarged(chart, k));
    else
        paintRanking(painter);
    painter.drawImage(caveArea().topLeft(), enlarged(cave, k));
    paintClockLine(painter, clockArea(), ClockFontSize * k, timePlayed, state, timeLeft);
    if (feedOn)
        feed.paint(painter, feedArea(), FeedFontSize * k, k);
    const QSize natural = naturalSize();
    const int height = 3 * ClockHeight;
    paintWarning(painter, placed({Margin, (natural.height() - height) / 2}, {natural.width() - 2 * Margin, height}),
                 WarningFontSize * k);
}

// One line a group in the chart's place, from just below the clock: its colour in a black frame,
// then its place, name and treasure in black, which reads from afar whatever the group's colour.
void Scoreboard::paintRanking(QPainter &painter) const
{
    const int k = scale();
    const QPoint chartTop(Margin, Margin + ClockHeight + Margin);
    for (std::size_t line = 0; line < ranking.size(); ++line) {
        const QPoint lineTop = chartTop + QPoint(0, int(line) * RankingLineHeight);
        const QRect swatch = placed(lineTop + QPoint(0, (RankingLineHeight - SwatchSize) / 2), {SwatchSize, SwatchSize});
        const QRect text = placed(lineTop + QPoint(SwatchSize + Margin, 0),
                                  {game.chartSize().width() - SwatchSize - Margin, RankingLineHeight});
        paintGroupLine(painter, groups[ranking[line]].color, groupLineText(groups, ranking[line], true), swatch, text,
                       RankingFontSize * k, k);
    }
}

// Across the pictures, black on the window's own yellow in a black frame, to be read from the back.
void Scoreboard::paintWarning(QPainter &painter, const QRect &band, int textHeight) const
{
    if (warning.isEmpty())
        return;
    fillFramed(painter, band, toQColor(backgroundColor), std::max(2, textHeight / 15));
    painter.setFont(formFont(textHeight, true));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, warning);
}

int Scoreboard::largeTextHeight() const
{
    return std::max(1, height() / LargeLinesPerScreen);
}

LargeBoard Scoreboard::largeBoard() const
{
    return {size(), largeTextHeight()};
}

// The groups' lines fill the left half below the clock, each a name's height and a bar's.
QRect Scoreboard::largeLine(int line) const
{
    return largeBoard().groupLine(line);
}

// The cave fills the right half below the clock, above the feed, as large as it goes without
// losing its shape.
QRect Scoreboard::largeCaveArea() const
{
    const int unit = largeTextHeight();
    const int feedHeight = feedOn ? ScoreboardFeed::Lines * unit + unit / 2 : 0;
    return largeBoard().caveArea(feedHeight, cave.size());
}

// While the game runs, in the groups' order, as the chart has them, with the chart's bar: the
// group's treasure against the most any group has.
void Scoreboard::paintLarge(QPainter &painter) const
{
    const LargeBoard large = largeBoard();
    const int unit = large.unit;
    paintClockLine(painter, large.clock(), unit, timePlayed, state, timeLeft);
    const bool ranked = !ranking.empty();
    paintLargeGroupLines(painter, large, groups, ranked ? ranking : takingPart(groups), ranked, mostTreasure(groups));
    const QRect caveArea = largeCaveArea();
    painter.drawImage(caveArea, cave.scaled(caveArea.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (feedOn)
        feed.paint(painter, feedArea(), unit * 3 / 4, std::max(1, unit / 12));
    paintWarning(painter, QRect(unit, height() / 2 - 2 * unit, width() - 2 * unit, 4 * unit), 2 * unit);
}

void Scoreboard::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11 || (event->key() == Qt::Key_Escape && isFullScreen()))
        toggleFullScreen();
    else if (event->key() == Qt::Key_U)
        toggleFeed();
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

// A window keeps its scale: it grows by the feed's strip, or loses it, and the rest stays in place.
void Scoreboard::toggleFeed()
{
    const int strip = FeedStrip * scale();
    feedOn = !feedOn;
    const QSize wanted(width(), height() + (feedOn ? strip : -strip));
    setMinimumSize(naturalSize());
    if (!isFullScreen() && !isMaximized())
        resize(wanted);
    update();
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
