// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "core/savedgame.h"
#include "platform/win1250.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QtTest/QTest>

#include <functional>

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
    type("Edit7", "old text");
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

// Groups whose names differ in case or in an ending, to be typed into the name field key by key.
class NameFieldTest : public FormDriver
{
protected:
    void SetUp() override
    {
        FormDriver::SetUp();
        type("Edit32", "Vlci 2");
        type("Edit33", "Vlci");
        clock.set(EncodeTime(10, 0, 0));
        startNewCave();
        messages.texts.clear();
        // The completer keeps its list open only while the field has the keyboard.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QComboBox *field() const { return control<QComboBox>("ComboBox1"); }
    QLineEdit *line() const { return field()->lineEdit(); }
    // Whether the completer's list of names is open; an inline completer has none.
    bool offering() const
    {
        const QCompleter *completer = field()->completer();
        return completer->completionMode() != QCompleter::InlineCompletion && completer->popup()->isVisible();
    }

    // Through the window, as from a keyboard: the key reaches whatever holds it, an open list too.
    void key(Qt::Key key) const { QTest::keyClick(form->windowHandle(), key); }

    void typeName(const QString &name) const
    {
        line()->clear();
        field()->setFocus();
        for (const QChar c : name)
            QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void typePassword(int group) { type("MaskE1", groupPassword(group)); }
};

// Enter runs the login with exactly what was typed: no other case, no longer name put in its place.
TEST_F(NameFieldTest, TypedNameIsTheNameLoggedIn)
{
    const struct {
        const char *typed;
        int passwordOf;
        int entered;
        const char *message;
    } cases[] = {
        {"ADMIN", 0, 0, "Nesprávny názov skupiny!"},
        {"vlci", 2, 0, "Nesprávny názov skupiny!"},
        {"VLCI 2", 1, 0, "Nesprávny názov skupiny!"},
        {"Vlci", 2, 2, nullptr},
        {"Vlci 2", 1, 1, nullptr},
    };
    for (const auto &c : cases) {
        messages.texts.clear();
        typePassword(c.passwordOf);
        typeName(QString::fromUtf8(c.typed));
        EXPECT_EQ(line()->text(), QString::fromUtf8(c.typed)) << c.typed << ": the field changed while typing";
        key(Qt::Key_Return);
        EXPECT_EQ(field()->currentText(), QString::fromUtf8(c.typed)) << c.typed;
        EXPECT_EQ(currentGroup, c.entered) << c.typed;
        const QStringList said = c.message ? QStringList {QString::fromUtf8(c.message)} : QStringList {};
        EXPECT_EQ(messages.texts, said) << c.typed;
        if (currentGroup != 0)
            click("Button4");
    }
}

// Completion offers the names that begin with what was typed, case for case, in a list beside
// the field, and leaves the field as typed.
TEST_F(NameFieldTest, CompletionOffersWithoutInserting)
{
    typeName("Vl");
    EXPECT_EQ(line()->text(), "Vl");
    EXPECT_FALSE(line()->hasSelectedText());
    ASSERT_TRUE(offering());
    const QAbstractItemModel *offers = field()->completer()->completionModel();
    QStringList names;
    for (int row = 0; row < offers->rowCount(); ++row)
        names << offers->index(row, 0).data().toString();
    EXPECT_EQ(names, QStringList({"Vlci 2", "Vlci"}));

    typeName("vl");
    EXPECT_FALSE(offering()) << "no name begins with a small v";
    EXPECT_EQ(line()->text(), "vl");
}

// The first Enter logs in, also with part of the name selected or with a list open; from a list
// it takes the item walked to, and with none walked to the name as typed.
TEST_F(NameFieldTest, FirstEnterLogsIn)
{
    struct Case
    {
        const char *what;
        std::function<void()> prepare;
        bool listOpen;
        int passwordOf;
        const char *loggedIn;
    };
    const Case cases[] = {
        {"part selected", [&] { typeName("Vlci"); line()->setSelection(1, 2); }, true, 2, "Vlci"},
        {"offers open", [&] { typeName("Vlc"); }, true, 2, nullptr},
        {"offers open, name complete", [&] { typeName("Vlci"); }, true, 2, "Vlci"},
        {"an offer walked to", [&] { typeName("Vl"); key(Qt::Key_Down); }, true, 1, "Vlci 2"},
        {"no offer", [&] { typeName("vlci"); }, false, 2, nullptr},
        {"the list open at an item", [&] {
             typeName("x");
             field()->showPopup();
             field()->view()->setCurrentIndex(field()->model()->index(2, 0));
         }, true, 2, "Vlci"},
    };
    for (const Case &c : cases) {
        messages.texts.clear();
        typePassword(c.passwordOf);
        c.prepare();
        EXPECT_EQ(offering() || field()->view()->isVisible(), c.listOpen) << c.what;
        key(Qt::Key_Return);
        if (c.loggedIn) {
            EXPECT_EQ(win1250::toUnicode(groups[currentGroup].name), QString::fromUtf8(c.loggedIn)) << c.what;
            EXPECT_TRUE(messages.texts.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(messages.texts, QStringList {"Nesprávny názov skupiny!"}) << c.what;
        }
        EXPECT_FALSE(offering()) << c.what;
        EXPECT_FALSE(field()->view()->isVisible()) << c.what;
        if (currentGroup != 0)
            click("Button4");
    }
}

} // namespace
