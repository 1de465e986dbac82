// SPDX-License-Identifier: GPL-3.0-or-later
// The login's name field used as a person does, through the window with real key presses and
// clicks: typing, its list, and the way on to the password.
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "platform/win1250.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>
#include <vector>

namespace {

// Groups whose names differ in case or in an ending, to be typed into the name field key by key.
class NameFieldTest : public FormDriver
{
protected:
    void SetUp() override
    {
        FormDriver::SetUp();
        type("Edit32", "Vlci 2");
        type("Edit33", "Vlci");
        type("Edit34", QStringLiteral("Líšky"));
        clock.set(EncodeTime(10, 0, 0));
        startNewCave();
        messages.texts.clear();
        // Lists of a field stay open only while its window has the keyboard.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QComboBox *field() const { return control<QComboBox>("ComboBox1"); }
    QLineEdit *line() const { return field()->lineEdit(); }
    QLineEdit *password() const { return control<QLineEdit>("MaskE1"); }
    // Whether any list is open over the window: the field's own, or one that completion opens.
    static bool listOpen() { return QApplication::activePopupWidget() != nullptr; }
    QString groupName(int group) const { return win1250::toUnicode(groups[group].name); }

    // The window that a keyboard's keys reach: an open list holds the keyboard, as a desktop's
    // grab gives it, else the game's window, where they go to the field with the focus.
    QWindow *keyboardWindow() const
    {
        const QWidget *list = QApplication::activePopupWidget();
        return list ? list->windowHandle() : form->windowHandle();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(keyboardWindow(), key, modifiers);
    }

    void typeKeys(const QString &text) const { ::typeKeys(keyboardWindow(), text); }

    void typeName(const QString &name) const
    {
        line()->clear();
        field()->setFocus();
        typeKeys(name);
    }

    // A click where a person clicks: on whatever lies at that point of the screen, an open list too.
    void clickAt(QWidget *widget, QPoint at) const
    {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }

    void clickMiddle(QWidget *widget) const { clickAt(widget, widget->rect().center()); }

    // The arrow button of the field, from the style that draws it.
    QPoint arrowButton() const
    {
        QStyleOptionComboBox option;
        option.initFrom(field());
        option.editable = true;
        option.subControls = QStyle::SC_All;
        return field()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field()).center();
    }

    // A person moves the mouse from the arrow to the name before the second click, and the list
    // takes a click after such a move at once; without one it ignores a release within a double-click.
    void clickItem(int row) const
    {
        QAbstractItemView *view = field()->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); })) << "the list did not open";
        const QPoint item = view->visualRect(field()->model()->index(row, 0)).center();
        QTest::mouseMove(view->viewport(), item);
        clickAt(view->viewport(), item);
    }

    // The ways to open the list, as in every combo box: its arrow button, Alt+Down and F4.
    struct Opening
    {
        const char *how;
        std::function<void()> open;
        bool byMouse;
    };
    std::vector<Opening> openings()
    {
        return {{"its button", [this] { clickAt(field(), arrowButton()); }, true},
                {"Alt+Down", [this] { key(Qt::Key_Down, Qt::AltModifier); }, false},
                {"F4", [this] { key(Qt::Key_F4); }, false}};
    }

    // The row of a group's name in the field's list: "admin" comes first, then the groups in order.
    static int rowOf(int group) { return group; }
};

// Typing opens no list and leaves exactly what was typed: no letter completed, selected or re-cased.
TEST_F(NameFieldTest, TypingOpensNoListAndKeepsTheName)
{
    for (const QString &typed : {QStringLiteral("V"), QStringLiteral("Vl"), QStringLiteral("vl"), QStringLiteral("VLCI"),
                                 QStringLiteral("Vlci"), QStringLiteral("lí"), QStringLiteral("adm")}) {
        typeName(typed);
        EXPECT_FALSE(listOpen()) << typed.toStdString();
        EXPECT_EQ(line()->text(), typed) << typed.toStdString();
        EXPECT_FALSE(line()->hasSelectedText()) << typed.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), field()) << typed.toStdString();
    }
}

// Enter in the closed field logs in with exactly the name it holds: what was typed, with no other
// case and no longer name put in its place, with part of it selected, or a name stepped to by Down.
TEST_F(NameFieldTest, EnterLogsInWithTheNameTheFieldHolds)
{
    const struct {
        const char *what;
        std::function<void()> prepare;
        int passwordOf;
        int entered; // 0: refused as an unknown name
        const char *name; // what the field holds after Enter
    } cases[] = {
        {"ADMIN", [&] { typeName("ADMIN"); }, 0, 0, "ADMIN"},
        {"another case", [&] { typeName("vlci"); }, 2, 0, "vlci"},
        {"VLCI 2", [&] { typeName("VLCI 2"); }, 1, 0, "VLCI 2"},
        {"líšky", [&] { typeName(QStringLiteral("líšky")); }, 3, 0, "líšky"},
        {"a name begun", [&] { typeName("Vlc"); }, 2, 0, "Vlc"},
        {"Vlci", [&] { typeName("Vlci"); }, 2, 2, "Vlci"},
        {"Vlci 2", [&] { typeName("Vlci 2"); }, 1, 1, "Vlci 2"},
        {"part selected", [&] { typeName("Vlci"); line()->setSelection(1, 2); }, 2, 2, "Vlci"},
        {"the next name by Down", [&] { field()->setCurrentIndex(rowOf(2)); key(Qt::Key_Down); }, 3, 3, "Líšky"},
    };
    for (const auto &c : cases) {
        messages.texts.clear();
        type("MaskE1", groupPassword(c.passwordOf));
        c.prepare();
        EXPECT_FALSE(listOpen()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), field()) << c.what;
        key(Qt::Key_Return);
        EXPECT_EQ(field()->currentText(), QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(currentGroup, c.entered) << c.what;
        const QStringList said = c.entered ? QStringList {} : QStringList {"Nesprávny názov skupiny!"};
        EXPECT_EQ(messages.texts, said) << c.what;
        if (currentGroup != 0)
            click("Button4");
    }
}

// The list opens from its button, Alt+Down or F4, as in every combo box, and Escape closes it
// leaving the name as it was.
TEST_F(NameFieldTest, ListOpensOnlyAsInEveryComboBox)
{
    for (const auto &[how, open, byMouse] : openings()) {
        typeName("Vl");
        open();
        EXPECT_TRUE(field()->view()->isVisible()) << how;
        key(Qt::Key_Escape);
        EXPECT_FALSE(listOpen()) << how;
        EXPECT_EQ(line()->text(), "Vl") << how;
    }
}

// Right after a name is typed, a click on the password field, or Tab, puts the keyboard there: the
// password goes into the password field, and Enter logs the group in.
TEST_F(NameFieldTest, PasswordFieldTakesTheKeyboardAfterAName)
{
    const std::pair<const char *, std::function<void()>> moves[] = {
        {"a click", [&] { clickMiddle(password()); }},
        {"Tab", [&] { key(Qt::Key_Tab); }},
    };
    for (const auto &[how, moveOn] : moves) {
        messages.texts.clear();
        password()->clear();
        typeName(groupName(2));
        moveOn();
        EXPECT_EQ(QApplication::focusWidget(), password()) << how;
        typeKeys(groupPassword(2));
        EXPECT_EQ(line()->text(), groupName(2)) << how;
        EXPECT_EQ(password()->text(), groupPassword(2)) << how;
        key(Qt::Key_Return);
        EXPECT_EQ(currentGroup, 2) << how;
        EXPECT_TRUE(messages.texts.isEmpty()) << how;
        click("Button4");
    }
}

// A name chosen from the open list, by a click on it or by Down and Enter, is taken into the field
// and the keyboard moves on to the password; nothing logs in before the password is typed.
TEST_F(NameFieldTest, NameChosenFromTheListMovesOnToThePassword)
{
    for (const Opening &c : openings()) {
        messages.texts.clear();
        password()->clear();
        field()->setCurrentIndex(rowOf(2));
        typeName("x");
        c.open();
        if (c.byMouse) {
            clickItem(rowOf(3));
        } else {
            key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
        EXPECT_FALSE(listOpen()) << c.how;
        EXPECT_EQ(line()->text(), groupName(3)) << c.how;
        EXPECT_EQ(QApplication::focusWidget(), password()) << c.how;
        EXPECT_TRUE(messages.texts.isEmpty()) << c.how << ": logged in before the password was typed: " << messages.texts.join(u'/').toStdString();
        EXPECT_EQ(currentGroup, 0) << c.how;

        typeKeys(groupPassword(3));
        key(Qt::Key_Return);
        EXPECT_EQ(currentGroup, 3) << c.how;
        EXPECT_TRUE(messages.texts.isEmpty()) << c.how;
        click("Button4");
    }
}

// Stepping through the names with the list closed stays in the name field, so Down can be pressed
// again, also after the list has been open and closed without a choice.
TEST_F(NameFieldTest, StepsInTheClosedFieldStayInIt)
{
    field()->setCurrentIndex(rowOf(1));
    field()->setFocus();
    key(Qt::Key_F4);
    key(Qt::Key_Escape);
    key(Qt::Key_Down);
    EXPECT_EQ(line()->text(), groupName(2));
    EXPECT_EQ(QApplication::focusWidget(), field());
    key(Qt::Key_Down);
    EXPECT_EQ(line()->text(), groupName(3));
    EXPECT_EQ(QApplication::focusWidget(), field());
}

} // namespace
