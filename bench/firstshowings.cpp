// SPDX-License-Identifier: GPL-3.0-or-later
// The first showing of each screen in a fresh process, as a game goes through them: from the press
// that leaves a screen until the next one is painted. Prints one line, "screen<TAB>milliseconds"
// per showing; bench/startup runs it many times and takes the medians.
#include "doubles/silentmessages.h"
#include "support/gamewindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// The press, then what the event loop has to do before the screen is seen: lay out, paint, flush.
double showingMilliseconds(QWidget &form, const std::function<void()> &press)
{
    QElapsedTimer timer;
    timer.start();
    press();
    QCoreApplication::processEvents();
    form.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char *screen, double milliseconds)
{
    std::printf("%s\t%.2f\n", screen, milliseconds);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SilentMessages silent;
    GameWindow game;

    QElapsedTimer timer;
    timer.start();
    game.open();
    QCoreApplication::processEvents();
    game.form->repaint();
    report("set-up", double(timer.nsecsElapsed()) / 1e6);

    QWidget &form = *game.form;
    report("entrance", showingMilliseconds(form, [&] { game.startNewCave(); }));
    report("play", showingMilliseconds(form, [&] { game.loginGroup(1); }));
    report("entrance again", showingMilliseconds(form, [&] { game.click("Button4"); }));
    report("overview", showingMilliseconds(form, [&] { game.loginAdmin(); }));
    report("entrance from the overview", showingMilliseconds(form, [&] { game.click("Button5"); }));
    report("play again", showingMilliseconds(form, [&] { game.loginGroup(2); }));
    game.close();
    return 0;
}
