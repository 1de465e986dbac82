// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/chosenfilenames.h"
#include "doubles/scriptedanswers.h"
#include "support/fixtures.h"
#include "support/formdriver.h"
#include "support/pdftext.h"

#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/history.h"
#include "core/historyevents.h"
#include "core/sentences.h"
#include "documents/codecards.h"
#include "organiser/correctiondialog.h"
#include "organiser/gamelength.h"
#include "organiser/historymodel.h"
#include "organiser/historywindow.h"
#include "organiser/printedresults.h"
#include "organiser/results.h"
#include "organiser/scoreboard.h"
#include "platform/timage.h"
#include "platform/win1250.h"
#include "prepare/preparewindow.h"
#include "shell/gamehistory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTreeView>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const Entries[] = {"Karticky1", "Tabula1", "Prehrat1", "PrehratSubor1", "Vysledky1", "VysledkyTlac1",
                               "Priprava1", "Dlzka1",  "Oprava1",  "Priebeh1",      "PriebehCsv1"};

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

TEST(CodeCards, holdEveryWordWithItsNumberAndDiacriticsOnThreePages)
{
    // Card n holds "Kód n" and the n-th word, every Slovak letter intact, and nothing else; ten a page.
    const QByteArray pdf = codeCardsPdf(SlovakWords);
    for (int code = 1; code <= CodeCount; ++code) {
        const QString page = QString::number((code - 1) / 10 + 1);
        const QRect area = cutPieceArea(code - 1);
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
    const auto readFolder = [] { useConfiguration(readConfigurationFiles(currentConfiguration()).configuration); };
    readFolder();
    EXPECT_EQ(codeWordsInPlay().first(), win1250::toUnicode(builtinCode(1)));
    const AnsiString codes = fixture(QStringLiteral("kody.txt"));
    ASSERT_FALSE(codes.isEmpty());
    folder.write(QStringLiteral("kody.txt"), codes);
    readFolder();
    const QStringList words = codeWordsInPlay();
    ASSERT_EQ(words.size(), CodeCount);
    EXPECT_EQ(words[2], QStringLiteral("Škrečok"));
    EXPECT_EQ(words[29], QStringLiteral("žaba"));
    resetGameState();
}

TEST(Results, rankTheGroupsTakingPartByTreasureInSpreadsheetBytes)
{
    // A fixture game gives these bytes: BOM, ";" between fields, CR LF, most treasure first, equal
    // treasure in the groups' order sharing a place, the next place after them skipped as on the
    // scoreboard, a group without a name left out, a ";" in a name quoted. After an empty line the
    // same groups' story in the same order: a word typed with a ";", a quote or a formula's "="
    // stays in its one cell.
    std::array<Group, GroupCount + 1> played {};
    played[1] = group("Orly", 12, 3, {1, 2});
    played[2] = group("Ďatle; a sovy", 40, 0, {1, 5, 30});
    played[3] = group("Kôň \"Vraník\"", 12, 7, {});
    played[4] = group("Žaby", 0, 1, {});
    played[5] = group("", 99, 0, {});
    GroupsStats stats {};
    stats[1] = {EncodeTime(0, 4, 30), 2, 9, 12, {{1, EncodeTime(0, 3, 5)}, {2, EncodeTime(0, 21, 0)}},
                {{7, QStringLiteral("=1+1; \"x\""), EncodeTime(0, 3, 5)}}};
    stats[2] = {EncodeTime(0, 1, 0), 1, 3, 40, {{5, EncodeTime(0, 0, 40)}}, {}};
    stats[5] = {EncodeTime(0, 9, 0), 4, 20, 99, {}, {}};
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Poradie;Skupina;Poklad;Svetlo;Získané kódy;Čas hry\r\n"
                                "1;\"Ďatle; a sovy\";40;0;3;0:42:07\r\n"
                                "2;Orly;12;3;2;0:42:07\r\n"
                                "2;\"Kôň \"\"Vraník\"\"\";12;7;0;0:42:07\r\n"
                                "4;Žaby;0;1;0;0:42:07\r\n"
                                "\r\n"
                                "Skupina;Čas v jaskyni;Návštevy;Kroky;Nájdený poklad;Získané kódy (čas hry);"
                                "Zlé slová (čas hry)\r\n"
                                "\"Ďatle; a sovy\";0:01:00;1;3;40;5 (0:00:40);\r\n"
                                "Orly;0:04:30;2;9;12;1 (0:03:05), 2 (0:21:00);\"7 „=1+1; \"\"x\"\"“ (0:03:05)\"\r\n"
                                "\"Kôň \"\"Vraník\"\"\";0:00:00;0;0;0;;\r\n"
                                "Žaby;0:00:00;0;0;0;;\r\n";
    EXPECT_EQ(resultsCsv(played, QStringLiteral("0:42:07"), stats), expected);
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
        const QList<QByteArray> lines = resultsCsv(played, QStringLiteral("0:10:00"), {}).split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[1], "1;" + c.cell + ";5;2;0;0:10:00\r");
    }
}

// The whole history as a table: a cell that anyone typed, or that begins as a formula would (the
// light's "+2, spolu 5"), is kept as text with a leading "'"; the date, the game time and the
// group's number stay as they are, and the game's own events have no number.
TEST(HistoryCsv, keepsEveryCellThatLooksLikeAFormulaAsText)
{
    const QDateTime moment(QDate(2026, 12, 16), QTime(10, 42, 7));
    const struct
    {
        int group;
        const char *name;
        const char *kind;
        const char *details;
        QByteArray line;
    } cases[] = {
        {2, "Orly", "svetlo", "+2, spolu 5", "2;Orly;svetlo;'+2, spolu 5"},
        {1, "=HYPERLINK(\"x\")", "vstup do jaskyne", "", "1;\"'=HYPERLINK(\"\"x\"\")\";vstup do jaskyne;"},
        {3, "-1", "krok", "z 1, 1 do 2, 1; poklad 0", "3;'-1;krok;\"z 1, 1 do 2, 1; poklad 0\""},
        {4, "@A1", "oprava", "\tdôvod", "4;'@A1;oprava;'\tdôvod"},
        {5, "Ďatle", "nabíjanie", "\rx", "5;Ďatle;nabíjanie;\"'\rx\""},
        {0, "", "odmietnutý vstup", "napísané meno: =1+1; Zlé heslo!",
         ";;odmietnutý vstup;\"napísané meno: =1+1; Zlé heslo!\""},
    };
    QList<HistoryEvent> events;
    for (const auto &c : cases) {
        events << HistoryEvent {moment, EncodeTime(0, 42, 7), c.group, QString::fromUtf8(c.name),
                                QString::fromUtf8(c.kind), QString::fromUtf8(c.details)};
    }
    const QList<QByteArray> lines = historyCsv(events).split('\n');
    ASSERT_EQ(lines.size(), 1 + int(std::size(cases)) + 1);
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF" "Dátum a čas;Čas hry;Číslo skupiny;Skupina;Udalosť;Podrobnosti\r");
    for (std::size_t c = 0; c < std::size(cases); ++c)
        EXPECT_EQ(lines[c + 1], "2026-12-16 10:42:07;0:42:07;" + cases[c].line + '\r') << c;
}

// A game of five groups taking part, every Slovak letter among their names: two share the second
// place, one is yellow and one white; a group without a name takes no part.
Groups printedGame()
{
    const auto coloured = [](const char *name, int treasure, TColor color) {
        Group made = group(name, treasure, 0, {});
        made.color = color;
        return made;
    };
    Groups played {};
    played[1] = coloured("Orly", 12, clRed);
    played[2] = coloured("Ďatle a sovy", 40, clBlue);
    played[3] = coloured("Kôň Vraník", 12, clYellow);
    played[4] = coloured("Žltá ľalia", 0, clWhite);
    played[5] = coloured("", 99, clLime);
    played[6] = coloured("ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ áäčďéíĺľňóôŕšťúýž", 5, clGreen);
    return played;
}

const QDate PrintedDate(2025, 6, 14);

// The lines of a page as pdftotext lays them out, blanks squeezed. pdftotext guesses blanks from the
// gaps between letters and misses the one in "5 €", so lines are read without a blank before "€".
QStringList pageLines(const QByteArray &pdf, int page)
{
    const QString number = QString::number(page);
    QStringList lines;
    for (const QString &line : pdfText(pdf, {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                             QStringLiteral("-l"), number})
                                   .remove(u'\f')
                                   .split(u'\n')) {
        if (!line.simplified().isEmpty())
            lines << line.simplified().replace(QStringLiteral(" €"), QStringLiteral("€"));
    }
    return lines;
}

TEST(PrintedResults, rankingPageListsTheGroupsWithSharedPlacesTheDateAndTheLength)
{
    // The notice board's page: heading, date, length, then one line a group taking part, most
    // treasure first, equal treasure sharing a place and keeping the groups' order.
    const QByteArray pdf = printedResultsPdf(printedGame(), PrintedDate, QStringLiteral("1:00:00"));
    const QStringList expected = {
        QStringLiteral("Výsledky hry Kavernik"),
        QStringLiteral("Dátum: 14. júna 2025"),
        QStringLiteral("Dĺžka hry: 1:00:00"),
        QStringLiteral("Poradie Skupina Poklad"),
        QStringLiteral("1. Ďatle a sovy 40€"),
        QStringLiteral("2. Orly 12€"),
        QStringLiteral("2. Kôň Vraník 12€"),
        QStringLiteral("4. ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ áäčďéíĺľňóôŕšťúýž 5€"),
        QStringLiteral("5. Žltá ľalia 0€"),
    };
    EXPECT_EQ(pageLines(pdf, 1).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST(PrintedResults, certificatesFollowOneAGroupInTheRankingsOrderOnLandscapePages)
{
    // After the ranking, each group taking part gets a landscape page with its name, place,
    // treasure and the date; six pages in all, the first one upright.
    const QByteArray pdf = printedResultsPdf(printedGame(), PrintedDate, QStringLiteral("1:00:00"));
    const char *const expected[] = {
        "Diplom získava skupina Ďatle a sovy za 1. miesto v hre Kavernik s pokladom 40€ 14. júna 2025",
        "Diplom získava skupina Orly za 2. miesto v hre Kavernik s pokladom 12€ 14. júna 2025",
        "Diplom získava skupina Kôň Vraník za 2. miesto v hre Kavernik s pokladom 12€ 14. júna 2025",
        "Diplom získava skupina ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ áäčďéíĺľňóôŕšťúýž za 4. miesto v hre Kavernik s pokladom 5€ "
        "14. júna 2025",
        "Diplom získava skupina Žltá ľalia za 5. miesto v hre Kavernik s pokladom 0€ 14. júna 2025",
    };
    for (int certificate = 0; certificate < int(std::size(expected)); ++certificate)
        EXPECT_EQ(pageLines(pdf, certificate + 2).join(u' ').toStdString(), expected[certificate]) << certificate;

    const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
    QStringList sizes;
    for (const QRegularExpressionMatch &page :
         QRegularExpression(QStringLiteral("<page width=\"(\\d+)\\.\\d+\" height=\"(\\d+)\\.\\d+\""))
             .globalMatch(boxes))
        sizes << page.captured(1) + u'x' + page.captured(2);
    EXPECT_EQ(sizes, QStringList({QStringLiteral("595x842"), QStringLiteral("842x595"), QStringLiteral("842x595"),
                                  QStringLiteral("842x595"), QStringLiteral("842x595"), QStringLiteral("842x595")}));
}

TEST(PrintedResults, lightColouredNamesHaveADarkEdge)
{
    // A yellow or white name is drawn in its colour with a dark edge around its letters, so it stays
    // readable on white paper, on the ranking page and on its certificate; a name in plain yellow
    // or white would have no dark pixel.
    const QByteArray pdf = printedResultsPdf(printedGame(), PrintedDate, QStringLiteral("1:00:00"));
    const QString boxes = pdfText(pdf, {QStringLiteral("-bbox")});
    const QStringList pages = boxes.split(QStringLiteral("</page>"));
    const struct
    {
        int page;
        const char *word;
        QRgb colour;
    } cases[] = {{1, "Vraník", toRgb(clYellow)}, {1, "ľalia", toRgb(clWhite)}, {4, "Vraník", toRgb(clYellow)},
                 {6, "ľalia", toRgb(clWhite)}};
    constexpr int Scale = 4; // pixels to a point
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">")
                               + QString::fromUtf8(c.word) + QStringLiteral("</word>"))
                .match(pages[c.page - 1]);
        ASSERT_TRUE(box.hasMatch());
        const QRect area = QRectF(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()) * Scale,
                                  QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()) * Scale)
                               .toRect();
        const QImage page = pdfPage(pdf, c.page, 72 * Scale);
        int dark = 0;
        int own = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = page.pixel(x, y);
                dark += qGray(pixel) < 96;
                own += pixel == c.colour;
            }
        }
        const int all = area.width() * area.height();
        EXPECT_GT(dark, all / 20) << "a dark edge";
        if (c.colour != toRgb(clWhite)) {
            EXPECT_GT(own, all / 20) << "the group's colour";
        }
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
    // The entries are disabled on the entrance and play screens, so a group's keys and clicks reach
    // none of them; they are enabled while the overview is shown. Before the game, on the set-up
    // screen, only the preparation of the game is.
    QList<bool> onlyPreparation = AllOff;
    onlyPreparation[std::find_if(std::begin(Entries), std::end(Entries),
                                 [](const char *name) { return qstrcmp(name, "Priprava1") == 0; }) -
                    std::begin(Entries)] = true;
    EXPECT_EQ(entriesEnabled(), onlyPreparation) << "set-up";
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

TEST_F(OrganiserMenu, aGamePreparedOnTheSetUpScreenIsTheOneThatStarts)
{
    // "Pripraviť ďalšiu hru…" on the set-up screen prepares the game about to start: the window
    // does not speak of a next start, and what it saves is what the game then plays.
    entry("Priprava1")->trigger();
    auto *window = form->findChild<PrepareWindow *>();
    ASSERT_NE(window, nullptr);
    for (const QLabel *label : window->findChildren<QLabel *>())
        EXPECT_NE(label->text(), sentence::PrepareForNextStart);
    window->findChild<QLineEdit *>(sentence::CodeFieldName.arg(1))->setText(QStringLiteral("ľadovec"));
    messages.texts.clear();
    ASSERT_TRUE(window->save());
    window->close();
    EXPECT_EQ(win1250::toUnicode(codes[1]), QStringLiteral("ľadovec"));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'|').toStdString();
}

TEST_F(OrganiserMenu, resultsAreSavedWithTheGameTimeOfSavingUntilTheEnd)
{
    // "Výsledky (CSV)…" writes the named groups' results with the game time at the moment of saving;
    // once the limit has ended the game, its time is the limit, as the scoreboard stopped there.
    startGame();
    loginAdmin();
    const struct
    {
        TDateTime advance;
        QByteArray time;
    } cases[] = {
        {EncodeTime(0, 12, 34), ";0:12:34\r"},
        {EncodeTime(0, 47, 26), ";1:00:00\r"},
        {EncodeTime(0, 15, 40), ";1:00:00\r"},
    };
    const QString path = folder.path() + QStringLiteral("/vysledky.csv");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.time.constData());
        clock.advance(c.advance);
        fileNames.answers << path;
        entry("Vysledky1")->trigger();
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = saved.readAll().split('\n');
        EXPECT_EQ(lines.size(), 1 + 4 + 1 + 1 + 4 + 1)
            << "heading, four named groups, an empty line, the story's heading and the four again, "
               "nothing after the last line end";
        EXPECT_TRUE(lines[1].endsWith(c.time)) << lines[1].constData();
    }
    EXPECT_EQ(fileNames.asked[0].caption, sentence::SaveResults);
    EXPECT_EQ(messages.texts, QStringList(3, QStringLiteral("Uložené do %1").arg(path)));
}

// "Priebeh hry" opens from the menu on the history so far, its newest row at the bottom in view,
// and follows the game: an event recorded while the groups play joins it at once and comes into
// view. The search finds a word typed without its accent, the group's choice narrows it to a
// group, and asking again brings the same window to the front.
TEST_F(OrganiserMenu, historyWindowShowsTheHistoryAndFollowsTheGameLive)
{
    startGame();
    for (int visit = 0; visit < 60; ++visit) {
        gameHistory().record(1, history::Login);
        gameHistory().record(1, history::LeftCave);
    }
    gameHistory().record(2, history::Charge, history::chargeDetails({{3}, {{5, QStringLiteral("ľadovec")}}}));
    loginAdmin();
    const int recorded = int(historySoFar().size());
    entry("Priebeh1")->trigger();
    auto *window = form->findChild<HistoryWindow *>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto *table = window->findChild<QTreeView *>();
    const QAbstractItemModel *rows = table->model();
    const auto lastRow = [&](int column) { return rows->index(rows->rowCount() - 1, column).data().toString(); };
    const auto lastRowInView = [&] {
        return table->viewport()->rect().contains(table->visualRect(rows->index(rows->rowCount() - 1, 0)));
    };
    ASSERT_EQ(rows->rowCount(), recorded);
    EXPECT_EQ(lastRow(HistoryModel::KindColumn), history::Charge);
    EXPECT_TRUE(lastRow(HistoryModel::DetailsColumn).contains(QStringLiteral("„ľadovec“")));
    EXPECT_TRUE(lastRowInView());

    click("Button5");
    clock.advance(EncodeTime(0, 2, 0));
    gameHistory().record(3, history::Login);
    ASSERT_EQ(rows->rowCount(), recorded + 1);
    EXPECT_EQ(lastRow(HistoryModel::TimeColumn), QStringLiteral("0:02:00"));
    EXPECT_EQ(lastRow(HistoryModel::GroupColumn), win1250::toUnicode(groups[3].name));
    EXPECT_TRUE(lastRowInView());

    QTest::keyClicks(window->findChild<QLineEdit *>(), QStringLiteral("LADOVEC"));
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(lastRow(HistoryModel::GroupColumn), win1250::toUnicode(groups[2].name));
    window->findChild<QLineEdit *>()->clear();
    auto *group = window->findChildren<QComboBox *>().value(0);
    ASSERT_NE(group, nullptr);
    group->setCurrentIndex(group->findText(win1250::toUnicode(groups[3].name)));
    const QList<HistoryEvent> all = historySoFar();
    const int ofThird = int(std::count_if(all.begin(), all.end(), [](const HistoryEvent &e) { return e.group == 3; }));
    ASSERT_GE(ofThird, 1);
    EXPECT_EQ(rows->rowCount(), ofThird);
    EXPECT_EQ(lastRow(HistoryModel::KindColumn), history::Login);
    const auto labels = [&] {
        QStringList texts;
        for (const QLabel *label : window->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    };
    EXPECT_TRUE(labels().contains(sentence::HistoryShown.arg(ofThird).arg(recorded + 1))) << labels().join(u'|').toStdString();
    // An event that the choice hides still counts in the whole.
    gameHistory().record(1, history::LeftCave);
    EXPECT_TRUE(labels().contains(sentence::HistoryShown.arg(ofThird).arg(recorded + 2))) << labels().join(u'|').toStdString();

    loginAdmin();
    entry("Priebeh1")->trigger();
    EXPECT_EQ(form->findChildren<HistoryWindow *>().size(), 1);
}

// At the keyboard the history window opens in its search; Tab goes on to the group, the sort of
// events, the table and "Zavrieť", each field has a label with its letter and a name for screen
// readers, and Escape closes the window.
TEST_F(OrganiserMenu, historyWindowIsUsedByKeyboard)
{
    startGame();
    loginAdmin();
    entry("Priebeh1")->trigger();
    auto *window = form->findChild<HistoryWindow *>();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QStringList order;
    for (int field = 0; field < 5; ++field) {
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        order << QString::fromLatin1(focused->metaObject()->className()) + u' ' + focused->accessibleName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"QLineEdit Hľadať", "QComboBox Skupina", "QComboBox Druh", "QTreeView Udalosti",
                                  "QPushButton "}));
    QStringList letters;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            letters << label->text();
    }
    EXPECT_EQ(letters, QStringList({"&Hľadať:", "&Skupina:", "&Druh:", "&Udalosti:"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->findChild<HistoryWindow *>(), nullptr);
}

// "Priebeh hry (CSV)…" saves the whole history so far, a line an event under its heading.
TEST_F(OrganiserMenu, historyIsSavedAsATable)
{
    startGame();
    gameHistory().record(1, history::LightGained, history::lightDetails(2, 2));
    loginAdmin();
    const QString path = folder.path() + QStringLiteral("/priebeh-hry.csv");
    fileNames.answers << path;
    entry("PriebehCsv1")->trigger();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = saved.readAll().split('\n');
    EXPECT_EQ(lines.size(), 1 + historySoFar().size() + 1);
    const QByteArray light = ";0:00:00;1;" + win1250::toUnicode(groups[1].name).toUtf8() + ";svetlo;'+2, spolu 2\r";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QByteArray &line) { return line.endsWith(light); }));
    EXPECT_EQ(fileNames.asked[0].caption, sentence::SaveHistory);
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
        {"VysledkyTlac1", QString(), sentence::SaveCancelled},
        {"PriebehCsv1", QString(), sentence::SaveCancelled},
        {"Karticky1", missingFolder, sentence::FileNotSaved.arg(QDir::toNativeSeparators(missingFolder))},
        {"Vysledky1", missingFolder, sentence::FileNotSaved.arg(QDir::toNativeSeparators(missingFolder))},
        {"VysledkyTlac1", missingFolder, sentence::FileNotSaved.arg(QDir::toNativeSeparators(missingFolder))},
        {"PriebehCsv1", missingFolder, sentence::FileNotSaved.arg(QDir::toNativeSeparators(missingFolder))},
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
    // The dialogs propose a file in the game's folder, also when the folder's name is not valid UTF-8,
    // which no Qt path spells; a file saved where they propose lands in that folder.
    startGame();
    loginAdmin();
    const QByteArray oddFolder = QFile::encodeName(folder.path()) + "/jaskyňa-\xFF\xFE";
    ASSERT_EQ(::mkdir(oddFolder.constData(), 0700), 0);
    ASSERT_EQ(::chdir(oddFolder.constData()), 0);
    struct stat gameFolder {};
    ASSERT_EQ(::stat(".", &gameFolder), 0);
    const std::pair<const char *, const char *> entries[] = {
        {"Karticky1", "karticky-s-kodmi.pdf"}, {"Vysledky1", "vysledky.csv"}, {"VysledkyTlac1", "vysledky.pdf"},
        {"PriebehCsv1", "priebeh-hry.csv"}};
    QStringList said;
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
        said << sentence::SaveCancelled << QStringLiteral("Uložené do %1").arg(proposed);
        EXPECT_EQ(::access(file, F_OK), 0) << "saved in the game's folder";
        ::unlink(file);
    }
    ASSERT_EQ(::chdir(QFile::encodeName(folder.path()).constData()), 0);
    // The temporary folder's own clean-up cannot name a folder that is not UTF-8.
    ::rmdir(oddFolder.constData());
    EXPECT_EQ(messages.texts, said);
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
    // Where it went is said, so whoever prints it finds it.
    EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Uložené do %1").arg(path)});
}

TEST_F(OrganiserMenu, printedResultsHaveTodaysDateAndTheLengthUpToTheLimit)
{
    // "Výsledky na tlač (PDF)…" writes the ranking of the game's named groups and a certificate for
    // each, with today's date and the game's length, which stops at the limit of an hour.
    startGame();
    loginAdmin();
    ASSERT_EQ(timeLimit, OneHour);
    const struct
    {
        TDateTime later;
        const char *length;
    } cases[] = {{EncodeTime(0, 12, 34), "Dĺžka hry: 0:12:34"}, {EncodeTime(0, 52, 0), "Dĺžka hry: 1:00:00"}};
    for (const auto &c : cases) {
        clock.advance(c.later);
        const QString path = folder.path() + QStringLiteral("/vysledky.pdf");
        fileNames.answers << path;
        entry("VysledkyTlac1")->trigger();
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QString text = pdfText(saved.readAll());
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.length))) << text.toStdString();
        EXPECT_TRUE(text.contains(sentence::GameDate.arg(slovakDate(QDate::currentDate()))));
        EXPECT_TRUE(text.contains(win1250::toUnicode(groups[4].name)));
        EXPECT_EQ(text.count(u'\f'), 1 + 4) << "the ranking and the four named groups' certificates";
    }
    EXPECT_EQ(fileNames.asked[0].caption, sentence::SavePrintedResults);
    EXPECT_EQ(messages.texts, QStringList(2, QStringLiteral("Uložené do %1").arg(folder.path() + "/vysledky.pdf")));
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
    // At its smallest size the scoreboard's cave and chart are the main window's, pixel for pixel,
    // but for the chart's texts: black, and none for a group without a name.
    ASSERT_TRUE(board);
    board->resize(board->minimumSize());
    ASSERT_EQ(board->scale(), 1);
    EXPECT_EQ(shownPart(board->caveArea()), mainCave());
    EXPECT_NE(shownPart(board->chartArea()), mainChart()) << "the values are in the groups' colours on the window";
    const std::pair<const char *, const char *> labels[] = {
        {"Label33", "Label42"}, {"Label34", "Label43"}, {"Label35", "Label44"},
        {"Label36", "Label45"}, {"Label55", "Label57"}, {"Label56", "Label58"},
    };
    for (const auto &[name, value] : labels) {
        for (const char *text : {name, value}) {
            auto *label = control<QLabel>(text);
            QPalette black = label->palette();
            black.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(black);
            label->setVisible(!control<QLabel>(name)->text().isEmpty());
        }
    }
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

// Clicks OK when it is enabled, else "Zrušiť", as a person would; returns whether OK was enabled.
bool clickOkOrCancel(QDialog *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    const bool okEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
    QTest::mouseClick(buttons->button(okEnabled ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    return okEnabled;
}

} // namespace

// The administrator's "Zmeniť dĺžku hry…" on the overview, answered as a person would.
class GameLength : public OrganiserMenu
{
protected:
    void SetUp() override
    {
        OrganiserMenu::SetUp();
        startGame();
        loginAdmin();
    }

    // Opens the dialog, sets the length, and presses OK when it is enabled, else Cancel; returns
    // whether OK was enabled.
    bool chooseLength(int hours, int minutes, TDateTime meanwhile = 0)
    {
        bool okEnabled = false;
        QTimer::singleShot(0, [&] {
            clock.advance(meanwhile);
            auto *dialog = qobject_cast<GameLengthDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const QList<QSpinBox *> parts = dialog->findChildren<QSpinBox *>();
            ASSERT_EQ(parts.size(), 2);
            parts[0]->setValue(hours);
            parts[1]->setValue(minutes);
            okEnabled = clickOkOrCancel(dialog);
        });
        entry("Dlzka1")->trigger();
        return okEnabled;
    }

    ScriptedAnswers answers;
};

TEST_F(GameLength, takesEffectAtOnceAndIsKeptInLimitTxt)
{
    // Twenty minutes in, the game of an hour is made one of an hour and a half: the scoreboard's
    // time left follows at once, and limit.txt holds the new length for a restart.
    clock.advance(EncodeTime(0, 20, 0));
    Scoreboard *board = openScoreboard();
    EXPECT_EQ(board->timeLeftText(), QStringLiteral("Zostáva 0:40:00"));
    EXPECT_TRUE(chooseLength(1, 30));
    EXPECT_EQ(TimeToStr(timeLimit), QStringLiteral("1:30:00"));
    EXPECT_EQ(folder.read(QStringLiteral("limit.txt")), AnsiString("1:30:00\r\n"));
    EXPECT_EQ(board->timeLeftText(), QStringLiteral("Zostáva 1:10:00"));
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(answers.questions.isEmpty());
    EXPECT_EQ(TimeToStr(readConfigurationFiles(currentConfiguration()).configuration.timeLimit),
              QStringLiteral("1:30:00"));
    const QByteArray history = folder.read(HistoryFile);
    EXPECT_TRUE(history.endsWith("\t0:20:00\t\t\tdĺžka hry\t1:00:00 → 1:30:00\r\n")) << history.constData();
}

TEST_F(GameLength, neverGoesBelowTheMinutesPlayedAndAsksBeforeEndingTheGame)
{
    // At 0:20:30 played, 0:19 cannot be chosen. 0:20 ends the game, so it asks first: "Späť"
    // changes nothing; "Skončiť hru" ends it as the limit does, and no group enters any more.
    clock.advance(EncodeTime(0, 20, 30));
    EXPECT_FALSE(chooseLength(0, 19));
    EXPECT_EQ(TimeToStr(timeLimit), QStringLiteral("1:00:00"));

    EXPECT_TRUE(chooseLength(0, 20));
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_TRUE(answers.questions[0].contains(QStringLiteral("0:20:30")));
    // The game goes on while the dialog is open: 0:21 chosen at 0:20:30 ends it by 0:21:30.
    EXPECT_TRUE(chooseLength(0, 21, EncodeTime(0, 1, 0)));
    ASSERT_EQ(answers.questions.size(), 2);
    EXPECT_TRUE(answers.questions[1].contains(QStringLiteral("0:21:30")));
    EXPECT_EQ(TimeToStr(timeLimit), QStringLiteral("1:00:00"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("limit.txt")));

    answers.answer = true;
    EXPECT_TRUE(chooseLength(0, 21));
    EXPECT_EQ(TimeToStr(timeLimit), QStringLiteral("0:21:00"));
    EXPECT_EQ(openScoreboard()->timePlayedText(), QStringLiteral("Čas hry: 0:21:00"));
    click("Button5");
    loginGroup(1);
    EXPECT_EQ(messages.texts, QStringList {sentence::GameOver});
}

TEST_F(GameLength, thatCannotBeKeptStillCountsAndIsSaidOnce)
{
    // A limit.txt that cannot be written (here a folder of that name) is said in one message; the
    // new length counts in the running game all the same.
    QDir::current().mkdir(QStringLiteral("limit.txt"));
    EXPECT_TRUE(chooseLength(2, 0));
    EXPECT_EQ(TimeToStr(timeLimit), QStringLiteral("2:00:00"));
    EXPECT_EQ(messages.texts, QStringList {sentence::GameLengthNotKept.arg(QStringLiteral("limit.txt"))});
}

// The referee's "Opraviť skupinu…" on the overview, answered as a person would.
class GroupCorrection : public OrganiserMenu
{
protected:
    void SetUp() override
    {
        OrganiserMenu::SetUp();
        startGame();
        loginAdmin();
    }

    struct Answer
    {
        int group; // its place in the list of named groups
        int light;
        int treasure;
        int column; // counted from 1, as the dialog shows it
        int row;
        QString reason;
    };

    // Opens the dialog, fills it in, and presses OK when it is enabled, else Cancel; returns
    // whether OK was enabled.
    bool correct(const Answer &answer)
    {
        bool okEnabled = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<CorrectionDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QComboBox *>()->setCurrentIndex(answer.group);
            const QList<QSpinBox *> numbers = dialog->findChildren<QSpinBox *>();
            ASSERT_EQ(numbers.size(), 4);
            numbers[0]->setValue(answer.light);
            numbers[1]->setValue(answer.treasure);
            numbers[2]->setValue(answer.column);
            numbers[3]->setValue(answer.row);
            dialog->findChild<QLineEdit *>()->setText(answer.reason);
            okEnabled = clickOkOrCancel(dialog);
        });
        entry("Oprava1")->trigger();
        return okEnabled;
    }
};

TEST_F(GroupCorrection, isSavedAtOnceShownEverywhereAndKeptWithItsReason)
{
    // Group 2 gets 5 light, 120 treasure and the room at column 3, row 4: data.txt, the overview
    // and the history say so at once.
    clock.advance(EncodeTime(0, 12, 0));
    const Group before = groups[2];
    ASSERT_TRUE(correct({1, 5, 120, 3, 4, QStringLiteral("stratená kartička")}));
    EXPECT_EQ(groups[2].light, 5);
    EXPECT_EQ(groups[2].treasure, 120);
    EXPECT_EQ(groups[2].column, 2);
    EXPECT_EQ(groups[2].row, 3);
    const QList<QByteArray> saved = QByteArray(folder.read(QStringLiteral("data.txt"))).split('\n');
    ASSERT_EQ(saved.size(), 443);
    EXPECT_EQ(saved.mid(225 + 36, 6),
              (QList<QByteArray> {QByteArray(before.name) + "\r", QByteArray::number(before.color) + "\r", "5\r",
                                  "120\r", "2\r", "3\r"}));
    EXPECT_EQ(text("Label51"), QStringLiteral("5"));
    const QByteArray history = folder.read(HistoryFile);
    EXPECT_TRUE(history.endsWith(QStringLiteral("\t0:12:00\t2\t%1\toprava\tsvetlo 0 → 5, poklad 0 → 120, "
                                                "miestnosť %2, %3 → 3, 4; dôvod: stratená kartička\r\n")
                                     .arg(win1250::toUnicode(before.name))
                                     .arg(before.column + 1)
                                     .arg(before.row + 1)
                                     .toUtf8()))
        << history.constData();
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(GroupCorrection, needsAReasonAndARoomNoOtherGroupHolds)
{
    // Without a reason, or moving into the room where group 1 stands, the correction cannot be
    // confirmed, and nothing is changed, saved or kept. Staying in the start room, which every
    // group shares, can.
    groups[1].column = groups[1].row = 0;
    const auto before = groups;
    EXPECT_FALSE(correct({1, 5, 120, 3, 4, QStringLiteral("  ")}));
    EXPECT_FALSE(correct({1, 5, 120, 1, 1, QStringLiteral("omyl")}));
    EXPECT_EQ(groups, before);
    EXPECT_FALSE(folder.exists(QStringLiteral("data.txt")));
    EXPECT_FALSE(QByteArray(folder.read(HistoryFile)).contains("\toprava\t"));
    EXPECT_TRUE(correct({1, 3, 0, groups[2].column + 1, groups[2].row + 1, QStringLiteral("stratená kartička")}));
    EXPECT_EQ(groups[2].light, 3);
}
