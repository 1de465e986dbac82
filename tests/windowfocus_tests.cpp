// SPDX-License-Identifier: GPL-3.0-or-later
// Where the group meets what the game shows: its messages over the main window, the about box
// above it, and the keyboard in the field whose code word is to be typed again.
#include "doubles/scriptedanswers.h"
#include "support/formdriver.h"

#include "core/savedgame.h"
#include "organiser/scoreboard.h"
#include "platform/messages.h"
#include "platform/timeofday.h"
#include "platform/win1250.h"
#include "shell/Unit2.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <functional>

namespace {

// What a real message box showed, seen while it was open.
struct SeenBox
{
    QString text;
    QWidget *owner = nullptr;
    QWindow *keptAbove = nullptr; // the window it is transient for
    QList<QWindow *> activated;   // the windows that took the keyboard meanwhile, in turn
};

// The real box, not the recording sink: whatever `show` opens is looked at and answered.
SeenBox answerRealBox(RecordingMessages &messages, const std::function<void()> &show)
{
    SeenBox seen;
    const QMetaObject::Connection activations = QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, [&](QWindow *window) { seen.activated << window; });
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.text = box->text();
        seen.owner = box->parentWidget();
        seen.keptAbove = box->windowHandle()->transientParent();
        box->accept();
    });
    answer.start();
    setMessageSink(nullptr);
    show();
    setMessageSink(&messages);
    QObject::disconnect(activations);
    return seen;
}

// An organiser has opened the projector's scoreboard and a group is in the cave.
class MessagesOverTheGame : public GameStarted
{
protected:
    void SetUp() override
    {
        GameStarted::SetUp();
        triggerAsAdmin("Tabula1");
        board = form->findChild<Scoreboard *>();
        ASSERT_NE(board, nullptr);
        click("Button5");
        loginGroup(1);
    }

    void activateScoreboard() const
    {
        board->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    }

    Scoreboard *board = nullptr;
};

// The clock's messages open over the main window, which is brought to the front for them, even
// while the scoreboard is the active window.
TEST_F(MessagesOverTheGame, ClockMessagesOpenOverTheMainWindow)
{
    const struct {
        const char *message;
        TDateTime now; // the game started at 10:00 and the group entered then
    } cases[] = {
        {"Musíš z jaskyne odísť!", EncodeTime(10, 2, 0)},
        {"Už je po všetkom!", EncodeTime(10, 0, 0) + timeLimit + EncodeTime(0, 0, 1)},
    };
    for (const auto &c : cases) {
        activateScoreboard();
        clock.set(c.now);
        const SeenBox box = answerRealBox(messages, [&] { tick(); });
        EXPECT_EQ(box.text, QString::fromUtf8(c.message));
        EXPECT_EQ(box.owner, form.get()) << c.message;
        EXPECT_EQ(box.keptAbove, form->windowHandle()) << c.message;
        EXPECT_EQ(box.activated.value(0), form->windowHandle()) << c.message << ": the main window came first";
        clock.set(EncodeTime(10, 0, 0));
        loginGroup(1);
    }
}

// While the main window is not shown yet, start-up's messages open over no window of the game.
TEST(MessagesBeforeTheWindow, OpenOverNoWindow)
{
    WorkingFolder folder;
    RecordingMessages messages;
    std::unique_ptr<QMainWindow> form;
    const SeenBox box = answerRealBox(messages, [&] { form = newMainWindow(); });
    EXPECT_FALSE(box.text.isEmpty());
    EXPECT_EQ(box.owner, nullptr);
    form.reset();
    resetGameState();
}

// The about box belongs to the main window, so a window manager keeps it above that window while
// it is open, and the main window activated meanwhile hands it the keyboard; it opens at 321, 240
// on the screen.
class AboutBoxTest : public GameStarted
{
protected:
    void SetUp() override
    {
        GameStarted::SetUp();
        Form2 = &about;
    }

    void TearDown() override
    {
        Form2 = nullptr;
        GameStarted::TearDown();
    }

    TForm2 about;
};

TEST_F(AboutBoxTest, BelongsToTheMainWindowAtItsPlace)
{
    for (int opening = 1; opening <= 2; ++opening) {
        control<QAction>("Oprograme1")->trigger();
        ASSERT_TRUE(about.isVisible()) << opening;
        EXPECT_EQ(about.windowHandle()->transientParent(), form->windowHandle()) << opening;
        EXPECT_EQ(about.frameGeometry().topLeft(), QPoint(321, 240)) << opening;
        EXPECT_FALSE(form->isEnabled()) << opening;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&about)) << opening;
        QTest::keyClick(QApplication::focusWindow(), Qt::Key_Escape);
        EXPECT_FALSE(about.isVisible()) << opening;
        EXPECT_TRUE(form->isEnabled()) << opening;
    }
}

// After a charge pass the keyboard is where the group goes on: in the first field whose word was
// wrong, ready for the word typed again, or on "Nabiť batérie" when no word was wrong, so the
// arrow keys step at once.
class ChargeFocusTest : public GroupInside
{
protected:
    static QString word(int code) { return win1250::toUnicode(codes[code]); }
    static QByteArray field(int code) { return QByteArray("Edit") + QByteArray::number(code); }
    QLineEdit *edit(int code) const { return control<QLineEdit>(field(code).constData()); }

    void typeInto(int code, const QString &text) { type(field(code).constData(), text); }
};

TEST_F(ChargeFocusTest, KeyboardGoesWhereTheGroupGoesOn)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const struct {
        const char *what;
        QMap<int, QString> typed;
        int firstWrong; // 0: none
        bool byEnter;   // Enter in the last field typed, else a click on the button
    } cases[] = {
        {"two wrong among right ones, by mouse", {{2, word(2)}, {5, QStringLiteral("zle")}, {9, QStringLiteral("tiež zle")}}, 5, false},
        {"two wrong among right ones, by Enter", {{3, word(3)}, {6, QStringLiteral("zle")}, {8, QStringLiteral("zle")}}, 6, true},
        {"only right ones", {{4, word(4)}}, 0, false},
        {"nothing typed, by Enter", {}, 0, true},
    };
    for (const auto &c : cases) {
        messages.texts.clear();
        for (auto it = c.typed.begin(); it != c.typed.end(); ++it)
            typeInto(it.key(), it.value());
        if (c.byEnter)
            QTest::keyClick(c.typed.isEmpty() ? edit(1) : edit(c.typed.lastKey()), Qt::Key_Return);
        else
            click("Button2");
        if (!c.firstWrong) {
            EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("Button2")) << c.what;
            continue;
        }
        ASSERT_EQ(QApplication::focusWidget(), edit(c.firstWrong)) << c.what;
        EXPECT_EQ(edit(c.firstWrong)->text(), QString()) << c.what << ": the wrong word is gone before it is typed again";
        typeKeys(form->windowHandle(), word(c.firstWrong));
        EXPECT_EQ(edit(c.firstWrong)->text(), word(c.firstWrong)) << c.what;
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
        EXPECT_LT(groups[1].codeUsed[c.firstWrong], 0) << c.what << ": the word typed again is redeemed";
    }
}

// The about box of the window under test, made as the program makes it at start.
class AboutBoxOf
{
public:
    AboutBoxOf()
    {
        Form2 = &box;
    }
    ~AboutBoxOf()
    {
        Form2 = nullptr;
    }
    AboutBoxOf(const AboutBoxOf &) = delete;
    AboutBoxOf &operator=(const AboutBoxOf &) = delete;

    TForm2 box;
};

// Whatever in front of the window closes, the about box by its close box or by Escape, a message or
// a question, the keyboard is back in the control that had it: the next letter goes there, not
// into the screen's first field nor onto "Návrat do jaskyne".
class BoxClosedFocusTest : public FormDriver
{
protected:
    void expectKeyboardBackIn(const char *field, const std::function<void()> &openAndClose)
    {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QLineEdit *edit = control<QLineEdit>(field);
        edit->setFocus();
        edit->clear();
        openAndClose();
        // Where a window manager gives the keyboard once the box is gone.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(QApplication::focusWidget(), edit) << field;
        QTest::sendKeyEvent(QTest::Click, form->windowHandle(), Qt::Key_unknown, QStringLiteral("q"), Qt::NoModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("q")) << field;
    }

    void checkEveryBox(const char *field)
    {
        AboutBoxOf about;
        const std::pair<const char *, std::function<void()>> closings[] = {
            {"the about box by its close box", [&] { about.box.close(); }},
            {"the about box by Escape", [&] { QTest::keyClick(&about.box, Qt::Key_Escape); }},
        };
        for (const auto &[how, close] : closings) {
            SCOPED_TRACE(how);
            expectKeyboardBackIn(field, [&] {
                control<QAction>("Oprograme1")->trigger();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&about.box));
                about.box.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&about.box));
                close();
                ASSERT_FALSE(about.box.isVisible());
            });
        }
        SCOPED_TRACE("a message and a question");
        expectKeyboardBackIn(field, [&] {
            answerRealBox(messages, [] { ShowMessage(QStringLiteral("Správa")); });
            answerRealBox(messages, [] {
                const RealQuestionBox real;
                askQuestion(QStringLiteral("Otázka?"), QStringLiteral("Áno"), QStringLiteral("Nie"));
            });
        });
    }
};

TEST_F(BoxClosedFocusTest, KeyboardIsBackWhereItWas)
{
    {
        SCOPED_TRACE("the set-up screen");
        checkEveryBox("Edit31");
    }
    clock.set(EncodeTime(10, 0, 0));
    startNewCave();
    loginGroup(1);
    messages.texts.clear();
    SCOPED_TRACE("the play screen");
    checkEveryBox("Edit9");
    EXPECT_TRUE(control<QLineEdit>("Edit1")->text().isEmpty());
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
}

} // namespace
