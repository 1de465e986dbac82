// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/chosenfilenames.h"
#include "doubles/pickedcolors.h"
#include "doubles/recordingmessages.h"
#include "doubles/scriptedanswers.h"
#include "support/formdriver.h"
#include "support/pdftext.h"
#include "support/workingfolder.h"

#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/preparedgroups.h"
#include "core/sentences.h"
#include "documents/codecards.h"
#include "platform/win1250.h"
#include "prepare/caveeditor.h"
#include "prepare/configurationfiles.h"
#include "prepare/passwordslips.h"
#include "prepare/preparedgame.h"
#include "prepare/preparewindow.h"
#include "prepare/randomcave.h"
#include "prepare/wordchecks.h"
#include "prepare/wordfields.h"
#include "prepare/wordlist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// The longest word that the files' format allows.
constexpr int LongestWord = 39;

int editDistance(const QString &a, const QString &b)
{
    QList<int> previous(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        QList<int> current {int(i)};
        for (qsizetype j = 1; j <= b.size(); ++j)
            current << std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        previous = current;
    }
    return previous.back();
}

QStringList wordsOf(const std::array<AnsiString, CodeCount + 1> &state)
{
    QStringList words;
    for (int code = 1; code <= CodeCount; ++code)
        words << win1250::toUnicode(state[code]);
    return words;
}

QStringList passwordsInPlay()
{
    QStringList words;
    for (const AnsiString &password : passwords)
        words << win1250::toUnicode(password);
    return words;
}

// A game that uses every freedom of the files: Slovak letters, a word of the longest length,
// treasure below zero and above nine.
PreparedGame slovakGame()
{
    PreparedGame game;
    game.hours = 2;
    game.minutes = 45;
    for (int code = 1; code <= CodeCount; ++code)
        game.codes << QStringLiteral("ďateľ%1").arg(code);
    game.codes[0] = QString(LongestWord, u'ž');
    game.passwords = {QStringLiteral("Šéf"),  QStringLiteral("kôň"),  QStringLiteral("ÚĽ"),  QStringLiteral("mäso"),
                      QStringLiteral("výr7"), QStringLiteral("píšťala"), QStringLiteral("Ťava")};
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column)
            game.cave[row][column] = (row * CaveSize + column) % 23 - 5;
    }
    return game;
}

// What a folder without any of the four files plays: an hour and the built-in words and cave.
PreparedGame builtinGame()
{
    PreparedGame game;
    for (int code = 1; code <= CodeCount; ++code)
        game.codes << win1250::toUnicode(builtinCode(code));
    game.passwords << win1250::toUnicode(builtinAdminPassword());
    for (int group = 1; group <= GroupCount; ++group)
        game.passwords << win1250::toUnicode(builtinGroupPassword(group));
    game.cave = defaultCave;
    return game;
}

// The start-up's own reading of the working folder, on fresh state, taken into the game's variables.
QStringList startupMessages()
{
    resetGameState();
    const ConfigurationReading reading = readConfigurationFiles(currentConfiguration());
    useConfiguration(reading.configuration);
    EXPECT_FALSE(reading.limitError.has_value()) << "the start-up would end";
    return reading.limitMessages + reading.messages;
}

} // namespace

TEST(WordChecks, nameEveryFaultThatKeepsAWordFromBeingReadBackAsTyped)
{
    // A word is refused when it is empty, holds white space, cannot be stored in Windows-1250 or is
    // longer than the files allow; Slovak letters and the code page's other characters are fine.
    const struct
    {
        QString word;
        WordFault fault;
    } cases[] = {
        {QStringLiteral("kameň"), WordFault::None},
        {QStringLiteral("€uro"), WordFault::None},
        {QString(LongestWord, u'ä'), WordFault::None},
        {QString(), WordFault::Empty},
        {QStringLiteral("dva slova"), WordFault::Blank},
        {QStringLiteral("tab\tu"), WordFault::Blank},
        {QStringLiteral("nbsp\u00a0"), WordFault::Blank},
        {QStringLiteral("ctrl\u001az"), WordFault::Blank},
        // Invisible format characters, also those Windows-1250 could hold.
        {QStringLiteral("ko\u00addy"), WordFault::Invisible},
        {QStringLiteral("zero\u200bwidth"), WordFault::Invisible},
        {QStringLiteral("\u200cnonjoiner"), WordFault::Invisible},
        {QStringLiteral("joiner\u200d"), WordFault::Invisible},
        {QStringLiteral("word\u2060joiner"), WordFault::Invisible},
        {QStringLiteral("ltr\u200emark"), WordFault::Invisible},
        {QStringLiteral("rtl\u200fmark"), WordFault::Invisible},
        {QStringLiteral("embed\u202aing"), WordFault::Invisible},
        {QStringLiteral("isolate\u2066d"), WordFault::Invisible},
        {QStringLiteral("\ufeffbom"), WordFault::Invisible},
        {QStringLiteral("tag\U000E0041"), WordFault::Invisible},
        {QString(LongestWord + 1, u'a'), WordFault::TooLong},
        {QStringLiteral("ŋord"), WordFault::NotInCodePage},
        {QStringLiteral("日本"), WordFault::NotInCodePage},
    };
    for (const auto &one : cases) {
        EXPECT_EQ(wordFault(one.word), one.fault) << one.word.toStdString();
        EXPECT_EQ(faultText(one.fault).isEmpty(), one.fault == WordFault::None);
    }
}

TEST(WordChecks, markTheLaterOfTwoCodesTheGameCannotTellApart)
{
    // Code words are compared lower-cased, accented capitals included: the later equal word is
    // repeated, the first stays right; passwords need not differ.
    const QStringList words = {QStringLiteral("Kameň"), QStringLiteral("voda"), QStringLiteral("KAMEŇ"),
                               QStringLiteral("Voda"), QStringLiteral("kamen")};
    const QList<WordFault> expected = {WordFault::None, WordFault::None, WordFault::Repeated, WordFault::Repeated,
                                       WordFault::None};
    EXPECT_EQ(wordFaults(words, true), expected);
    EXPECT_EQ(wordFaults(words, false), QList<WordFault>(words.size(), WordFault::None));
}

TEST(WordChecks, tooLongIsWhatTheStartUpRefuses)
{
    // The longest word the check lets through is read back whole by the start-up; one letter more
    // and the start-up keeps its default.
    WorkingFolder folder;
    for (const int length : {LongestWord, LongestWord + 1}) {
        const QString word(length, u'x');
        folder.write(QStringLiteral("kody.txt"), win1250::fromUnicode(word) + "\r\n");
        startupMessages();
        EXPECT_EQ(codes[1] == win1250::fromUnicode(word), wordFault(word) == WordFault::None) << length;
    }
    resetGameState();
}

TEST(WordChecks, markWordsWithAccents)
{
    // A word with any letter beyond ASCII carries the mark.
    EXPECT_FALSE(hasAccent(QStringLiteral("kamen")));
    EXPECT_TRUE(hasAccent(QStringLiteral("kameň")));
    EXPECT_TRUE(hasAccent(QStringLiteral("Ä")));
}

TEST(Generating, offersShortPlainWordsThatNoTypoTurnsIntoAnother)
{
    // The list has enough words for every code; each is 4 to 6 plain lower-case letters, and any two
    // differ in at least three letters.
    const QStringList &words = generatorWords();
    EXPECT_GE(words.size(), CodeCount);
    const QRegularExpression plain(QStringLiteral("^[a-z]{4,6}$"));
    for (qsizetype i = 0; i < words.size(); ++i) {
        EXPECT_TRUE(plain.match(words[i]).hasMatch()) << words[i].toStdString();
        for (qsizetype j = i + 1; j < words.size(); ++j)
            EXPECT_GE(editDistance(words[i], words[j]), 3) << words[i].toStdString() << " " << words[j].toStdString();
    }
}

TEST(Generating, fillsTheEmptyCodesOrAllOfThemWithRightWords)
{
    // Empty fields get words of the list that differ from every kept word, lower-cased; with no
    // empty field every one is replaced. The result always passes every check.
    QRandomGenerator random(19);
    QStringList partial(CodeCount);
    partial[0] = QStringLiteral("SOVA");
    partial[1] = QStringLiteral("vlastné");
    const QStringList filled = generatedCodes(partial, {}, random);
    EXPECT_EQ(filled.mid(0, 2), partial.mid(0, 2));
    EXPECT_FALSE(filled.contains(QStringLiteral("sova")));
    for (const QString &word : filled.mid(2))
        EXPECT_TRUE(generatorWords().contains(word)) << word.toStdString();
    EXPECT_EQ(wordFaults(filled, true), QList<WordFault>(CodeCount, WordFault::None));

    QStringList full(CodeCount, QStringLiteral("rovnaké"));
    const QStringList renewed = generatedCodes(full, {}, random);
    EXPECT_FALSE(renewed.contains(QStringLiteral("rovnaké")));
    EXPECT_EQ(wordFaults(renewed, true), QList<WordFault>(CodeCount, WordFault::None));
}

TEST(Generating, makesPasswordsOfAWordAndTwoUnmistakableDigits)
{
    // Each generated password is a word of the list and two digits from 2 to 9, and passes the checks.
    QRandomGenerator random(7);
    const QStringList made = generatedPasswords(QStringList(GroupCount + 1), {}, random);
    const QRegularExpression form(QStringLiteral("^([a-z]+)[2-9]{2}$"));
    for (const QString &password : made) {
        const auto match = form.match(password);
        ASSERT_TRUE(match.hasMatch()) << password.toStdString();
        EXPECT_TRUE(generatorWords().contains(match.captured(1)));
        EXPECT_EQ(wordFault(password), WordFault::None);
    }
}

TEST(Generating, givesNoCodeAwayInAPasswordAndUsesNoPublishedWord)
{
    // Codes and passwords generated one after the other, in either order and for many draws: no
    // password holds a code of the game, and neither holds a built-in word, which the README
    // publishes (the list has sova, lampa, lano, prilba, skala, jazero and kompas among them).
    const QStringList published = {QStringLiteral("sova"),   QStringLiteral("lampa"), QStringLiteral("lano"),
                                   QStringLiteral("prilba"), QStringLiteral("skala"), QStringLiteral("jazero"),
                                   QStringLiteral("kompas")};
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        const bool codesFirst = seed % 2 == 0;
        QStringList codes = QStringList(CodeCount);
        QStringList passwords = QStringList(GroupCount + 1);
        if (codesFirst)
            codes = generatedCodes(codes, passwords, random);
        passwords = generatedPasswords(passwords, codes, random);
        if (!codesFirst)
            codes = generatedCodes(codes, passwords, random);
        EXPECT_EQ(wordFaults(codes, true), QList<WordFault>(CodeCount, WordFault::None));
        EXPECT_EQ(wordFaults(passwords, false), QList<WordFault>(GroupCount + 1, WordFault::None));
        for (const QString &password : passwords) {
            for (const QString &code : codes)
                EXPECT_FALSE(password.contains(code)) << password.toStdString() << " holds " << code.toStdString();
        }
        for (const QString &word : published) {
            EXPECT_FALSE(codes.contains(word)) << word.toStdString();
            for (const QString &password : passwords)
                EXPECT_FALSE(password.startsWith(word)) << password.toStdString();
        }
    }
}

TEST(WordChecks, findTheCodeThatAPasswordHolds)
{
    // A password holds a code when a reader sees the code in it, whatever the case and accents; the
    // first such code's number is given, and an empty code field holds nothing.
    const QStringList codes = {QStringLiteral("kameň"), QString(), QStringLiteral("Mesiac"), QStringLiteral("kon")};
    const struct
    {
        const char *password;
        int code;
    } cases[] = {
        {"mesiac22", 3}, {"MESIAC22", 3}, {"kamen47", 1}, {"KÁMEŇ", 1}, {"Kôň99", 4},
        {"koník", 4},    {"mesia22", 0},  {"", 0},        {"heslo", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codeInside(QString::fromUtf8(c.password), codes), c.code) << c.password;
}

TEST(RandomCave, keepsTheBuiltinCavesEmptyRoomsAndHoldsTheChosenTotal)
{
    // The start area is the centre and every room two steps from it, the empty rooms of the built-in
    // cave; a random cave leaves it empty, keeps every other room in the range and holds the total,
    // held within what the range allows for the 225 - 13 rooms.
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column)
            EXPECT_EQ(isStartArea(row, column), defaultCave[row][column] == 0) << row << "," << column;
    }
    constexpr int Rooms = CaveSize * CaveSize - (1 + 3 + 5 + 3 + 1);
    const struct
    {
        int total, lowest, highest, expected;
    } cases[] = {
        {856, 0, 9, 856}, {0, 0, 9, 0}, {Rooms * 9, 0, 9, Rooms * 9}, {500, 2, 5, 500},
        {5000, 1, 3, Rooms * 3}, {10, 1, 3, Rooms}, {Rooms * 4, 4, 4, Rooms * 4},
    };
    QRandomGenerator random(225);
    for (const auto &one : cases) {
        const CaveField cave = randomCave(one.total, one.lowest, one.highest, random);
        EXPECT_EQ(totalTreasure(cave), one.expected) << one.total;
        for (int row = 0; row < CaveSize; ++row) {
            for (int column = 0; column < CaveSize; ++column) {
                const int value = cave[row][column];
                if (defaultCave[row][column] == 0)
                    EXPECT_EQ(value, 0);
                else
                    EXPECT_TRUE(value >= one.lowest && value <= one.highest) << value;
            }
        }
    }
    EXPECT_EQ(totalTreasure(defaultCave), 856);
}

TEST(ConfigurationFiles, areReadBackByTheStartUpToTheSameValuesWithNoMessage)
{
    // What the window saves, the start-up reads back value for value, Slovak letters, a word of
    // the longest length and any treasure included, with no message at all.
    WorkingFolder folder;
    const PreparedGame game = slovakGame();
    ASSERT_EQ(saveConfigurationFiles(QDir::current(), game), QString());
    EXPECT_EQ(startupMessages(), QStringList());
    EXPECT_EQ(timeLimit, EncodeTime(2, 45, 0));
    EXPECT_EQ(wordsOf(codes), game.codes);
    EXPECT_EQ(passwordsInPlay(), game.passwords);
    EXPECT_EQ(win1250::toUnicode(adminPassword), game.passwords[0]);
    EXPECT_EQ(caveField, game.cave);

    const FolderReading reading = readPreparedGame();
    EXPECT_EQ(reading.game, game);
    EXPECT_TRUE(reading.messages.isEmpty());
    resetGameState();
}

TEST(ConfigurationFiles, areWindows1250WithCrLfLineEnds)
{
    // Every line of the four files ends in CR LF, and a Slovak letter is its one Windows-1250 byte.
    WorkingFolder folder;
    ASSERT_EQ(saveConfigurationFiles(QDir::current(), slovakGame()), QString());
    for (const QString &name : {QStringLiteral("limit.txt"), QStringLiteral("kody.txt"), QStringLiteral("hesla.txt"),
                                QStringLiteral("pole.txt")}) {
        const AnsiString bytes = folder.read(name);
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
    }
    EXPECT_EQ(folder.read(QStringLiteral("limit.txt")), "2:45:00\r\n");
    EXPECT_TRUE(folder.read(QStringLiteral("hesla.txt")).startsWith("\x8a\xe9" "f\r\nk\xf4\xf2\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("pole.txt")).count("\r\n"), CaveSize);
}

TEST(ConfigurationFiles, aRefusedFileLeavesEveryFileAsItWas)
{
    // When one file cannot be written its name is returned, and no file of the folder changes.
    WorkingFolder folder;
    folder.write(QStringLiteral("kody.txt"), "stare\r\n");
    QDir::current().mkdir(QStringLiteral("pole.txt"));
    EXPECT_EQ(saveConfigurationFiles(QDir::current(), slovakGame()), QStringLiteral("pole.txt"));
    EXPECT_EQ(folder.read(QStringLiteral("kody.txt")), "stare\r\n");
    EXPECT_FALSE(folder.exists(QStringLiteral("limit.txt")));
    EXPECT_FALSE(folder.exists(QStringLiteral("hesla.txt")));
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("kody.txt")});
}

TEST(PreparedGameReading, showsTheBuiltinGameAndTheStartUpsMessagesAndLeavesTheRunningGameAlone)
{
    // An empty folder reads as the built-in game with the start-up's three messages; a running
    // game's words, passwords, cave and limit are the same after the reading.
    WorkingFolder folder;
    resetGameState();
    codes[1] = "hraný";
    passwords[3] = "iné";
    caveField[0][0] = 77;
    timeLimit = EncodeTime(0, 30, 0);
    const auto codesBefore = codes;
    const auto passwordsBefore = passwords;
    const FolderReading reading = readPreparedGame();
    EXPECT_EQ(reading.game, builtinGame());
    EXPECT_EQ(reading.messages, QStringList({sentence::CodesFileMissing, sentence::PasswordsFileMissing,
                                             sentence::CaveFileMissing}));
    EXPECT_EQ(reading.game.cave, defaultCave);
    EXPECT_EQ(reading.game.hours * 60 + reading.game.minutes, 60);
    EXPECT_EQ(codes, codesBefore);
    EXPECT_EQ(passwords, passwordsBefore);
    EXPECT_EQ(caveField[0][0], 77);
    EXPECT_EQ(timeLimit, EncodeTime(0, 30, 0));
    resetGameState();
}

TEST(PreparedGameReading, takesTheFilesInEitherEncodingTheStartUpReads)
{
    // A kody.txt in UTF-8, as Linux editors write it, and one in Windows-1250 show the same words.
    WorkingFolder folder;
    const QString word = QStringLiteral("Ďumbier");
    for (const AnsiString &bytes : {word.toUtf8() + "\r\n", win1250::fromUnicode(word) + "\r\n"}) {
        folder.write(QStringLiteral("kody.txt"), bytes);
        const FolderReading reading = readPreparedGame();
        EXPECT_EQ(reading.game.codes.first(), word);
        EXPECT_EQ(reading.messages.first(), sentence::CodesFileShort.arg(1));
    }
    resetGameState();
}

// The words of a cut sheet's piece, as pdftotext reads them.
QStringList pieceWords(const QByteArray &pdf, int index)
{
    const QString page = QString::number(index / 10 + 1);
    const QRect area = cutPieceArea(index);
    const QString text = pdfText(pdf, {QStringLiteral("-f"), page, QStringLiteral("-l"), page, QStringLiteral("-x"),
                                       QString::number(area.x()), QStringLiteral("-y"), QString::number(area.y()),
                                       QStringLiteral("-W"), QString::number(area.width()), QStringLiteral("-H"),
                                       QString::number(area.height())});
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

TEST(PasswordSlips, sayHesloWhoseItIsAndThePasswordOnEachSlip)
{
    // Slip n holds "Heslo", "n. skupina", the group's name when one is given, and its password, and
    // nothing else, every Slovak letter intact; the administrator's slip comes last.
    const QStringList passwords = slovakGame().passwords;
    PreparedGroups groups;
    groups[1].name = QStringLiteral("Ďatle");
    groups[3].name = QStringLiteral("Kôň Vraník");
    groups[4].name = QStringLiteral("Žltá");
    const QByteArray pdf = passwordSlipsPdf(passwords, groups);
    const char *const expected[] = {
        "Heslo 1. skupina Ďatle kôň", "Heslo 2. skupina ÚĽ",   "Heslo 3. skupina Kôň Vraník mäso",
        "Heslo 4. skupina Žltá výr7", "Heslo 5. skupina píšťala", "Heslo 6. skupina Ťava",
        "Heslo Administrátor (admin) Šéf",
    };
    for (int slip = 0; slip < int(std::size(expected)); ++slip)
        EXPECT_EQ(pieceWords(pdf, slip).join(u' ').toStdString(), expected[slip]) << slip;
    EXPECT_EQ(pieceWords(pdf, 7), QStringList()) << "nothing after the administrator's slip";
    EXPECT_EQ(pdfText(pdf).count(u'\f'), 1) << "seven slips on one page";
}

TEST(PasswordSlips, carryThePreparedGroupsColour)
{
    // A group prepared with a name has its colour on its slip, beside the name; a slip of a group
    // without a prepared name has none, as the administrator's.
    PreparedGroups groups;
    groups[1] = {QStringLiteral("Ďatle"), clRed};
    groups[2] = {QString(), clBlue};
    const QImage page = pdfPage(passwordSlipsPdf(slovakGame().passwords, groups), 1, 72);
    const auto holds = [&page](int piece, QColor colour) {
        const QRect area = cutPieceArea(piece).intersected(page.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (page.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(holds(0, Qt::red));
    EXPECT_FALSE(holds(1, Qt::blue));
}

TEST(PasswordSlips, cannotBeTakenForCodeCards)
{
    // A code card shows the cave entrance and its top is white paper around "Kód 1"; a slip shows no
    // picture, and a black band fills its top.
    const QByteArray slips = passwordSlipsPdf(slovakGame().passwords);
    const QByteArray cards = codeCardsPdf(slovakGame().codes);
    EXPECT_GT(pdfPictureCount(cards), 0);
    EXPECT_EQ(pdfPictureCount(slips), 0);

    // Across the top of the first piece, 5 to 12 mm below its cut line and 10 to 80 mm from its left.
    constexpr int DotsPerInch = 50;
    const auto dots = [](double millimetres) { return int(millimetres * DotsPerInch / 25.4); };
    const QRect top(dots(10 + 10), dots(10 + 5), dots(70), dots(7));
    const auto darkShare = [&](const QImage &page) {
        int dark = 0;
        for (int y = top.top(); y <= top.bottom(); ++y) {
            for (int x = top.left(); x <= top.right(); ++x)
                dark += qGray(page.pixel(x, y)) < 128;
        }
        return double(dark) / (top.width() * top.height());
    };
    EXPECT_GT(darkShare(pdfPage(slips, 1, DotsPerInch)), 0.6);
    EXPECT_LT(darkShare(pdfPage(cards, 1, DotsPerInch)), 0.3);
}

// The window on an empty working folder, its messages recorded.
class Preparation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGameState();
        window = std::make_unique<PrepareWindow>();
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        resetGameState();
    }

    QLineEdit *field(const QString &name) const { return window->findChild<QLineEdit *>(name); }
    template<typename T>
    T *named(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "the window has no control " << name;
        return found;
    }
    // The label `cells` places right of the field in its box's grid: 1 the accent mark, 2 the fault.
    QLabel *beside(const QString &name, int cells) const
    {
        QLineEdit *edit = field(name);
        auto *grid = static_cast<QGridLayout *>(edit->parentWidget()->layout());
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
        return qobject_cast<QLabel *>(grid->itemAtPosition(row, column + cells)->widget());
    }
    QLabel *faultBeside(const QString &name) const { return beside(name, 2); }
    QLabel *accentBeside(const QString &name) const { return beside(name, 1); }
    QPushButton *button(const QString &text) const
    {
        for (QPushButton *one : window->findChildren<QPushButton *>()) {
            if (one->text() == text)
                return one;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    WordFields *box(const QString &title) const
    {
        for (WordFields *one : window->findChildren<WordFields *>()) {
            if (one->title() == title)
                return one;
        }
        return nullptr;
    }
    // As typing does, for letters that QTest cannot press: the selection replaced by the text.
    void type(const QString &name, const QString &text)
    {
        field(name)->selectAll();
        field(name)->insert(text);
    }

    WorkingFolder folder;
    RecordingMessages messages;
    ScriptedAnswers answers;
    ChosenFileNames fileNames;
    std::unique_ptr<PrepareWindow> window;
};

TEST_F(Preparation, opensWithTheFoldersGameAndShowsTheStartUpsMessages)
{
    // In an empty folder the window shows the built-in game, says what the start-up would report,
    // and its caption is the preparation's; nothing is reported in a box.
    EXPECT_EQ(window->windowTitle(), sentence::PrepareCaption);
    EXPECT_EQ(window->game(), builtinGame());
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(named<QLabel>("startupMessages")->text().contains(sentence::CodesFileMissing));
}

TEST_F(Preparation, showsEachCheckBesideItsFieldAsItIsTyped)
{
    // Typing shows the fault beside the field at once, and the accent mark beside a word with
    // accents; a right word clears the fault.
    const QString first = sentence::CodeFieldName.arg(1);
    const QString second = sentence::CodeFieldName.arg(2);
    type(first, QStringLiteral("dva slova"));
    EXPECT_EQ(faultBeside(first)->text(), faultText(WordFault::Blank));
    EXPECT_EQ(accentBeside(first)->text(), QString());
    type(first, QStringLiteral("Kôň"));
    EXPECT_EQ(faultBeside(first)->text(), QString());
    EXPECT_EQ(accentBeside(first)->text(), sentence::AccentMark);
    type(second, QStringLiteral("kôň"));
    EXPECT_EQ(faultBeside(second)->text(), faultText(WordFault::Repeated));
    field(second)->clear();
    EXPECT_EQ(faultBeside(second)->text(), faultText(WordFault::Empty));
    const QString admin = sentence::PasswordFieldName.arg(sentence::AdminPasswordLabel);
    type(admin, QString(LongestWord + 1, u'h'));
    EXPECT_EQ(faultBeside(admin)->text(), faultText(WordFault::TooLong));
    EXPECT_TRUE(window->hasUnsavedChanges());
}

TEST_F(Preparation, marksAndRefusesAnInvisibleCharacterInAWordOrAPassword)
{
    // A soft hyphen or a zero-width space pasted from a web page is marked beside its field, and
    // "Uložiť" refuses it as it refuses a blank: no card would show it, and the game would want it.
    const std::pair<QString, QString> fields[] = {
        {sentence::CodeFieldName.arg(9), QStringLiteral("kody")},
        {sentence::PasswordFieldName.arg(sentence::GroupPasswordLabel.arg(3)), QStringLiteral("heslo3")}};
    for (const auto &[name, right] : fields) {
        for (const QString &typed : {QStringLiteral("ko\u00addy"), QStringLiteral("ko\u200bdy")}) {
            SCOPED_TRACE(name.toStdString());
            messages.texts.clear();
            type(name, typed);
            EXPECT_EQ(faultBeside(name)->text(), QStringLiteral("neviditeľný znak"));
            EXPECT_FALSE(window->save());
            EXPECT_EQ(messages.texts, QStringList {sentence::PrepareFaulty});
            EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
        }
        type(name, right);
        EXPECT_EQ(faultBeside(name)->text(), QString());
    }
}

TEST_F(Preparation, generateFillsTheEmptyFieldsOfItsBox)
{
    // "Vygenerovať" of the codes fills the emptied fields and keeps the others; that of the
    // passwords gives seven right passwords.
    field(sentence::CodeFieldName.arg(3))->clear();
    field(sentence::CodeFieldName.arg(9))->clear();
    const QStringList before = window->game().codes;
    QTest::mouseClick(box(sentence::CodesTitle)->findChild<QPushButton *>(), Qt::LeftButton);
    const QStringList after = window->game().codes;
    for (int index = 0; index < CodeCount; ++index) {
        if (before[index].isEmpty())
            EXPECT_TRUE(generatorWords().contains(after[index]));
        else
            EXPECT_EQ(after[index], before[index]);
    }
    EXPECT_TRUE(box(sentence::CodesTitle)->allRight());
    QTest::mouseClick(box(sentence::PasswordsTitle)->findChild<QPushButton *>(), Qt::LeftButton);
    EXPECT_NE(window->game().passwords, builtinGame().passwords);
    EXPECT_TRUE(box(sentence::PasswordsTitle)->allRight());
}

TEST_F(Preparation, marksAPasswordThatHoldsACodeWhoeverTypedIt)
{
    // A password that holds a code word, without case and accents, is marked with the code's number
    // beside it, as the code or the password is typed; the mark goes with the cause, and it does
    // not keep the files from being saved.
    const QString group2 = sentence::PasswordFieldName.arg(sentence::GroupPasswordLabel.arg(2));
    type(sentence::CodeFieldName.arg(12), QStringLiteral("Mesiac"));
    type(group2, QStringLiteral("mesiac22"));
    EXPECT_EQ(faultBeside(group2)->text(), QStringLiteral("obsahuje kód 12"));
    type(sentence::CodeFieldName.arg(12), QStringLiteral("kôň"));
    EXPECT_EQ(faultBeside(group2)->text(), QString());
    type(group2, QStringLiteral("KON7"));
    EXPECT_EQ(faultBeside(group2)->text(), QStringLiteral("obsahuje kód 12"));
    EXPECT_TRUE(window->save());
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Preparation, groupsPreparedTheDayBeforeAreSavedWithTheFilesAndReadBack)
{
    // Names typed and colours chosen under "Skupiny" are saved with the four files in the game's
    // own file, and a window opened later shows them. Without any name no such file is written.
    ASSERT_TRUE(window->save());
    EXPECT_FALSE(QFile::exists(PreparedGroupsFile));
    PickedColors colors;
    colors.answers << clRed;
    type(sentence::GroupNameFieldName.arg(2), QStringLiteral("Ďatle"));
    QTest::mouseClick(window->findChild<QPushButton *>(sentence::GroupColorName.arg(2)), Qt::LeftButton);
    EXPECT_TRUE(window->hasUnsavedChanges());
    ASSERT_TRUE(window->save());
    const std::optional<PreparedGroups> kept = readPreparedGroups();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ((*kept)[2], (PreparedGroup {QStringLiteral("Ďatle"), clRed}));
    EXPECT_EQ((*kept)[1], offeredGroups()[1]);
    PrepareWindow later;
    EXPECT_EQ(later.game().groups, *kept);
    EXPECT_FALSE(later.hasUnsavedChanges());

    // A file of that name that the program did not begin is left as it is.
    QFile::remove(PreparedGroupsFile);
    folder.write(PreparedGroupsFile, "Moje skupiny\r\n");
    ASSERT_TRUE(window->save());
    EXPECT_EQ(folder.read(PreparedGroupsFile), AnsiString("Moje skupiny\r\n"));
}

TEST_F(Preparation, clickDragAndKeysSetTheRoomsTreasureAndTheTotalFollows)
{
    // A click gives the room under it the chosen value, a drag every room it passes; the arrows
    // and a digit set the marked room; the total shown is the cave's.
    auto *editor = window->findChild<CaveEditor *>();
    named<QSpinBox>("roomValue")->setValue(12);
    const auto roomCentre = [](int column, int row) { return QPoint(24 * column + 12, 24 * row + 12); };
    QTest::mouseClick(editor, Qt::LeftButton, {}, roomCentre(3, 0));
    EXPECT_EQ(editor->cave()[0][3], 12);
    QTest::mousePress(editor, Qt::LeftButton, {}, roomCentre(0, 14));
    for (int column = 1; column <= 4; ++column) {
        QMouseEvent move(QEvent::MouseMove, roomCentre(column, 14), editor->mapToGlobal(roomCentre(column, 14)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &move);
    }
    QTest::mouseRelease(editor, Qt::LeftButton, {}, roomCentre(4, 14));
    for (int column = 0; column <= 4; ++column)
        EXPECT_EQ(editor->cave()[14][column], 12) << column;
    EXPECT_EQ(editor->cave()[14][5], defaultCave[14][5]);

    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Right);
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_4);
    EXPECT_EQ(editor->cave()[13][5], 4) << "the mark followed the drag to row 14, column 4";
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Space);
    EXPECT_EQ(editor->cave()[13][4], 12);

    // 856 of the built-in cave, with 8 → 12, 9 + 5 + 7 + 6 + 8 → 5 × 12, 6 → 4 and 7 → 12.
    EXPECT_EQ(named<QLabel>("treasureTotal")->text(), sentence::TreasureTotal.arg(888));
}

TEST_F(Preparation, randomCaveHoldsTheChosenTotal)
{
    // "Náhodná jaskyňa" fills the cave with the total chosen beside it, the start area empty.
    named<QSpinBox>("randomTotal")->setValue(1000);
    QTest::mouseClick(button(sentence::RandomCave), Qt::LeftButton);
    const CaveField cave = window->game().cave;
    EXPECT_EQ(totalTreasure(cave), 1000);
    EXPECT_EQ(cave[7][7], 0);
    EXPECT_TRUE(window->hasUnsavedChanges());
}

TEST_F(Preparation, savesWhatTheStartUpReadsBackAndThenClosesWithoutAsking)
{
    // "Uložiť" writes the window's game; the start-up reads it back with no message, and a close
    // afterwards asks nothing.
    type(sentence::CodeFieldName.arg(5), QStringLiteral("ľadovec"));
    QTest::mouseClick(button(sentence::SaveFiles), Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(startupMessages(), QStringList());
    EXPECT_EQ(win1250::toUnicode(codes[5]), QStringLiteral("ľadovec"));
    EXPECT_FALSE(window->hasUnsavedChanges());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(answers.questions.isEmpty());
}

TEST_F(Preparation, refusesToSaveFaultyWordsOrAFileItCannotWrite)
{
    // With a faulty word, or a file the folder refuses, "Uložiť" says so and no file changes.
    type(sentence::CodeFieldName.arg(1), QStringLiteral("dva slova"));
    EXPECT_FALSE(window->save());
    EXPECT_EQ(messages.texts, QStringList {sentence::PrepareFaulty});
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());

    messages.texts.clear();
    type(sentence::CodeFieldName.arg(1), QStringLiteral("slovo"));
    QDir::current().mkdir(QStringLiteral("hesla.txt"));
    EXPECT_FALSE(window->save());
    EXPECT_EQ(messages.texts, QStringList {sentence::PrepareNotWritten.arg(QStringLiteral("hesla.txt"))});
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(window->hasUnsavedChanges());
}

TEST_F(Preparation, asksBeforeClosingWithUnsavedChanges)
{
    // A close with unsaved changes asks; "Nezatvárať" keeps the window open, the other answer closes
    // it without writing. With nothing changed it closes without a question.
    type(sentence::PasswordFieldName.arg(sentence::GroupPasswordLabel.arg(2)), QStringLiteral("nové"));
    answers.answer = false;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(answers.questions, QStringList {sentence::PrepareUnsaved});
    EXPECT_TRUE(window->isVisible());
    answers.answer = true;
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).isEmpty());

    answers.questions.clear();
    auto unchanged = std::make_unique<PrepareWindow>();
    unchanged->show();
    EXPECT_TRUE(unchanged->close());
    EXPECT_TRUE(answers.questions.isEmpty());
}

TEST_F(Preparation, printsTheCodeCardsAndPasswordSlipsOfTheWindow)
{
    // The two PDF buttons save the window's words as the code cards and the password slips.
    type(sentence::CodeFieldName.arg(30), QStringLiteral("posledný"));
    const QString cards = folder.path() + QStringLiteral("/karticky.pdf");
    const QString slips = folder.path() + QStringLiteral("/listky.pdf");
    fileNames.answers = {cards, slips};
    QTest::mouseClick(button(sentence::CodeCardsButton), Qt::LeftButton);
    QTest::mouseClick(button(sentence::PasswordSlipsButton), Qt::LeftButton);
    EXPECT_EQ(messages.texts, (QStringList {QStringLiteral("Uložené do %1").arg(cards), QStringLiteral("Uložené do %1").arg(slips)}));
    QFile cardsFile(cards);
    ASSERT_TRUE(cardsFile.open(QIODevice::ReadOnly));
    const QString cardsText = pdfText(cardsFile.readAll());
    EXPECT_TRUE(cardsText.contains(QStringLiteral("posledný")));
    EXPECT_TRUE(cardsText.contains(sentence::CodeCardNumber.arg(30)));
    QFile slipsFile(slips);
    ASSERT_TRUE(slipsFile.open(QIODevice::ReadOnly));
    const QString slipsText = pdfText(slipsFile.readAll());
    EXPECT_TRUE(slipsText.contains(win1250::toUnicode(builtinGroupPassword(6))));
    EXPECT_TRUE(slipsText.contains(sentence::AdminSlip));
}

// The game on its administrator's overview, where the menu "Hra" opens the window.
class PreparationBesideGame : public GameStarted
{
protected:
    PrepareWindow *openFromMenu()
    {
        triggerAsAdmin("Priprava1");
        return form->findChild<PrepareWindow *>();
    }
};

TEST_F(PreparationBesideGame, editsOnlyTheNextStartsFilesAndSaysSo)
{
    // From the overview the window opens over the game, which waits behind it, and says that its
    // changes wait for the next start; saving writes the four files and leaves the running game's
    // words, cave and data.txt as they were.
    const AnsiString savedGame = folder.read(QStringLiteral("data.txt"));
    const auto codesBefore = codes;
    const CaveField caveBefore = caveField;
    PrepareWindow *window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    const auto *note = window->findChild<QLabel *>(QStringLiteral("nextStartNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), sentence::PrepareForNextStart);

    window->findChild<QLineEdit *>(sentence::CodeFieldName.arg(1))->setText(QStringLiteral("budúci"));
    window->findChild<CaveEditor *>()->setCave(CaveField {});
    EXPECT_TRUE(window->save());
    EXPECT_EQ(codes, codesBefore);
    EXPECT_EQ(caveField, caveBefore);
    EXPECT_EQ(folder.read(QStringLiteral("data.txt")), savedGame);
    EXPECT_TRUE(folder.read(QStringLiteral("kody.txt")).startsWith("bud\xfa" "ci\r\n"));
    EXPECT_TRUE(messages.texts.isEmpty());
    window->close();
}
