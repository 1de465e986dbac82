// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/recordingmessages.h"
#include "doubles/scriptedanswers.h"
#include "support/folderlockprobe.h"
#include "support/gamewindow.h"
#include "support/workingfolder.h"

#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/formfont.h"
#include "platform/placement.h"
#include "platform/timage.h"
#include "platform/win1250.h"
#include "shell/Unit2.h"
#include "shell/folderlock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

const QString SetUpCaption = QStringLiteral("Kavernik: Príprava na vstup do jaskyne");
const QString Scolding = QStringLiteral("To už nikdy nerob! Zavolaj rýchlo admina.");
const QString NoCodes = QStringLiteral("Súbor s kódmi sa nenašiel, použije sa default.");
const QString NoPasswords = QStringLiteral("Súbor s heslami sa nenašiel, použije sa default.");
const QString NoField = QStringLiteral("Súbor s poľom sa nenašiel, použije sa default.");
constexpr QSize ShortClient(792, 477);
constexpr QSize TallClient(792, 619);

AnsiString numbered(const char *word, int count)
{
    AnsiString text;
    for (int i = 1; i <= count; ++i)
        text += word + IntToStr(i) + "\r\n";
    return text;
}

// Types as a keyboard does, one character per key, whatever the character.
void typeText(QWidget *target, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

class ShellTest : public ::testing::Test
{
protected:
    ShellTest() { resetGameState(); }

    ~ShellTest() override
    {
        form.reset();
        Form2 = nullptr;
        resetGameState();
    }

    void start()
    {
        form = newMainWindow();
    }

    template<typename T = QWidget>
    T *control(const QString &name) const
    {
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QWidget *clientArea() const { return form->centralWidget(); }

    // One screen visible and enabled, the others invisible and disabled, as the handlers switch them.
    void switchTo(const QString &screen) const
    {
        for (const char *name : Screens) {
            QWidget *panel = control(QString::fromLatin1(name));
            panel->setVisible(name == screen);
            panel->setEnabled(name == screen);
        }
    }

    void switchToScreenOf(const QWidget *field) const
    {
        for (const char *name : Screens) {
            if (control(QString::fromLatin1(name))->isAncestorOf(field))
                switchTo(QString::fromLatin1(name));
        }
    }

    // The password, the login's name box and every edit of the play and set-up screens.
    QList<QWidget *> textFields() const
    {
        QList<QWidget *> fields {control("MaskE1"), control("ComboBox1")};
        for (int number = 1; number <= 37; ++number)
            fields << control(QStringLiteral("Edit%1").arg(number));
        return fields;
    }

    static QLineEdit *lineEditOf(QWidget *field)
    {
        auto *edit = qobject_cast<QLineEdit *>(field);
        return edit ? edit : static_cast<QComboBox *>(field)->lineEdit();
    }

    static constexpr const char *Screens[] = {"Panel1", "Panel2", "Panel3", "Panel8"};

    WorkingFolder folder;
    RecordingMessages messages;
    std::unique_ptr<QMainWindow> form;
};

// With no configuration file, start-up reports kody.txt, hesla.txt and pole.txt in that order and
// nothing for limit.txt, each under the set-up caption and while no window is shown yet.
TEST_F(ShellTest, MissingFilesAreReportedBeforeTheWindowShows)
{
    QStringList titles;
    int windowsShown = 0;
    messages.whileOpen = [&](const QString &) {
        titles << applicationTitle();
        for (const QWidget *window : QApplication::topLevelWidgets())
            windowsShown += window->isVisible();
    };
    start();
    EXPECT_EQ(messages.texts, (QStringList {NoCodes, NoPasswords, NoField}));
    EXPECT_EQ(titles, (QStringList {SetUpCaption, SetUpCaption, SetUpCaption}));
    EXPECT_EQ(windowsShown, 0);
}

// limit.txt is reported at once, before the window is arranged and given its caption; kody.txt,
// hesla.txt and pole.txt come last, under the set-up caption.
TEST_F(ShellTest, LimitIsReportedBeforeTheCaptionAndTheOtherFilesAfterIt)
{
    folder.write("limit.txt", "0:30:00");
    QStringList captions;
    QList<bool> arranged;
    messages.whileOpen = [&](const QString &) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->inherits("TForm1")) {
                captions << window->windowTitle();
                arranged << !window->findChild<QWidget *>("Panel1")->isEnabled();
            }
        }
    };
    start();
    EXPECT_EQ(messages.texts, (QStringList {QStringLiteral("Vstupný súbor limit.txt chybný!"), NoCodes, NoPasswords, NoField}));
    EXPECT_EQ(captions, (QStringList {QString(), SetUpCaption, SetUpCaption, SetUpCaption}));
    EXPECT_EQ(arranged, (QList<bool> {false, true, true, true}));
    EXPECT_EQ(timeLimit, OneHour);
}

// Start-up reads kody.txt, hesla.txt and pole.txt in this order and reports each missing or short one once.
TEST_F(ShellTest, ConfigurationIsReportedInFileOrder)
{
    struct Case
    {
        const char *what;
        QList<std::pair<QString, AnsiString>> files;
        QStringList expected;
    };
    const AnsiString fullField = QByteArray("1 ").repeated(CaveSize * CaveSize);
    const Case cases[] = {
        {"short files",
         {{"kody.txt", "alfa beta\r\n"}, {"hesla.txt", "admin g1 g2\r\n"}, {"pole.txt", "1 2 3\r\n"}},
         {QStringLiteral("Súbor s kódmi obsahuje len 2 kódov. Zvyšné ostanú default."),
          QStringLiteral("Súbor s heslami obsahuje len 3 hesiel. Zvyšné ostanú default."),
          QStringLiteral("Súbor s poľom obsahuje len 3 údajov. Zvyšné ostanú default.")}},
        {"empty password file and no field",
         {{"kody.txt", numbered("kod", CodeCount)}, {"hesla.txt", ""}},
         {QStringLiteral("Súbor s heslami je prázdny. Heslá ostanú default."), NoField}},
        {"complete files and a good limit",
         {{"limit.txt", "0:45:00\r\n"}, {"kody.txt", numbered("kod", CodeCount)},
          {"hesla.txt", numbered("heslo", GroupCount + 1)}, {"pole.txt", fullField}},
         {}},
    };
    for (const Case &c : cases) {
        WorkingFolder caseFolder;
        for (const auto &[name, bytes] : c.files)
            caseFolder.write(name, bytes);
        messages.texts.clear();
        start();
        EXPECT_EQ(messages.texts, c.expected) << c.what;
    }
}

// A limit.txt that is no time stops the start-up with the conversion error before any other file
// is read: no message, and no saved game.
TEST_F(ShellTest, TimeLimitThatIsNoTimeStopsTheStartUp)
{
    folder.write("limit.txt", "abc\r\n");
    try {
        start();
        ADD_FAILURE() << "the start-up went on";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'abc' is not a valid time"));
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_FALSE(folder.exists(SavedGameFile));
}

// Reading the folder again before the set-up says what the start-up says, in its order, shows a limit
// that is no time and keeps the hour, and keeps what the files no longer supply from the last reading,
// but for the groups' passwords, which go back to the built-in ones.
TEST_F(ShellTest, ReadingAgainKeepsWhatTheFilesNoLongerSupply)
{
    folder.write("limit.txt", "0:30:00\r\n");
    folder.write("kody.txt", numbered("kod", CodeCount));
    folder.write("hesla.txt", numbered("heslo", GroupCount + 1));
    start();
    ASSERT_EQ(timeLimit, EncodeTime(0, 30, 0));
    ASSERT_EQ(passwords[1], "heslo2");

    folder.write("limit.txt", "abc\r\n" + QStringLiteral("čas\r\n").toUtf8() + win1250::fromUnicode(u"čas\r\n"));
    folder.write("kody.txt", "novy\r\n");
    ASSERT_TRUE(QFile::remove(QStringLiteral("hesla.txt")));
    folder.write("pole.txt", "5\r\n");
    messages.texts.clear();
    readConfigurationAgain(form.get());
    EXPECT_EQ(messages.texts,
              (QStringList {QStringLiteral("Súbor limit.txt má na riadku 2 písmená v kódovaní UTF-8, hoci zvyšok súboru je "
                                           "vo Windows-1250, preto sa zobrazia pokazené. Ulož celý súbor v jednom kódovaní."),
                            QStringLiteral("'abc' is not a valid time"),
                            QStringLiteral("Súbor s kódmi obsahuje len 1 kódov. Zvyšné ostanú default."), NoPasswords,
                            QStringLiteral("Súbor s poľom obsahuje len 1 údajov. Zvyšné ostanú default.")}));
    EXPECT_EQ(timeLimit, OneHour);
    EXPECT_EQ(codes[1], "novy");
    EXPECT_EQ(codes[2], "kod2");
    EXPECT_EQ(adminPassword, "heslo1");
    EXPECT_EQ(passwords[0], "heslo1");
    EXPECT_EQ(passwords[1], builtinGroupPassword(1));
    EXPECT_EQ(caveField[0][0], 5);
    EXPECT_EQ(caveField[0][1], defaultCave[0][1]);
}

// Start-up leaves the set-up screen alone on the window under its caption, the overview waiting on
// the play screen's place, no game ready and the clock not yet running.
TEST_F(ShellTest, StartUpLeavesTheSetUpScreen)
{
    gameReady = true;
    start();
    EXPECT_FALSE(gameReady);
    EXPECT_EQ(form->windowTitle(), SetUpCaption);
    EXPECT_EQ(applicationTitle(), SetUpCaption);
    for (const char *name : {"Panel1", "Panel2", "Panel8"}) {
        EXPECT_TRUE(control(name)->isHidden()) << name;
        EXPECT_FALSE(control(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(control("Panel3")->isHidden());
    EXPECT_TRUE(control("Panel3")->isEnabled());
    EXPECT_EQ(control("Panel3")->geometry(), QRect(QPoint(0, 108), QSize(792, 369)));
    EXPECT_EQ(control("Panel8")->geometry(), control("Panel2")->geometry());
    EXPECT_FALSE(control<QTimer>("Timer1")->isActive());

    const QFont canvasFont = control<TImage>("Image1")->canvas().Font.font;
    EXPECT_EQ(canvasFont.pixelSize(), 15);
    EXPECT_TRUE(canvasFont.bold());
    EXPECT_TRUE(canvasFont.styleStrategy() & QFont::NoAntialias);
}

// The window is placed in the free area of its screen by the size it had before the set-up screen
// shrank it; the offscreen screen (800 × 600) is too small for it, so its corner is the area's.
TEST_F(ShellTest, WindowIsPlacedBeforeItShrinks)
{
    start();
    const QRect available = form->screen()->availableGeometry();
    const int menuHeight = form->height() - clientArea()->height();
    const QSize designed(TallClient.width(), TallClient.height() + menuHeight);
    EXPECT_EQ(form->pos(), placementIn(available, designed));
    EXPECT_TRUE(available.contains(form->pos()));
}

// A window that fits is centred in the free area, the halves truncated toward zero; one that does not
// fit keeps its top-left corner in the area, on any screen of the desktop.
TEST(Placement, CentresInTheFreeAreaAndKeepsTheCornerInside)
{
    struct Case
    {
        const char *what;
        QRect available;
        QSize frame;
        QPoint expected;
    };
    const Case cases[] = {
        {"full HD", {0, 0, 1920, 1080}, {800, 670}, {560, 205}},
        {"a panel at the top", {0, 32, 1920, 1048}, {800, 670}, {560, 221}},
        {"a dock at the left", {64, 0, 1856, 1080}, {800, 670}, {592, 205}},
        {"odd halves", {0, 0, 1366, 768}, {801, 671}, {282, 48}},
        {"second screen", {1920, 0, 1280, 1024}, {800, 670}, {2160, 177}},
        {"too tall: full HD at scale 2", {0, 0, 960, 540}, {800, 670}, {80, 0}},
        {"too tall under a panel", {0, 27, 960, 513}, {800, 670}, {80, 27}},
        {"too wide and too tall", {10, 20, 640, 480}, {800, 670}, {10, 20}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placementIn(c.available, c.frame), c.expected) << c.what;
}

// The client area just encloses the visible controls, 792 × 477 with the set-up or entrance screen
// and 792 × 619 with play or overview; the window follows it and cannot be resized.
TEST_F(ShellTest, ClientAreaFitsTheScreenShown)
{
    start();
    form->show();
    EXPECT_EQ(clientArea()->size(), ShortClient);
    const std::pair<const char *, QSize> cases[] = {
        {"Panel1", ShortClient}, {"Panel2", TallClient}, {"Panel1", ShortClient},
        {"Panel8", TallClient},  {"Panel1", ShortClient},
    };
    for (const auto &[screen, client] : cases) {
        switchTo(screen);
        EXPECT_EQ(clientArea()->size(), client) << screen;
        EXPECT_EQ(form->size(), QSize(client.width(), client.height() + form->menuBar()->height())) << screen;
        EXPECT_EQ(form->minimumSize(), form->maximumSize()) << screen;
    }
}

// The set-up screen lies over the cave view and the chart; once the entrance replaces it, both are in view.
TEST_F(ShellTest, SetUpScreenCoversTheCaveViewAndChart)
{
    start();
    form->show();
    const auto topmostOver = [&](const char *name) {
        return clientArea()->childAt(control(name)->geometry().center());
    };
    QWidget *setUp = control("Panel3");
    for (const char *image : {"Image1", "Image2"})
        EXPECT_TRUE(setUp->isAncestorOf(topmostOver(image)) || topmostOver(image) == setUp) << image;
    switchTo("Panel1");
    for (const char *image : {"Image1", "Image2"})
        EXPECT_EQ(topmostOver(image), control(image)) << image;
}

// Every screen's controls lie inside it and none covers another.
TEST_F(ShellTest, ScreenControlsDoNotOverlap)
{
    start();
    goThroughEveryScreen(*form);
    for (const char *screen : {"Panel1", "Panel2", "Panel3", "Panel8", "Panel9"}) {
        QWidget *panel = control(screen);
        const QList<QWidget *> controls = panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place = controls[i]->geometry();
            EXPECT_TRUE(panel->rect().contains(place)) << controls[i]->objectName().toStdString();
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(place.intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
        }
    }
}

// Every label of both windows shows its whole text in its box, in the fonts this machine has.
TEST_F(ShellTest, LabelsShowTheirWholeText)
{
    start();
    goThroughEveryScreen(*form);
    TForm2 about;
    for (const QLabel *label : form->findChildren<QLabel *>() + about.findChildren<QLabel *>()) {
        if (label->wordWrap() || label->text().isEmpty())
            continue;
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->objectName().toStdString();
    }
}

// A font of the forms is a face the machine really has, at the designed pixel size.
TEST(FormFont, IsAFaceTheMachineHas)
{
    for (const QString &designed : {QStringLiteral("Verdana"), QStringLiteral("MS Sans Serif")}) {
        const QFont font = formFont(11, true, designed);
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), font.family()) << designed.toStdString();
        EXPECT_EQ(shown.pixelSize(), 11) << designed.toStdString();
        EXPECT_TRUE(shown.bold()) << designed.toStdString();
    }
}

// Enter in a field presses the default button of the screen shown; a focused other button answers
// Enter itself, and the default button then stays unpressed.
TEST_F(ShellTest, EnterPressesTheScreensDefaultButton)
{
    struct Case
    {
        const char *screen;
        const char *field;
        Qt::Key key;
        const char *pressed;
        const char *notPressed;
    };
    const auto pressEnter = [this](const Case &c) {
        switchTo(c.screen);
        QSignalSpy pressed(control<QAbstractButton>(c.pressed), &QAbstractButton::clicked);
        QSignalSpy defaultPressed(control<QAbstractButton>(c.notPressed ? c.notPressed : c.pressed),
                                  &QAbstractButton::clicked);
        QTest::keyClick(control(c.field), c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(pressed.count(), 1) << c.field;
        if (c.notPressed) {
            EXPECT_EQ(defaultPressed.count(), 0) << c.field;
        }
    };
    // The set-up screen as the window starts, then the others once a game has shown them.
    const Case setUp[] = {
        {"Panel3", "Edit31", Qt::Key_Return, "Button3", nullptr},
        {"Panel3", "Edit34", Qt::Key_Return, "Button3", nullptr},
    };
    const Case later[] = {
        {"Panel1", "ComboBox1", Qt::Key_Return, "Button1", nullptr},
        {"Panel1", "MaskE1", Qt::Key_Enter, "Button1", nullptr},
        {"Panel2", "Edit17", Qt::Key_Return, "Button2", nullptr},
        {"Panel2", "Button4", Qt::Key_Return, "Button4", "Button2"},
        {"Panel2", "BitBtnUp", Qt::Key_Return, "BitBtnUp", "Button2"},
    };
    start();
    form->show();
    for (const Case &c : setUp)
        pressEnter(c);
    goThroughEveryScreen(*form);
    for (const Case &c : later)
        pressEnter(c);
}

// The code fields and both passwords show every character as "*"; the group names stay readable.
TEST_F(ShellTest, SecretFieldsShowStars)
{
    start();
    goThroughEveryScreen(*form);
    for (int number = 1; number <= 37; ++number) {
        QLineEdit *field = control<QLineEdit>(QStringLiteral("Edit%1").arg(number));
        field->setText(QStringLiteral("ab"));
        EXPECT_EQ(field->displayText(), number <= 31 ? QStringLiteral("**") : QStringLiteral("ab")) << number;
    }
    control<QLineEdit>("MaskE1")->setText(QStringLiteral("heslo"));
    EXPECT_EQ(control<QLineEdit>("MaskE1")->displayText(), QStringLiteral("*****"));
}

// A typed character that Windows-1250 cannot hold becomes "?" at once, in every field and in the
// login's name box; the code page's own letters stay.
TEST_F(ShellTest, TypedTextKeepsToTheCodePage)
{
    start();
    goThroughEveryScreen(*form);
    for (QWidget *field : textFields()) {
        QLineEdit *edit = lineEditOf(field);
        edit->clear();
        switchToScreenOf(field);
        typeText(field, QStringLiteral("Žľ€中ô"));
        EXPECT_EQ(edit->text(), QStringLiteral("Žľ€?ô")) << field->objectName().toStdString();
    }
}

// A text pasted into any field, the login's name box included, keeps its first line and no control character.
TEST_F(ShellTest, PastedTextKeepsItsFirstLine)
{
    start();
    goThroughEveryScreen(*form);
    QGuiApplication::clipboard()->setText(QStringLiteral("Vl\tci\x1A\r\n2. riadok\r\n"));
    for (QWidget *field : textFields()) {
        QLineEdit *edit = lineEditOf(field);
        edit->setText(QStringLiteral("ab"));
        edit->setCursorPosition(1);
        switchToScreenOf(field);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("aVlcib")) << field->objectName().toStdString();
    }
}

// Closing the window saves the game once the set-up is done, then scolds if a group is in the
// cave, and always lets the window close.
TEST_F(ShellTest, ClosingSavesAndScolds)
{
    struct Case
    {
        bool ready;
        int group;
        bool saved;
        QStringList said;
    };
    const Case cases[] = {
        {false, 0, false, {}},
        {true, 0, true, {}},
        {true, 3, true, {Scolding}},
    };
    for (const Case &c : cases) {
        WorkingFolder caseFolder;
        start();
        messages.texts.clear();
        gameReady = c.ready;
        currentGroup = c.group;
        bool savedBeforeScolding = false;
        messages.whileOpen = [&](const QString &) { savedBeforeScolding = caseFolder.exists(SavedGameFile); };
        EXPECT_TRUE(form->close());
        EXPECT_EQ(caseFolder.exists(SavedGameFile), c.saved) << c.ready << c.group;
        if (c.saved) {
            EXPECT_EQ(caseFolder.read(SavedGameFile), savedGameText());
        }
        EXPECT_EQ(messages.texts, c.said) << c.ready << c.group;
        EXPECT_EQ(savedBeforeScolding, !c.said.isEmpty());
        messages.whileOpen = nullptr; // it watches this case's folder only
    }
}

// When the save at the close fails, the close asks first: staying keeps the window and the game,
// closing anyway goes on as any close does. The failure itself is reported once.
TEST_F(ShellTest, ClosingWithAFailingSaveAsksFirst)
{
    const QString saveFailed = QStringLiteral("Hru sa nepodarilo uložiť do súboru data.txt!");
    struct Case
    {
        bool closeAnyway;
        int group;
        bool closed;
        QStringList said;
    };
    const Case cases[] = {
        {false, 3, false, {saveFailed}},
        {true, 0, true, {saveFailed}},
        {true, 3, true, {saveFailed, Scolding}},
    };
    for (const Case &c : cases) {
        WorkingFolder caseFolder;
        ASSERT_TRUE(QDir(caseFolder.path()).mkdir(SavedGameFile));
        ScriptedAnswers answers;
        answers.answer = c.closeAnyway;
        start();
        form->show();
        messages.texts.clear();
        gameReady = true;
        currentGroup = c.group;
        EXPECT_EQ(form->close(), c.closed) << c.closeAnyway << c.group;
        EXPECT_EQ(form->isVisible(), !c.closed);
        EXPECT_EQ(answers.questions, QStringList {QStringLiteral("Hru sa nepodarilo uložiť do súboru data.txt. Ak program "
                                                                 "zavrieš, neuložený stav hry sa stratí. Zavrieť aj tak?")});
        EXPECT_EQ(messages.texts, c.said) << c.closeAnyway << c.group;
        EXPECT_EQ(currentGroup, c.group);

        // Once saving works again, the close neither asks nor reports.
        ASSERT_TRUE(QDir(caseFolder.path()).rmdir(SavedGameFile));
        messages.texts.clear();
        currentGroup = 0;
        form->show();
        EXPECT_TRUE(form->close());
        EXPECT_EQ(answers.questions.size(), 1);
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_TRUE(caseFolder.exists(SavedGameFile));
    }
}

// The menu's only item opens the about box and holds the main window until the box is closed, by
// its close button or by Escape, as often as it is opened; the box is a fixed 273 × 154 dialog.
TEST_F(ShellTest, AboutBoxHoldsTheMainWindow)
{
    start();
    TForm2 about;
    Form2 = &about;
    form->show();
    // "O programe" first, then the organisers' menu "Hra", then the help.
    ASSERT_EQ(form->menuBar()->actions().size(), 3);
    QAction *menuItem = form->menuBar()->actions().first();
    EXPECT_EQ(menuItem->objectName(), "Oprograme1");
    EXPECT_EQ(form->menuBar()->actions()[1]->menu()->objectName(), "Hra1");
    EXPECT_EQ(form->menuBar()->actions()[2]->objectName(), "Pomocnik1");
    // The close button in the title bar asks the window system to close the box's window.
    const auto pressCloseButton = [&] {
        QCloseEvent request;
        QCoreApplication::sendEvent(about.windowHandle(), &request);
        EXPECT_TRUE(request.isAccepted());
    };
    const std::pair<const char *, std::function<void()>> closings[] = {
        {"close button", pressCloseButton},
        {"Escape", [&] { QTest::keyClick(&about, Qt::Key_Escape); }},
        {"close button again", pressCloseButton},
    };
    for (const auto &[how, closeBox] : closings) {
        menuItem->trigger();
        EXPECT_FALSE(form->isEnabled()) << how;
        EXPECT_TRUE(about.isVisible()) << how;
        closeBox();
        EXPECT_TRUE(form->isEnabled()) << how;
        EXPECT_FALSE(about.isVisible()) << how;
    }
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Kavernik - O programe"));
    EXPECT_EQ(about.minimumSize(), QSize(273, 154));
    EXPECT_EQ(about.maximumSize(), QSize(273, 154));
}

// Ctrl+Q takes the close box's path: the same save, the same scolding, the same question when the
// save fails, and the window closes, or stays, as it would by its close box.
TEST_F(ShellTest, CtrlQClosesAsTheCloseBoxDoes)
{
    struct Case
    {
        const char *what;
        bool ready;
        int group;
        bool saveFails;
        bool closeAnyway;
    };
    const Case cases[] = {
        {"set-up", false, 0, false, true},
        {"entrance", true, 0, false, true},
        {"group inside", true, 3, false, true},
        {"failing save, stay", true, 3, true, false},
        {"failing save, close", true, 0, true, true},
    };
    using Outcome = std::tuple<bool, bool, QStringList, QStringList>; // shown, saved, said, asked
    const auto closeBox = [this] {
        QCloseEvent close;
        QCoreApplication::sendEvent(form->windowHandle(), &close);
    };
    const auto ctrlQ = [this] { QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier); };
    for (const Case &c : cases) {
        std::vector<Outcome> outcomes;
        for (const std::function<void()> &closeWindow : {std::function<void()>(closeBox), std::function<void()>(ctrlQ)}) {
            WorkingFolder caseFolder;
            if (c.saveFails) {
                ASSERT_TRUE(QDir(caseFolder.path()).mkdir(SavedGameFile));
            }
            ScriptedAnswers answers;
            answers.answer = c.closeAnyway;
            start();
            form->show();
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            messages.texts.clear();
            gameReady = c.ready;
            currentGroup = c.group;
            closeWindow();
            outcomes.emplace_back(form->isVisible(), QFileInfo(caseFolder.path(), SavedGameFile).isFile(),
                                  messages.texts, answers.questions);
            form.reset();
            // Saving works again, so the next close reports its failure afresh.
            if (c.saveFails) {
                ASSERT_TRUE(QDir(caseFolder.path()).rmdir(SavedGameFile));
                EXPECT_TRUE(saveGame());
            }
        }
        EXPECT_EQ(outcomes[1], outcomes[0]) << c.what;
        EXPECT_EQ(std::get<0>(outcomes[0]), !c.closeAnyway) << c.what;
    }
}

// F1 and the menu item "Pomocník" after "Hra" open one help window: a text browser with the rules
// for the groups, the guide for organisers, the keys and the exit codes, in Slovak. Escape closes it.
TEST_F(ShellTest, F1AndTheMenuOpenTheHelp)
{
    start();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QAction *menuItem = form->menuBar()->actions().last();
    EXPECT_EQ(menuItem->text(), QStringLiteral("Po&mocník"));

    QTest::keyClick(form.get(), Qt::Key_F1);
    const QList<QTextBrowser *> opened = form->findChildren<QTextBrowser *>();
    ASSERT_EQ(opened.size(), 1);
    QTextBrowser *help = opened.first();
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Kavernik: pomocník"));
    const QString text = help->toPlainText();
    for (const char *part : {"Pravidlá pre hráčov", "Návod pre organizátora", "F1", "Ctrl+Q", "druhá kópia hry"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;

    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    menuItem->trigger();
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(form->findChildren<QTextBrowser *>().size(), 1);
}

} // namespace

namespace {

const QString AnotherCopyRuns = QStringLiteral("V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.");

} // namespace

// One copy plays per folder: a second one is refused with one sentence for as long as the first runs,
// however long that is, and may play once the first has ended. The lock leaves no file behind.
TEST(FolderLockTest, OneCopyPlaysPerFolder)
{
    const WorkingFolder folder;
    RecordingMessages messages;
    {
        FolderLock first;
        ASSERT_TRUE(first.acquire());
        EXPECT_TRUE(folderIsLocked(folder.path()));
        FolderLock second;
        EXPECT_FALSE(second.acquire());
        FolderLock third;
        EXPECT_FALSE(third.acquire());
    }
    EXPECT_EQ(messages.texts, QStringList(2, AnotherCopyRuns));
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << "the refused copies wrote nothing, and the lock is no file";

    messages.texts.clear();
    FolderLock afterTheFirst;
    EXPECT_TRUE(afterTheFirst.acquire());
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Only a running process holds the folder: the lock of one killed with SIGKILL is free at once, without a word.
TEST(FolderLockTest, LockOfAKilledCopyIsTakenOver)
{
    const WorkingFolder folder;
    RecordingMessages messages;
    QProcess holder;
    // flock(1) holds the folder itself (-o: not its command) until it is killed.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), folder.path(), QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    for (int wait = 0; wait < 100 && !folderIsLocked(folder.path()); ++wait)
        QTest::qWait(50);
    {
        FolderLock whileItRuns;
        EXPECT_FALSE(whileItRuns.acquire());
    }
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(messages.texts, QStringList {AnotherCopyRuns});

    messages.texts.clear();
    FolderLock next;
    EXPECT_TRUE(next.acquire());
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Lock files that older copies, crashes, power cuts or other computers left never block a start.
TEST(FolderLockTest, LeftoverLockFilesNeverBlock)
{
    RecordingMessages messages;
    const AnsiString lockFiles[] = {
        "",
        "garbage",
        "4242\nkavernik\nanother-laptop\n",
        // A process that runs, in another folder: this test's own.
        AnsiString::number(QCoreApplication::applicationPid()) + "\nkavernik\n" + QSysInfo::machineHostName().toUtf8() + "\n",
    };
    for (const AnsiString &lockFile : lockFiles) {
        SCOPED_TRACE(lockFile.toStdString());
        const WorkingFolder folder;
        folder.write(QStringLiteral("data.txt.lock"), lockFile);
        FolderLock copy;
        EXPECT_TRUE(copy.acquire());
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

// Where data.txt is a link, the folder its saves land in is held too: two game folders linked to one
// saved game, made or not yet, never both play, whichever starts first. Folders linked to different
// places, and a link beside data.txt in its own folder, play as before. The locks create, change and
// delete nothing.
TEST(FolderLockTest, FoldersLinkedToOneSavedGameDoNotBothPlay)
{
    namespace fs = std::filesystem;
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> links; // link, its target; "@" is the root
        std::vector<const char *> files;
        const char *first;
        const char *second;
        bool secondPlays;
    } cases[] = {
        {"one file, relative and absolute", {{"a/data.txt", "../hry/data.txt"}, {"b/data.txt", "@/hry/data.txt"}},
         {"hry/data.txt"}, "a", "b", false},
        {"one file not made yet", {{"a/data.txt", "../hry/data.txt"}, {"b/data.txt", "../hry/data.txt"}}, {}, "a", "b", false},
        {"the other folder's own, it first", {{"a/data.txt", "../b/data.txt"}}, {"b/data.txt"}, "b", "a", false},
        {"the other folder's own, it second", {{"a/data.txt", "../b/data.txt"}}, {"b/data.txt"}, "a", "b", false},
        {"a chain of links", {{"a/data.txt", "../hry/odkaz.txt"}, {"hry/odkaz.txt", "data.txt"}, {"b/data.txt", "../hry/data.txt"}},
         {"hry/data.txt"}, "a", "b", false},
        {"different folders", {{"a/data.txt", "../hry/data.txt"}, {"b/data.txt", "../ine/data.txt"}}, {}, "a", "b", true},
        {"a link beside it", {{"a/data.txt", "hra.txt"}}, {"a/hra.txt", "b/data.txt"}, "a", "b", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir temporary;
        const fs::path root = QFile::encodeName(temporary.path()).toStdString();
        for (const char *folder : {"a", "b", "hry", "ine"})
            fs::create_directory(root / folder);
        for (const char *file : c.files)
            QFile(QFile::decodeName((root / file).c_str())).open(QIODevice::WriteOnly);
        for (const auto &[link, target] : c.links) {
            const std::string to = target;
            fs::create_symlink(to.starts_with('@') ? root.string() + to.substr(1) : to, root / link);
        }
        const QStringList before = folderTree(temporary.path());
        RecordingMessages messages;
        FolderLock first(root / c.first);
        ASSERT_TRUE(first.acquire());
        FolderLock second(root / c.second);
        EXPECT_EQ(second.acquire(), c.secondPlays);
        EXPECT_EQ(messages.texts, c.secondPlays ? QStringList() : QStringList {AnotherCopyRuns});
        EXPECT_EQ(folderTree(temporary.path()), before);
    }
}

// Where the folder cannot be locked at all (no locks on its file system, or no folder to open), the game
// says so once and plays on.
TEST(FolderLockTest, AFolderThatCannotBeLockedIsSaidAndPlayedIn)
{
    RecordingMessages messages;
    FolderLock unlockable(QFile::encodeName(QDir::temp().filePath(QStringLiteral("kavernik-no-such-folder"))).toStdString());
    EXPECT_TRUE(unlockable.acquire());
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral(
        "Priečinok hry sa nedá zamknúť, preto hra nespozná, či v ňom už beží iná kópia. "
        "Spusti v tomto priečinku len jednu kópiu hry.")});
}
