// SPDX-License-Identifier: GPL-3.0-or-later
// Loads any data.txt as the administrator's return to the saved cave does, then plays on it through
// the real window: logins, charge passes, steps, the clock and the overview. The input is data.txt as
// it stands; the bytes after its first Ctrl-Z, where the reader stops, are the script of the play.
// An input without a script plays a fixed round of every group.
#include "fuzzsupport.h"

#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/win1250.h"
#include "support/gamewindow.h"

#include <QByteArrayView>
#include <QDir>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr char EndOfFile = 26;

// One window for the whole run, since a new one costs far more than a game on it. The first saved
// game it takes goes through the set-up screen; later ones are loaded as that screen loads them.
class Player
{
public:
    Player()
    {
        window.open();
        QDir::setCurrent(launchFolder);
    }

    // Plays on the input in the window's folder; libFuzzer's own paths are relative to where it started.
    void run(const AnsiString &input)
    {
        QDir::setCurrent(window.folder.path());
        if (load(input)) {
            const qsizetype scriptStart = input.indexOf(EndOfFile);
            if (scriptStart < 0) {
                playFixedRound();
            } else {
                for (const char action : QByteArrayView(input).sliced(scriptStart + 1))
                    play(std::uint8_t(action));
            }
            checkSaved(input);
            leave();
        }
        QDir::setCurrent(launchFolder);
    }

private:
    // Whether the file was taken: the game is then on the entrance screen, the clock at its start.
    bool load(const AnsiString &savedGame)
    {
        window.folder.write(SavedGameFile, savedGame);
        if (!gameReady) {
            window.returnToSavedCave();
        } else if (loadGame().result == LoadResult::loaded) {
            window.form->drawTreasureChart();
            window.form->drawCave();
        } else {
            return false;
        }
        window.clock.set(gameStartTime);
        return gameReady;
    }

    // One byte of script: its low three bits choose the action, the rest its argument.
    void play(std::uint8_t action)
    {
        static const char *const arrows[] = {"BitBtnLeft", "BitBtnRight", "BitBtnUp", "BitBtnDown"};
        const int kind = action & 7;
        const int argument = action >> 3;
        if (kind == 0)
            window.loginGroup(argument % GroupCount + 1);
        else if (kind <= 2)
            charge(argument % CodeCount + 1, kind == 1);
        else if (kind <= 6)
            window.click(arrows[kind - 3]);
        else
            other(argument);
        checkPositions();
    }

    // Every group goes in, redeems every code, fails one, steps out and back, and leaves; then the
    // administrator's overview.
    void playFixedRound()
    {
        for (int group = 1; group <= GroupCount; ++group) {
            window.loginGroup(group);
            for (int code = 1; code <= CodeCount; ++code)
                codeField(code)->setText(win1250::toUnicode(codes[code]));
            window.click("Button2");
            charge(group, false);
            for (const char *button : {"BitBtnRight", "BitBtnLeft", "BitBtnUp", "BitBtnDown"})
                window.click(button);
            checkPositions();
            window.click("Button4");
        }
        other(8);
    }

    // Once anything was saved, the file holds the game as it stands.
    void checkSaved(const AnsiString &loaded) const
    {
        const AnsiString file = window.folder.read(SavedGameFile);
        if (file != loaded && file != savedGameText())
            std::abort();
    }

    // Back to the entrance for the next game; a button of a hidden screen takes no click.
    void leave()
    {
        window.click("Button4");
        window.click("Button5");
    }

    QLineEdit *codeField(int code) const
    {
        return window.control<QLineEdit>(QStringLiteral("Edit%1").arg(code).toLatin1().constData());
    }

    void charge(int code, bool right)
    {
        codeField(code)->setText(right ? win1250::toUnicode(codes[code]) : QStringLiteral("zle"));
        window.click("Button2");
    }

    // Leave the cave, visit the overview, or let the clock run on by 20 seconds at a time.
    void other(int argument)
    {
        if (argument < 8) {
            window.click("Button4");
        } else if (argument < 16) {
            window.login(QStringLiteral("admin"), win1250::toUnicode(adminPassword));
            window.click("Button5");
        } else {
            window.clock.advance((argument - 15) * 20 * OneSecond);
            window.tick();
        }
    }

    // A step never leaves the cave, whatever the file held.
    static void checkPositions()
    {
        for (int group = 1; group <= GroupCount; ++group) {
            if (!inCave(groups[group].column) || !inCave(groups[group].row))
                std::abort();
        }
    }

    const QString launchFolder = QDir::currentPath();
    GameWindow window;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    prepareWindowFuzzing();
    static Player player;
    player.run(AnsiString(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
