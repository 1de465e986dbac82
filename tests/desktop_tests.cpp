// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qttranslations.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použitie: kavernik [--help | --version]\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("data.txt")));
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const Outcome version = runProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("kavernik " KAVERNIK_VERSION "\n"))) << version.out.toStdString();
    EXPECT_TRUE(version.err.isEmpty()) << version.err.toStdString();
}

// Every other command line, Qt's own options included, is refused in one line with exit code 2.
TEST(CommandLine, AnythingElseIsAUsageError)
{
    const QStringList commandLines[] = {
        {QStringLiteral("--foo")},
        {QStringLiteral("-h")},
        {QStringLiteral("data.txt")},
        {QString()},
        {QStringLiteral("--help"), QStringLiteral("--version")},
        {QStringLiteral("--version"), QStringLiteral("extra")},
        {QStringLiteral("-platform"), QStringLiteral("offscreen")},
    };
    for (const QStringList &arguments : commandLines) {
        const Outcome run = runProgram(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(isOneLine(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("kavernik [--help | --version]"))) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
}

// Without a display to open, the program says so in one line and ends with 1 instead of aborting.
TEST(CommandLine, NoDisplayIsOneLineAndExitCodeOne)
{
    const struct { const char *name; const char *value; } sessions[] = {
        {nullptr, nullptr},               // nothing set: Qt's default platform
        {"QT_QPA_PLATFORM", "xcb"},       // X asked for, none there
        {"DISPLAY", ":97"},               // an X display that does not answer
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

// A platform that needs no display, as the tests use, still starts the game.
TEST(CommandLine, OffscreenPlatformStillStartsTheGame)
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
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text().toStdString(), "OK");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Zrušiť");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().toStdString(), "Zavrieť");
}

// `--prepare` with a folder that does not exist says so on standard error and ends with 2, the
// command line's error.
TEST(CommandLine, PrepareWithAMissingFolderIsAnError)
{
    QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Outcome run = runProgram({QStringLiteral("--prepare"), QStringLiteral("/nonexistent/Kavernik")}, offscreen);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("/nonexistent/Kavernik neexistuje"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}
