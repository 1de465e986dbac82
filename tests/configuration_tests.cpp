// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/textfile.h"
#include "doubles/recordingmessages.h"
#include "platform/win1250.h"
#include "support/fixtures.h"
#include "support/workingfolder.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using Words = std::vector<AnsiString>;

AnsiString joined(const Words &words, const AnsiString &separator)
{
    AnsiString text;
    for (const AnsiString &word : words)
        text += word + separator;
    return text;
}

// Words that no built-in setting holds, so a taken word and a default cannot be mixed up.
Words numberedWords(const char *stem, int count)
{
    Words words;
    for (int i = 1; i <= count; ++i)
        words.push_back(stem + AnsiString::number(i));
    return words;
}

// Room k of pole.txt (row by row) gets 1000 + k, so every room shows where it came from.
AnsiString numberedCave(int count, const AnsiString &separator = " ")
{
    AnsiString text;
    for (int k = 0; k < count; ++k)
        text += AnsiString::number(1000 + k) + ((k + 1) % CaveSize == 0 ? "\r\n" : separator);
    return text;
}

// A file of words (or none), the words it gives and the messages it brings.
struct WordFileCase
{
    const char *what;
    std::optional<AnsiString> file;
    Words taken;
    QStringList messages;
};

// The start-up's reading of the working folder, from the values the program starts with.
ConfigurationReading readAtStartUp()
{
    resetGameState();
    return readConfigurationFiles(currentConfiguration());
}

// Reads, as the start-up does, a folder of its own that holds the one file, or nothing.
ConfigurationReading readAlone(const QString &name, const std::optional<AnsiString> &file)
{
    WorkingFolder here;
    if (file)
        here.write(name, *file);
    return readAtStartUp();
}

// Every message of a reading in the order the start-up shows them; the conversion error is apart.
QStringList said(const ConfigurationReading &reading)
{
    return reading.limitMessages + reading.messages;
}

class ConfigurationTest : public testing::Test
{
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { EXPECT_TRUE(messages.texts.isEmpty()) << "the reading shows nothing itself"; }

    WorkingFolder folder;
    RecordingMessages messages;
};

const QString CodesMissing = QStringLiteral("Súbor s kódmi sa nenašiel, použije sa default.");
const QString PasswordsMissing = QStringLiteral("Súbor s heslami sa nenašiel, použije sa default.");
const QString PasswordsEmpty = QStringLiteral("Súbor s heslami je prázdny. Heslá ostanú default.");
const QString CaveMissing = QStringLiteral("Súbor s poľom sa nenašiel, použije sa default.");

QString codesShort(int count)
{
    return QStringLiteral("Súbor s kódmi obsahuje len %1 kódov. Zvyšné ostanú default.").arg(count);
}

QString passwordsShort(int count)
{
    return QStringLiteral("Súbor s heslami obsahuje len %1 hesiel. Zvyšné ostanú default.").arg(count);
}

QString caveShort(int count)
{
    return QStringLiteral("Súbor s poľom obsahuje len %1 údajov. Zvyšné ostanú default.").arg(count);
}

// What the start-up says of a folder that holds only the named file: that file's messages among
// those of the other files missing, in the files' order.
QStringList amongMissing(const QString &name, const QStringList &messages)
{
    const std::pair<QString, QStringList> files[] = {{QStringLiteral("limit.txt"), {}},
                                                     {QStringLiteral("kody.txt"), {CodesMissing}},
                                                     {QStringLiteral("hesla.txt"), {PasswordsMissing}},
                                                     {QStringLiteral("pole.txt"), {CaveMissing}}};
    QStringList all;
    for (const auto &[file, missing] : files)
        all << (file == name ? messages : missing);
    return all;
}

QString mixedFile(const char *name, int line)
{
    return QStringLiteral("Súbor %1 má na riadku %2 písmená v kódovaní UTF-8, hoci zvyšok súboru je vo Windows-1250, "
                          "preto sa zobrazia pokazené. Ulož celý súbor v jednom kódovaní.")
        .arg(QString::fromLatin1(name))
        .arg(line);
}

AnsiString utf8(const char16_t *text)
{
    return QString::fromUtf16(text).toUtf8();
}

AnsiString cp1250(const char16_t *text)
{
    return win1250::fromUnicode(QString::fromUtf16(text));
}

// One file in a folder of its own, what the reading took from it, and the messages it gave of it.
struct FileReading
{
    const char *name;
    std::function<bool(const Configuration &)> readAsExpected;
    QStringList messages;
};

} // namespace

// limit.txt's first line, ended by a line feed (CR LF read as LF), is the time limit; otherwise one hour.
TEST_F(ConfigurationTest, TimeLimitComesFromTheFirstLine)
{
    const struct {
        std::optional<AnsiString> file;
        TDateTime limit;
        bool faulty;
    } cases[] = {
        {std::nullopt, OneHour, false},
        {"0:30:00\n", EncodeTime(0, 30, 0), false},
        {"0:30:00\r\n", EncodeTime(0, 30, 0), false},
        {"0:45:00\r\nignored\r\n", EncodeTime(0, 45, 0), false},
        {"2:15\n", EncodeTime(2, 15, 0), false},
        {" 0:30:00\t\r\n", EncodeTime(0, 30, 0), false}, // blanks and tabs around the time
        {"\t \t2:15  \n", EncodeTime(2, 15, 0), false},
        {"\xEF\xBB\xBF" "0:30:00\r\n", EncodeTime(0, 30, 0), false}, // a UTF-8 byte-order mark
        {"0:30:00", OneHour, true},
        {"", OneHour, true},
        {"0:30:00\x1A\n", OneHour, true}, // byte 26 ends the file before the line end
        {"\x1A" "0:30:00\n", OneHour, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.value_or("(missing)").toStdString());
        WorkingFolder here;
        if (c.file)
            here.write("limit.txt", *c.file);
        Configuration start = currentConfiguration();
        start.timeLimit = 0;
        const ConfigurationReading reading = readConfigurationFiles(start);
        EXPECT_EQ(reading.configuration.timeLimit, c.limit);
        EXPECT_EQ(reading.limitMessages, c.faulty ? QStringList {"Vstupný súbor limit.txt chybný!"} : QStringList {});
        EXPECT_FALSE(reading.limitError.has_value());
    }
}

// A first line that is not a time gives the conversion error with the line's text and leaves one hour;
// the other files are still read, for a reading that does not end the program.
TEST_F(ConfigurationTest, TimeLimitThatIsNoTimeGivesTheConversionError)
{
    folder.write("kody.txt", "prvy druhy\r\n");
    for (const AnsiString &line : {AnsiString("pol hodiny"), AnsiString("24:00:00"), AnsiString("0 :30:00"),
                                   win1250::fromUnicode(u"hodina čas")}) {
        SCOPED_TRACE(line.toStdString());
        folder.write("limit.txt", line + "\r\n");
        const ConfigurationReading reading = readAtStartUp();
        ASSERT_TRUE(reading.limitError.has_value());
        EXPECT_EQ(reading.limitError->message(), "'" + win1250::toUnicode(line) + "' is not a valid time");
        EXPECT_EQ(reading.configuration.timeLimit, OneHour);
        EXPECT_TRUE(reading.limitMessages.isEmpty());
        EXPECT_EQ(reading.messages, (QStringList {codesShort(2), PasswordsMissing, CaveMissing}));
        EXPECT_EQ(reading.configuration.codes[2], "druhy");
        EXPECT_EQ(reading.configuration.passwords[1], builtinGroupPassword(1));
    }
}

// kody.txt gives up to thirty words separated by any white space, byte for byte; a short file says how many it gave.
TEST_F(ConfigurationTest, CodeWordsAreTakenInOrderAndCounted)
{
    const Words thirtyOne = numberedWords("slovo", 31);
    const Words twelve = numberedWords("kod", 12);
    const AnsiString longest(39, 'w');
    const Words accented = {win1250::fromUnicode(u"Škrečok"), "KaMeN", win1250::fromUnicode(u"ďateľ")};
    const WordFileCase cases[] = {
        {"missing", std::nullopt, {}, {CodesMissing}},
        {"empty", "", {}, {codesShort(0)}},
        {"only white space", " \r\n\t \r\n", {}, {codesShort(0)}},
        {"twelve on one line", joined(twelve, " "), twelve, {codesShort(12)}},
        {"thirty-one, CR LF", joined(thirtyOne, "\r\n"), Words(thirtyOne.begin(), thirtyOne.end() - 1), {}},
        {"tabs and blank lines", joined(thirtyOne, "\t\r\n\r\n  "), Words(thirtyOne.begin(), thirtyOne.end() - 1), {}},
        {"no final line end", "a b c", {"a", "b", "c"}, {codesShort(3)}},
        {"byte 26 ends the file", "a b c\x1A" "d e f", {"a", "b", "c"}, {codesShort(3)}},
        {"Windows-1250 and case kept", joined(accented, "\r\n"), accented, {codesShort(3)}},
        {"39 characters fit", "a " + longest + " c", {"a", longest, "c"}, {codesShort(3)}},
        {"40 characters stop the reading", "a b " + longest + "x c", {"a", "b"}, {codesShort(2)}},
        {"UTF-8", QStringLiteral("Škrečok ďateľ ø").toUtf8(), {accented[0], accented[2], "?"}, {codesShort(3)}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + QStringLiteral("žaba").toUtf8(),
         {win1250::fromUnicode(u"žaba")}, {codesShort(1)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigurationReading reading = readAlone("kody.txt", c.file);
        EXPECT_EQ(said(reading), amongMissing("kody.txt", c.messages));
        const auto &codes = reading.configuration.codes;
        EXPECT_EQ(codes[0], "0");
        for (int i = 1; i <= CodeCount; ++i) {
            const std::size_t index = std::size_t(i - 1);
            EXPECT_EQ(codes[i], index < c.taken.size() ? c.taken[index] : builtinCode(i)) << i;
        }
    }
}

// hesla.txt's first word is the administrator's password, the next six the groups'; the count includes the administrator's.
TEST_F(ConfigurationTest, PasswordsAreTakenInOrderAndCounted)
{
    const Words eight = numberedWords("heslo", 8);
    const Words four(eight.begin(), eight.begin() + 4);
    const Words seven(eight.begin(), eight.begin() + 7);
    const AnsiString tooLong(40, 'h');
    const WordFileCase cases[] = {
        {"missing", std::nullopt, {}, {PasswordsMissing}},
        {"empty", "", {}, {PasswordsEmpty}},
        {"blanks and line ends", "  \r\n \r\n\t", {}, {PasswordsEmpty}},
        {"one word", "tajne\r\n", {"tajne"}, {passwordsShort(1)}},
        {"four words", joined(four, "\r\n"), four, {passwordsShort(4)}},
        {"seven words", joined(seven, "\r\n"), seven, {}},
        {"eight words on one line", joined(eight, " "), seven, {}},
        {"kept byte for byte", win1250::fromUnicode(u"Heslo Šesť"), {"Heslo", win1250::fromUnicode(u"Šesť")}, {passwordsShort(2)}},
        {"a long administrator's password", tooLong + " b c", {}, {passwordsShort(0)}},
        {"only a long word", tooLong + "\r\n", {}, {passwordsShort(0)}},
        {"a long third password", "a b " + tooLong + " d", {"a", "b"}, {passwordsShort(2)}},
        {"UTF-8 from a Linux editor", QStringLiteral("Jaskyňa\nŠesť").toUtf8(),
         {win1250::fromUnicode(u"Jaskyňa"), win1250::fromUnicode(u"Šesť")}, {passwordsShort(2)}},
        {"a byte-order mark", "\xEF\xBB\xBF" "tajne\r\n", {"tajne"}, {passwordsShort(1)}},
        {"a byte-order mark before Windows-1250", "\xEF\xBB\xBF" + win1250::fromUnicode(u"Šesť"),
         {win1250::fromUnicode(u"Šesť")}, {passwordsShort(1)}},
        {"ASCII that is also UTF-8", "tajne", {"tajne"}, {passwordsShort(1)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigurationReading reading = readAlone("hesla.txt", c.file);
        EXPECT_EQ(said(reading), amongMissing("hesla.txt", c.messages));
        const Passwords &passwords = reading.configuration.passwords;
        EXPECT_EQ(passwords[0], c.taken.empty() ? builtinAdminPassword() : c.taken[0]);
        for (int g = 1; g <= GroupCount; ++g) {
            const std::size_t index = std::size_t(g);
            EXPECT_EQ(passwords[g], index < c.taken.size() ? c.taken[index] : builtinGroupPassword(g)) << g;
        }
    }
}

// pole.txt gives the rooms row by row, any number unchecked; reading stops at the first number it cannot read.
TEST_F(ConfigurationTest, CaveIsTakenRowByRowAndCounted)
{
    const AnsiString full = numberedCave(CaveSize * CaveSize);
    const struct {
        const char *what;
        std::optional<AnsiString> file;
        int taken;
        QStringList messages;
    } cases[] = {
        {"missing", std::nullopt, 0, {CaveMissing}},
        {"empty", "", 0, {caveShort(0)}},
        {"100 numbers", numberedCave(100), 100, {caveShort(100)}},
        {"all 225, CR LF", full, 225, {}},
        {"one line, tabs", numberedCave(225, "\t").replace("\r\n", " "), 225, {}},
        {"226 numbers", full + "7\r\n", 225, {}},
        {"fifth value a letter", "1000 1001 1002 1003 x 1005", 4, {caveShort(4)}},
        {"a number beyond 32 bits", "1000 1001 2147483648 1003", 2, {caveShort(2)}},
        {"byte 26 ends the file", numberedCave(30) + "\x1A" + numberedCave(225), 30, {caveShort(30)}},
        {"a byte-order mark", "\xEF\xBB\xBF" + full, 225, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ConfigurationReading reading = readAlone("pole.txt", c.file);
        EXPECT_EQ(said(reading), amongMissing("pole.txt", c.messages));
        const CaveField &cave = reading.configuration.cave;
        for (int k = 0; k < CaveSize * CaveSize; ++k) {
            const int row = k / CaveSize;
            const int column = k % CaveSize;
            ASSERT_EQ(cave[row][column], k < c.taken ? 1000 + k : defaultCave[row][column]) << row << "," << column;
        }
    }
}

// Numbers of pole.txt are plain 32-bit integers of any sign, stored as read.
TEST_F(ConfigurationTest, CaveNumbersAreStoredUnchecked)
{
    folder.write("pole.txt", "-1 +5 0 2147483647 -2147483648 0007 123456789" + AnsiString(" 9").repeated(218));
    const ConfigurationReading reading = readAtStartUp();
    EXPECT_EQ(said(reading), amongMissing("pole.txt", {}));
    const auto &row = reading.configuration.cave[0];
    EXPECT_EQ((std::array<int, 7> {row[0], row[1], row[2], row[3], row[4], row[5], row[6]}),
              (std::array<int, 7> {-1, 5, 0, 2147483647, -2147483647 - 1, 7, 123456789}));
    EXPECT_EQ(reading.configuration.cave[14][14], 9);
}

// Only a regular file of at most a megabyte is read: anything else counts as unreadable, with that file's own
// message, and neither blocks nor fills the memory.
TEST_F(ConfigurationTest, OnlyRegularFilesOfAtMostAMegabyteAreRead)
{
    const AnsiString fullCave = numberedCave(CaveSize * CaveSize);
    const AnsiString megabyteCave = fullCave + AnsiString(MaxConfigurationBytes - fullCave.size(), ' ');
    ASSERT_EQ(megabyteCave.size(), MaxConfigurationBytes);
    const ConfigurationReading megabyte = readAlone("pole.txt", megabyteCave);
    EXPECT_EQ(said(megabyte), amongMissing("pole.txt", {})) << "a megabyte is still read";
    EXPECT_EQ(megabyte.configuration.cave[14][14], 1224);

    const char *const files[] = {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"};
    const std::function<bool(const QString &)> specialFiles[] = {
        [](const QString &name) { return mkfifo(QFile::encodeName(name).constData(), 0600) == 0; },
        [](const QString &name) { return QFile::link(QStringLiteral("/dev/zero"), name); },
        [](const QString &name) { return QDir().mkdir(name); },
        [&](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::WriteOnly) && file.write(megabyteCave + "1") == MaxConfigurationBytes + 1;
        },
    };
    for (const char *file : files) {
        for (std::size_t kind = 0; kind < std::size(specialFiles); ++kind) {
            SCOPED_TRACE(file + std::string(" of kind ") + std::to_string(kind));
            WorkingFolder here;
            ASSERT_TRUE(specialFiles[kind](QString::fromLatin1(file)));
            const ConfigurationReading reading = readAtStartUp();
            EXPECT_EQ(said(reading), amongMissing("", {}));
            EXPECT_FALSE(reading.limitError.has_value());
            EXPECT_EQ(reading.configuration.timeLimit, OneHour);
            EXPECT_EQ(reading.configuration.passwords[0], builtinAdminPassword());
            EXPECT_EQ(reading.configuration.codes[1], builtinCode(1));
            EXPECT_EQ(reading.configuration.cave, defaultCave);
        }
    }
}

// What Windows PowerShell writes with ">", UTF-16 with its byte-order mark, little- or big-endian, reads
// like the same text in UTF-8: the time limit, the passwords, the code words and the cave.
TEST_F(ConfigurationTest, Utf16FilesWithAByteOrderMarkReadLikeUtf8)
{
    const QString cave = QString::fromLatin1(numberedCave(CaveSize * CaveSize, QByteArray(" ")));
    const FileReading readings[] = {
        {"limit.txt", [](const Configuration &read) { return read.timeLimit == EncodeTime(0, 30, 0); }, {}},
        {"hesla.txt",
         [](const Configuration &read) {
             return read.passwords[0] == cp1250(u"Jaskyňa") && read.passwords[1] == cp1250(u"Šesť");
         },
         {passwordsShort(2)}},
        {"kody.txt",
         [](const Configuration &read) { return read.codes[1] == cp1250(u"Škrečok") && read.codes[2] == cp1250(u"ďateľ"); },
         {codesShort(2)}},
        {"pole.txt", [](const Configuration &read) { return read.cave[14][14] == 1224 && read.cave[0][1] == 1001; }, {}},
    };
    const QString texts[] = {QStringLiteral("0:30:00\r\n"), QStringLiteral("Jaskyňa\r\nŠesť\r\n"),
                             QStringLiteral("Škrečok ďateľ\r\n"), cave};
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        for (std::size_t file = 0; file < std::size(readings); ++file) {
            const FileReading &reading = readings[file];
            SCOPED_TRACE(std::string(reading.name) + (encoding == QStringConverter::Utf16LE ? " LE" : " BE"));
            QStringEncoder toUtf16(encoding, QStringConverter::Flag::WriteBom);
            const QString name = QString::fromLatin1(reading.name);
            const ConfigurationReading read = readAlone(name, QByteArray(toUtf16(texts[file])));
            EXPECT_TRUE(reading.readAsExpected(read.configuration));
            EXPECT_EQ(said(read), amongMissing(name, reading.messages));
        }
    }
}

// A Windows-1250 file where an editor wrote some letters as UTF-8 is named in one message with the first
// such line, then read as before; a clean Windows-1250 or UTF-8 file gives no such message.
TEST_F(ConfigurationTest, AMixedFileIsNamedWithItsFirstMixedLine)
{
    const AnsiString twoWords = cp1250(u"Škrečok\r\nďateľ\r\n");
    const AnsiString mixedWords = twoWords + utf8(u"čučoriedka\r\n") + cp1250(u"žaba\r\n") + utf8(u"ťava\r\n");
    const AnsiString comment = utf8(u"posledný riadok s poľom\r\n");
    const FileReading readings[] = {
        {"kody.txt",
         [](const Configuration &read) {
             return read.codes[3] == utf8(u"čučoriedka") && read.codes[4] == cp1250(u"žaba");
         },
         {mixedFile("kody.txt", 3), codesShort(5)}},
        {"hesla.txt", [](const Configuration &read) { return read.passwords[0] == utf8(u"Jaskyňa"); },
         {mixedFile("hesla.txt", 1), passwordsShort(2)}},
        {"limit.txt", [](const Configuration &read) { return read.timeLimit == EncodeTime(0, 30, 0); },
         {mixedFile("limit.txt", 2)}},
        {"pole.txt", [](const Configuration &read) { return read.cave[14][14] == 1224; }, {mixedFile("pole.txt", 16)}},
        {"kody.txt", [](const Configuration &read) { return read.codes[1] == cp1250(u"Škrečok"); }, {codesShort(2)}},
        {"kody.txt", [](const Configuration &read) { return read.codes[2] == cp1250(u"ďateľ"); }, {codesShort(2)}},
    };
    const AnsiString files[] = {
        mixedWords,
        utf8(u"Jaskyňa\r\n") + cp1250(u"Šesť\r\n"),
        "0:30:00\r\n" + comment + cp1250(u"čas\r\n"),
        numberedCave(CaveSize * CaveSize) + comment + cp1250(u"koniec poľa\r\n"),
        twoWords,
        utf8(u"Škrečok\r\nďateľ\r\n"),
    };
    for (std::size_t file = 0; file < std::size(readings); ++file) {
        const FileReading &reading = readings[file];
        SCOPED_TRACE(std::string(reading.name) + " " + std::to_string(file));
        const QString name = QString::fromLatin1(reading.name);
        const ConfigurationReading read = readAlone(name, files[file]);
        EXPECT_TRUE(reading.readAsExpected(read.configuration));
        EXPECT_EQ(said(read), amongMissing(name, reading.messages));
    }
}

// With no file at all: one hour, the built-in words, and exactly three messages in the order kody, hesla, pole.
TEST_F(ConfigurationTest, AllFilesMissingGiveThreeMessagesInOrder)
{
    const ConfigurationReading reading = readAtStartUp();
    EXPECT_TRUE(reading.limitMessages.isEmpty());
    EXPECT_EQ(reading.messages, (QStringList {CodesMissing, PasswordsMissing, CaveMissing}));
    const Configuration &read = reading.configuration;
    EXPECT_EQ(read.timeLimit, OneHour);
    EXPECT_EQ(read.passwords, builtinConfiguration().passwords);
    EXPECT_EQ(read.codes[1], builtinCode(1));
    EXPECT_EQ(read.cave, defaultCave);
}

// What a file does not supply keeps the value read started from, as a second reading keeps the first's;
// the limit starts from one hour and the groups' passwords from the built-in ones all the same.
TEST_F(ConfigurationTest, WhatNoFileSuppliesKeepsTheValueStartedFrom)
{
    Configuration start = builtinConfiguration();
    start.timeLimit = EncodeTime(0, 30, 0);
    start.codes[2] = "skor";
    start.codes[30] = "posledne";
    start.passwords[0] = "SpravcaPredtym";
    start.passwords[4] = "skupinaPredtym";
    start.cave[0][0] = 77;
    start.cave[14][14] = 88;
    folder.write("kody.txt", "prve\r\n");
    folder.write("pole.txt", "5\r\n");
    const ConfigurationReading reading = readConfigurationFiles(start);
    const Configuration &read = reading.configuration;
    EXPECT_EQ(read.timeLimit, OneHour);
    EXPECT_EQ(read.codes[1], "prve");
    EXPECT_EQ(read.codes[2], "skor");
    EXPECT_EQ(read.codes[30], "posledne");
    EXPECT_EQ(read.passwords[0], "SpravcaPredtym");
    EXPECT_EQ(read.passwords[4], builtinGroupPassword(4));
    EXPECT_EQ(read.cave[0][0], 5);
    EXPECT_EQ(read.cave[14][14], 88);
    EXPECT_EQ(reading.messages, (QStringList {codesShort(1), PasswordsMissing, caveShort(1)}));
}

// The game's variables give the values to start from and take what was read, the administrator's
// password in both of its places.
TEST_F(ConfigurationTest, TheGameStartsFromItsVariablesAndTakesTheReading)
{
    codes[3] = "hrane";
    adminPassword = "SpravcaHry";
    caveField[2][2] = -4;
    timeLimit = EncodeTime(0, 10, 0);
    const Configuration current = currentConfiguration();
    EXPECT_EQ(current.codes[3], "hrane");
    EXPECT_EQ(current.passwords[0], "SpravcaHry");
    EXPECT_EQ(current.cave[2][2], -4);
    EXPECT_EQ(current.timeLimit, EncodeTime(0, 10, 0));

    Configuration read = builtinConfiguration();
    read.timeLimit = EncodeTime(2, 0, 0);
    read.codes[0] = "nie kod";
    read.codes[30] = "tridsiaty";
    read.passwords[0] = "NovySpravca";
    read.passwords[6] = "siesta";
    read.cave[14][0] = 12;
    useConfiguration(read);
    EXPECT_EQ(timeLimit, EncodeTime(2, 0, 0));
    EXPECT_EQ(codes[0], "0") << "no code word's";
    EXPECT_EQ(codes[3], builtinCode(3));
    EXPECT_EQ(codes[30], "tridsiaty");
    EXPECT_EQ(adminPassword, "NovySpravca");
    EXPECT_EQ(passwords, read.passwords);
    EXPECT_EQ(caveField, read.cave);
}

// The sample files, as organisers write them (CR LF, Windows-1250), are read whole without a message.
TEST_F(ConfigurationTest, SampleFilesAreReadWhole)
{
    for (const char *name : {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"})
        folder.write(name, fixture(name));
    const ConfigurationReading reading = readAtStartUp();
    EXPECT_TRUE(said(reading).isEmpty()) << said(reading).join('\n').toStdString();
    EXPECT_FALSE(reading.limitError.has_value());
    useConfiguration(reading.configuration);

    EXPECT_EQ(timeLimit, EncodeTime(0, 45, 0));
    EXPECT_EQ(codes[1], "Stalaktit");
    EXPECT_EQ(codes[3], win1250::fromUnicode(u"Škrečok"));
    EXPECT_EQ(codes[12], "Kahan");
    EXPECT_EQ(codes[30], win1250::fromUnicode(u"žaba"));
    EXPECT_EQ(adminPassword, "Speleo2024");
    EXPECT_EQ(passwords[0], "Speleo2024");
    EXPECT_EQ(passwords[5], win1250::fromUnicode(u"pavúky"));
    EXPECT_EQ(passwords[6], "sovy");
    // The sample cave is the built-in one turned over its diagonal.
    for (int row = 0; row < CaveSize; ++row)
        for (int column = 0; column < CaveSize; ++column)
            ASSERT_EQ(caveField[row][column], defaultCave[column][row]) << row << "," << column;
}
