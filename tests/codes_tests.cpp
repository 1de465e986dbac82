// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/win1250.h"

#include <QProgressBar>
#include <QtTest/QTest>

namespace {

class CodesTest : public GroupInside
{
protected:
    static QString code(int i) { return win1250::toUnicode(codes[i]); }
    static const char *edit(int i) { return editNames[i]; }

    void charge(const QMap<int, QString> &typed)
    {
        for (auto it = typed.begin(); it != typed.end(); ++it)
            type(edit(it.key()), it.value());
        click("Button2");
    }

    static inline const char *editNames[] = {"",       "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                                             "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13",
                                             "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20",
                                             "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27",
                                             "Edit28", "Edit29", "Edit30"};
};

// A press with every field empty counts nothing and says nothing, but saves what the screen shows.
TEST_F(CodesTest, EmptyPassStillSaves)
{
    charge({});
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(groups[1].codeUsed, Group().codeUsed);
    EXPECT_EQ(folder.read(SavedGameFile), savedGameText());
    EXPECT_FALSE(control<QProgressBar>("ProgressBar1")->isVisible());
}

// Each field is judged against its own word after lower-casing both sides, and nothing else.
TEST_F(CodesTest, FieldsAreJudgedAgainstTheirOwnWord)
{
    codes[5] = win1250::fromUnicode(u"Šťastie");
    struct {
        int field;
        QString typed;
        bool accepted;
    } cases[] = {
        {1, code(1), true},
        {2, code(2).toUpper(), true},
        {5, QStringLiteral("ŠŤASTIE"), true},
        {6, u' ' + code(6), false},
        {7, code(7) + u' ', false},
        {4, code(3), false},
    };
    for (const auto &c : cases) {
        messages.texts.clear();
        const int lightBefore = groups[1].light;
        charge({{c.field, c.typed}});
        const QString label = QStringLiteral("Label%1").arg(c.field);
        if (c.accepted) {
            EXPECT_TRUE(messages.texts.isEmpty()) << c.field;
            EXPECT_EQ(groups[1].codeUsed[c.field], -1);
            EXPECT_EQ(groups[1].light, lightBefore + 1);
            const QLabel *mark = control<QLabel>(label.toLatin1());
            EXPECT_EQ(mark->text(), QStringLiteral("%1.   OK").arg(c.field));
            EXPECT_LE(mark->fontMetrics().horizontalAdvance(mark->text()), mark->width()) << "OK is cut off";
            EXPECT_FALSE(control<QLineEdit>(edit(c.field))->isVisible());
        } else {
            EXPECT_EQ(messages.texts, QStringList {QStringLiteral("%1. kód nie je taký!").arg(c.field)});
            EXPECT_EQ(groups[1].codeUsed[c.field], 1);
            EXPECT_EQ(groups[1].light, lightBefore);
            EXPECT_TRUE(control<QLineEdit>(edit(c.field))->text().isEmpty());
        }
        EXPECT_EQ(text("LabelBenzin"), QString::number(groups[1].light));
        EXPECT_EQ(folder.read(SavedGameFile), savedGameText());
    }
}

// Wrong, wrong, right leaves the counter at -3 and one unit of light; a redeemed field is skipped.
TEST_F(CodesTest, CounterKeepsTheTries)
{
    charge({{7, "x"}});
    charge({{7, "y"}});
    charge({{7, code(7)}});
    EXPECT_EQ(groups[1].codeUsed[7], -3);
    EXPECT_EQ(groups[1].light, 1);
    control<QLineEdit>("Edit7")->setText("still here");
    charge({});
    EXPECT_EQ(groups[1].codeUsed[7], -3);
    EXPECT_EQ(groups[1].light, 1);
    EXPECT_EQ(groups[2].codeUsed[7], 0);
}

// One press handles every field in order: messages in field order, light shown after each word.
TEST_F(CodesTest, OnePassManyFields)
{
    QStringList lightWhileOpen;
    messages.whileOpen = [&](const QString &) { lightWhileOpen << text("LabelBenzin"); };
    charge({{1, code(1)}, {3, "zle"}, {9, code(9)}, {12, code(12)}, {20, "tiez zle"}, {25, code(25)}, {30, code(30)}});
    EXPECT_EQ(messages.texts, (QStringList {QStringLiteral("3. kód nie je taký!"), QStringLiteral("20. kód nie je taký!")}));
    EXPECT_EQ(lightWhileOpen, (QStringList {"1", "3"}));
    EXPECT_EQ(groups[1].light, 5);
    EXPECT_EQ(text("LabelBenzin"), "5");
}

// When the clock sends the group out during a wrong word's message, the pass stops right there.
TEST_F(CodesTest, VisitEndingDuringTheMessageStopsThePass)
{
    messages.whileOpen = [this](const QString &text) {
        if (text.startsWith(u"2."))
            clock.advance(EncodeTime(0, 2, 0)), tick();
    };
    charge({{1, code(1)}, {2, "zle"}, {3, code(3)}});
    EXPECT_EQ(messages.texts, (QStringList {QStringLiteral("2. kód nie je taký!"), QStringLiteral("Musíš z jaskyne odísť!")}));
    EXPECT_EQ(currentGroup, 0);
    EXPECT_EQ(groups[1].codeUsed[1], -1);
    EXPECT_EQ(groups[1].codeUsed[2], 0);
    EXPECT_EQ(groups[1].codeUsed[3], 0);
    EXPECT_EQ(groups[1].light, 1);
    EXPECT_EQ(groups[0].codeUsed, Group().codeUsed);
    EXPECT_EQ(groups[0].light, 0);
    EXPECT_FALSE(control<QProgressBar>("ProgressBar1")->isVisible());
    EXPECT_EQ(folder.read(SavedGameFile), savedGameText());
}

// When a pass with no wrong word ends the focus is off the code fields, on the charge button, so
// that a plain arrow key steps at once and Enter charges again; after a wrong word it waits in
// that word's field for the word typed again.
TEST_F(CodesTest, FocusLeavesTheCodeFieldsAfterAPass)
{
    const struct {
        int field;
        QString typed;
        const char *focus;
    } passes[] = {{3, QStringLiteral("zle"), "Edit3"}, {2, code(2), "Button2"}};
    for (const auto &[field, typed, focus] : passes) {
        type(edit(field), typed);
        control<QWidget>(edit(field))->setFocus();
        pressEnter(edit(field));
        EXPECT_EQ(form->focusWidget(), control<QWidget>(focus)) << field;
    }
    EXPECT_EQ(groups[1].light, 1);
    groups[1].column = 3;
    QTest::keyClick(form->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(groups[1].column, 4);
    EXPECT_EQ(groups[1].light, 0);
}

} // namespace
