// SPDX-License-Identifier: GPL-3.0-or-later
// One step and one charge pass through the real window, beside the atomic save alone.
#include "core/gamestate.h"
#include "doubles/silentmessages.h"
#include "platform/win1250.h"
#include "support/gamewindow.h"

#include <benchmark/benchmark.h>

namespace {

// A window after the set-up with group 1 in the cave, in a folder of its own.
class GameInProgress
{
public:
    GameInProgress()
    {
        window.open();
        window.startNewCave();
        window.loginGroup(1);
    }

    ~GameInProgress() { window.close(); }

    QPushButton *button(const char *name) const { return window.control<QPushButton>(name); }
    QLineEdit *codeField(int code) const
    {
        return window.control<QLineEdit>(QStringLiteral("Edit%1").arg(code).toLatin1().constData());
    }

    SilentMessages silent;
    GameWindow window;
};

void oneStep(benchmark::State &state)
{
    GameInProgress game;
    QPushButton *right = game.button("BitBtnRight");
    QPushButton *left = game.button("BitBtnLeft");
    bool toTheRight = true;
    for (auto _ : state) {
        groups[1].light = 1000;
        (toTheRight ? right : left)->click();
        toTheRight = !toTheRight;
    }
}
BENCHMARK(oneStep);

void chargePassOfThirtyWords(benchmark::State &state)
{
    GameInProgress game;
    for (auto _ : state) {
        state.PauseTiming();
        groups[1].codeUsed.fill(0);
        game.window.loginGroup(1);
        for (int code = 1; code <= CodeCount; ++code)
            game.codeField(code)->setText(win1250::toUnicode(codes[code]));
        state.ResumeTiming();
        game.button("Button2")->click();
    }
}
BENCHMARK(chargePassOfThirtyWords);

} // namespace
