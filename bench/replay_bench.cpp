// SPDX-License-Identifier: GPL-3.0-or-later
// The replay: a frame of it beside a frame that only paints the same pictures, and a day's history
// told again from its start beside the story alone.
#include "core/gamereplay.h"
#include "core/historyevents.h"
#include "drawing/cavedrawing.h"
#include "organiser/replayview.h"

#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace std::chrono_literals;

constexpr QSize FullScreen(1280, 1024);
constexpr auto Frame = 33ms;
constexpr int DaysEvents = 20000;

// A day of six groups, 20,000 events: visits of a login, a charge, its light, ten steps that
// wander through the cave taking what lies there, and the way out, until the history is full.
QList<HistoryEvent> daysHistory()
{
    const TDateTime limit = EncodeTime(8, 0, 0);
    CaveField cave = defaultCave;
    QList<HistoryEvent> events;
    const auto record = [&](int group, const QString &kind, const QString &details) {
        const TDateTime gameTime = limit * events.size() / DaysEvents;
        events << HistoryEvent {QDateTime(QDate(2026, 12, 16), QTime(8, 0)), gameTime, group,
                                QStringLiteral("Skupina %1").arg(group), kind, details};
    };
    record(0, history::NewCave, history::caveDetails(limit, cave));
    std::array<QPoint, GroupCount + 1> rooms;
    for (int group = 1; group <= GroupCount; ++group) {
        Group placed;
        placed.color = clLime * group;
        placed.column = placed.row = 7;
        rooms[group] = QPoint(7, 7);
        record(group, history::GroupInGame, history::groupDetails(placed));
    }
    unsigned random = 1;
    for (int visit = 0; events.size() < DaysEvents - 14; ++visit) {
        const int group = 1 + visit % GroupCount;
        record(group, history::Login, QString());
        record(group, history::Charge, history::chargeDetails({{1, 2}, {}}));
        record(group, history::LightGained, history::lightDetails(10, 10));
        for (int step = 0; step < 10; ++step) {
            random = random * 1103515245 + 12345;
            const QPoint ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            QPoint to = rooms[group] + ways[(random >> 16) % 4];
            if (!inCave(to.x()) || !inCave(to.y()))
                to = rooms[group] - ways[(random >> 16) % 4];
            record(group, history::Step, history::stepDetails({rooms[group], to, cave[to.y()][to.x()]}));
            cave[to.y()][to.x()] = 0;
            rooms[group] = to;
        }
        record(group, history::LeftCave, QString());
    }
    return events;
}

const QList<HistoryEvent> &day()
{
    static const QList<HistoryEvent> events = daysHistory();
    return events;
}

GameReplay replayOf(const QList<HistoryEvent> &events)
{
    return *GameReplay::of(events);
}

// Frames of a full-screen replay as it plays, a new one whenever the last one ended.
void replayFrame(benchmark::State &state, const QList<HistoryEvent> &events)
{
    QImage screen(FullScreen, QImage::Format_RGB32);
    auto view = std::make_unique<ReplayView>(replayOf(events));
    view->resize(FullScreen);
    for (auto _ : state) {
        view->advance(Frame);
        view->render(&screen);
        if (view->replay().atEnd()) {
            state.PauseTiming();
            view = std::make_unique<ReplayView>(replayOf(events));
            view->resize(FullScreen);
            state.ResumeTiming();
        }
    }
}

// A game of 400 events, the pace of an hour's game: most frames change only the clock.
void replayFrameOfAGame(benchmark::State &state)
{
    static const QList<HistoryEvent> game = day().mid(0, 400);
    replayFrame(state, game);
}
BENCHMARK(replayFrameOfAGame);

// A day's history in a minute: five or six events, most of them steps, in every frame.
void replayFrameOfADay(benchmark::State &state)
{
    replayFrame(state, day());
}
BENCHMARK(replayFrameOfADay);

// The least a frame of that size costs: the ground and a ready picture of the cave's size painted.
class PaintedFrame final : public QWidget
{
public:
    PaintedFrame()
        : cave(QSize(CaveViewSide, CaveViewSide) * 2, QImage::Format_RGB32)
    {
        cave.fill(Qt::black);
        resize(FullScreen);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), toQColor(backgroundColor));
        painter.drawImage(width() / 2, height() / 8, cave);
    }

private:
    QImage cave;
};

void replayFrameFloor(benchmark::State &state)
{
    QImage screen(FullScreen, QImage::Format_RGB32);
    PaintedFrame frame;
    for (auto _ : state)
        frame.render(&screen);
}
BENCHMARK(replayFrameFloor);

// Going back to the start of a day's replay and on to its end tells all 20,000 events again.
void replaySeekThroughADay(benchmark::State &state)
{
    GameReplay replay = replayOf(day());
    for (auto _ : state) {
        replay.seek(0ms);
        replay.seek(replay.length());
    }
}
BENCHMARK(replaySeekThroughADay);

void storyOfADay(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(storyOf(day()));
}
BENCHMARK(storyOfADay);

} // namespace
