// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtoptions.h"
#include "shell/qttranslations.h"
#include "support/folderlockprobe.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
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

} // namespace

// --help and --version answer on standard output and end with 0, no display needed.
TEST(CommandLine, HelpAndVersionAnswerAndEnd)
{
    const Outcome help = runProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použitie: kavernik [--help | --version | --prepare [PRIEČINOK]]\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("data.txt")));
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const Outcome version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kavernik " KAVERNIK_VERSION "\n"))) << version.out.toStdString();
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

// Every other command line is refused in one line with exit code 2: a Qt option without its value
// too, and a Qt option does not excuse an argument of another kind.
TEST(CommandLine, AnythingElseIsAUsageError)
{
    const QStringList commandLines[] = {
        {QStringLiteral("--foo")},
        {QStringLiteral("-h")},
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
    };
    for (const QStringList &arguments : commandLines) {
        const Outcome run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(isOneLine(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("kavernik [--help | --version | --prepare [PRIEČINOK]]"))) << run.err.toStdString();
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

// Every option QGuiApplication and QApplication take, in each form they take it, leaves nothing to
// refuse; what is no Qt option is left, in its order.
TEST(CommandLine, QtOptionsAreSetAsideWithTheirValues)
{
    const struct
    {
        std::vector<const char *> arguments;
        std::vector<std::string_view> left;
    } cases[] = {
        {{"-style", "fusion", "-style=windows", "-stylesheet", "a.qss", "-stylesheet=b.qss"}, {}},
        {{"-platform", "offscreen", "-platformpluginpath", "/p", "-platformtheme", "gtk3", "-plugin", "evdev"}, {}},
        {{"-qwindowgeometry", "800x600+0+0", "-qwindowicon", "i.png", "-qwindowtitle", "Hra"}, {}},
        {{"-reverse", "-widgetcount", "-session", "s1", "-display", ":1", "-geometry", "10x10"}, {}},
        {{"-qmljsdebugger=port:1234"}, {}},
        {{"--help", "-reverse"}, {"--help"}},
        {{"-qwindowtitle", "--help"}, {}},
        {{"-qwindowtitle"}, {"-qwindowtitle"}},
        {{"-reverse", "data.txt", "-style", "fusion", "--version"}, {"data.txt", "--version"}},
        {{"-stylefusion", "-Reverse"}, {"-stylefusion", "-Reverse"}},
    };
    for (const auto &c : cases) {
        std::vector<const char *> argv {"kavernik"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        EXPECT_EQ(argumentsBesideQtOptions(int(argv.size()), argv.data()), c.left) << c.arguments.front();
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
        if (!arguments.contains(QStringLiteral("-platform")))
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
    const QColorDialog colorDialog;
    EXPECT_EQ(colorDialog.windowTitle().toStdString(), "Vybrať farbu");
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
    const QString refusal =
        QStringLiteral("kavernik: V tomto priečinku už beží iná kópia hry Kavernik, táto sa preto ukončí.\n");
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
        QString said;
        EXPECT_TRUE(becomesTrue([&] {
            said += QString::fromLocal8Bit(second->readAllStandardError());
            return said.contains(refusal);
        })) << said.toStdString();
        second->kill();
        second->waitForFinished();

        (first.get()->*end)();
        ASSERT_TRUE(first->waitForFinished());
        EXPECT_FALSE(folderIsLocked(folder.path()));
        const std::unique_ptr<QProcess> next = startGame(folder.path());
        EXPECT_TRUE(becomesTrue([&] { return folderIsLocked(folder.path()); })) << "the next copy plays";
        EXPECT_FALSE(QString::fromLocal8Bit(next->readAllStandardError()).contains(refusal));
        next->kill();
        next->waitForFinished();
    }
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
