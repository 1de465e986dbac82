// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/savedgame.h"

#include <QtTest/QTest>

#include <functional>

namespace {

class MovementTest : public GroupInside
{
protected:
    void placeGroup(int group, int column, int row)
    {
        groups[group].column = column;
        groups[group].row = row;
    }

    // Sends an arrow key to the window with the focus on one control, as a keyboard does.
    void press(const char *focused, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        control<QWidget>(focused)->setFocus();
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
};

// A blocked step names one reason, the edge before the light before a held room, and changes
// nothing, whether its button is clicked or its arrow key pressed.
TEST_F(MovementTest, BlockedStepsNameTheFirstReason)
{
    struct {
        int column, row, light;
        const char *button;
        Qt::Key key;
        int dColumn, dRow;
        bool neighbourHeld;
        const char *message;
    } cases[] = {
        {0, 5, 0, "BitBtnLeft", Qt::Key_Left, -1, 0, true, "Nemôžeš ísť mimo jaskyňu!"},
        {14, 5, 0, "BitBtnRight", Qt::Key_Right, 1, 0, true, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 0, 0, "BitBtnUp", Qt::Key_Up, 0, -1, true, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 14, 3, "BitBtnDown", Qt::Key_Down, 0, 1, false, "Nemôžeš ísť mimo jaskuňu!"},
        {5, 5, 0, "BitBtnRight", Qt::Key_Right, 1, 0, true, "Nemáš svetlo, musíš získať kódy!"},
        {5, 5, 2, "BitBtnRight", Qt::Key_Right, 1, 0, true, "Miestnosť je obsadená!"},
        {5, 5, 2, "BitBtnLeft", Qt::Key_Left, -1, 0, true, "Miestnosť je obsadená!"},
    };
    for (const auto &c : cases) {
        const std::pair<const char *, std::function<void()>> ways[] = {
            {c.button, [&] { click(c.button); }},
            {"its arrow key", [&] { press("Button2", c.key); }},
        };
        for (const auto &[way, makeStep] : ways) {
            messages.texts.clear();
            placeGroup(1, c.column, c.row);
            groups[1].light = c.light;
            // Group 6 has no name and still holds its room.
            placeGroup(6, c.neighbourHeld ? c.column + c.dColumn : 7, c.neighbourHeld ? c.row + c.dRow : 7);
            const Group before = groups[1];
            const CaveField cave = caveField;
            makeStep();
            EXPECT_EQ(messages.texts, QStringList {QString::fromUtf8(c.message)}) << c.button << ", " << way;
            EXPECT_EQ(groups[1].column, before.column);
            EXPECT_EQ(groups[1].row, before.row);
            EXPECT_EQ(groups[1].light, before.light);
            EXPECT_EQ(caveField, cave);
            EXPECT_FALSE(folder.exists(SavedGameFile));
        }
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

using ArrowKeyTest = MovementTest;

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

// An arrow key runs its button's own handler (its refusals are in the table of blocked steps):
// from a code field Ctrl with the arrow is refused as the button is, and a step saves as the button's does.
TEST_F(ArrowKeyTest, ArrowsSayWhatTheirButtonsSay)
{
    groups[1].light = 0;
    press("Edit1", Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Nemáš svetlo, musíš získať kódy!")});
    EXPECT_FALSE(folder.exists(SavedGameFile));

    groups[1].light = 1;
    press("BitBtnDown", Qt::Key_Right);
    EXPECT_EQ(folder.read(SavedGameFile), savedGameText());
    EXPECT_EQ(text("LabelBenzin"), "0");
}

} // namespace
