// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/timage.h"
#include "platform/win1250.h"

#include <QComboBox>

namespace {

using LoginTest = GameStarted;

struct LoginCase
{
    const char *name;
    int passwordOf; // the group whose password is typed, 0 for the administrator's, -1 for a wrong one
    const char *message;
};

// Each refused login names its reason and leaves the entrance as it was.
TEST_F(LoginTest, RefusedLoginsNameTheirReason)
{
    const LoginCase cases[] = {
        {"admin", -1, "Nesprávne heslo!"},
        {"Admin", 0, "Nesprávny názov skupiny!"},
        {" admin", 0, "Nesprávny názov skupiny!"},
        {"admin ", 0, "Nesprávny názov skupiny!"},
        {"", 0, "Nesprávny názov skupiny!"},
        {"prví", 1, "Nesprávny názov skupiny!"},
        {"Prví", -1, "Nesprávne heslo!"},
        {"Prví", 2, "Nesprávne heslo!"},
    };
    for (const LoginCase &c : cases) {
        messages.texts.clear();
        login(QString::fromUtf8(c.name), c.passwordOf < 0 ? QStringLiteral("zle") : groupPassword(c.passwordOf));
        EXPECT_EQ(messages.texts, QStringList {QString::fromUtf8(c.message)}) << c.name;
        EXPECT_TRUE(shown("Panel1"));
        EXPECT_EQ(currentGroup, 0);
        EXPECT_EQ(control<QLineEdit>("MaskE1")->text().isEmpty(), false);
    }
}

// The administrator reaches the overview, also after the time limit, without touching the visit.
TEST_F(LoginTest, AdministratorOpensTheOverview)
{
    groups[2].light = 7;
    caveEntryTime = 0.25;
    clock.set(EncodeTime(12, 0, 0));
    login("admin", groupPassword(0));
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(shown("Panel8"));
    EXPECT_FALSE(shown("Panel1"));
    EXPECT_EQ(captionBase, "Kavernik: admin");
    EXPECT_EQ(text("Label51"), "7");
    EXPECT_EQ(currentGroup, 0);
    EXPECT_DOUBLE_EQ(caveEntryTime, 0.25);

    click("Button5");
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), "admin");
    EXPECT_TRUE(control<QLineEdit>("MaskE1")->text().isEmpty());
    EXPECT_EQ(captionBase, "Kavernik: Vchod do jaskyne");
}

// A group enters with its figure, its counters and its code fields set from its record.
TEST_F(LoginTest, GroupEntersTheCave)
{
    groups[2].light = 4;
    groups[2].codeUsed[1] = -1;
    groups[2].codeUsed[30] = -3;
    groups[2].codeUsed[7] = 2;
    // What the group before typed and left in a field is gone when the next one enters.
    loginGroup(1);
    type("Edit7", "old text");
    click("Button4");
    clock.set(EncodeTime(10, 20, 0));
    loginGroup(2);

    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(currentGroup, 2);
    EXPECT_DOUBLE_EQ(caveEntryTime, EncodeTime(10, 20, 0));
    EXPECT_TRUE(shown("Panel2"));
    EXPECT_FALSE(shown("Panel1"));
    EXPECT_EQ(captionBase, win1250::fromUnicode(u"Kavernik: skupina Druhí"));
    EXPECT_EQ(text("LabelBenzin"), "4");
    EXPECT_EQ(text("LabelPeniaze"), "0 €");
    EXPECT_EQ(text("Label1"), "1.   OK");
    EXPECT_EQ(text("Label30"), "30.   OK");
    EXPECT_EQ(text("Label7"), "7.");
    EXPECT_FALSE(control<QLineEdit>("Edit1")->isVisible());
    EXPECT_FALSE(control<QLineEdit>("Edit30")->isEnabled());
    EXPECT_TRUE(shown("Edit7"));
    EXPECT_TRUE(control<QLineEdit>("Edit7")->text().isEmpty());
    EXPECT_EQ(form->findChild<TImage *>("Image3")->picture().pixel(11, 10), toRgb(groups[2].color));
    EXPECT_FALSE(folder.exists(SavedGameFile));
    EXPECT_EQ(form->focusWidget(), control<QLineEdit>("Edit2")) << "typing starts in the first open field";
}

// The time limit is tested after the password, strictly, and across midnight.
TEST_F(LoginTest, TimeLimitRefusesLateGroups)
{
    struct {
        TDateTime start, now;
        const char *password;
        const char *message;
    } cases[] = {
        {EncodeTime(10, 0, 0), EncodeTime(11, 0, 0), "right", "Už je po všetkom!"},
        {EncodeTime(10, 0, 0), EncodeTime(11, 0, 1), "wrong", "Nesprávne heslo!"},
        {EncodeTime(10, 0, 0), EncodeTime(10, 59, 59), "right", nullptr},
        {EncodeTime(23, 30, 0), EncodeTime(0, 20, 0), "right", nullptr},
        {EncodeTime(23, 30, 0), EncodeTime(0, 30, 0), "right", "Už je po všetkom!"},
    };
    for (const auto &c : cases) {
        messages.texts.clear();
        gameStartTime = c.start;
        clock.set(c.now);
        login("Prví", qstrcmp(c.password, "right") == 0 ? groupPassword(1) : QStringLiteral("x"));
        const QStringList expected = c.message ? QStringList {QString::fromUtf8(c.message)} : QStringList {};
        EXPECT_EQ(messages.texts, expected) << TimeToStr(c.now).toStdString();
        EXPECT_EQ(currentGroup, c.message ? 0 : 1);
        if (shown("Panel2"))
            click("Button4");
    }
}

// Of two groups with the same name the lower-numbered one logs in; "admin" is never a group.
TEST_F(LoginTest, FirstGroupOfANameWins)
{
    groups[3].name = groups[2].name;
    groups[5].name = "admin";
    login("Druhí", groupPassword(3));
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Nesprávne heslo!")});
    login("Druhí", groupPassword(2));
    EXPECT_EQ(currentGroup, 2);
    click("Button4");
    messages.texts.clear();
    login("admin", groupPassword(5));
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Nesprávne heslo!")});
}

// Enter in the password field logs in as the button does.
TEST_F(LoginTest, EnterLogsIn)
{
    control<QComboBox>("ComboBox1")->setEditText("Tretí");
    type("MaskE1", groupPassword(3));
    pressEnter("MaskE1");
    EXPECT_EQ(currentGroup, 3);
}

} // namespace
