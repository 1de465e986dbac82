// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"
#include "platform/timage.h"
#include "support/formdriver.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

bool isWord(const AnsiString &word, int minLength, int maxLength)
{
    static const QRegularExpression lowerCaseAscii(QStringLiteral("^[a-z]+$"));
    return word.size() >= minLength && word.size() <= maxLength && lowerCaseAscii.match(QString::fromLatin1(word)).hasMatch();
}

void scribbleOnEveryVariable()
{
    adminPassword = "x";
    gameReady = true;
    currentGroup = 3;
    caveField[7][7] = 99;
    for (AnsiString &code : codes)
        code = "x";
    passwords.fill("x");
    gameStartTime = caveEntryTime = timeLimit = 0.5;
    captionBase = "x";
    for (Group &group : groups)
        group = {"x", clRed, 1, 2, 3, 4, {}};
    groups[2].codeUsed[5] = -3;
}

// The treasure of a cave, and whether exactly the diamond of rooms at most two steps from the
// centre room is empty.
int treasureIn(const CaveField &cave)
{
    int total = 0;
    for (const auto &row : cave)
        total = std::accumulate(row.begin(), row.end(), total);
    return total;
}

bool onlyTheCentreDiamondIsEmpty(const CaveField &cave)
{
    constexpr int centre = (CaveSize - 1) / 2;
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const bool inDiamond = std::abs(row - centre) + std::abs(column - centre) <= 2;
            if ((cave[row][column] == 0) != inDiamond)
                return false;
        }
    }
    return true;
}

} // namespace

// resetGameState forgets a played game: no game is ready and nobody is in the cave, the cave holds
// the default's whole treasure around its empty centre again, the built-in words are in force and no
// password is set before the files are read, no clock runs, and every group is blank.
TEST(GameStateTest, ResetForgetsAPlayedGame)
{
    scribbleOnEveryVariable();
    resetGameState();

    EXPECT_FALSE(gameReady);
    EXPECT_EQ(currentGroup, 0);
    EXPECT_EQ(treasureIn(caveField), treasureIn(defaultCave));
    EXPECT_TRUE(onlyTheCentreDiamondIsEmpty(caveField));
    EXPECT_EQ(adminPassword, builtinAdminPassword());
    for (int i = 1; i <= CodeCount; ++i)
        EXPECT_EQ(codes[i], builtinCode(i)) << i;
    for (const AnsiString &password : passwords)
        EXPECT_TRUE(password.isEmpty());
    EXPECT_EQ(gameStartTime, 0);
    EXPECT_EQ(caveEntryTime, 0);
    EXPECT_EQ(timeLimit, 0);
    EXPECT_TRUE(captionBase.isEmpty());
    for (const Group &group : groups)
        EXPECT_EQ(group, Group());
}

// The default cave is indexed [row][column], holds 856 units of 0 ... 9, and only the diamond around the centre is empty.
TEST(GameStateTest, DefaultCaveHasItsTreasureAndEmptyDiamond)
{
    EXPECT_TRUE(onlyTheCentreDiamondIsEmpty(defaultCave));
    for (const auto &row : defaultCave)
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](int value) { return value >= 0 && value <= 9; }));
    EXPECT_EQ(treasureIn(defaultCave), 856);
    EXPECT_EQ(defaultCave[0][3], 8);
    EXPECT_EQ(defaultCave[3][0], 6);
    EXPECT_EQ(defaultCave[1][12], 8);
    EXPECT_EQ(defaultCave[12][1], 8);
    EXPECT_EQ(defaultCave[2][3], 9);
    EXPECT_EQ(defaultCave[3][2], 3);
}

// The window's background is the pale yellow of red 254, green 255 and blue 153.
TEST(GameStateTest, BackgroundIsPaleYellow)
{
    EXPECT_EQ(toQColor(backgroundColor), QColor(254, 255, 153));
}

using StartRoom = GameStarted;

// Every group, named or not, starts a new cave in the centre room; a named group's login finds it
// there, and the cave view draws its figure there, on top of the others that share the room.
TEST_F(StartRoom, EveryGroupStartsInTheCentreRoom)
{
    constexpr int centre = (CaveSize - 1) / 2;
    for (int g = 1; g <= GroupCount; ++g) {
        EXPECT_EQ(groups[g].column, centre) << g;
        EXPECT_EQ(groups[g].row, centre) << g;
    }
    // A room is 24 pixels wide between shared grid lines; the figure's trunk lies 11, 9 pixels
    // into its picture, which starts 2 pixels into the room.
    const int roomSize = (control<TImage>("Image1")->width() - 1) / CaveSize;
    const QPoint trunk = QPoint(roomSize * centre + 2, roomSize * centre + 2) + QPoint(11, 9);
    for (int g = 1; g <= 4; ++g) {
        loginGroup(g);
        EXPECT_EQ(groups[g].column, centre) << g;
        EXPECT_EQ(groups[g].row, centre) << g;
        EXPECT_EQ(fromRgb(control<TImage>("Image1")->picture().pixel(trunk)), groups[g].color) << g;
        click("Button4");
    }
}

// The built-in words are plain lower-case ASCII words of their lengths, the thirty code words all different.
TEST(GameStateTest, BuiltInWordsHaveTheirForms)
{
    EXPECT_TRUE(isWord(builtinAdminPassword(), 7, 7));
    for (int group = 1; group <= GroupCount; ++group)
        EXPECT_TRUE(isWord(builtinGroupPassword(group), 4, 7)) << group;
    std::set<AnsiString> different;
    for (int code = 1; code <= CodeCount; ++code) {
        EXPECT_TRUE(isWord(builtinCode(code), 3, 10)) << code;
        different.insert(builtinCode(code));
    }
    EXPECT_EQ(different.size(), std::size_t(CodeCount));
}
