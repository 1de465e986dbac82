// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/chosenfilenames.h"
#include "doubles/recordingmessages.h"
#include "doubles/scriptedanswers.h"
#include "support/filesizelimit.h"
#include "support/formdriver.h"
#include "support/workingfolder.h"

#include "core/configuration.h"
#include "core/filereplacement.h"
#include "core/fileset.h"
#include "core/gamestate.h"
#include "core/sentences.h"
#include "platform/win1250.h"
#include "prepare/configurationfiles.h"
#include "prepare/preparewindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Every fsync and rename of this test program, in order: the file synced, or the file renamed
// (as it was named before) and its new name.
struct FileEvent
{
    bool rename;
    std::string path;
    std::string newName;
};
std::vector<FileEvent> events;

std::string pathOf(int fd)
{
    char path[4096] = {};
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
    return std::string(path, std::size_t(std::max<ssize_t>(length, 0)));
}

} // namespace

// The game's library calls these in place of the C library's, which they then do themselves.
extern "C" int fsync(int fd)
{
    events.push_back({false, pathOf(fd), {}});
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char *from, const char *to)
{
    std::error_code error;
    events.push_back({true, fs::weakly_canonical(from, error).string(), to});
    return int(::syscall(SYS_rename, from, to));
}

namespace {

// A folder's entries when it holds the four files and nothing else, in the order they are listed.
const QStringList TheFourAlone = {QStringLiteral("hesla.txt"), QStringLiteral("kody.txt"), QStringLiteral("limit.txt"),
                                  QStringLiteral("pole.txt")};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A game whose four files differ from those of `other` in every one.
PreparedGame gameWithWord(const QString &word, int hours)
{
    PreparedGame game;
    game.hours = hours;
    for (int code = 1; code <= CodeCount; ++code)
        game.codes << word + QString::number(code);
    for (int password = 0; password <= GroupCount; ++password)
        game.passwords << word + QStringLiteral("heslo") + QString::number(password);
    for (auto &row : game.cave)
        row.fill(hours);
    return game;
}

const PreparedGame OldGame = gameWithWord(QStringLiteral("stary"), 1);
const PreparedGame NewGame = gameWithWord(QStringLiteral("novy"), 2);

void writeGame(const QString &folder, const PreparedGame &game)
{
    for (const ConfigurationFile &file : configurationFiles(game)) {
        QFile written(folder + u'/' + file.name);
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.bytes);
    }
}

// Which whole game the folder's four files are: "old", "new", or "mixed".
std::string gameIn(const QString &folder)
{
    std::string found;
    for (const auto &[game, name] : {std::pair {OldGame, "old"}, std::pair {NewGame, "new"}}) {
        bool whole = true;
        for (const ConfigurationFile &file : configurationFiles(game)) {
            QFile onDisk(folder + u'/' + file.name);
            whole &= onDisk.open(QIODevice::ReadOnly) && onDisk.readAll() == file.bytes;
        }
        if (whole)
            found = name;
    }
    return found.empty() ? "mixed" : found;
}

} // namespace

// ---- The writer of one whole file ----

// On a full disk the write fails whole: the old file stays as it was, nothing of the writer's is
// left, and the failure is said. (Planted: a writer that ignores a failed write fails this.)
TEST(WholeFileWriter, aFullDiskLeavesTheOldFileAndSaysSo)
{
    WorkingFolder folder;
    folder.write(QStringLiteral("vysledky.csv"), "stare\r\n");
    {
        const FileSizeLimit fullDisk(100);
        EXPECT_FALSE(replaceFile("vysledky.csv", AnsiString(1000, 'x')));
    }
    EXPECT_EQ(folder.read(QStringLiteral("vysledky.csv")), "stare\r\n");
    EXPECT_EQ(entriesOf(folder.path()), QStringList {QStringLiteral("vysledky.csv")});
    EXPECT_TRUE(replaceFile("vysledky.csv", AnsiString(1000, 'x')));
    EXPECT_EQ(folder.read(QStringLiteral("vysledky.csv")), AnsiString(1000, 'x'));
}

// A file is synced before it gets its name, and the folder after, so that a power cut never brings
// back a name that stands for bytes not yet on the disk. (Planted: without the file's fsync this fails.)
TEST(WholeFileWriter, syncsTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    WorkingFolder folder;
    events.clear();
    ASSERT_TRUE(replaceFile("data.txt", "hra\r\n"));
    ASSERT_TRUE(replaceFile("data.txt", "hra znova\r\n"));
    const std::string folderPath = fs::canonical(".").string();
    int renames = 0;
    std::vector<std::string> synced;
    for (std::size_t at = 0; at < events.size(); ++at) {
        const FileEvent &event = events[at];
        if (!event.rename) {
            synced.push_back(event.path);
            continue;
        }
        ++renames;
        EXPECT_NE(std::find(synced.begin(), synced.end(), event.path), synced.end())
            << event.path << " was renamed before it was synced";
        EXPECT_TRUE(at + 1 < events.size() && !events[at + 1].rename && events[at + 1].path == folderPath)
            << "the folder is synced right after the rename";
    }
    EXPECT_EQ(renames, 2);
}

// A temporary file that another copy is writing (it holds it locked) is no leftover, and the first
// save in its folder leaves it; one whose writer was killed goes.
TEST(WholeFileWriter, removesOnlyTheLeftoversOfAKilledWriter)
{
    WorkingFolder folder;
    folder.write(QStringLiteral(".kavernik-save-Writes"), "iná kópia píše");
    folder.write(QStringLiteral(".kavernik-save-Killed"), "zabitá kópia");
    const int writing = ::open(".kavernik-save-Writes", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    EXPECT_TRUE(replaceFile("listky.pdf", "%PDF"));
    EXPECT_EQ(entriesOf(folder.path()),
              (QStringList {QStringLiteral(".kavernik-save-Writes"), QStringLiteral("listky.pdf")}));
    ::close(writing);
}

// ---- The set of the four files ----

// On a full disk no file of the set changes, the file that could not be written is named, and no
// file of the writer's is left. (Failed before: QSaveFile wrote kody.txt empty and said nothing.)
TEST(FileSet, aFullDiskLeavesTheFourOldFilesAndNamesTheRefusedOne)
{
    WorkingFolder folder;
    writeGame(folder.path(), OldGame);
    {
        const FileSizeLimit fullDisk(100);
        EXPECT_EQ(saveConfigurationFiles(QDir(), NewGame), QStringLiteral("kody.txt"));
    }
    EXPECT_EQ(gameIn(folder.path()), "old");
    EXPECT_EQ(entriesOf(folder.path()), TheFourAlone);
}

// Every file of the set is synced before it gets its name, and so is the journal that lists the set,
// after the last file and before the first rename; the folder is synced before and after the renames.
// (Planted: without the files' fsync this fails.)
TEST(FileSet, syncsEveryFileAndTheJournalBeforeTheFirstRename)
{
    WorkingFolder folder;
    writeGame(folder.path(), OldGame);
    events.clear();
    ASSERT_EQ(saveConfigurationFiles(QDir(), NewGame), QString());
    const std::string folderPath = fs::canonical(".").string();
    const auto firstRename = std::find_if(events.begin(), events.end(), [](const FileEvent &e) { return e.rename; });
    ASSERT_NE(firstRename, events.end());
    const std::vector<FileEvent> before(events.begin(), firstRename);
    std::vector<std::string> renamed;
    for (auto event = firstRename; event != events.end(); ++event) {
        if (!event->rename)
            continue;
        renamed.push_back(fs::path(event->newName).filename().string());
        const auto syncedBefore = [&](const FileEvent &e) { return !e.rename && e.path == event->path; };
        EXPECT_TRUE(std::any_of(before.begin(), before.end(), syncedBefore))
            << event->path << " was renamed before it was synced";
    }
    EXPECT_EQ(renamed, (std::vector<std::string> {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"}));
    const auto lastOf = [&](const std::string &path) {
        return std::find_if(before.rbegin(), before.rend(), [&](const FileEvent &e) { return e.path == path; });
    };
    const auto journal = lastOf(folderPath + "/.kavernik-set");
    const auto lastAside = lastOf(folderPath + "/.kavernik-set-pole.txt");
    ASSERT_NE(journal, before.rend()) << "the journal was never synced";
    ASSERT_NE(lastAside, before.rend()) << "pole.txt was never synced";
    EXPECT_LT(journal, lastAside) << "the journal was synced before the last file";
    EXPECT_EQ(before.back().path, folderPath) << "the folder is synced before the first rename";
    EXPECT_EQ(events.back().path, folderPath) << "the folder is synced after the last rename";
    EXPECT_EQ(gameIn(folder.path()), "new");
    EXPECT_EQ(entriesOf(folder.path()), TheFourAlone);
}

// A link under one of the four names is replaced by the file, so the file it points to, outside the
// folder, keeps its bytes; a file keeps its permissions. (Failed before: the link was written through.)
TEST(FileSet, writesNothingThroughALinkAndKeepsPermissions)
{
    WorkingFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("hra"));
    QDir(folder.path()).mkdir(QStringLiteral("inde"));
    const QString game = folder.path() + QStringLiteral("/hra");
    writeGame(game, OldGame);
    folder.write(QStringLiteral("inde/kody.txt"), "cudzie\r\n");
    ASSERT_TRUE(QFile::remove(game + QStringLiteral("/kody.txt")));
    ASSERT_TRUE(QFile::link(QStringLiteral("../inde/kody.txt"), game + QStringLiteral("/kody.txt")));
    ASSERT_EQ(::chmod(QFile::encodeName(game + QStringLiteral("/hesla.txt")).constData(), 0600), 0);

    ASSERT_EQ(saveConfigurationFiles(QDir(game), NewGame), QString());
    EXPECT_EQ(folder.read(QStringLiteral("inde/kody.txt")), "cudzie\r\n");
    EXPECT_FALSE(QFileInfo(game + QStringLiteral("/kody.txt")).isSymLink());
    EXPECT_EQ(gameIn(game), "new");
    struct stat hesla {};
    ASSERT_EQ(::stat(QFile::encodeName(game + QStringLiteral("/hesla.txt")).constData(), &hesla), 0);
    EXPECT_EQ(hesla.st_mode & 07777, 0600u);
    EXPECT_EQ(entriesOf(game), TheFourAlone);
}

namespace {

// Runs the set's save in a process of its own, which strace kills on entering the chosen system
// call; true when it was killed, false when it ran to its end.
bool killedSave(const QString &from, const QString &into, const QString &injection)
{
    const QString calls = injection.section(u':', 0, 0);
    QProcess save;
    // LeakSanitizer cannot look for leaks in a traced process, and would fail its end.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    save.setProcessEnvironment(environment);
    save.start(QStringLiteral(KAVERNIK_STRACE),
               {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                QStringLiteral("-e"), QStringLiteral("trace=") + calls, QStringLiteral("-e"),
                QStringLiteral("inject=") + injection + QStringLiteral(":signal=KILL"),
                QStringLiteral(KAVERNIK_FILESET_SAVE), from, into});
    EXPECT_TRUE(save.waitForFinished(30000));
    EXPECT_TRUE(save.exitStatus() == QProcess::CrashExit || save.exitCode() == 0) << save.readAllStandardError().data();
    return save.exitStatus() == QProcess::CrashExit;
}

// Every call of the save that changes a file or a name; a kill on entering each call of each of them
// leaves every state the folder can be in.
const QStringList Changes = {QStringLiteral("write"),     QStringLiteral("fsync"),  QStringLiteral("fchmod"),
                             QStringLiteral("ftruncate"), QStringLiteral("rename"), QStringLiteral("unlink")};

} // namespace

// A save killed at any point leaves, once the next start has finished it, the four old files or
// the four new ones, and nothing else. (Failed before: a kill between the renames left a mix.)
TEST(FileSet, aKillAtAnyPointLeavesTheFourOldOrTheFourNewFiles)
{
    WorkingFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("nove"));
    writeGame(folder.path() + QStringLiteral("/nove"), NewGame);
    std::vector<std::string> outcomes;
    for (const QString &call : Changes) {
        for (int count = 1; count < 100; ++count) {
            const QString point = call + QStringLiteral(":when=%1").arg(count);
            SCOPED_TRACE(point.toStdString());
            const QString game = folder.path() + u'/' + QString(point).replace(u':', u'-');
            QDir().mkdir(game);
            writeGame(game, OldGame);
            const bool killed = killedSave(folder.path() + QStringLiteral("/nove"), game, point);
            finishFileSet(QFile::encodeName(game).toStdString());
            outcomes.push_back(gameIn(game));
            EXPECT_NE(outcomes.back(), "mixed");
            EXPECT_EQ(entriesOf(game), TheFourAlone);
            if (!killed) {
                EXPECT_EQ(outcomes.back(), "new") << "the save that ran to its end";
                break;
            }
        }
    }
    // Every write, fsync and fchmod before the journal is whole leaves the old files; the renames, the
    // journal's removal and each run to the end leave the new ones.
    EXPECT_GE(std::count(outcomes.begin(), outcomes.end(), "old"), 14);
    EXPECT_GE(std::count(outcomes.begin(), outcomes.end(), "new"), 11);
}

namespace {

// A folder whose save was killed: after the second rename (limit.txt and kody.txt new, the other two
// old), or while the second file was written aside.
struct KilledSave
{
    QString injection;
    std::string state;
    std::string finished;
};
const KilledSave KilledSaves[] = {
    {QStringLiteral("rename:when=3"), "mixed", "new"},
    {QStringLiteral("write:when=2"), "old", "old"},
};

void killSaveIn(const QString &folder, const KilledSave &kill)
{
    QDir(folder).mkdir(QStringLiteral("nove"));
    writeGame(folder + QStringLiteral("/nove"), NewGame);
    writeGame(folder, OldGame);
    ASSERT_TRUE(killedSave(folder + QStringLiteral("/nove"), folder, kill.injection));
    QDir(folder + QStringLiteral("/nove")).removeRecursively();
    ASSERT_EQ(gameIn(folder), kill.state);
}

int hoursOf(TDateTime limit)
{
    return DecodeTime(limit).hour;
}

} // namespace

// The game's start-up finishes a killed save before it reads the four files, and plays the whole set.
TEST_F(FormDriver, theStartUpFinishesAKilledSaveBeforeItReadsTheFiles)
{
    for (const KilledSave &kill : KilledSaves) {
        SCOPED_TRACE(kill.injection.toStdString());
        close();
        killSaveIn(folder.path(), kill);
        open();
        EXPECT_EQ(gameIn(folder.path()), kill.finished);
        const PreparedGame &played = kill.finished == "new" ? NewGame : OldGame;
        EXPECT_EQ(hoursOf(timeLimit), played.hours);
        EXPECT_EQ(win1250::toUnicode(codes[30]), played.codes[29]);
        EXPECT_EQ(win1250::toUnicode(passwords[6]), played.passwords[6]);
        EXPECT_EQ(caveField[14][14], played.cave[14][14]);
        EXPECT_EQ(entriesOf(folder.path()), TheFourAlone);
    }
}

// So does the preparation window when it opens.
TEST(FileSet, thePreparationWindowFinishesAKilledSaveWhenItOpens)
{
    for (const KilledSave &kill : KilledSaves) {
        SCOPED_TRACE(kill.injection.toStdString());
        WorkingFolder folder;
        RecordingMessages messages;
        killSaveIn(folder.path(), kill);
        const PrepareWindow window;
        EXPECT_EQ(window.game(), kill.finished == "new" ? NewGame : OldGame);
        EXPECT_EQ(gameIn(folder.path()), kill.finished);
        EXPECT_EQ(entriesOf(folder.path()), TheFourAlone);
        EXPECT_TRUE(messages.texts.isEmpty());
    }
    resetGameState();
}

// ---- Each caller says a failed write, naming the file ----

// Ctrl+S in the preparation window on a full disk says which file it could not write, and the four
// files stay as they were. (Failed before: no message, and kody.txt was left empty.)
TEST(FullDisk, thePreparationWindowsSaveSaysWhichFileItCouldNotWrite)
{
    WorkingFolder folder;
    writeGame(folder.path(), OldGame);
    RecordingMessages messages;
    ScriptedAnswers answers;
    PrepareWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto *firstCode = window.findChild<QLineEdit *>(sentence::CodeFieldName.arg(1));
    firstCode->setFocus();
    firstCode->setText(QStringLiteral("nove"));
    {
        const FileSizeLimit fullDisk(100);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        // The shortcut presses the button as a click does, a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.texts.isEmpty(); }, 2000));
    }
    EXPECT_EQ(messages.texts, QStringList {sentence::PrepareNotWritten.arg(QStringLiteral("kody.txt"))});
    EXPECT_EQ(gameIn(folder.path()), "old");
    EXPECT_EQ(entriesOf(folder.path()), TheFourAlone);
    EXPECT_TRUE(window.hasUnsavedChanges());
    EXPECT_TRUE(answers.questions.isEmpty());
    window.close();
    resetGameState();
}

// The code cards and the password slips of the preparation window on a full disk: the message
// names the file, which keeps what it held. (Failed before: an empty PDF and no message.)
TEST(FullDisk, thePdfSavesSayWhichFileTheyCouldNotWrite)
{
    WorkingFolder folder;
    RecordingMessages messages;
    ChosenFileNames fileNames;
    PrepareWindow window;
    for (const QString button : {sentence::CodeCardsButton, sentence::PasswordSlipsButton}) {
        SCOPED_TRACE(button.toStdString());
        messages.texts.clear();
        const QString path = folder.path() + QStringLiteral("/karty.pdf");
        folder.write(QStringLiteral("karty.pdf"), "stare");
        fileNames.answers = {path};
        for (QPushButton *one : window.findChildren<QPushButton *>()) {
            if (one->text() == button) {
                const FileSizeLimit fullDisk(1000);
                one->click();
            }
        }
        EXPECT_EQ(messages.texts, QStringList {sentence::FileNotSaved.arg(QDir::toNativeSeparators(path))});
        EXPECT_EQ(folder.read(QStringLiteral("karty.pdf")), "stare");
        EXPECT_EQ(entriesOf(folder.path()), QStringList {QStringLiteral("karty.pdf")});
    }
    resetGameState();
}

// The results of the menu "Hra" on a full disk, the same. (Failed before: an empty file and no message.)
TEST_F(GameStarted, theResultsSaySoWhenTheirFileCannotBeWritten)
{
    ChosenFileNames fileNames;
    login(QStringLiteral("admin"), win1250::toUnicode(adminPassword));
    messages.texts.clear();
    const QString path = folder.path() + QStringLiteral("/vysledky.csv");
    folder.write(QStringLiteral("vysledky.csv"), "stare");
    fileNames.answers = {path};
    {
        const FileSizeLimit fullDisk(10);
        control<QAction>("Vysledky1")->trigger();
    }
    EXPECT_EQ(messages.texts, QStringList {sentence::FileNotSaved.arg(QDir::toNativeSeparators(path))});
    EXPECT_EQ(folder.read(QStringLiteral("vysledky.csv")), "stare");
}
