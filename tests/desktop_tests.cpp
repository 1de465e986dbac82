// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/scriptedanswers.h"
#include "support/fixtures.h"
#include "shell/firststart.h"
#include "shell/qtoptions.h"
#include "shell/qttranslations.h"
#include "support/folderlockprobe.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

struct Outcome
{
    int exitCode;
    QString out;
    QString err;
};

// The environment of a desktop session without any display, for the program to choose its own way.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

Outcome runProgram(const QStringList &arguments, const QProcessEnvironment &environment = withoutDisplay())
{
    QTemporaryDir folder;
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KAVERNIK_PROGRAM), arguments);
    const bool ended = program.waitForFinished(20000);
    EXPECT_TRUE(ended) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "the program crashed or aborted";
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// The game in the folder on a platform that needs no display; it waits at its first message box.
std::unique_ptr<QProcess> startGame(const QString &folder)
{
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto program = std::make_unique<QProcess>();
    program->setWorkingDirectory(folder);
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(KAVERNIK_PROGRAM), QStringList());
    EXPECT_TRUE(program->waitForStarted());
    return program;
}

bool becomesTrue(const std::function<bool()> &condition)
{
    for (int wait = 0; wait < 200; ++wait) {
        if (condition())
            return true;
        QTest::qWait(50);
    }
    return false;
}

bool isOneLine(const QString &text)
{
    return text.endsWith(u'\n') && text.count(u'\n') == 1;
}

const QString Refusal =
    QStringLiteral("kavernik: V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.\n");

// Whether the copy, refused, says so on standard error within the wait; it is ended either way.
void expectRefused(QProcess &copy)
{
    QString said;
    EXPECT_TRUE(becomesTrue([&] {
        said += QString::fromLocal8Bit(copy.readAllStandardError());
        return said.contains(Refusal);
    })) << said.toStdString();
    copy.kill();
    copy.waitForFinished();
}

} // namespace

// --help and --version, or -h and -v, answer on standard output and end with 0, no display needed.
TEST(CommandLine, HelpAndVersionAnswerAndEnd)
{
    for (const char *option : {"--help", "-h"}) {
        const Outcome help = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral(
            "Použitie: kavernik [--help | --version | --from-menu | --prepare [PRIEČINOK] | --replay SÚBOR]\n"))) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains(QStringLiteral("data.txt")));
        EXPECT_TRUE(help.out.contains(QStringLiteral("-reverse prijme a nepoužije")));
        EXPECT_TRUE(help.out.contains(QStringLiteral("--replay SÚBOR  prehrá hru")));
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    }
    for (const char *option : {"--version", "-v"}) {
        const Outcome version = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(version.exitCode, 0) << option;
        EXPECT_TRUE(version.out.startsWith(QStringLiteral("kavernik " KAVERNIK_VERSION "\n"))) << version.out.toStdString();
        EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
    }
}

// Every other command line is refused in one line with exit code 2: a Qt option without its value
// too, and a Qt option does not excuse an argument of another kind.
TEST(CommandLine, AnythingElseIsAUsageError)
{
    const QStringList commandLines[] = {
        {QStringLiteral("--foo")},
        {QStringLiteral("-help")},
        {QStringLiteral("-H")},
        {QStringLiteral("data.txt")},
        {QString()},
        {QStringLiteral("--help"), QStringLiteral("--version")},
        {QStringLiteral("--version"), QStringLiteral("extra")},
        {QStringLiteral("-style")},
        {QStringLiteral("-reverse"), QStringLiteral("--foo")},
        {QStringLiteral("-style=fusion"), QStringLiteral("data.txt")},
        {QStringLiteral("-styles"), QStringLiteral("fusion")},
        {QStringLiteral("--prepare"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("data.txt"), QStringLiteral("--prepare")},
        {QStringLiteral("-h"), QStringLiteral("-v")},
        {QStringLiteral("--from-menu"), QStringLiteral("data.txt")},
        {QStringLiteral("--from-menu"), QStringLiteral("--prepare")},
        {QStringLiteral("-reverse=1")},
        {QStringLiteral("--nograb=yes")},
        {QStringLiteral("---style"), QStringLiteral("fusion")},
        {QStringLiteral("--replay")},
        {QStringLiteral("--replay"), QStringLiteral("a.txt"), QStringLiteral("b.txt")},
        {QStringLiteral("--prepare"), QStringLiteral("--replay"), QStringLiteral("a.txt")},
    };
    for (const QStringList &arguments : commandLines) {
        const Outcome run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(isOneLine(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("kavernik [--help | --version | --from-menu | --prepare [PRIEČINOK] | --replay SÚBOR]")))
            << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// Qt's own options are set aside wherever they stand: --help and --version still answer before any
// display is opened.
TEST(CommandLine, QtOptionsLeaveHelpAndVersionAnswering)
{
    const Outcome help = runProgram({QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--help"),
                                     QStringLiteral("-reverse")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použitie: kavernik"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("-qwindowtitle"))) << help.out.toStdString();
    const Outcome version = runProgram({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kavernik " KAVERNIK_VERSION "\n"))) << version.out.toStdString();
}

// Every option QGuiApplication and QApplication document, and those Qt's X11 plugin reads, in each
// of the four forms, goes to Qt in the one form Qt reads; -reverse is taken and goes nowhere; what is
// no Qt option is left, in its order.
TEST(CommandLine, EveryQtOptionInEveryFormGoesToQt)
{
    const struct
    {
        const char *option;
        const char *value; // nullptr: the option takes none
    } options[] = {
        {"platform", "offscreen"}, {"platformpluginpath", "/p"}, {"platformtheme", "gtk3"}, {"plugin", "evdev"},
        {"qwindowgeometry", "800x600+0+0"}, {"qwindowicon", "i.png"}, {"qwindowtitle", "Hra"},
        {"session", "s1"}, {"display", ":1"}, {"geometry", "10x10"}, {"title", "Hra"}, {"style", "fusion"},
        {"stylesheet", "a.qss"}, {"name", "foo"}, {"visual", "TrueColor"}, {"widgetcount", nullptr},
        {"nograb", nullptr}, {"dograb", nullptr},
    };
    for (const auto &o : options) {
        const std::string option = o.option;
        std::vector<std::vector<std::string>> forms {{"-" + option}, {"--" + option}};
        std::vector<std::string> expected {"kavernik", "-" + option};
        if (o.value) {
            forms = {{"-" + option, o.value}, {"--" + option, o.value}, {"-" + option + "=" + o.value},
                     {"--" + option + "=" + o.value}};
            expected.push_back(o.value);
        }
        for (const std::vector<std::string> &form : forms) {
            std::vector<const char *> argv {"kavernik"};
            for (const std::string &argument : form)
                argv.push_back(argument.c_str());
            const SortedArguments sorted = sortArguments(int(argv.size()), argv.data());
            EXPECT_EQ(sorted.forQt, expected) << form.front();
            EXPECT_TRUE(sorted.left.empty()) << form.front();
        }
    }
    const struct
    {
        std::vector<const char *> arguments;
        std::vector<std::string> forQt;
        std::vector<std::string_view> left;
    } cases[] = {
        {{"-qmljsdebugger=port:1234"}, {"kavernik", "-qmljsdebugger=port:1234"}, {}},
        {{"--qmljsdebugger", "port:1234"}, {"kavernik", "-qmljsdebugger=port:1234"}, {}},
        {{"-reverse", "--reverse"}, {"kavernik"}, {}},
        {{"--help", "-reverse"}, {"kavernik"}, {"--help"}},
        {{"-qwindowtitle", "--help"}, {"kavernik", "-qwindowtitle", "--help"}, {}},
        {{"-qwindowtitle"}, {"kavernik"}, {"-qwindowtitle"}},
        {{"-style="}, {"kavernik", "-style", ""}, {}},
        {{"-reverse", "data.txt", "-style", "fusion", "--version"}, {"kavernik", "-style", "fusion"}, {"data.txt", "--version"}},
        {{"-stylefusion", "-Reverse", "-nograb=1", "---nograb"}, {"kavernik"}, {"-stylefusion", "-Reverse", "-nograb=1", "---nograb"}},
    };
    for (const auto &c : cases) {
        std::vector<const char *> argv {"kavernik"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const SortedArguments sorted = sortArguments(int(argv.size()), argv.data());
        EXPECT_EQ(sorted.forQt, c.forQt) << c.arguments.front();
        EXPECT_EQ(sorted.left, c.left) << c.arguments.front();
    }
}

// The game starts with Qt's options, and Qt takes them: the window is still running after a while.
TEST(CommandLine, QtOptionsStartTheGame)
{
    const QStringList commandLines[] = {
        {QStringLiteral("-style"), QStringLiteral("fusion")},
        {QStringLiteral("-style=fusion"), QStringLiteral("-reverse")},
        {QStringLiteral("-qwindowtitle"), QStringLiteral("Hra"), QStringLiteral("-qwindowgeometry"),
         QStringLiteral("800x600+10+10")},
        {QStringLiteral("-platform"), QStringLiteral("offscreen")},
        {QStringLiteral("--platform"), QStringLiteral("offscreen")},
        {QStringLiteral("--platform=offscreen"), QStringLiteral("--style=fusion")},
        {QStringLiteral("--style"), QStringLiteral("fusion"), QStringLiteral("-nograb"), QStringLiteral("-name"),
         QStringLiteral("foo")},
        {QStringLiteral("--reverse"), QStringLiteral("--widgetcount"), QStringLiteral("-dograb")},
    };
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    std::vector<std::unique_ptr<QProcess>> programs;
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (const QStringList &arguments : commandLines) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        auto &program = programs.emplace_back(std::make_unique<QProcess>());
        program->setWorkingDirectory(folders.back()->path());
        // -platform chooses over the environment; the others run offscreen.
        QProcessEnvironment own = environment;
        if (!arguments.join(u' ').contains(QStringLiteral("platform")))
            own.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program->setProcessEnvironment(own);
        program->start(QStringLiteral(KAVERNIK_PROGRAM), arguments);
        ASSERT_TRUE(program->waitForStarted());
    }
    QTest::qWait(3000);
    for (std::size_t index = 0; index < programs.size(); ++index) {
        QProcess &program = *programs[index];
        EXPECT_EQ(program.state(), QProcess::Running)
            << commandLines[index].join(u' ').toStdString() << ": " << program.readAllStandardError().toStdString();
        program.kill();
        program.waitForFinished();
    }
}

// Without a display to open, the program says so in one line and ends with 1 instead of aborting.
TEST(CommandLine, NoDisplayIsOneLineAndExitCodeOne)
{
    const struct { const char *name; const char *value; } sessions[] = {
        {nullptr, nullptr},               // nothing set: Qt's default platform
        {"QT_QPA_PLATFORM", "xcb"},       // X asked for, none there
        // An X display that does not answer: over TCP, where the X servers of xvfb-run, which
        // parallel tests start, never listen.
        {"DISPLAY", "127.0.0.1:97"},
    };
    for (const auto &session : sessions) {
        QProcessEnvironment environment = withoutDisplay();
        if (session.name)
            environment.insert(QString::fromLatin1(session.name), QString::fromLatin1(session.value));
        const Outcome run = runProgram({}, environment);
        EXPECT_EQ(run.exitCode, 1) << (session.name ? session.name : "none");
        EXPECT_TRUE(isOneLine(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("displej"))) << run.err.toStdString();
    }
}

// The one line gives Qt's own reason: the plugin that is missing, or the display that refused.
TEST(CommandLine, NoDisplayGivesQtsReason)
{
    QTemporaryDir runtime;
    const struct
    {
        const char *platform;
        const char *wayland;
        const char *reason;
    } sessions[] = {
        {"nosuchplugin", nullptr, "\"nosuchplugin\""},
        {"wayland", "nosuchsocket", "wl_display"},
        {"xcb", nullptr, "could not connect to display"},
    };
    for (const auto &session : sessions) {
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(session.platform));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (session.wayland)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(session.wayland));
        const Outcome run = runProgram({}, environment);
        EXPECT_EQ(run.exitCode, 1) << session.platform;
        EXPECT_TRUE(isOneLine(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(session.reason))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains(QStringLiteral("DISPLAY ani WAYLAND_DISPLAY"))) << run.err.toStdString();
    }
}

// A platform that needs no display, as the tests use, is not taken for a missing display: the
// program runs on rather than ending. Whether it reaches its window cannot be seen from outside.
TEST(CommandLine, OffscreenPlatformIsNotRefused)
{
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QTemporaryDir folder;
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KAVERNIK_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(3000)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
}

// Qt's own dialogs speak Slovak like the game: the colour dialog's title and the standard buttons.
TEST(QtTranslations, QtDialogsSpeakSlovak)
{
    ASSERT_TRUE(installQtTranslations());
    QColorDialog colorDialog;
    colorDialog.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colorDialog.windowTitle().toStdString(), "Vybrať farbu");
    // The texts that Qt's translation lacks come from the game; no button is left in English.
    QStringList buttonTexts;
    for (const QPushButton *button : colorDialog.findChildren<QPushButton *>())
        buttonTexts << button->text();
    EXPECT_TRUE(buttonTexts.contains(QStringLiteral("&Vybrať farbu z obrazovky"))) << buttonTexts.join(u'|').toStdString();
    EXPECT_FALSE(buttonTexts.contains(QStringLiteral("&Pick Screen Color")));
    EXPECT_EQ(QCoreApplication::translate("QColorDialog", "Cursor at %1, %2\nPress ESC to cancel").toStdString(),
              "Kurzor na %1, %2\nVýber zrušíte klávesom Esc");
    const QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Zrušiť");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().toStdString(), "Zavrieť");
    // "OK" reads the same in English; the question's buttons do not.
    const QDialogButtonBox question(QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(question.button(QDialogButtonBox::Yes)->text().toStdString(), "Án&o");
    EXPECT_EQ(question.button(QDialogButtonBox::No)->text().toStdString(), "&Nie");
}

// The program takes its folder at start: a second copy in the same folder is refused, also on standard
// error, while the first runs; once the first has ended, or was killed with SIGKILL, the next one plays.
TEST(FolderLock, ASecondCopyIsRefusedWhileTheFirstRuns)
{
    const std::pair<const char *, void (QProcess::*)()> endings[] = {
        {"ended", &QProcess::terminate},
        {"killed with SIGKILL", &QProcess::kill},
    };
    QTemporaryDir folder;
    for (const auto &[how, end] : endings) {
        SCOPED_TRACE(how);
        const std::unique_ptr<QProcess> first = startGame(folder.path());
        ASSERT_TRUE(becomesTrue([&] { return folderIsLocked(folder.path()); })) << "the first copy holds its folder";

        const std::unique_ptr<QProcess> second = startGame(folder.path());
        expectRefused(*second);

        (first.get()->*end)();
        ASSERT_TRUE(first->waitForFinished());
        EXPECT_FALSE(folderIsLocked(folder.path()));
        const std::unique_ptr<QProcess> next = startGame(folder.path());
        EXPECT_TRUE(becomesTrue([&] { return folderIsLocked(folder.path()); })) << "the next copy plays";
        EXPECT_FALSE(QString::fromLocal8Bit(next->readAllStandardError()).contains(Refusal));
        next->kill();
        next->waitForFinished();
    }
}

// Two game folders whose data.txt links to one saved game, not made yet: while a copy plays in one,
// a copy in the other is refused as in the same folder; the two copies make no file.
TEST(FolderLock, ACopyInAFolderLinkedToTheSameSavedGameIsRefused)
{
    QTemporaryDir root;
    const QDir folders(root.path());
    for (const char *folder : {"a", "b", "hry"})
        ASSERT_TRUE(folders.mkdir(QLatin1String(folder)));
    ASSERT_TRUE(QFile::link(QStringLiteral("../hry/data.txt"), folders.filePath(QStringLiteral("a/data.txt"))));
    ASSERT_TRUE(QFile::link(folders.filePath(QStringLiteral("hry/data.txt")), folders.filePath(QStringLiteral("b/data.txt"))));
    const QStringList before = folderTree(root.path());

    const std::unique_ptr<QProcess> first = startGame(folders.filePath(QStringLiteral("a")));
    ASSERT_TRUE(becomesTrue([&] { return folderIsLocked(folders.filePath(QStringLiteral("hry"))); }))
        << "the first copy holds the saved game's folder";
    const std::unique_ptr<QProcess> second = startGame(folders.filePath(QStringLiteral("b")));
    expectRefused(*second);
    first->kill();
    first->waitForFinished();
    EXPECT_EQ(folderTree(root.path()), before);
}

// `--prepare` with a folder that does not exist says so on standard error and ends with 2, the
// command line's error; Qt's options around it are Qt's, as they are for the game.
TEST(CommandLine, PrepareWithAMissingFolderIsAnError)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QStringList commandLines[] = {
        {QStringLiteral("--prepare"), QStringLiteral("/nonexistent/Kavernik")},
        {QStringLiteral("-reverse"), QStringLiteral("--prepare"), QStringLiteral("-style"), QStringLiteral("fusion"),
         QStringLiteral("/nonexistent/Kavernik")},
    };
    for (const QStringList &arguments : commandLines) {
        const Outcome run = runProgram(arguments, offscreen);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("/nonexistent/Kavernik neexistuje"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// `--replay` of a file that holds no game to play back says why in one line on standard error and
// ends with 2, as --prepare of a missing folder does: a missing file, a file of another kind, and a
// history that holds no game.
TEST(CommandLine, ReplayOfAFileWithoutAGameIsAnError)
{
    QTemporaryDir folder;
    const QString empty = QDir(folder.path()).filePath(QStringLiteral("kavernik-priebeh.txt"));
    QFile history(empty);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write("Kavernik: priebeh hry. Tento súbor zapisuje program Kavernik, neupravujte ho.\r\n");
    history.close();
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const struct
    {
        QString file;
        QString said;
    } files[] = {
        {QStringLiteral("nie-je.txt"), QStringLiteral("kavernik: Súbor nie-je.txt neexistuje.\n")},
        {fixturePath(QStringLiteral("data.txt")),
         QStringLiteral("kavernik: Súbor %1 nie je priebeh hry Kavernik.\n").arg(fixturePath(QStringLiteral("data.txt")))},
        {empty, QStringLiteral("kavernik: V súbore %1 nie je zapísaná žiadna hra.\n").arg(empty)},
    };
    for (const auto &[file, said] : files) {
        const Outcome run = runProgram({QStringLiteral("--replay"), file}, offscreen);
        EXPECT_EQ(run.exitCode, 2) << file.toStdString();
        // The line is the program's last word; Qt may have spoken before it.
        EXPECT_TRUE(run.err.endsWith(said)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
}

// `--replay` of a history opens only the replay's window: it takes no lock and writes nothing in
// its folder, so a game can start there meanwhile.
TEST(CommandLine, ReplayOpensOnlyItsWindow)
{
    QTemporaryDir folder;
    QProcessEnvironment offscreen = withoutDisplay();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess replay;
    replay.setWorkingDirectory(folder.path());
    replay.setProcessEnvironment(offscreen);
    replay.start(QStringLiteral(KAVERNIK_PROGRAM),
                 {QStringLiteral("--replay"), fixturePath(QStringLiteral("kavernik-priebeh.txt"))});
    ASSERT_TRUE(replay.waitForStarted());
    EXPECT_FALSE(replay.waitForFinished(1500)) << replay.readAllStandardError().toStdString();
    EXPECT_FALSE(folderIsLocked(folder.path()));
    EXPECT_TRUE(folderTree(folder.path()).isEmpty()) << folderTree(folder.path()).join(u' ').toStdString();
    const std::unique_ptr<QProcess> game = startGame(folder.path());
    EXPECT_TRUE(becomesTrue([&] { return folderIsLocked(folder.path()); })) << "a game starts beside it";
    game->kill();
    game->waitForFinished();
    EXPECT_EQ(replay.state(), QProcess::Running);
    replay.kill();
    replay.waitForFinished();
}

// A folder whose name is not UTF-8 (made on an older system, or copied from a stick) is taken by its
// bytes: the preparation window runs in it, as the system's record of the program's folder shows.
TEST(CommandLine, PrepareTakesAFolderNameThatIsNotUtf8)
{
    QTemporaryDir parent;
    const QByteArray folder = QFile::encodeName(QDir(parent.path()).canonicalPath()) + "/pr\xe8pravy";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    QProcessEnvironment offscreen = withoutDisplay();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setWorkingDirectory(parent.path());
    program.setProcessEnvironment(offscreen);
    // Through a shell, since QProcess takes its arguments for text and would change the byte.
    program.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"),
                                              QStringLiteral("exec \"$0\" --prepare \"$(printf 'pr\\350pravy')\""),
                                              QStringLiteral(KAVERNIK_PROGRAM)});
    ASSERT_TRUE(program.waitForStarted());
    const std::string ownFolder = "/proc/" + std::to_string(program.processId()) + "/cwd";
    std::string inFolder;
    EXPECT_TRUE(becomesTrue([&] {
        std::error_code unreadable;
        inFolder = std::filesystem::read_symlink(ownFolder, unreadable).string();
        return inFolder == folder.toStdString();
    })) << inFolder;
    EXPECT_FALSE(program.waitForFinished(1000)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
}

// The folder a question names reads from the home folder as "~", and only a folder within it does.
TEST(FirstStart, FolderIsShownFromHome)
{
    const struct
    {
        const char *folder;
        const char *home;
        const char *shown;
    } cases[] = {
        {"/home/jana/Kavernik", "/home/jana", "~/Kavernik"},
        {"/home/jana/Kavernik/", "/home/jana/", "~/Kavernik"},
        {"/home/jana", "/home/jana", "~"},
        {"/home/janka/Kavernik", "/home/jana", "/home/janka/Kavernik"},
        {"/srv/hra", "/home/jana", "/srv/hra"},
        {"/srv/hra", "/", "/srv/hra"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(folderAsShown(QString::fromUtf8(c.folder), QString::fromUtf8(c.home)).toStdString(), c.shown) << c.folder;
}

// Started from the menu in a folder that holds none of the four files, the game asks first, naming
// the folder; its answer decides. A folder with any one of them, a saved game alone, or a start from
// a terminal: what the answer would be does not matter.
TEST(FirstStart, OnlyAStartFromTheMenuInAFolderWithoutAGameAsks)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    const QString previousFolder = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Kavernik/hra")));
    const QString game = home.path() + QStringLiteral("/Kavernik");
    ASSERT_TRUE(QDir::setCurrent(game));
    ScriptedAnswers answers;

    for (const bool answer : {true, false}) {
        answers.answer = answer;
        EXPECT_EQ(wantsPreparationFirst(true), answer);
    }
    EXPECT_EQ(answers.questions, QStringList(2, QStringLiteral("V priečinku ~/Kavernik ešte nie je pripravená hra.")));
    EXPECT_EQ(answers.offered.value(0), QStringList({QStringLiteral("Pripraviť hru"), QStringLiteral("Hrať so vstavanými slovami")}));

    answers.answer = true;
    answers.questions.clear();
    EXPECT_FALSE(wantsPreparationFirst(false));
    for (const char *name : {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"}) {
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        EXPECT_FALSE(wantsPreparationFirst(true)) << name;
        file.remove();
    }
    EXPECT_TRUE(answers.questions.isEmpty()) << answers.questions.join(u'|').toStdString();

    QFile saved(QStringLiteral("data.txt"));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();
    ASSERT_TRUE(QDir::setCurrent(game + QStringLiteral("/hra")));
    EXPECT_TRUE(wantsPreparationFirst(true));
    ASSERT_TRUE(QDir::setCurrent(game));
    EXPECT_TRUE(wantsPreparationFirst(true));
    EXPECT_EQ(answers.questions, QStringList({QStringLiteral("V priečinku ~/Kavernik/hra ešte nie je pripravená hra."),
                                              QStringLiteral("V priečinku ~/Kavernik ešte nie je pripravená hra.")}));

    QDir::setCurrent(previousFolder);
    qputenv("HOME", previousHome);
}
