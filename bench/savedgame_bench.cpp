// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game beside its floor: the same bytes written atomically with no formatting.
#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/messages.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class InTemporaryFolder
{
public:
    InTemporaryFolder() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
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
    const QByteArray bytes = savedGameText();
    for (auto _ : state) {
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

} // namespace
