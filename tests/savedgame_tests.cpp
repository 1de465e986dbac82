// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/savedgame.h"
#include "core/textfile.h"
#include "doubles/recordingmessages.h"
#include "platform/win1250.h"
#include "support/filesizelimit.h"
#include "support/fixtures.h"
#include "support/workingfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int LineCount = 442;
constexpr int FirstGroupLine = 226;
constexpr int GroupLines = 36;

struct SavedState
{
    CaveField cave;
    std::array<Group, GroupCount + 1> groups;
    TDateTime startTime;
};

SavedState currentState()
{
    return {caveField, groups, gameStartTime};
}

void expectState(const SavedState &expected)
{
    EXPECT_EQ(caveField, expected.cave);
    for (int g = 1; g <= GroupCount; ++g)
        EXPECT_EQ(groups[g], expected.groups[g]) << "group " << g;
    EXPECT_EQ(TimeToStr(gameStartTime), TimeToStr(expected.startTime));
    EXPECT_DOUBLE_EQ(gameStartTime, expected.startTime);
}

// A game in progress where every room and field differs, with the names that are easy to get wrong.
void setDistinctGame()
{
    for (int row = 0; row < CaveSize; ++row)
        for (int column = 0; column < CaveSize; ++column)
            caveField[row][column] = 100 * row + column - 7;
    const AnsiString names[] = {"", win1250::fromUnicode(u"Prví"), "Druhí a spol.", win1250::fromUnicode(u" Tretí "),
                                "", win1250::fromUnicode(u"Štvrtí"), "  "};
    const TColor colors[] = {0, clRed, 0, 16777215, clBlue, backgroundColor, 2147483647};
    for (int g = 1; g <= GroupCount; ++g) {
        Group &group = groups[g];
        group = {names[g], colors[g], 10 * g - 25, 1000 * g + 1, (5 * g) % CaveSize, 14 - (5 * g) % CaveSize, {}};
        for (int code = 1; code <= CodeCount; ++code)
            group.codeUsed[code] = (31 * g + code) % 7 - 3;
    }
    gameStartTime = EncodeTime(13, 5, 9, 400);
}

QList<AnsiString> linesOf(const AnsiString &text)
{
    QList<AnsiString> lines = text.split('\n');
    lines.removeLast(); // after the final line end
    return lines;
}

// Rewrites every line of a CR LF text (numbered from 1), keeping its line end.
AnsiString editLines(const AnsiString &text, const std::function<AnsiString(int, const AnsiString &)> &edit)
{
    AnsiString result;
    int number = 0;
    for (const AnsiString &line : text.split('\n')) {
        if (++number > 1)
            result += '\n';
        result += line.isEmpty() && number > LineCount ? line : edit(number, line);
    }
    return result;
}

AnsiString firstLines(const AnsiString &text, int count)
{
    qsizetype end = 0;
    for (int line = 0; line < count; ++line)
        end = text.indexOf('\n', end) + 1;
    return text.left(end);
}

bool isNameLine(int number)
{
    return number >= FirstGroupLine && number < FirstGroupLine + GroupCount * GroupLines &&
           (number - FirstGroupLine) % GroupLines == 0;
}

bool isNumberLine(int number)
{
    return number < LineCount && !isNameLine(number);
}

// Every fsync of this test program, with what data.txt held at that moment.
struct Sync
{
    std::string path;
    AnsiString savedGame;
};
std::vector<Sync> syncs;

} // namespace

// The game's library calls this in place of the C library's fsync, which it then does itself.
extern "C" int fsync(int fd)
{
    char path[4096] = {};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    QFile savedGame(QStringLiteral("data.txt"));
    syncs.push_back({std::string(path, std::size_t(std::max<ssize_t>(length, 0))),
                     savedGame.open(QIODevice::ReadOnly) ? savedGame.readAll() : AnsiString()});
    return int(::syscall(SYS_fsync, fd));
}

namespace {

class SavedGameTest : public testing::Test
{
protected:
    void SetUp() override { resetGameState(); }

    WorkingFolder folder;
    RecordingMessages messages;
};

} // namespace

// data.txt holds 442 CR LF lines: the rooms column by column, six 36-line group blocks and the start time.
TEST_F(SavedGameTest, SaveWritesTheFileLayout)
{
    setDistinctGame();
    ASSERT_TRUE(saveGame());
    const AnsiString bytes = folder.read("data.txt");
    EXPECT_EQ(bytes.count("\r\n"), LineCount);
    EXPECT_EQ(bytes.count('\n'), LineCount);
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const QList<AnsiString> lines = linesOf(AnsiString(bytes).replace("\r\n", "\n"));
    ASSERT_EQ(lines.size(), LineCount);
    const auto line = [&](int number) { return lines[number - 1]; };
    for (int column = 0; column < CaveSize; ++column)
        for (int row = 0; row < CaveSize; ++row)
            ASSERT_EQ(line(1 + 15 * column + row), AnsiString::number(caveField[row][column])) << row << "," << column;
    for (int g = 1; g <= GroupCount; ++g) {
        SCOPED_TRACE(g);
        const Group &group = groups[g];
        const int first = FirstGroupLine + GroupLines * (g - 1);
        EXPECT_EQ(line(first), group.name);
        EXPECT_EQ(line(first + 1), AnsiString::number(group.color));
        EXPECT_EQ(line(first + 2), AnsiString::number(group.light));
        EXPECT_EQ(line(first + 3), AnsiString::number(group.treasure));
        EXPECT_EQ(line(first + 4), AnsiString::number(group.column));
        EXPECT_EQ(line(first + 5), AnsiString::number(group.row));
        for (int code = 1; code <= CodeCount; ++code)
            EXPECT_EQ(line(first + 5 + code), AnsiString::number(group.codeUsed[code])) << code;
    }
    EXPECT_EQ(line(1), "-7");
    EXPECT_EQ(line(16), "-6");
    EXPECT_EQ(line(228), "-15") << "group 1's light";
    EXPECT_EQ(line(334), "") << "group 4's empty name";
    EXPECT_EQ(line(442), "13:05:09");
}

// After a save and a load every room, every group field and the start time (to the second) are as before.
TEST_F(SavedGameTest, LoadRestoresWhatWasSaved)
{
    setDistinctGame();
    SavedState saved = currentState();
    saved.startTime = EncodeTime(13, 5, 9);
    ASSERT_TRUE(saveGame());
    resetGameState();

    ASSERT_EQ(loadGame().result, LoadResult::loaded);
    expectState(saved);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A file that another copy of the game wrote is read byte for byte, and saving it unchanged gives the same bytes.
TEST_F(SavedGameTest, SampleFileReadsAndSavesBackUnchanged)
{
    const AnsiString sample = fixture("data.txt");
    folder.write("data.txt", sample);
    ASSERT_EQ(loadGame().result, LoadResult::loaded);

    CaveField cave = defaultCave;
    const std::pair<int, int> emptied[] = {{4, 7}, {7, 10}, {8, 10}, {9, 10}, {7, 4}};
    for (const auto &[row, column] : emptied)
        cave[row][column] = 0;
    EXPECT_EQ(caveField, cave);
    EXPECT_EQ(groups[1], (Group {win1250::fromUnicode(u"Prví"), clRed, 2, 1, 7, 4,
                                 {0, -1, 0, 2, -3, 0, -1, 0, 0, -2, -1}}));
    EXPECT_EQ(groups[2].name, win1250::fromUnicode(u"Druhí a spol."));
    EXPECT_EQ(groups[2].column, 10);
    EXPECT_EQ(groups[2].row, 9);
    EXPECT_EQ(groups[3].name, win1250::fromUnicode(u" Tretí "));
    EXPECT_EQ(groups[3].codeUsed[30], 1);
    EXPECT_EQ(groups[4].name, "\x8Atvrt\xED");
    EXPECT_EQ(groups[4].color, clYellow);
    EXPECT_EQ(groups[5], (Group {"", clFuchsia, 0, 0, 7, 7, {}}));
    EXPECT_EQ(groups[6], (Group {"", clAqua, 0, 0, 7, 7, {}}));
    EXPECT_EQ(gameStartTime, EncodeTime(9, 5, 7));

    ASSERT_TRUE(saveGame());
    EXPECT_EQ(folder.read("data.txt"), sample);
}

// The reader takes LF or CR LF, blanks before numbers, and ignores what follows line 442.
TEST_F(SavedGameTest, LoadAcceptsEveryFormOfAValidFile)
{
    setDistinctGame();
    SavedState saved = currentState();
    saved.startTime = EncodeTime(13, 5, 9);
    const AnsiString text = savedGameText();
    const struct {
        const char *what;
        AnsiString file;
    } cases[] = {
        {"LF only", AnsiString(text).replace("\r\n", "\n")},
        {"mixed line ends", editLines(text, [](int n, const AnsiString &line) { return n % 2 ? line.chopped(1) : line; })},
        {"blanks before numbers",
         editLines(text, [](int n, const AnsiString &line) { return isNumberLine(n) ? " \t " + line : line; })},
        {"lines after line 442", text + "garbage\r\n1\r\n\r\n"},
        {"byte 26 after line 442", text + "\x1A" + "garbage"},
        {"byte 26 then a broken copy", text + "\x1A" + text.left(100)},
        {"blanks and tabs around the start time",
         editLines(text, [](int n, const AnsiString &line) { return n == LineCount ? " \t" + line.chopped(1) + "\t \r" : line; })},
        {"a file of exactly the largest size read",
         text + AnsiString(MaxConfigurationBytes - text.size(), 'x')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("data.txt", c.file);
        resetGameState();
        ASSERT_EQ(loadGame().result, LoadResult::loaded);
        expectState(saved);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

// A faulty file is refused with its one outcome and changes nothing in the state.
TEST_F(SavedGameTest, LoadRefusesAFaultyFileAndChangesNothing)
{
    setDistinctGame();
    const AnsiString text = savedGameText();
    const auto replaceLine = [&](int number, const AnsiString &with) {
        return editLines(text, [&](int n, const AnsiString &line) { return n == number ? with + "\r" : line; });
    };
    const struct {
        const char *what;
        std::optional<AnsiString> file;
        LoadResult result;
        QString timeError; // for a start time that is no time
    } cases[] = {
        {"missing", std::nullopt, LoadResult::missing, {}},
        {"empty", "", LoadResult::broken, {}},
        {"ends after the rooms", firstLines(text, 225), LoadResult::broken, {}},
        {"441 lines", firstLines(text, 441), LoadResult::broken, {}},
        {"last line without its line end", text.chopped(2), LoadResult::broken, {}},
        {"a room that is a word", replaceLine(100, "kamen"), LoadResult::broken, {}},
        {"a colour beyond 32 bits", replaceLine(227, "4294967295"), LoadResult::broken, {}},
        {"a NUL after a number", replaceLine(300, AnsiString("3\0", 2)), LoadResult::broken, {}},
        {"byte 26 in the middle", replaceLine(250, "\x1A"), LoadResult::broken, {}},
        {"column 15", replaceLine(FirstGroupLine + 2 * GroupLines + 4, "15"), LoadResult::broken, {}},
        {"row -1", replaceLine(FirstGroupLine + 5 * GroupLines + 5, "-1"), LoadResult::broken, {}},
        {"a blank after the number before a name", replaceLine(225, "1400 "), LoadResult::broken, {}},
        {"a start time that is no time", replaceLine(442, "25:00:00"), LoadResult::startTimeBad,
         "'25:00:00' is not a valid time"},
        {"an empty start time", replaceLine(442, ""), LoadResult::startTimeBad, "'' is not a valid time"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder here;
        if (c.file)
            here.write("data.txt", *c.file);
        resetGameState();
        gameStartTime = EncodeTime(8, 0, 0);
        const SavedState before = currentState();
        const LoadOutcome outcome = loadGame();
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.startTimeError ? outcome.startTimeError->message() : QString(), c.timeError);
        expectState(before);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << "the loader shows nothing itself";
}

// Every name a field can hold saves and loads back unchanged; a name no field can hold still saves a file
// that loads, its line ends and byte 26 turned into "?".
TEST_F(SavedGameTest, EveryNameSavesAFileThatLoads)
{
    AnsiString everyPrintable;
    for (int byte = 32; byte < 256; ++byte) {
        if (byte != 127)
            everyPrintable += char(byte);
    }
    const struct {
        AnsiString name;
        AnsiString loaded;
    } cases[] = {
        {"", ""},
        {"Vlci", "Vlci"},
        {"  ", "  "},
        {" Tretí a spol. ", " Tretí a spol. "},
        {"-15", "-15"},
        {"2147483648", "2147483648"},
        {everyPrintable, everyPrintable},
        {AnsiString(5000, 'N'), AnsiString(5000, 'N')},
        {"Prvi\r\nDruhi", "Prvi\r?Druhi"},
        {"Prvi\nDruhi\n", "Prvi?Druhi?"},
        {"Ctrl\x1A" "Z", "Ctrl?Z"},
        {"\n", "?"},
        {"koniec\r", "koniec\r"},
        {AnsiString("tab\tNUL\0", 8), AnsiString("tab\tNUL\0", 8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.left(40).toStdString());
        setDistinctGame();
        groups[2].name = c.name;
        groups[6].name = c.name;
        SavedState expected = currentState();
        expected.groups[2].name = c.loaded;
        expected.groups[6].name = c.loaded;
        expected.startTime = EncodeTime(13, 5, 9);
        ASSERT_TRUE(saveGame());
        resetGameState();
        ASSERT_EQ(loadGame().result, LoadResult::loaded);
        expectState(expected);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

// Saving works through names relative to the working folder, also when the folder's own name is not UTF-8.
TEST_F(SavedGameTest, SaveWorksInAFolderWhoseNameIsNotUtf8)
{
    const QByteArray oddName = QFile::encodeName(folder.path()) + "/jaskyňa-\xFF\xFE";
    ASSERT_EQ(::mkdir(oddName.constData(), 0700), 0);
    ASSERT_EQ(::chdir(oddName.constData()), 0);
    setDistinctGame();
    const bool saved = saveGame();
    const AnsiString expected = savedGameText();
    resetGameState();
    const bool loaded = loadGame().result == LoadResult::loaded;
    QFile written(QStringLiteral("data.txt"));
    const AnsiString bytes = written.open(QIODevice::ReadOnly) ? written.readAll() : AnsiString();
    ::unlink("data.txt");
    ASSERT_EQ(::chdir(QFile::encodeName(folder.path()).constData()), 0);
    // The temporary folder's own clean-up cannot name a folder that is not UTF-8.
    ::rmdir(oddName.constData());

    EXPECT_TRUE(saved);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(bytes, expected);
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

// A successful save removes temporary files that an earlier save left behind: hidden names with the
// program's name, which no organiser gives a file. Backups made by hand beside data.txt stay.
TEST_F(SavedGameTest, SaveRemovesLeftoverTemporaryFiles)
{
    const QStringList leftovers {".kavernik-save-Ab12Cd", ".kavernik-save-zzzzzz", ".kavernik-save-000000"};
    const QStringList others {"data.txt.zaloha", "data.txt.backup", "data.txt.kopia1", "data.txt.Ab12Cd",
                              "data.txt.lock", "data.txt.bak", ".kavernik-save-Ab12C", ".kavernik-save-Ab12Cde",
                              "x.kavernik-save-Ab12Cd", "kavernik-save-Ab12Cd", ".kavernik-save-Ab-2Cd", "kody.txt"};
    for (const QString &name : leftovers + others)
        folder.write(name, "x");
    setDistinctGame();
    {
        const FileSizeLimit fullDisk(100);
        EXPECT_FALSE(saveGame());
    }
    for (const QString &name : leftovers)
        EXPECT_TRUE(folder.exists(name)) << "a failed save leaves them " << name.toStdString();

    ASSERT_TRUE(saveGame());
    QStringList expected = others + QStringList {"data.txt"};
    expected.sort();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), expected);
    EXPECT_EQ(folder.read("data.txt.lock"), "x");
}

// A save keeps what it replaces: a data.txt that is a symbolic link is written where the link points
// and stays a link, and the file keeps its permissions.
TEST_F(SavedGameTest, SaveKeepsTheLinkAndThePermissions)
{
    const QString elsewhere = QStringLiteral("hry/jaskyna.txt");
    const struct {
        const char *what;
        QString link;        // what data.txt points to, or empty for a plain file
        QString written;     // where the game lands
        mode_t mode;
    } cases[] = {
        {"a plain file of 0640", QString(), "data.txt", 0640},
        {"a plain file of 0600", QString(), "data.txt", 0600},
        {"a link into another folder", elsewhere, elsewhere, 0640},
        {"a link to a link", QStringLiteral("posledna.txt"), elsewhere, 0604},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WorkingFolder here;
        ASSERT_TRUE(QDir().mkdir(QStringLiteral("hry")));
        here.write(c.written, "old game");
        if (c.link == QStringLiteral("posledna.txt")) {
            ASSERT_TRUE(QFile::link(elsewhere, c.link));
        }
        if (!c.link.isEmpty()) {
            ASSERT_TRUE(QFile::link(c.link, QStringLiteral("data.txt")));
        }
        ASSERT_EQ(::chmod(QFile::encodeName(c.written).constData(), c.mode), 0);

        setDistinctGame();
        ASSERT_TRUE(saveGame());
        EXPECT_EQ(here.read(c.written), savedGameText());
        EXPECT_EQ(QFileInfo(QStringLiteral("data.txt")).symLinkTarget(),
                  c.link.isEmpty() ? QString() : QFileInfo(c.link).absoluteFilePath());
        struct stat written {};
        ASSERT_EQ(::stat(QFile::encodeName(c.written).constData(), &written), 0);
        EXPECT_EQ(written.st_mode & 07777, c.mode);
        EXPECT_EQ(QDir(QFileInfo(c.written).path()).entryList(QDir::Files | QDir::Hidden).filter(u".kavernik"),
                  QStringList()) << "no temporary file left";
        resetGameState();
        EXPECT_EQ(loadGame().result, LoadResult::loaded);
    }
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
}

// The folder is synced after the rename, so a power cut cannot bring back an older game.
TEST_F(SavedGameTest, SaveSyncsTheFolderAfterTheRename)
{
    setDistinctGame();
    syncs.clear();
    ASSERT_TRUE(saveGame());
    const auto folderSynced = std::find_if(syncs.begin(), syncs.end(), [&](const Sync &sync) {
        return sync.path == QFileInfo(folder.path()).canonicalFilePath().toStdString();
    });
    ASSERT_NE(folderSynced, syncs.end()) << "the folder was never synced";
    EXPECT_EQ(folderSynced->savedGame, savedGameText()) << "the folder was synced before the rename";
}

// limit.txt and data.txt read a time alike: blanks and tabs around it are skipped, anything else in the
// line refuses it with the same conversion error.
TEST_F(SavedGameTest, TimesReadAlikeInTheLimitAndTheSavedGame)
{
    setDistinctGame();
    const AnsiString game = savedGameText();
    const struct {
        AnsiString line;
        bool isTime;
    } cases[] = {
        {"10:00:00", true},    {"10:00:00 ", true},    {"\t10:00:00", true}, {" \t10:00 \t", true},
        {"10:00:00\v", false}, {"1 0:00:00", false}, {"10:00:00 x", false}, {"25:00:00", false}, {"", false},
    };
    for (const auto &[line, isTime] : cases) {
        SCOPED_TRACE(line.toStdString());
        folder.write("limit.txt", line + "\r\n");
        folder.write("data.txt", firstLines(game, LineCount - 1) + line + "\r\n");
        const ConfigurationReading limit = readConfigurationFiles(currentConfiguration());
        gameStartTime = 0;
        const LoadOutcome load = loadGame();
        EXPECT_EQ(load.result == LoadResult::loaded, isTime);
        EXPECT_EQ(limit.limitError.has_value(), !isTime);
        const auto errorText = [](const std::optional<EConvertError> &error) {
            return error ? error->message() : QString();
        };
        EXPECT_EQ(errorText(load.startTimeError), errorText(limit.limitError));
        if (isTime) {
            EXPECT_EQ(gameStartTime, EncodeTime(10, 0, 0));
            EXPECT_EQ(limit.configuration.timeLimit, EncodeTime(10, 0, 0));
        }
    }
}

// A data.txt larger than a saved game can be is refused as faulty at once, without reading it whole.
TEST_F(SavedGameTest, LoadRefusesAFileLargerThanTheCap)
{
    setDistinctGame();
    const AnsiString game = savedGameText();
    for (const qint64 size : {MaxConfigurationBytes + 1, qint64(300) << 20}) {
        SCOPED_TRACE(size);
        folder.write("data.txt", game);
        // Sparse: a game followed by zeros, what a crash can leave, taking no room on the disk.
        ASSERT_TRUE(QFile::resize(QStringLiteral("data.txt"), size));
        resetGameState();
        const SavedState before = currentState();
        EXPECT_EQ(loadGame().result, LoadResult::tooLarge);
        expectState(before);
    }
}

// A data.txt that is no regular file (a pipe, an endless device, a folder) is not found, and
// neither blocks the load nor fills the memory.
TEST_F(SavedGameTest, LoadReadsOnlyARegularFile)
{
    const std::pair<const char *, std::function<bool()>> kinds[] = {
        {"pipe", [] { return mkfifo("data.txt", 0600) == 0; }},
        {"endless device", [] { return QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("data.txt")); }},
        {"folder", [this] { return QDir(folder.path()).mkdir("data.txt"); }},
    };
    for (const auto &[kind, make] : kinds) {
        ASSERT_TRUE(make()) << kind;
        EXPECT_EQ(loadGame().result, LoadResult::missing) << kind;
        ASSERT_TRUE(QFile::remove("data.txt") || QDir(folder.path()).rmdir("data.txt")) << kind;
    }
}

// A save that cannot be written leaves the old file whole; the failure is reported once, again only after a success.
TEST_F(SavedGameTest, FailedSaveKeepsTheOldFileAndReportsOnce)
{
    QSignalSpy reports(&saveStatus(), &SaveStatus::failingChanged);
    const auto failures = [&] { return std::count_if(reports.begin(), reports.end(), [](const QList<QVariant> &report) {
                                    return report[0].toBool();
                                }); };
    setDistinctGame();
    ASSERT_TRUE(saveGame());
    const AnsiString old = folder.read("data.txt");
    caveField[0][0] = 5;

    const auto tornSave = [] {
        const FileSizeLimit fullDisk(100);
        return saveGame();
    };
    EXPECT_FALSE(tornSave());
    EXPECT_FALSE(tornSave());
    EXPECT_EQ(folder.read("data.txt"), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"data.txt"});
    EXPECT_EQ(failures(), 1) << "reported once";

    EXPECT_TRUE(saveGame());
    EXPECT_EQ(folder.read("data.txt"), savedGameText());
    {
        WorkingFolder blocked;
        ASSERT_TRUE(QDir(blocked.path()).mkdir("data.txt"));
        EXPECT_FALSE(saveGame());
        EXPECT_FALSE(saveGame());
    }
    EXPECT_EQ(failures(), 2) << "again after a success";

    // Leaves the saved game's memory of failures as it found it.
    EXPECT_TRUE(saveGame());
    EXPECT_EQ(failures(), 2);
    EXPECT_TRUE(messages.texts.isEmpty()) << "the saver shows nothing itself";
}

// The save status says whether the last save failed, and tells only when that changes.
TEST_F(SavedGameTest, SaveStatusFollowsTheLastSave)
{
    QSignalSpy changes(&saveStatus(), &SaveStatus::failingChanged);
    ASSERT_TRUE(saveGame());
    EXPECT_FALSE(saveStatus().failing());
    {
        WorkingFolder blocked;
        ASSERT_TRUE(QDir(blocked.path()).mkdir("data.txt"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(saveGame());
            EXPECT_TRUE(saveStatus().failing());
        }
    }
    EXPECT_TRUE(saveGame());
    EXPECT_FALSE(saveStatus().failing());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].toBool(), true);
    EXPECT_EQ(changes[1][0].toBool(), false);
}
