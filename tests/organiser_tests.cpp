// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/chosenfilenames.h"
#include "support/fixtures.h"
#include "support/formdriver.h"
#include "support/pdftext.h"

#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/sentences.h"
#include "organiser/codecards.h"
#include "organiser/results.h"
#include "organiser/scoreboard.h"
#include "platform/timage.h"
#include "platform/win1250.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

const char *const Entries[] = {"Karticky1", "Tabula1", "Vysledky1", "Priprava1"};

// Every Slovak letter, small and capital, among thirty words.
const QStringList SlovakWords = {
    QStringLiteral("kameň"),   QStringLiteral("ďateľ"),    QStringLiteral("mäso"),     QStringLiteral("kôň"),
    QStringLiteral("vŕba"),    QStringLiteral("líška"),    QStringLiteral("pĺžik"),    QStringLiteral("ťava"),
    QStringLiteral("žaba"),    QStringLiteral("čaj"),      QStringLiteral("výr"),      QStringLiteral("éter"),
    QStringLiteral("óda"),     QStringLiteral("úľ"),       QStringLiteral("ÁČĎÉÍ"),    QStringLiteral("ĹĽŇÓÔ"),
    QStringLiteral("ŔŠŤÚÝŽ"),  QStringLiteral("Ä"),        QStringLiteral("netopier"), QStringLiteral("kvapka"),
    QStringLiteral("priepasť"), QStringLiteral("sviečka"), QStringLiteral("karabína"), QStringLiteral("medveď"),
    QStringLiteral("pavúk"),   QStringLiteral("jašterica"), QStringLiteral("Škrečok"), QStringLiteral("stalagnát"),
    QStringLiteral("ozvena"),  QStringLiteral("stalaktitovávýzdoba"),
};

Group group(const char *name, int treasure, int light, std::initializer_list<int> redeemed)
{
    Group made;
    made.name = win1250::fromUnicode(QString::fromUtf8(name));
    made.treasure = treasure;
    made.light = light;
    for (int code : redeemed)
        made.codeUsed[code] = ~0;
    return made;
}

TEST(CodeCards, holdEveryWordWithItsNumberAndDiacriticsOnThreePages)
{
    // The PDF holds each of the thirty words, every Slovak letter intact, under "Kód n".
    const QString text = pdfText(codeCardsPdf(SlovakWords));
    const QStringList tokens = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int code = 1; code <= CodeCount; ++code) {
        EXPECT_TRUE(text.contains(sentence::CodeCardNumber.arg(code))) << code;
        EXPECT_TRUE(tokens.contains(SlovakWords[code - 1])) << SlovakWords[code - 1].toStdString();
    }
    EXPECT_EQ(text.count(u'\f'), 3) << "ten cards a page";
}

TEST(CodeCards, areTheWordsTheGameUses)
{
    // The cards carry kody.txt's words when there is one, the built-in words otherwise.
    WorkingFolder folder;
    resetGameState();
    RecordingMessages messages;
    loadCodes();
    EXPECT_EQ(codeWordsInPlay().first(), win1250::toUnicode(builtinCode(1)));
    const AnsiString codes = fixture(QStringLiteral("kody.txt"));
    ASSERT_FALSE(codes.isEmpty());
    folder.write(QStringLiteral("kody.txt"), codes);
    loadCodes();
    const QStringList words = codeWordsInPlay();
    ASSERT_EQ(words.size(), CodeCount);
    EXPECT_EQ(words[2], QStringLiteral("Škrečok"));
    EXPECT_EQ(words[29], QStringLiteral("žaba"));
    resetGameState();
}

TEST(Results, rankTheGroupsTakingPartByTreasureInSpreadsheetBytes)
{
    // A fixture game gives these bytes: BOM, ";" between fields, CR LF, most treasure first, equal
    // treasure in the groups' order, a group without a name left out, a ";" in a name quoted.
    std::array<Group, GroupCount + 1> played {};
    played[1] = group("Orly", 12, 3, {1, 2});
    played[2] = group("Ďatle; a sovy", 40, 0, {1, 5, 30});
    played[3] = group("Kôň \"Vraník\"", 12, 7, {});
    played[4] = group("Žaby", 0, 1, {});
    played[5] = group("", 99, 0, {});
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Skupina;Poklad;Svetlo;Získané kódy;Čas hry\r\n"
                                "\"Ďatle; a sovy\";40;0;3;0:42:07\r\n"
                                "Orly;12;3;2;0:42:07\r\n"
                                "\"Kôň \"\"Vraník\"\"\";12;7;0;0:42:07\r\n"
                                "Žaby;0;1;0;0:42:07\r\n";
    EXPECT_EQ(resultsCsv(played, QStringLiteral("0:42:07")), expected);
}

// The real window on its set-up screen, with a scripted save dialog.
class OrganiserMenu : public FormDriver
{
protected:
    void startGame()
    {
        clock.set(EncodeTime(10, 0, 0));
        startNewCave();
        messages.texts.clear();
    }

    QAction *entry(const char *name) const { return control<QAction>(name); }

    QList<bool> entriesEnabled() const
    {
        QList<bool> enabled;
        for (const char *name : Entries)
            enabled << entry(name)->isEnabled();
        return enabled;
    }

    void loginAdmin() { login(QStringLiteral("admin"), win1250::toUnicode(adminPassword)); }

    Scoreboard *openScoreboard()
    {
        entry("Tabula1")->trigger();
        auto *board = form->findChild<Scoreboard *>();
        EXPECT_NE(board, nullptr);
        return board;
    }

    ChosenFileNames fileNames;
    const QList<bool> AllOff = QList<bool>(std::size(Entries), false);
    const QList<bool> AllOn = QList<bool>(std::size(Entries), true);
};

TEST_F(OrganiserMenu, entriesWorkOnlyOnTheOverview)
{
    // The entries are disabled on the set-up, entrance and play screens, so a group's keys and
    // clicks reach none of them; they are enabled while the overview is shown.
    EXPECT_EQ(entriesEnabled(), AllOff) << "set-up";
    startGame();
    EXPECT_EQ(entriesEnabled(), AllOff) << "entrance";
    loginGroup(1);
    EXPECT_EQ(entriesEnabled(), AllOff) << "play";
    for (const char *name : Entries)
        entry(name)->trigger();
    EXPECT_TRUE(fileNames.asked.isEmpty());
    EXPECT_EQ(form->findChild<Scoreboard *>(), nullptr);
    click("Button4");
    EXPECT_EQ(entriesEnabled(), AllOff) << "entrance again";
    loginAdmin();
    EXPECT_EQ(entriesEnabled(), AllOn) << "overview";
    click("Button5");
    EXPECT_EQ(entriesEnabled(), AllOff) << "after Späť";
}

TEST_F(OrganiserMenu, resultsAreSavedWithTheGameTimeOfSaving)
{
    // "Výsledky (CSV)…" writes the named groups' results with the game time at the moment of saving.
    startGame();
    loginAdmin();
    clock.advance(EncodeTime(0, 12, 34));
    const QString path = folder.path() + QStringLiteral("/vysledky.csv");
    fileNames.answers << path;
    entry("Vysledky1")->trigger();
    ASSERT_EQ(fileNames.asked.size(), 1);
    EXPECT_EQ(fileNames.asked[0].caption, sentence::SaveResults);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    EXPECT_EQ(lines.size(), 1 + 4 + 1) << "heading, four named groups, nothing after the last line end";
    EXPECT_TRUE(lines[1].endsWith(";0:12:34\r"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(OrganiserMenu, aCancelledOrFailedSaveIsSaidAndChangesNothing)
{
    // Cancelling the dialog or choosing a folder that cannot be written gives a Slovak message;
    // no file is written, and the game and its screen stay as they were.
    startGame();
    loginAdmin();
    const QString missingFolder = folder.path() + QStringLiteral("/chyba/subor");
    const struct
    {
        const char *entry;
        QString answer;
        QString message;
    } cases[] = {
        {"Karticky1", QString(), sentence::SaveCancelled},
        {"Vysledky1", QString(), sentence::SaveCancelled},
        {"Karticky1", missingFolder, sentence::FileNotSaved.arg(QDir::toNativeSeparators(missingFolder))},
        {"Vysledky1", missingFolder, sentence::FileNotSaved.arg(QDir::toNativeSeparators(missingFolder))},
    };
    const auto before = groups;
    const AnsiString savedBefore = folder.read(QStringLiteral("data.txt"));
    for (const auto &one : cases) {
        messages.texts.clear();
        fileNames.answers = {one.answer};
        entry(one.entry)->trigger();
        EXPECT_EQ(messages.texts, QStringList {one.message}) << one.entry;
        EXPECT_FALSE(QFile::exists(missingFolder));
        EXPECT_EQ(groups, before);
        EXPECT_EQ(folder.read(QStringLiteral("data.txt")), savedBefore);
        EXPECT_TRUE(shown("Panel8"));
        EXPECT_EQ(entriesEnabled(), AllOn);
    }
}

TEST_F(OrganiserMenu, codeCardsAreSavedAsPdf)
{
    // "Kartičky s kódmi (PDF)…" writes a PDF where the dialog says.
    startGame();
    loginAdmin();
    const QString path = folder.path() + QStringLiteral("/karticky.pdf");
    fileNames.answers << path;
    entry("Karticky1")->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

class ScoreboardView : public OrganiserMenu
{
protected:
    void SetUp() override
    {
        OrganiserMenu::SetUp();
        startGame();
        loginAdmin();
        board = openScoreboard();
        click("Button5");
    }

    QImage shownPart(const QRect &area) const
    {
        return board->grab().toImage().copy(area).convertToFormat(QImage::Format_RGB32);
    }

    QImage mainCave() const { return control<TImage>("Image1")->picture(); }

    // The chart and the names under it, as the main window shows them.
    QImage mainChart() const
    {
        QRect area = control<QWidget>("Image2")->geometry();
        for (const char *name : {"Label33", "Label34", "Label35", "Label36", "Label55", "Label56"})
            area |= control<QWidget>(name)->geometry();
        return form->centralWidget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QPointer<Scoreboard> board;
};

TEST_F(ScoreboardView, atScaleOneShowsTheMainWindowsPicturesPixelForPixel)
{
    // At its smallest size the scoreboard's cave and chart are the main window's, pixel for pixel.
    ASSERT_TRUE(board);
    board->resize(board->minimumSize());
    ASSERT_EQ(board->scale(), 1);
    EXPECT_EQ(shownPart(board->caveArea()), mainCave());
    EXPECT_EQ(shownPart(board->chartArea()), mainChart());
}

TEST_F(ScoreboardView, growsByWholePixelsToFillItsWindow)
{
    // A window two and a half times as large shows every picture pixel as a 2 × 2 block, centred.
    ASSERT_TRUE(board);
    board->resize(board->minimumSize() * 5 / 2);
    ASSERT_EQ(board->scale(), 2);
    const QImage enlargedCave =
        mainCave().scaled(mainCave().size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(shownPart(board->caveArea()), enlargedCave);
    EXPECT_EQ(board->caveArea().size(), mainCave().size() * 2);
    const QRect used = board->chartArea() | board->caveArea();
    EXPECT_NEAR(used.left(), board->width() - 1 - used.right(), 1);
}

TEST_F(ScoreboardView, followsStepsAndTheClockOfTheMainWindow)
{
    // A step in the main window changes the scoreboard at once, and its clock moves with the main
    // window's ticks, not on its own.
    ASSERT_TRUE(board);
    board->resize(board->minimumSize());
    const QImage caveBefore = shownPart(board->caveArea());
    const QImage chartBefore = shownPart(board->chartArea());
    loginGroup(1);
    click("BitBtnRight"); // no light yet: refused, nothing changes
    type("Edit1", win1250::toUnicode(codes[1]));
    click("Button2");
    caveField[startRow[1]][startColumn[1] + 1] = 5; // the rooms around the entrance are empty
    click("BitBtnRight");
    ASSERT_EQ(groups[1].treasure, 5);
    EXPECT_EQ(shownPart(board->caveArea()), mainCave());
    EXPECT_NE(shownPart(board->caveArea()), caveBefore);
    EXPECT_NE(shownPart(board->chartArea()), chartBefore);

    const QRect clockArea(0, 0, board->width(), board->chartArea().top());
    const QImage clockBefore = shownPart(clockArea);
    clock.advance(EncodeTime(0, 0, 7));
    EXPECT_EQ(shownPart(clockArea), clockBefore) << "no timer of its own";
    tick();
    EXPECT_NE(shownPart(clockArea), clockBefore);
}

TEST_F(ScoreboardView, togglesFullScreenAndClosesWithoutTouchingTheGame)
{
    // F11 and a double-click toggle full screen; closing the scoreboard leaves the game as it was.
    ASSERT_TRUE(board);
    QTest::keyClick(board, Qt::Key_F11);
    EXPECT_TRUE(board->windowState() & Qt::WindowFullScreen);
    QTest::mouseDClick(board, Qt::LeftButton);
    EXPECT_FALSE(board->windowState() & Qt::WindowFullScreen);

    const auto before = groups;
    const AnsiString caption = captionBase;
    board->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(board.isNull());
    EXPECT_EQ(groups, before);
    EXPECT_EQ(captionBase, caption);
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(folder.exists(QStringLiteral("data.txt")));
}

} // namespace
