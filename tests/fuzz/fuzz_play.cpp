// Loads any data.txt through the administrator's return to the saved cave, then plays on it through
// the real window: logins, charge passes, steps, the clock and the overview. The input is data.txt as
// it stands; the bytes after its first Ctrl-Z, where the reader stops, are the script of the play.
// An input without a script plays a fixed round of every group.
#include "fuzzsupport.h"

#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/win1250.h"
#include "support/gamewindow.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr char EndOfFile = 26;

class Player
{
public:
    explicit Player(const AnsiString &savedGame)
    {
        window.folder.write(SavedGameFile, savedGame);
        window.open();
        window.returnToSavedCave();
        // The game's clock starts where the file says it began.
        window.clock.set(gameStartTime);
    }

    ~Player() { window.close(); }

    bool started() const { return gameReady; }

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

    // Every group goes in, redeems every code, walks a loop both ways and leaves; then the overview.
    void playFixedRound()
    {
        for (int group = 1; group <= GroupCount; ++group) {
            window.loginGroup(group);
            for (int code = 1; code <= CodeCount; ++code)
                codeField(code)->setText(win1250::toUnicode(codes[code]));
            window.click("Button2");
            charge(group, false);
            for (const char *button : {"BitBtnRight", "BitBtnDown", "BitBtnLeft", "BitBtnUp", "BitBtnLeft",
                                       "BitBtnUp", "BitBtnRight", "BitBtnDown"})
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

private:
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

    GameWindow window;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    prepareWindowFuzzing();
    const AnsiString input(reinterpret_cast<const char *>(data), qsizetype(size));
    Player player(input);
    if (!player.started())
        return 0;
    const qsizetype scriptStart = input.indexOf(EndOfFile);
    if (scriptStart < 0) {
        player.playFixedRound();
    } else {
        for (const char action : QByteArrayView(input).sliced(scriptStart + 1))
            player.play(std::uint8_t(action));
    }
    player.checkSaved(input);
    return 0;
}
