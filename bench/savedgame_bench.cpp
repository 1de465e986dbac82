// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game beside its floor: the same bytes written atomically with no formatting; and one
// event of the game's history beside its floor: the same line appended and synced, nothing more.
#include "core/gamestate.h"
#include "core/history.h"
#include "core/historyevents.h"
#include "core/savedgame.h"
#include "platform/messages.h"
#include "shell/gamehistory.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Makes a fresh folder the current one for its lifetime, so relative file names resolve there. The
// old path is read before the switch.
class InTemporaryFolder
{
public:
    InTemporaryFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    // Runs before the members are destroyed, so the process has left the folder by the time
    // QTemporaryDir removes it.
    ~InTemporaryFolder() { QDir::setCurrent(previous); }

private:
    QTemporaryDir folder;
    QString previous;
};

void playedGame()
{
    resetGameState();
    for (int g = 1; g <= GroupCount; ++g) {
        groups[g].name = "Skupina " + QByteArray::number(g);
        groups[g].color = 255 * g;
        groups[g].light = g;
        groups[g].treasure = 100 * g;
        // The stride thins out the redeemed codes: group 1 has them all, group 2 has 1, 3, 5 and
        // so on, group 3 has 1, 4, 7.
        for (int code = 1; code <= CodeCount; code += g)
            groups[g].codeUsed[code] = -code;
    }
    gameStartTime = EncodeTime(13, 5, 9);
}

void saveGame(benchmark::State &state)
{
    InTemporaryFolder folder;
    playedGame();
    for (auto _ : state)
        ::saveGame();
}
BENCHMARK(saveGame);

void saveGameFloor(benchmark::State &state)
{
    InTemporaryFolder folder;
    playedGame();
    // Formatted once, outside the timed loop, so that the loop measures writing alone.
    const QByteArray bytes = savedGameText();
    for (auto _ : state) {
        // Each pass needs its own QSaveFile, which replaces the target only at commit.
        QSaveFile file(SavedGameFile);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}
BENCHMARK(saveGameFloor);

void loadGame(benchmark::State &state)
{
    InTemporaryFolder folder;
    playedGame();
    ::saveGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(::loadGame().result);
}
BENCHMARK(loadGame);

// A step, the event a game records most.
const QString StepDetails = history::stepDetails({{7, 7}, {8, 7}, 3});

// As a handler records it: dated, at the game's time, its line appended to the history and synced.
void recordEvent(benchmark::State &state)
{
    InTemporaryFolder folder;
    playedGame();
    gameReady = true;
    for (auto _ : state)
        gameHistory().record(1, history::Step, StepDetails);
}
BENCHMARK(recordEvent);

void recordEventFloor(benchmark::State &state)
{
    InTemporaryFolder folder;
    const QByteArray line = historyLine({QDateTime::currentDateTime(), EncodeTime(0, 12, 0), 1,
                                         QStringLiteral("Skupina 1"), history::Step, StepDetails});
    for (auto _ : state) {
        const int file = ::open("floor.txt", O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        benchmark::DoNotOptimize(::write(file, line.constData(), std::size_t(line.size())));
        ::fsync(file);
        ::close(file);
    }
}
BENCHMARK(recordEventFloor);

} // namespace
