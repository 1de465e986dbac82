// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/recordingmessages.h"
#include "support/gamewindow.h"
#include "support/workingfolder.h"

#include "core/builtinwords.h"
#include "core/gamestate.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

const QString ExamplesFolder = QStringLiteral(KAVERNIK_SOURCE "/examples/");
const QStringList ExampleFiles = {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"};

// The numbered rows "| n | `word` |" of the list, in their order.
QStringList wordsOfRows(const QString &text, const QString &heading)
{
    const QString table = text.section(heading, 1, 1).section(QStringLiteral("\n\n"), 0, 0);
    QStringList words;
    static const QRegularExpression row(QStringLiteral("^\\| (\\d+) \\| `([^`]+)` \\|$"),
                                        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : row.globalMatch(table)) {
        EXPECT_EQ(match.captured(1).toInt(), words.size() + 1) << match.captured(0).toStdString();
        words << match.captured(2);
    }
    return words;
}

QStringList listed(const char *const *words, std::size_t count)
{
    QStringList list;
    for (std::size_t i = 0; i < count; ++i)
        list << QString::fromLatin1(words[i]);
    return list;
}

} // namespace

// The organisers' list made by the build holds exactly the words the game falls back on, numbered.
TEST(Documentation, BuiltInWordsListIsTheGamesOwn)
{
    const QString list = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_BUILTIN_WORDS_LIST)));
    EXPECT_TRUE(list.contains(QStringLiteral("`%1`").arg(QLatin1String(builtin::adminPassword))));
    EXPECT_EQ(wordsOfRows(list, QStringLiteral("| group | password |")),
              listed(builtin::groupPasswords, std::size(builtin::groupPasswords)));
    EXPECT_EQ(wordsOfRows(list, QStringLiteral("| code | word |")),
              listed(builtin::codeWords, std::size(builtin::codeWords)));
}

// The README's first screen, before its first section, gives the standard administrator's password
// and says where the list of the other built-in words lies, in the build and in the package.
TEST(Documentation, ReadmeFirstScreenTellsHowToLogIn)
{
    const QString readme = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_SOURCE "/README.md")));
    const QString firstScreen = readme.section(QStringLiteral("\n## "), 0, 0);
    EXPECT_LE(firstScreen.count(u'\n'), 45);
    EXPECT_TRUE(firstScreen.contains(QStringLiteral("`" KAVERNIK_STANDARD_ADMIN_PASSWORD "`")));
    EXPECT_TRUE(firstScreen.contains(QStringLiteral("built-in-words.md")));
    EXPECT_TRUE(firstScreen.contains(QStringLiteral("/usr/share/doc/kavernik/built-in-words.md")));
}

// The README's first screen names the preparation window and its command as the way to a game of
// one's own, and its Organisers section shows the window in a picture that exists.
TEST(Documentation, ReadmeFirstScreenNamesThePreparationWindow)
{
    const QString readme = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_SOURCE "/README.md")));
    const QString firstScreen = readme.section(QStringLiteral("\n## "), 0, 0);
    EXPECT_TRUE(firstScreen.contains(sentence::PrepareCaption));
    EXPECT_TRUE(firstScreen.contains(QStringLiteral("`kavernik --prepare`")));
    EXPECT_TRUE(readme.contains(QStringLiteral("](docs/prepare.png)")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(KAVERNIK_SOURCE "/docs/prepare.png")));
}

// The README's Organisers section names every entry of the administrator's menu "Hra" as the menu
// spells it, and shows a certificate of the printed results in a picture that exists; the help
// names the printed results among the menu's entries.
TEST(Documentation, OrganisersSectionNamesEveryEntryOfTheMenuHra)
{
    const QString readme = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_SOURCE "/README.md")));
    const QString organisers = readme.section(QStringLiteral("\n## Organisers\n"), 1, 1).section(QStringLiteral("\n## "), 0, 0);
    resetGameState();
    WorkingFolder folder;
    RecordingMessages messages;
    {
        const std::unique_ptr<QMainWindow> form = newMainWindow();
        const auto *menu = form->findChild<QMenu *>(QStringLiteral("Hra1"));
        ASSERT_NE(menu, nullptr);
        for (const QAction *entry : menu->actions()) {
            if (!entry->isSeparator()) {
                EXPECT_TRUE(organisers.contains(QStringLiteral("**%1**").arg(QString(entry->text()).remove(u'&'))))
                    << entry->text().toStdString();
            }
        }
    }
    resetGameState();
    EXPECT_TRUE(organisers.contains(QStringLiteral("](docs/certificate.png)")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(KAVERNIK_SOURCE "/docs/certificate.png")));
    const QString help = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_SOURCE "/docs/pomocnik.html")));
    EXPECT_TRUE(help.contains(QStringLiteral("výsledky na tlač (PDF)")));
}

// The help tells a first-time organiser how the game ends and answers the questions organisers
// asked on their first day, each under its own heading.
TEST(Documentation, HelpTellsHowTheGameEndsAndAnswersTheOrganisersQuestions)
{
    const QString help = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_SOURCE "/docs/pomocnik.html")));
    const QString ending = help.section(QStringLiteral("id=\"koniec\""), 1, 1).section(QStringLiteral("<h2"), 0, 0);
    for (const char *said : {"Už je po všetkom!", "Zhasnúť", "Koniec hry", "Výsledky na tlač (PDF)"})
        EXPECT_TRUE(ending.contains(QString::fromUtf8(said))) << said;
    EXPECT_FALSE(ending.contains(QStringLiteral("kódy ukončenia")));
    const QString questions = help.section(QStringLiteral("id=\"otazky\""), 1, 1).section(QStringLiteral("<h2"), 0, 0);
    for (const char *asked : {"malé čísla v tabuľke kódov", "s veľkými", "zabudla heslo", "Zmeniť dĺžku hry",
                              "vrátim zálohu"})
        EXPECT_TRUE(questions.contains(QString::fromUtf8(asked))) << asked;
}

// The example files are UTF-8 text without a byte-order mark, every line ended by CR LF, and the
// files with words hold accented letters, so an editor that assumes UTF-8 keeps them as they are.
TEST(Documentation, ExamplesAreUtf8WithCrLf)
{
    for (const QString &name : ExampleFiles) {
        const QByteArray bytes = contents(ExamplesFolder + name);
        ASSERT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << name.toStdString();
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << name.toStdString();
        EXPECT_TRUE(bytes.isValidUtf8()) << name.toStdString();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
    }
    for (const QString &name : {QStringLiteral("kody.txt"), QStringLiteral("hesla.txt")}) {
        const QString text = QString::fromUtf8(contents(ExamplesFolder + name));
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; }))
            << name.toStdString() << " has no accented letter to show its encoding";
    }
}

// The words the game reads from the examples are the words the files show in UTF-8, in their
// order, and the same files converted to Windows-1250 give the game the same words.
TEST(Documentation, ExamplesReadAlikeInBothEncodings)
{
    const QStringList codeWords = QString::fromUtf8(contents(ExamplesFolder + QStringLiteral("kody.txt")))
                                      .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QStringList passwordWords = QString::fromUtf8(contents(ExamplesFolder + QStringLiteral("hesla.txt")))
                                          .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    ASSERT_EQ(codeWords.size(), CodeCount);
    ASSERT_EQ(passwordWords.size(), GroupCount + 1);
    const std::function<QByteArray(const QByteArray &)> encodings[] = {
        [](const QByteArray &utf8) { return utf8; },
        [](const QByteArray &utf8) { return QByteArray(win1250::fromUnicode(QString::fromUtf8(utf8))); },
    };
    for (const auto &encoded : encodings) {
        resetGameState();
        WorkingFolder folder;
        for (const QString &name : ExampleFiles)
            folder.write(name, encoded(contents(ExamplesFolder + name)));
        RecordingMessages messages;
        const std::unique_ptr<QMainWindow> form = newMainWindow();
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        for (int code = 1; code <= CodeCount; ++code)
            EXPECT_EQ(win1250::toUnicode(codes[code]), codeWords[code - 1]) << code;
        for (int password = 0; password <= GroupCount; ++password)
            EXPECT_EQ(win1250::toUnicode(passwords[password]), passwordWords[password]) << password;
    }
    resetGameState();
}

// A game started beside the examples reads all four without a message: their limit, thirty codes,
// seven passwords and 225 rooms.
TEST(Documentation, ExamplesAreReadWhole)
{
    resetGameState();
    WorkingFolder folder;
    for (const QString &name : ExampleFiles)
        folder.write(name, contents(ExamplesFolder + name));
    RecordingMessages messages;
    {
        const std::unique_ptr<QMainWindow> form = newMainWindow();
        EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(timeLimit, 1.5 * OneHour);
        EXPECT_EQ(win1250::toUnicode(codes[1]), QStringLiteral("ľadovec"));
        EXPECT_EQ(win1250::toUnicode(codes[CodeCount]), QStringLiteral("krtko"));
        EXPECT_EQ(win1250::toUnicode(passwords[0]), QStringLiteral("Vedúci2025"));
        EXPECT_EQ(win1250::toUnicode(passwords[GroupCount]), QStringLiteral("orly"));
        EXPECT_EQ(caveField[7][7], 0);
        const QByteArray lastRoom = contents(ExamplesFolder + QStringLiteral("pole.txt")).trimmed().split(' ').last();
        EXPECT_EQ(caveField[CaveSize - 1][CaveSize - 1], lastRoom.toInt());
    }
    resetGameState();
}

// The manual pages, in English and in Slovak, and the help each name every exit code the program
// can end with: 0, 1 for no display and for a second copy in the folder, 2 for a usage error.
TEST(Documentation, ManualsAndHelpNameEveryExitCode)
{
    const struct
    {
        const char *document;
        const char *section;
        QStringList meanings; // of 0, of 1 twice, of 2
    } documents[] = {
        {"/docs/kavernik.6", ".SH EXIT STATUS",
         {"ended", "No display", "second copy", "command line"}},
        {"/docs/sk/kavernik.6", ".SH NÁVRATOVÁ HODNOTA",
         {"Hra skončila", "žiadnom displeji", "druhá kópia", "Príkazový riadok"}},
        {"/docs/pomocnik.html", "id=\"kody\"",
         {"hra skončila", "žiadnom displeji", "druhá kópia", "príkazový riadok"}},
    };
    for (const auto &[document, section, meanings] : documents) {
        const QString text = QString::fromUtf8(contents(QStringLiteral(KAVERNIK_SOURCE) + QLatin1String(document)));
        const QString codes = text.section(QString::fromUtf8(section), 1, 1).section(QStringLiteral(".SH "), 0, 0);
        ASSERT_FALSE(codes.isEmpty()) << document;
        // Each code's meaning follows its number (a bold line of the page, a cell of the table), in
        // the order 0, 1, 2.
        const auto code = [](int number) {
            return QRegularExpression(QStringLiteral("(?:^\\.B |<td>)%1(?:$|</td>)").arg(number),
                                      QRegularExpression::MultilineOption);
        };
        const QString zero = codes.section(code(0), 1);
        const QString one = zero.section(code(1), 1);
        const QString two = one.section(code(2), 1);
        ASSERT_FALSE(two.isEmpty()) << document;
        EXPECT_TRUE(zero.section(code(1), 0, 0).contains(meanings[0])) << document;
        EXPECT_TRUE(one.contains(meanings[1]) && one.contains(meanings[2])) << document;
        EXPECT_TRUE(two.contains(meanings[3])) << document;
        EXPECT_FALSE(two.contains(meanings[2])) << document;
    }
}

// The help the game shows is the page the package installs.
TEST(Documentation, HelpShownIsTheInstalledPage)
{
    EXPECT_EQ(contents(QStringLiteral(":/docs/pomocnik.html")), contents(QStringLiteral(KAVERNIK_SOURCE "/docs/pomocnik.html")));
}
