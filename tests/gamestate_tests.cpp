// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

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

} // namespace

// resetGameState puts every variable back to its value at program start.
TEST(GameStateTest, ResetRestoresEveryStartValue)
{
    scribbleOnEveryVariable();
    resetGameState();

    EXPECT_EQ(adminPassword, builtinAdminPassword());
    EXPECT_FALSE(gameReady);
    EXPECT_EQ(currentGroup, 0);
    EXPECT_EQ(caveField, defaultCave);
    EXPECT_EQ(codes[0], "0");
    for (int i = 1; i <= CodeCount; ++i)
        EXPECT_EQ(codes[i], builtinCode(i)) << i;
    for (const AnsiString &password : passwords)
        EXPECT_TRUE(password.isEmpty());
    EXPECT_EQ(gameStartTime, 0);
    EXPECT_EQ(caveEntryTime, 0);
    EXPECT_EQ(timeLimit, 0);
    EXPECT_TRUE(captionBase.isEmpty());
    for (const Group &group : groups) {
        EXPECT_TRUE(group.name.isEmpty());
        EXPECT_EQ(group.color, 0);
        EXPECT_EQ(group.light, 0);
        EXPECT_EQ(group.treasure, 0);
        EXPECT_EQ(group.column, 0);
        EXPECT_EQ(group.row, 0);
        EXPECT_EQ(std::count(group.codeUsed.begin(), group.codeUsed.end(), 0), CodeCount + 1);
    }
}

// The default cave is indexed [row][column], holds 856 units of 0 ... 9, and only the diamond around the centre is empty.
TEST(GameStateTest, DefaultCaveHasItsTreasureAndEmptyDiamond)
{
    int total = 0;
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const int value = defaultCave[row][column];
            const bool inDiamond = std::abs(row - 7) + std::abs(column - 7) <= 2;
            EXPECT_EQ(value == 0, inDiamond) << row << "," << column;
            EXPECT_TRUE(value >= 0 && value <= 9);
            total += value;
        }
    }
    EXPECT_EQ(total, 856);
    EXPECT_EQ(defaultCave[0][3], 8);
    EXPECT_EQ(defaultCave[3][0], 6);
    EXPECT_EQ(defaultCave[1][12], 8);
    EXPECT_EQ(defaultCave[12][1], 8);
    EXPECT_EQ(defaultCave[2][3], 9);
    EXPECT_EQ(defaultCave[3][2], 3);
}

// Every group starts a new cave in the centre room; slot 0 is unused.
TEST(GameStateTest, GroupsStartInTheCentre)
{
    EXPECT_EQ(startColumn, (std::array<int, GroupCount + 1> {0, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(startRow, (std::array<int, GroupCount + 1> {0, 7, 7, 7, 7, 7, 7}));
    EXPECT_EQ(backgroundColor, 10092542);
    EXPECT_EQ(toQColor(backgroundColor), QColor(254, 255, 153));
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
