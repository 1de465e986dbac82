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
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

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

QStringList words(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The place of card `index` (from 0) in points, as pdftotext crops: an A4 page inside its 10 mm
// margin holds two columns of five rows, filled row by row; a point is kept clear of every cut line.
QRect cardArea(int index)
{
    const auto points = [](double millimetres) { return millimetres * 72 / 25.4; };
    const double margin = points(10);
    const double width = (points(210) - 2 * margin) / 2;
    const double height = (points(297) - 2 * margin) / 5;
    const int place = index % 10;
    const QRectF card(margin + place % 2 * width, margin + place / 2 * height, width, height);
    return card.toAlignedRect().adjusted(2, 2, -2, -2);
}

TEST(CodeCards, holdEveryWordWithItsNumberAndDiacriticsOnThreePages)
{
    // Card n holds "Kód n" and the n-th word, every Slovak letter intact, and nothing else; ten a page.
    const QByteArray pdf = codeCardsPdf(SlovakWords);
    for (int code = 1; code <= CodeCount; ++code) {
        const QString page = QString::number((code - 1) / 10 + 1);
        const QRect area = cardArea(code - 1);
        const QString card = pdfText(pdf, {QStringLiteral("-f"), page, QStringLiteral("-l"), page,
                                           QStringLiteral("-x"), QString::number(area.x()),
                                           QStringLiteral("-y"), QString::number(area.y()),
                                           QStringLiteral("-W"), QString::number(area.width()),
                                           QStringLiteral("-H"), QString::number(area.height())});
        EXPECT_EQ(words(card), words(sentence::CodeCardNumber.arg(code) + u' ' + SlovakWords[code - 1])) << code;
    }
    EXPECT_EQ(pdfText(pdf).count(u'\f'), 3) << "ten cards a page";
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

// A name that a spreadsheet would run as a formula (=, +, -, @, a tab or a CR first) is written as
// text, with a leading "'"; other names are written as they are.
TEST(Results, keepNamesThatLookLikeFormulasAsText)
{
    const struct {
        const char *name;
        QByteArray cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTab", "'\tTab"},
        {"\rNávrat", "\"'\rNávrat\""},
        {"Orly=1", "Orly=1"},
        {" =medzera", " =medzera"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::array<Group, GroupCount + 1> played {};
        played[1] = group(c.name, 5, 2, {});
        const QList<QByteArray> lines = resultsCsv(played, QStringLiteral("0:10:00")).split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[1], c.cell + ";5;2;0;0:10:00\r");
    }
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
    // A group that opens the menu and clicks each entry gets nothing from it.
    auto *menu = control<QMenu>("Hra1");
    for (const char *name : Entries) {
        menu->popup(form->mapToGlobal(QPoint(0, 0)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry(name)).center());
        menu->hide();
    }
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

TEST_F(OrganiserMenu, saveDialogsOpenInTheGamesFolderWhateverItsName)
{
    // Both dialogs propose a file in the game's folder, also when the folder's name is not valid UTF-8,
    // which no Qt path spells; a file saved where they propose lands in that folder.
    startGame();
    loginAdmin();
    const QByteArray oddFolder = QFile::encodeName(folder.path()) + "/jaskyňa-\xFF\xFE";
    ASSERT_EQ(::mkdir(oddFolder.constData(), 0700), 0);
    ASSERT_EQ(::chdir(oddFolder.constData()), 0);
    struct stat gameFolder {};
    ASSERT_EQ(::stat(".", &gameFolder), 0);
    const std::pair<const char *, const char *> entries[] = {{"Karticky1", "karticky-s-kodmi.pdf"},
                                                             {"Vysledky1", "vysledky.csv"}};
    for (const auto &[name, file] : entries) {
        SCOPED_TRACE(name);
        fileNames.asked.clear();
        fileNames.answers = {QString()};
        entry(name)->trigger();
        ASSERT_EQ(fileNames.asked.size(), 1);
        const QString proposed = fileNames.asked[0].proposedPath;
        struct stat proposedFolder {};
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(proposed).path()).constData(), &proposedFolder), 0)
            << proposed.toStdString();
        EXPECT_EQ(proposedFolder.st_dev, gameFolder.st_dev);
        EXPECT_EQ(proposedFolder.st_ino, gameFolder.st_ino);
        EXPECT_EQ(QFileInfo(proposed).fileName(), QString::fromLatin1(file));

        fileNames.answers = {proposed};
        entry(name)->trigger();
        EXPECT_EQ(::access(file, F_OK), 0) << "saved in the game's folder";
        ::unlink(file);
    }
    ASSERT_EQ(::chdir(QFile::encodeName(folder.path()).constData()), 0);
    // The temporary folder's own clean-up cannot name a folder that is not UTF-8.
    ::rmdir(oddFolder.constData());
    EXPECT_EQ(messages.texts, QStringList(2, sentence::SaveCancelled));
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

TEST_F(ScoreboardView, isOneWindowThatASecondRequestBringsToTheFront)
{
    // Asking for the scoreboard while it is open shows the same one again; once it has been closed,
    // the next request opens a new one.
    ASSERT_TRUE(board);
    board->hide();
    loginAdmin();
    EXPECT_EQ(openScoreboard(), board.data());
    EXPECT_EQ(form->findChildren<Scoreboard *>().size(), 1);
    EXPECT_TRUE(board->isVisible());

    board->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(board.isNull());
    const Scoreboard *reopened = openScoreboard();
    EXPECT_NE(reopened, nullptr);
    EXPECT_EQ(form->findChildren<Scoreboard *>().size(), 1);
}

TEST_F(ScoreboardView, togglesFullScreenAndClosesWithoutTouchingTheGame)
{
    // F11 and a double-click toggle full screen, Escape only leaves it; closing the scoreboard
    // leaves the game as it was.
    ASSERT_TRUE(board);
    const auto fullScreen = [&] { return bool(board->windowState() & Qt::WindowFullScreen); };
    const struct
    {
        const char *how;
        std::function<void()> press;
        bool fullScreenAfter;
    } presses[] = {
        {"F11", [&] { QTest::keyClick(board, Qt::Key_F11); }, true},
        {"double-click", [&] { QTest::mouseDClick(board, Qt::LeftButton); }, false},
        {"Escape in a window", [&] { QTest::keyClick(board, Qt::Key_Escape); }, false},
        {"double-click", [&] { QTest::mouseDClick(board, Qt::LeftButton); }, true},
        {"Escape", [&] { QTest::keyClick(board, Qt::Key_Escape); }, false},
        {"F11", [&] { QTest::keyClick(board, Qt::Key_F11); }, true},
        {"F11", [&] { QTest::keyClick(board, Qt::Key_F11); }, false},
    };
    for (const auto &press : presses) {
        press.press();
        EXPECT_EQ(fullScreen(), press.fullScreenAfter) << press.how;
        ASSERT_TRUE(board) << press.how;
    }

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
