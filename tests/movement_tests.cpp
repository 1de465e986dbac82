// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "core/savedgame.h"

#include <QtTest/QTest>

namespace {

class MovementTest : public GroupInside
{
protected:
    void placeGroup(int group, int column, int row)
    {
        groups[group].column = column;
        groups[group].row = row;
    }
};

// A blocked step names one reason, the edge before the light before a held room, and changes nothing.
TEST_F(MovementTest, BlockedStepsNameTheFirstReason)
{
    struct {
        int column, row, light;
        const char *button;
        bool neighbourHeld;
        const char *message;
    } cases[] = {
        {0, 5, 0, "BitBtnLeft", true, "Nemôžeš ísť mimo jaskyňu!"},
        {14, 5, 0, "BitBtnRight", true, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 0, 0, "BitBtnUp", true, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 14, 3, "BitBtnDown", false, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 5, 0, "BitBtnRight", true, "Nemáš svetlo, musíš získať kódy!"},
        {5, 5, 2, "BitBtnRight", true, "Miestnosť je obsadená!"},
        {5, 5, 2, "BitBtnLeft", true, "Miestnosť je obsadená!"},
    };
    for (const auto &c : cases) {
        messages.texts.clear();
        placeGroup(1, c.column, c.row);
        groups[1].light = c.light;
        // Group 6 has no name and still holds its room.
        const int dColumn = QByteArray(c.button) == "BitBtnLeft" ? -1 : QByteArray(c.button) == "BitBtnRight" ? 1 : 0;
        const int dRow = QByteArray(c.button) == "BitBtnUp" ? -1 : QByteArray(c.button) == "BitBtnDown" ? 1 : 0;
        placeGroup(6, c.neighbourHeld ? c.column + dColumn : 7, c.neighbourHeld ? c.row + dRow : 7);
        const Group before = groups[1];
        const CaveField cave = caveField;
        click(c.button);
        EXPECT_EQ(messages.texts, QStringList {QString::fromUtf8(c.message)}) << c.button;
        EXPECT_EQ(groups[1].column, before.column);
        EXPECT_EQ(groups[1].row, before.row);
        EXPECT_EQ(groups[1].light, before.light);
        EXPECT_EQ(caveField, cave);
        EXPECT_FALSE(folder.exists(SavedGameFile));
    }
}

// A step moves, costs one light, collects and empties the room, and saves what the screen shows.
TEST_F(MovementTest, StepCollectsTheRoom)
{
    groups[1].light = 3;
    placeGroup(1, 3, 4);
    caveField[4][4] = 7;
    click("BitBtnRight");
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(groups[1].column, 4);
    EXPECT_EQ(groups[1].light, 2);
    EXPECT_EQ(groups[1].treasure, 7);
    EXPECT_EQ(caveField[4][4], 0);
    EXPECT_EQ(text("LabelPeniaze"), "7 €");
    EXPECT_EQ(text("LabelBenzin"), "2");
    EXPECT_EQ(text("Label42"), "7 €");
    EXPECT_EQ(folder.read(SavedGameFile), savedGameText());

    click("BitBtnLeft");
    click("BitBtnRight");
    EXPECT_EQ(groups[1].treasure, 7 + defaultCave[4][3]);
    EXPECT_EQ(groups[1].light, 0);
    click("BitBtnDown");
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Nemáš svetlo, musíš získať kódy!")});
    EXPECT_EQ(groups[1].row, 4);
}

// Every group starts in the centre; one can leave it but not come back while another is there.
TEST_F(MovementTest, SharedStartRoomClosesBehindAGroup)
{
    groups[1].light = 5;
    click("BitBtnUp");
    EXPECT_EQ(groups[1].row, 6);
    click("BitBtnDown");
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Miestnosť je obsadená!")});
    EXPECT_EQ(groups[1].row, 6);
    EXPECT_EQ(groups[1].light, 4);
}

// A light below zero, which only an edited saved game brings, does not block a step.
TEST_F(MovementTest, NegativeLightDoesNotBlock)
{
    groups[1].light = -2;
    click("BitBtnUp");
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(groups[1].light, -3);
}

// Sends an arrow key to the window with the focus on one control, as a keyboard does.
class ArrowKeyTest : public MovementTest
{
protected:
    void press(const char *focused, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        control<QWidget>(focused)->setFocus();
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
};

// An arrow key steps like its button wherever the focus is but in a code field; Ctrl with an
// arrow steps from anywhere, a code field included; Shift and Alt with an arrow never step.
TEST_F(ArrowKeyTest, ArrowsStepLikeTheirButtons)
{
    const struct {
        const char *focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int dColumn, dRow;
    } cases[] = {
        {"Button2", Qt::Key_Right, Qt::NoModifier, 1, 0},
        {"Button4", Qt::Key_Left, Qt::NoModifier, -1, 0},
        {"BitBtnUp", Qt::Key_Down, Qt::NoModifier, 0, 1},
        {"BitBtnLeft", Qt::Key_Up, Qt::NoModifier, 0, -1},
        {"Button2", Qt::Key_Up, Qt::KeypadModifier, 0, -1},
        {"Button2", Qt::Key_Left, Qt::ControlModifier, -1, 0},
        {"Edit5", Qt::Key_Right, Qt::ControlModifier, 1, 0},
        {"Edit30", Qt::Key_Down, Qt::ControlModifier | Qt::KeypadModifier, 0, 1},
        {"Edit5", Qt::Key_Right, Qt::NoModifier, 0, 0},
        {"Edit5", Qt::Key_Left, Qt::NoModifier, 0, 0},
        {"Edit12", Qt::Key_Up, Qt::NoModifier, 0, 0},
        {"Edit12", Qt::Key_Down, Qt::NoModifier, 0, 0},
        {"Button2", Qt::Key_Right, Qt::ShiftModifier, 0, 0},
        {"Button2", Qt::Key_Right, Qt::AltModifier, 0, 0},
    };
    for (const auto &c : cases) {
        placeGroup(1, 3, 3);
        groups[1].light = 5;
        press(c.focused, c.key, c.modifiers);
        EXPECT_EQ(groups[1].column, 3 + c.dColumn) << c.focused << " " << c.key;
        EXPECT_EQ(groups[1].row, 3 + c.dRow) << c.focused << " " << c.key;
        EXPECT_EQ(groups[1].light, c.dColumn || c.dRow ? 4 : 5) << c.focused << " " << c.key;
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

// An arrow key runs its button's own handler: the same message at the edge, the same save.
TEST_F(ArrowKeyTest, ArrowsSayWhatTheirButtonsSay)
{
    const struct {
        int column, row;
        Qt::Key key;
        const char *message;
    } cases[] = {
        {0, 5, Qt::Key_Left, "Nemôžeš ísť mimo jaskyňu!"},
        {14, 5, Qt::Key_Right, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 0, Qt::Key_Up, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 14, Qt::Key_Down, "Nemôžeš ísť mimo jaskuňu!"},
    };
    groups[1].light = 3;
    for (const auto &c : cases) {
        messages.texts.clear();
        placeGroup(1, c.column, c.row);
        press("Button2", c.key);
        EXPECT_EQ(messages.texts, QStringList {QString::fromUtf8(c.message)}) << c.key;
    }
    EXPECT_FALSE(folder.exists(SavedGameFile));
    groups[1].light = 0;
    press("Edit1", Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(messages.texts.last(), QStringLiteral("Nemáš svetlo, musíš získať kódy!"));

    groups[1].light = 1;
    press("BitBtnDown", Qt::Key_Right);
    EXPECT_EQ(folder.read(SavedGameFile), savedGameText());
    EXPECT_EQ(text("LabelBenzin"), "0");
}

} // namespace
