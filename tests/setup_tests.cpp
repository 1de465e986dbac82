// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/scriptedanswers.h"
#include "support/fixtures.h"
#include "support/formdriver.h"
#include "support/killpoint.h"
#include "support/workingfolder.h"

#include "core/history.h"
#include "core/historyevents.h"
#include "core/preparedgroups.h"
#include "core/savedgame.h"
#include "core/savedgamebackup.h"
#include "core/sentences.h"
#include "core/textfile.h"
#include "platform/tpanel.h"
#include "platform/tradiogroup.h"
#include "platform/win1250.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

class SetupTest : public FormDriver
{
protected:
    QStringList loginList() const
    {
        QStringList items;
        const QComboBox *names = control<QComboBox>("ComboBox1");
        for (int i = 0; i < names->count(); ++i)
            items << names->itemText(i);
        return items;
    }
};

// A password that differs in any way refuses the entry and changes nothing, whichever way in.
TEST_F(SetupTest, WrongPasswordChangesNothing)
{
    const QString admin = win1250::toUnicode(adminPassword);
    for (const QString &wrong : {QString(), admin.toUpper(), admin + u' ', admin.chopped(1)}) {
        for (int way : {0, 1}) {
            messages.texts.clear();
            control<TRadioGroup>("RadioGroup1")->button(way)->click();
            type("Edit31", wrong);
            click("Button3");
            EXPECT_EQ(messages.texts, QStringList {QStringLiteral("Zlé heslo!!!")}) << wrong.toStdString();
            EXPECT_TRUE(shown("Panel3"));
            EXPECT_FALSE(gameReady);
            EXPECT_EQ(control<QLineEdit>("Edit31")->text(), wrong);
            EXPECT_TRUE(groups[1].name.isEmpty());
        }
    }
}

// A new cave takes the names and colours as they stand and puts every group in the centre with nothing.
TEST_F(SetupTest, NewCaveStartsEveryGroupInTheCentre)
{
    caveField[0][0] = 42;
    groups[2].codeUsed[5] = 3;
    clock.set(EncodeTime(9, 30, 0));
    // Lime, fuchsia, a light blue and red; the unnamed groups in the window's own colour.
    const QColor colours[] = {{}, QColor(0, 255, 0), QColor(255, 0, 255), QColor(53, 154, 255), QColor(255, 0, 0),
                              QColor(254, 255, 153), QColor(254, 255, 153)};
    const char *panels[] = {nullptr, "Panel4", "Panel5", "Panel6", "Panel7", "Panel10", "Panel11"};
    for (int g = 1; g <= GroupCount; ++g) {
        QWidget *panel = control<QWidget>(panels[g]);
        EXPECT_EQ(panel->grab().toImage().pixelColor(panel->rect().center()), colours[g]) << "on screen " << g;
    }
    startNewCave();

    ASSERT_TRUE(messages.texts.isEmpty());
    const char *names[] = {"", "Prví", "Druhí", "Tretí", "Štvrtí", "", ""};
    for (int g = 1; g <= GroupCount; ++g) {
        EXPECT_EQ(win1250::toUnicode(groups[g].name), QString::fromUtf8(names[g]));
        EXPECT_EQ(toQColor(groups[g].color), colours[g]) << g;
        EXPECT_EQ(groups[g].light, 0);
        EXPECT_EQ(groups[g].treasure, 0);
        EXPECT_EQ(groups[g].column, 7);
        EXPECT_EQ(groups[g].row, 7);
        EXPECT_EQ(groups[g].codeUsed, Group().codeUsed);
    }
    EXPECT_EQ(caveField[0][0], 42);
    EXPECT_DOUBLE_EQ(gameStartTime, EncodeTime(9, 30, 0));
    EXPECT_TRUE(gameReady);
    EXPECT_EQ(captionBase, "Kavernik: Vchod do jaskyne");
    EXPECT_TRUE(control<QTimer>("Timer1")->isActive());
    EXPECT_FALSE(shown("Panel3"));
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_EQ(loginList(), (QStringList {"admin", "Prví", "Druhí", "Tretí", "Štvrtí"}));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), "admin");
    EXPECT_EQ(text("Label35"), "Tretí");
    EXPECT_EQ(text("Label56"), "");
    EXPECT_EQ(text("Label42"), "0 €");
    EXPECT_FALSE(folder.exists(SavedGameFile));
    // The overview, which only the administrator's login shows, names the groups as the set-up did.
    loginAdmin();
    EXPECT_EQ(text("Label48"), "Tretí:");
    EXPECT_EQ(text("Label64"), ":");
}

// The login list keeps an empty name between others, and trims only the end of the whole list.
TEST_F(SetupTest, LoginListFromTheNames)
{
    type("Edit34", "");
    type("Edit35", "Štvrtí ");
    startNewCave();
    EXPECT_EQ(loginList(), (QStringList {"admin", "Prví", "Druhí", "", "Štvrtí"}));
    EXPECT_EQ(groups[4].name, win1250::fromUnicode(u"Štvrtí "));
}

// The return takes rooms, groups and start time from data.txt and leaves the set-up's fields alone.
TEST_F(SetupTest, ReturnRestoresTheSavedGame)
{
    groups[1].name = "Sova a Vlk";
    groups[1].color = 255;
    groups[1].treasure = 17;
    groups[3].column = 2;
    caveField[4][9] = -3;
    gameStartTime = EncodeTime(8, 15, 30);
    ASSERT_TRUE(saveGame());
    resetGameState();

    returnToSavedCave();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(groups[1].name, "Sova a Vlk");
    EXPECT_EQ(groups[1].treasure, 17);
    EXPECT_EQ(groups[3].column, 2);
    EXPECT_EQ(caveField[4][9], -3);
    EXPECT_DOUBLE_EQ(gameStartTime, EncodeTime(8, 15, 30));
    EXPECT_EQ(control<QLineEdit>("Edit32")->text(), "Prví");
    EXPECT_EQ(control<TPanel>("Panel4")->color(), 65280);
    EXPECT_EQ(text("Label33"), "Sova a Vlk");
    EXPECT_TRUE(shown("Panel1"));
}

// A refused return says why in one message and keeps the set-up screen, so a new cave can still be started.
TEST_F(SetupTest, RefusedReturnKeepsTheSetupScreen)
{
    const AnsiString game = savedGameText();
    const AnsiString beforeTime = game.left(game.lastIndexOf('\n', game.size() - 2) + 1);
    const struct {
        const char *what;
        std::optional<AnsiString> file;
        QString message;
    } cases[] = {
        {"missing", std::nullopt, QStringLiteral("Nenašiel som vstupný súbor!")},
        {"broken", "1\r\n2\r\n", QStringLiteral("Vstupný súbor chybný!")},
        {"too large", game + AnsiString(MaxConfigurationBytes, ' '), QStringLiteral("Vstupný súbor chybný!")},
        {"a start time that is no time", beforeTime + "25:00:00\r\n", QStringLiteral("'25:00:00' is not a valid time")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.file)
            folder.write(SavedGameFile, *c.file);
        messages.texts.clear();
        returnToSavedCave();
        EXPECT_EQ(messages.texts, QStringList {c.message});
        EXPECT_TRUE(shown("Panel3"));
        EXPECT_FALSE(gameReady);
        EXPECT_FALSE(control<QTimer>("Timer1")->isActive());
    }
    ScriptedAnswers replaceTheBrokenFile;
    replaceTheBrokenFile.answer = true;
    startNewCave();
    EXPECT_TRUE(shown("Panel1"));
}

// Choosing the return hides the names and colours; the new cave shows them again as they were.
TEST_F(SetupTest, RadioGroupHidesTheGroups)
{
    type("Edit33", "Sovy");
    control<TRadioGroup>("RadioGroup1")->button(0)->click();
    EXPECT_FALSE(shown("Panel9"));
    control<TRadioGroup>("RadioGroup1")->button(1)->click();
    EXPECT_TRUE(shown("Panel9"));
    EXPECT_EQ(control<QLineEdit>("Edit33")->text(), "Sovy");
}

// The one dialog opens on the colour it remembers, black at first and then the last one confirmed
// for any group, never on the panel's; a confirmed colour sticks, a cancel changes nothing.
TEST_F(SetupTest, ColourDialogOpensOnItsRememberedColour)
{
    colors.answers = {std::nullopt, TColor(clTeal), std::nullopt, std::nullopt};
    QTest::mouseClick(control<TPanel>("Panel4"), Qt::LeftButton);
    EXPECT_EQ(control<TPanel>("Panel4")->color(), 65280);
    QTest::mouseClick(control<TPanel>("Panel10"), Qt::LeftButton);
    EXPECT_EQ(control<TPanel>("Panel10")->color(), clTeal);
    QTest::mouseClick(control<TPanel>("Panel11"), Qt::LeftButton);
    EXPECT_EQ(control<TPanel>("Panel11")->color(), 10092542);
    QTest::mouseClick(control<TPanel>("Panel10"), Qt::LeftButton);
    EXPECT_EQ(colors.openedWith, (QList<TColor> {clBlack, clBlack, clTeal, clTeal}));
    startNewCave();
    EXPECT_EQ(groups[5].color, clTeal);
}

// Tab reaches each group's colour panel right after its name, and Space, Return or Enter on it opens
// the colour dialog for that panel alone, without starting the game.
TEST_F(SetupTest, ColourPanelsAnswerTheKeyboard)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    control<QLineEdit>("Edit32")->setFocus(Qt::OtherFocusReason);
    const char *rows[][2] = {{"Panel4", "Edit33"}, {"Panel5", "Edit34"}, {"Panel6", "Edit35"},
                             {"Panel7", "Edit36"}, {"Panel10", "Edit37"}};
    for (const auto &[panel, nextName] : rows) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(panel)) << panel;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(nextName)) << nextName;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("Panel11"));

    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    const TColor answers[] = {clTeal, clNavy, clAqua};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        colors.answers = {answers[i]};
        QTest::keyClick(control<QWidget>("Panel11"), keys[i].first, keys[i].second);
        EXPECT_EQ(control<TPanel>("Panel11")->color(), answers[i]) << i;
    }
    EXPECT_EQ(colors.openedWith, (QList<TColor> {clBlack, clTeal, clNavy}));
    EXPECT_EQ(control<TPanel>("Panel10")->color(), 10092542);
    EXPECT_FALSE(gameReady);
    EXPECT_TRUE(shown("Panel3"));
}

// Enter on the set-up screen runs the entry.
TEST_F(SetupTest, EnterRunsTheEntry)
{
    type("Edit31", win1250::toUnicode(adminPassword));
    pressEnter("Edit31");
    EXPECT_TRUE(gameReady);
}

} // namespace

// A saved game before a new cave: what the question names and what each answer leaves behind.
class NewCaveOverSavedGame : public SetupTest
{
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        savedBytes = fixture(SavedGameFile);
        ASSERT_FALSE(savedBytes.isEmpty());
        folder.write(SavedGameFile, savedBytes);
        clock.set(EncodeTime(10, 15, 30));
    }

    // The question about the fixture's game: its start, and its named groups in order, blanks kept.
    static QString expectedQuestion()
    {
        return sentence::ReplaceSavedGame.arg(QStringLiteral("9:05:07"),
                                              QStringLiteral("Prví, Druhí a spol.,  Tretí , Štvrtí"));
    }

    // The name the backup takes: today and the game's time of day when the new cave was chosen.
    static QString backupName(const QString &suffix = QString())
    {
        return QStringLiteral("zalohy/data-%1-101530%2.txt").arg(QDate::currentDate().toString(Qt::ISODate), suffix);
    }

    // A case of its own: a fresh working folder that holds the saved game, the window closed.
    std::unique_ptr<WorkingFolder> folderOfItsOwn()
    {
        close();
        auto game = std::make_unique<WorkingFolder>();
        game->write(SavedGameFile, savedBytes);
        return game;
    }

    AnsiString savedBytes;
};

// "Začať novú hru" moves the saved game into the backup folder unchanged, under the date and time,
// and the new cave begins; a backup of the same name is kept and the new one takes the next name.
TEST_F(NewCaveOverSavedGame, StartingTheNewGameKeepsTheOldOneInTheBackupFolder)
{
    ScriptedAnswers answers;
    answers.answer = true;
    QDir(folder.path()).mkdir(QStringLiteral("zalohy"));
    folder.write(backupName(), "an earlier backup");

    startNewCave();
    EXPECT_EQ(answers.questions, QStringList {expectedQuestion()});
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_TRUE(gameReady);
    EXPECT_EQ(folder.read(backupName()), "an earlier backup");
    EXPECT_EQ(folder.read(backupName(QStringLiteral("-2"))), savedBytes);
    EXPECT_EQ(folder.read(SavedGameFile), savedBytes) << "until the new game's first save";
    ASSERT_TRUE(saveGame());
    EXPECT_EQ(folder.read(SavedGameFile), savedGameText());
    EXPECT_EQ(folder.read(backupName(QStringLiteral("-2"))), savedBytes);
}

// "Späť", and Enter or Escape in the real question box, leave the set-up screen, the saved game
// and the folder as they were.
TEST_F(NewCaveOverSavedGame, GoingBackChangesNothing)
{
    const auto answerInTheBox = [](Qt::Key key, QStringList *buttons) {
        QTimer::singleShot(0, [key, buttons] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (const QAbstractButton *button : box->buttons())
                *buttons << button->text();
            QTest::keyClick(box, key);
        });
    };
    const RealQuestionBox box;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QStringList buttons;
        answerInTheBox(key, &buttons);
        startNewCave();
        EXPECT_EQ(buttons, (QStringList {sentence::StartNewGame, sentence::GoBack})) << key;
        EXPECT_TRUE(shown("Panel3")) << key;
        EXPECT_FALSE(gameReady);
        EXPECT_TRUE(groups[1].name.isEmpty());
        EXPECT_EQ(control<QLineEdit>("Edit31")->text(), win1250::toUnicode(adminPassword));
        EXPECT_EQ(folder.read(SavedGameFile), savedBytes);
        EXPECT_FALSE(QDir(folder.path()).exists(QStringLiteral("zalohy")));
    }
    ScriptedAnswers scripted;
    startNewCave();
    EXPECT_EQ(scripted.questions.size(), 1);
    EXPECT_TRUE(shown("Panel3"));
    EXPECT_EQ(folder.read(SavedGameFile), savedBytes);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// Without a saved game, and on the way back to it, nothing is asked and nothing is moved.
TEST_F(SetupTest, NoQuestionWithoutASavedGameOrOnTheReturn)
{
    ScriptedAnswers answers;
    startNewCave();
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_TRUE(saveGame());
    close();
    open();
    returnToSavedCave();
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_TRUE(answers.questions.isEmpty());
    EXPECT_FALSE(QDir(folder.path()).exists(QStringLiteral("zalohy")));
}

// A data.txt that is no saved game is still asked about, named as unreadable, and kept as a backup.
TEST_F(SetupTest, AnUnreadableSavedGameIsAskedAboutAndKept)
{
    ScriptedAnswers answers;
    answers.answer = true;
    folder.write(SavedGameFile, "1\r\n2\r\n");
    startNewCave();
    EXPECT_EQ(answers.questions, QStringList {sentence::ReplaceUnreadableSavedGame});
    const QStringList backups = QDir(folder.path() + QStringLiteral("/zalohy")).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(folder.read(QStringLiteral("zalohy/") + backups[0]), "1\r\n2\r\n");
}

// Groups prepared the day before fill the set-up screen's names and colours at the start, and the
// administrator can still change them; the new cave plays what the screen shows then.
TEST_F(SetupTest, PreparedGroupsFillTheSetUpScreen)
{
    PreparedGroups prepared = offeredGroups();
    prepared[1] = {QStringLiteral("Ďatle"), clRed};
    prepared[3] = {QStringLiteral("Sovy"), clBlue};
    folder.write(PreparedGroupsFile, preparedGroupsText(prepared));
    close();
    open();
    EXPECT_EQ(control<QLineEdit>("Edit32")->text(), QStringLiteral("Ďatle"));
    EXPECT_EQ(control<TPanel>("Panel4")->color(), clRed);
    EXPECT_EQ(control<QLineEdit>("Edit34")->text(), QStringLiteral("Sovy"));
    EXPECT_EQ(control<TPanel>("Panel6")->color(), clBlue);
    EXPECT_EQ(control<QLineEdit>("Edit33")->text(), QString());
    EXPECT_EQ(control<TPanel>("Panel5")->color(), clFuchsia);
    type("Edit34", QStringLiteral("Orly"));
    startNewCave();
    EXPECT_EQ(win1250::toUnicode(groups[1].name), QStringLiteral("Ďatle"));
    EXPECT_EQ(groups[1].color, clRed);
    EXPECT_EQ(win1250::toUnicode(groups[3].name), QStringLiteral("Orly"));
}

// A file system of 64 KiB of its own, as a USB stick is, mounted at a folder for the lifetime of the
// object; only root may mount one.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder) : where(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        mounted = ::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0;
        if (!mounted)
            reason = std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(where.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Leaves no room for another byte.
    void fill() const
    {
        const int fd = ::open((where + "/plne").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), std::size_t(block.size())) > 0) {
        }
        ::close(fd);
    }

    QStringList files() const { return QDir(QFile::decodeName(where)).entryList(QDir::Files | QDir::Hidden); }

    bool mounted = false;
    const char *reason = "";

private:
    QByteArray where;
};

// A backup folder on another disk, itself or through a link as to a USB stick, gets a whole copy,
// and data.txt stays until the new game's first save. Where the copy does not fit, the message says
// so, the set-up screen stays, data.txt is unchanged and the disk holds nothing new.
TEST_F(NewCaveOverSavedGame, TheBackupIsACopyOnAnyDisk)
{
    const struct
    {
        const char *name;
        bool throughLink;
        bool full;
    } cases[] = {{"zalohy a disk of its own", false, false},
                 {"zalohy a link to a stick", true, false},
                 {"zalohy a full disk", false, true},
                 {"zalohy a link to a full stick", true, true}};
    ScriptedAnswers answers;
    answers.answer = true;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        const std::unique_ptr<WorkingFolder> game = folderOfItsOwn();
        const SmallDisk stick(game->path() + (one.throughLink ? QStringLiteral("/stick") : QStringLiteral("/zalohy")));
        if (!stick.mounted)
            GTEST_SKIP() << "no tmpfs could be mounted (" << stick.reason << "); run the tests as root for this one";
        if (one.throughLink) {
            ASSERT_TRUE(QFile::link(QStringLiteral("stick"), game->path() + QStringLiteral("/zalohy")));
        }
        if (one.full)
            stick.fill();
        open();
        messages.texts.clear();

        startNewCave();
        EXPECT_EQ(game->read(SavedGameFile), savedBytes);
        EXPECT_EQ(QFileInfo(game->path() + QStringLiteral("/zalohy")).isSymLink(), one.throughLink);
        if (one.full) {
            EXPECT_EQ(messages.texts, QStringList {sentence::BackupFailed});
            EXPECT_TRUE(shown("Panel3"));
            EXPECT_FALSE(gameReady);
            EXPECT_EQ(stick.files(), QStringList {QStringLiteral("plne")}) << "no torn copy, no leftover";
        } else {
            EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
            EXPECT_TRUE(shown("Panel1"));
            EXPECT_EQ(stick.files(), QStringList {QFileInfo(backupName()).fileName()});
            EXPECT_EQ(game->read(backupName()), savedBytes);
        }
        close();
    }
    open();
}

// A kill between "Začať novú hru" and the new game's first save leaves the old game in data.txt,
// so the return takes it up.
TEST_F(NewCaveOverSavedGame, AKillBeforeTheFirstSaveLeavesTheOldGame)
{
    ScriptedAnswers answers;
    answers.answer = true;
    startNewCave();
    ASSERT_TRUE(gameReady);
    close(); // the window goes without its close, which would save
    open();
    messages.texts.clear();
    returnToSavedCave();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_EQ(TimeToStr(gameStartTime), QStringLiteral("9:05:07"));
    EXPECT_EQ(folder.read(backupName()), savedBytes);
}

// A link that bears a backup's name counts as taken, also one that leads nowhere: the copy is never
// written through it, and takes the next name.
TEST_F(NewCaveOverSavedGame, ALinkOfABackupsNameIsNotWrittenThrough)
{
    ScriptedAnswers answers;
    answers.answer = true;
    QDir(folder.path()).mkdir(QStringLiteral("zalohy"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../nikam.txt"), folder.path() + u'/' + backupName()));

    startNewCave();
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_FALSE(folder.exists(QStringLiteral("nikam.txt")));
    EXPECT_TRUE(QFileInfo(folder.path() + u'/' + backupName()).isSymLink());
    EXPECT_EQ(folder.read(backupName(QStringLiteral("-2"))), savedBytes);
}

// A real kill at each step of the backup leaves data.txt whole, and in zalohy a whole copy or no
// visible file; the next new cave then backs up and starts as ever, and clears what the kill left.
TEST_F(NewCaveOverSavedGame, AKillDuringTheBackupLosesNothing)
{
    const struct
    {
        const char *name;
        KillPoint point;
        int visibleCopies;
    } cases[] = {{"at the copy's sync", KillPoint::atAFilesSync, 0},
                 {"at the rename", KillPoint::atARename, 0},
                 {"at the folder's sync", KillPoint::atAFoldersSync, 1}};
    ScriptedAnswers answers;
    answers.answer = true;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        const std::unique_ptr<WorkingFolder> game = folderOfItsOwn();
        EXPECT_TRUE(killedAt(one.point, [this] { backUpSavedGame(QDateTime(QDate::currentDate(), QTime(10, 15, 30))); }));
        EXPECT_EQ(game->read(SavedGameFile), savedBytes);
        const QStringList copies = QDir(game->path() + QStringLiteral("/zalohy")).entryList(QDir::Files);
        EXPECT_EQ(copies.size(), one.visibleCopies);
        for (const QString &copy : copies)
            EXPECT_EQ(game->read(QStringLiteral("zalohy/") + copy), savedBytes);

        open();
        startNewCave();
        EXPECT_TRUE(shown("Panel1"));
        EXPECT_EQ(game->read(SavedGameFile), savedBytes);
        const QStringList all = QDir(game->path() + QStringLiteral("/zalohy")).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(all.size(), one.visibleCopies + 1) << all.join(u' ').toStdString();
        for (const QString &copy : all)
            EXPECT_EQ(game->read(QStringLiteral("zalohy/") + copy), savedBytes);
        close();
    }
    open();
}

namespace {

// The history of the saved game: its heading and `lines` lines of one correction each.
QByteArray earlierHistory(int lines)
{
    const HistoryEvent correction {QDateTime(QDate(2026, 12, 15), QTime(9, 30)), EncodeTime(0, 25, 0), 1,
                                   QStringLiteral("Prví"), history::Correction, QStringLiteral("stratená kartička")};
    QByteArray text = sentence::HistoryHeading.toUtf8() + "\r\n";
    for (int line = 0; line < lines; ++line)
        text += historyLine(correction);
    return text;
}

// The kinds of the history's events, oldest first.
QStringList kindsInHistory()
{
    QStringList kinds;
    for (const HistoryEvent &event : readHistory(HistoryFile).value_or(QList<HistoryEvent>()))
        kinds << event.kind;
    return kinds;
}

// The name a history takes in zalohy beside the backup of the same name.
QString historyBackupOf(const QString &backup)
{
    return QString(backup).replace(QStringLiteral("data-"), QStringLiteral("kavernik-priebeh-"));
}

const QStringList NewGameTold = {history::NewCave, history::GroupInGame, history::GroupInGame, history::GroupInGame,
                                 history::GroupInGame};

} // namespace

// The saved game's history goes into zalohy beside its backup, under the same time stamp and never
// over a file there; the new game begins a history of its own.
TEST_F(NewCaveOverSavedGame, TheHistoryGoesBesideTheBackupUnderItsStamp)
{
    ScriptedAnswers answers;
    answers.answer = true;
    const QByteArray earlier = earlierHistory(3);
    folder.write(HistoryFile, earlier);
    QDir(folder.path()).mkdir(QStringLiteral("zalohy"));
    const QString historyBackup = historyBackupOf(backupName());
    folder.write(historyBackup, "an earlier history");

    startNewCave();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(folder.read(historyBackup), "an earlier history");
    EXPECT_EQ(QByteArray(folder.read(historyBackupOf(backupName(QStringLiteral("-2"))))), earlier);
    EXPECT_EQ(kindsInHistory(), NewGameTold);
}

// A file of that name that the program did not write, or a link, stays where it is, untouched, and
// nothing goes into zalohy in its place; the new game's history cannot be written, which is said once.
TEST_F(NewCaveOverSavedGame, AHistoryOfAnybodyElseStaysWhereItIs)
{
    ScriptedAnswers answers;
    answers.answer = true;
    const AnsiString notes = "Poznámky k hre\r\n";
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link" : "a file of somebody else's");
        const std::unique_ptr<WorkingFolder> game = folderOfItsOwn();
        if (link) {
            game->write(QStringLiteral("poznamky.txt"), notes);
            ASSERT_TRUE(QFile::link(QStringLiteral("poznamky.txt"), HistoryFile));
        } else {
            game->write(HistoryFile, notes);
        }
        open();
        messages.texts.clear();
        startNewCave();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(shown("Panel1"));
        EXPECT_EQ(messages.texts, QStringList {sentence::HistoryNotWritten.arg(HistoryFile)});
        EXPECT_EQ(QFileInfo(HistoryFile).isSymLink(), link);
        EXPECT_EQ(game->read(link ? QStringLiteral("poznamky.txt") : HistoryFile), notes);
        EXPECT_EQ(QDir(game->path() + QStringLiteral("/zalohy")).entryList(QDir::Files),
                  QStringList {QFileInfo(backupName()).fileName()});
        close();
    }
    open();
}

// A zalohy on a disk of its own gets a whole copy of the history, and only then is its name gone
// from the game's folder. Where the copy does not fit, the history stays whole where it was, the
// new game is written after it and that is said; the disk holds no part of a copy.
TEST_F(NewCaveOverSavedGame, TheHistoryGoesToAnotherDiskWholeOrStays)
{
    const struct
    {
        const char *name;
        int lines;
        bool fits;
    } cases[] = {{"a history that fits", 20, true}, {"a history larger than the disk", 1200, false}};
    ScriptedAnswers answers;
    answers.answer = true;
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        const std::unique_ptr<WorkingFolder> game = folderOfItsOwn();
        const SmallDisk stick(game->path() + QStringLiteral("/zalohy"));
        if (!stick.mounted)
            GTEST_SKIP() << "no tmpfs could be mounted (" << stick.reason << "); run the tests as root for this one";
        const QByteArray earlier = earlierHistory(one.lines);
        game->write(HistoryFile, earlier);
        open();
        messages.texts.clear();

        startNewCave();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(shown("Panel1"));
        const QString historyBackup = historyBackupOf(QFileInfo(backupName()).fileName());
        if (one.fits) {
            EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
            EXPECT_EQ(stick.files(), (QStringList {QFileInfo(backupName()).fileName(), historyBackup}));
            EXPECT_EQ(QByteArray(game->read(QStringLiteral("zalohy/") + historyBackup)), earlier);
            EXPECT_EQ(kindsInHistory(), NewGameTold);
        } else {
            EXPECT_EQ(messages.texts, QStringList {sentence::HistoryNotMoved.arg(HistoryFile)});
            EXPECT_EQ(stick.files(), QStringList {QFileInfo(backupName()).fileName()}) << "no torn copy, no leftover";
            const QByteArray kept = game->read(HistoryFile);
            EXPECT_TRUE(kept.startsWith(earlier));
            EXPECT_EQ(kindsInHistory().mid(one.lines), NewGameTold);
        }
        close();
    }
    open();
}

// A real kill at each step of the history's move leaves it whole under one of its two names, and
// zalohy without a part of a copy: on the same disk at the move and at the folder's sync after
// it, on another disk at the copy's sync, its rename and the removal of the old name.
TEST_F(NewCaveOverSavedGame, AKillAsTheHistoryMovesLosesNothing)
{
    const struct
    {
        const char *name;
        bool otherDisk;
        KillPoint point;
        bool leftAtHome, inZalohy;
    } cases[] = {{"at the move", false, KillPoint::atAMove, true, false},
                 {"at the folder's sync after the move", false, KillPoint::atAFoldersSync, false, true},
                 {"at the copy's sync", true, KillPoint::atAFilesSync, true, false},
                 {"at the copy's rename", true, KillPoint::atARename, true, false},
                 {"at the removal of the old name", true, KillPoint::atARemoval, true, true}};
    const QByteArray earlier = earlierHistory(20);
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        const std::unique_ptr<WorkingFolder> game = folderOfItsOwn();
        QDir(game->path()).mkdir(QStringLiteral("zalohy"));
        const std::optional<SmallDisk> stick =
            one.otherDisk ? std::optional<SmallDisk>(std::in_place, game->path() + QStringLiteral("/zalohy")) : std::nullopt;
        if (stick && !stick->mounted)
            GTEST_SKIP() << "no tmpfs could be mounted (" << stick->reason << "); run the tests as root for these";
        game->write(HistoryFile, earlier);
        EXPECT_TRUE(killedAt(one.point, [this] { backUpHistory(QDateTime(QDate::currentDate(), QTime(10, 15, 30))); }));
        const QString moved = historyBackupOf(backupName());
        EXPECT_EQ(game->exists(HistoryFile), one.leftAtHome);
        if (one.leftAtHome) {
            EXPECT_EQ(QByteArray(game->read(HistoryFile)), earlier);
        }
        EXPECT_EQ(QDir(game->path() + QStringLiteral("/zalohy")).entryList(QDir::Files),
                  one.inZalohy ? QStringList {QFileInfo(moved).fileName()} : QStringList());
        if (one.inZalohy) {
            EXPECT_EQ(QByteArray(game->read(moved)), earlier);
        }
    }
    open();
}
