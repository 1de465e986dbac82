// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/configuration.h"
#include "core/gamestate.h"
#include "core/savedgame.h"
#include "core/textfile.h"
#include "doubles/recordingmessages.h"
#include "platform/win1250.h"
#include "support/fixtures.h"
#include "support/formdriver.h"
#include "support/workingfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr qint64 BudgetPerReadMs = 2000; // generous: a hang or a quadratic read of a megabyte takes far longer
constexpr qsizetype Megabyte = 1 << 20;

// Files made from valid samples by small damage, plus noise; the same sequence on every run.
class InputMaker
{
public:
    explicit InputMaker(std::vector<AnsiString> samples) : samples(std::move(samples)) {}

    AnsiString next()
    {
        switch (below(20)) {
        case 0:
            return noise(below(3000));
        case 1:
            return AnsiString(below(50), " \t\r\n"[below(4)]);
        default:
            return damaged(samples[below(int(samples.size()))]);
        }
    }

    bool chance(int percent) { return below(100) < percent; }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); }

    AnsiString noise(int length)
    {
        AnsiString bytes(length, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(below(256));
        return bytes;
    }

    AnsiString damaged(AnsiString text)
    {
        static const AnsiString tokens[] = {
            AnsiString(1, '\0'), "\x1A", "\r", "\n", "\r\n", " ", "\t", "-", "+", "2147483648", "-2147483649",
            "99999999999999999999", "15", "-1", "x", "\xFF", "\x8A", "25:00:00", ":", "1:00:00\n",
        };
        static const AnsiString lineTokens[] = {
            "", "0", "14", "15", "-1", " 7", "7 ", "2147483647", "-2147483648", "2147483648", "x", "0:00:00", "1:00",
        };
        for (int damage = chance(70) ? 1 : 2 + below(5); damage > 0; --damage) {
            const int at = below(int(text.size()) + 1);
            const int length = below(20);
            switch (below(8)) {
            case 0:
                if (at < text.size())
                    text[at] = char(below(256));
                break;
            case 1:
                text.insert(at, tokens[below(int(std::size(tokens)))]);
                break;
            case 2:
                text.remove(at, length);
                break;
            case 3:
                text.insert(at, text.mid(at, length));
                break;
            case 4:
                text.truncate(at);
                break;
            case 5:
                text.replace("\r\n", below(2) ? "\n" : "\r");
                break;
            case 6:
                text = withLineReplaced(text, lineTokens[below(int(std::size(lineTokens)))]);
                break;
            default:
                text.insert(at, noise(length));
                break;
            }
        }
        return text;
    }

    // One whole line becomes the token: a number line turns into a number out of its range, or into no number.
    AnsiString withLineReplaced(const AnsiString &text, const AnsiString &token)
    {
        QList<AnsiString> lines = text.split('\n');
        lines[below(int(lines.size()))] = token + (text.contains("\r\n") ? "\r" : "");
        return lines.join('\n');
    }

    std::mt19937 random {1250};
    std::vector<AnsiString> samples;
};

// Inputs of a megabyte: long lines, long numbers, long runs of what the readers skip.
std::vector<AnsiString> hugeInputs(const AnsiString &validSample)
{
    std::mt19937 random(26);
    AnsiString noise(Megabyte, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random());
    qsizetype firstName = 0; // just after the 225 rooms
    for (int line = 0; line < CaveSize * CaveSize; ++line)
        firstName = validSample.indexOf('\n', firstName) + 1;
    const AnsiString longName = AnsiString(validSample).insert(firstName, AnsiString(Megabyte, 'N'));
    return {
        AnsiString(Megabyte, 'a'),  AnsiString(Megabyte, '7'),        AnsiString(Megabyte, ' '),
        AnsiString(Megabyte, '\0'), AnsiString(Megabyte, '\n'),       AnsiString("1\r\n").repeated(Megabyte / 3),
        noise,                      validSample + AnsiString(Megabyte, 'x'), longName,
    };
}

// A new file each time: overwriting one in place makes some file systems flush it at every close.
void rewrite(const WorkingFolder &folder, const QString &name, const AnsiString &bytes)
{
    QDir(folder.path()).remove(name);
    folder.write(name, bytes);
}

template<typename Read>
void withinBudget(Read read)
{
    QElapsedTimer timer;
    timer.start();
    read();
    EXPECT_LT(timer.elapsed(), BudgetPerReadMs);
}

// Known messages of the configuration, in the order of the files; a count in them is captured. A file
// that mixes encodings is named first, before that file's own message.
struct KnownMessage
{
    int file;
    QRegularExpression form;
    bool namesAMixedFile = false;
};

KnownMessage mixedFileMessage(int file, const char *name)
{
    return {file,
            QRegularExpression(QStringLiteral("^Súbor %1 má na riadku [1-9][0-9]* písmená v kódovaní UTF-8, hoci zvyšok "
                                              "súboru je vo Windows-1250, preto sa zobrazia pokazené\\. Ulož celý "
                                              "súbor v jednom kódovaní\\.$")
                                   .arg(QRegularExpression::escape(QString::fromLatin1(name)))),
            true};
}

const std::vector<KnownMessage> &configurationMessages()
{
    static const std::vector<KnownMessage> known = {
        mixedFileMessage(0, "limit.txt"),
        mixedFileMessage(1, "kody.txt"),
        mixedFileMessage(2, "hesla.txt"),
        mixedFileMessage(3, "pole.txt"),
        {0, QRegularExpression(QStringLiteral("^Vstupný súbor limit\\.txt chybný!$"))},
        {1, QRegularExpression(QStringLiteral("^Súbor s kódmi sa nenašiel, použije sa default\\.$"))},
        {1, QRegularExpression(QStringLiteral("^Súbor s kódmi obsahuje len ([0-9]|[12][0-9]) kódov\\. Zvyšné ostanú default\\.$"))},
        {2, QRegularExpression(QStringLiteral("^Súbor s heslami sa nenašiel, použije sa default\\.$"))},
        {2, QRegularExpression(QStringLiteral("^Súbor s heslami je prázdny\\. Heslá ostanú default\\.$"))},
        {2, QRegularExpression(QStringLiteral("^Súbor s heslami obsahuje len [0-6] hesiel\\. Zvyšné ostanú default\\.$"))},
        {3, QRegularExpression(QStringLiteral("^Súbor s poľom sa nenašiel, použije sa default\\.$"))},
        {3, QRegularExpression(QStringLiteral("^Súbor s poľom obsahuje len ([0-9]+) údajov\\. Zvyšné ostanú default\\.$"))},
    };
    return known;
}

bool isConversionError(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^'.*' is not a valid time$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    return form.match(text).hasMatch();
}

bool isWord(const AnsiString &word)
{
    if (word.isEmpty() || word.size() > MaxWordLength)
        return false;
    return std::none_of(word.begin(), word.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 26; });
}

const char *const ConfigurationFiles[] = {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"};

// Reads the configuration from files that may be missing, and checks that what came out is a defined outcome.
// Returns whether limit.txt gave no conversion error, which would end the start-up.
bool checkConfiguration(const WorkingFolder &folder, const std::optional<AnsiString> (&files)[4])
{
    for (int i = 0; i < 4; ++i) {
        if (files[i])
            rewrite(folder, ConfigurationFiles[i], *files[i]);
        else
            QDir(folder.path()).remove(ConfigurationFiles[i]);
    }
    resetGameState();
    RecordingMessages messages;
    std::optional<ConfigurationReading> reading;
    withinBudget([&] { reading = readConfigurationFiles(currentConfiguration()); });
    EXPECT_TRUE(messages.texts.isEmpty()) << "the reading shows nothing itself";
    const Configuration &read = reading->configuration;
    EXPECT_TRUE(read.timeLimit >= 0 && read.timeLimit < 1);
    EXPECT_TRUE(std::all_of(read.codes.begin() + 1, read.codes.end(), isWord));
    EXPECT_TRUE(std::all_of(read.passwords.begin(), read.passwords.end(), isWord));

    if (reading->limitError) {
        EXPECT_TRUE(files[0].has_value());
        EXPECT_TRUE(isConversionError(reading->limitError->message()));
        EXPECT_EQ(read.timeLimit, OneHour);
        // At most the message that names limit.txt as mixed came before.
        const QStringList &limitMessages = reading->limitMessages;
        EXPECT_TRUE(limitMessages.isEmpty() ||
                    (limitMessages.size() == 1 && configurationMessages()[0].form.match(limitMessages[0]).hasMatch()))
            << limitMessages.join('\n').toStdString();
    }

    int lastFile = -1;
    bool lastNamedAMixedFile = false;
    for (const QString &text : reading->limitMessages + reading->messages) {
        const auto &known = configurationMessages();
        const auto match = std::find_if(known.begin(), known.end(),
                                        [&](const KnownMessage &m) { return m.form.match(text).hasMatch(); });
        if (match == known.end()) {
            ADD_FAILURE() << "unknown message " << text.toStdString();
            continue;
        }
        EXPECT_TRUE(match->file > lastFile || (match->file == lastFile && lastNamedAMixedFile && !match->namesAMixedFile))
            << "one message per file, in the files' order, after the one that names a mixed file";
        lastFile = match->file;
        lastNamedAMixedFile = match->namesAMixedFile;
        // A file larger than a megabyte counts as unreadable.
        const std::optional<AnsiString> &file = files[match->file];
        EXPECT_EQ(text.contains(QStringLiteral("nenašiel")), !file || file->size() > MaxConfigurationBytes);
        const QRegularExpressionMatch count = match->form.match(text);
        EXPECT_EQ(match->file == 0, reading->limitMessages.contains(text)) << "limit.txt's messages apart";
        if (match->file == 3 && count.lastCapturedIndex() == 1) {
            const int rooms = count.captured(1).toInt();
            EXPECT_LT(rooms, CaveSize * CaveSize);
            if (rooms < CaveSize * CaveSize) {
                EXPECT_EQ(read.cave[rooms / CaveSize][rooms % CaveSize], defaultCave[rooms / CaveSize][rooms % CaveSize]);
            }
        }
    }
    return !reading->limitError;
}

// A game whose every room and field is set, so a load that changes anything shows.
void setKnownGame()
{
    for (int row = 0; row < CaveSize; ++row)
        for (int column = 0; column < CaveSize; ++column)
            caveField[row][column] = -(row * CaveSize + column);
    for (int g = 1; g <= GroupCount; ++g)
        groups[g] = {"stav", clGray, -g, -g, g, g, {}};
    gameStartTime = EncodeTime(4, 4, 4, 4);
}

// Loads one data.txt and checks a defined outcome: refused as faulty and nothing changed, or taken whole.
// Returns whether it was taken.
bool checkSavedGame(const WorkingFolder &folder, const AnsiString &file)
{
    RecordingMessages messages;
    rewrite(folder, QStringLiteral("data.txt"), file);
    setKnownGame();
    const AnsiString before = savedGameText();
    const TDateTime startBefore = gameStartTime;

    std::optional<LoadOutcome> outcome;
    withinBudget([&] { outcome = loadGame(); });
    EXPECT_TRUE(messages.texts.isEmpty()) << "the loader shows nothing itself";
    EXPECT_EQ(outcome->startTimeError.has_value(), outcome->result == LoadResult::startTimeBad);
    if (outcome->result != LoadResult::loaded) {
        EXPECT_TRUE(outcome->result == LoadResult::broken || outcome->result == LoadResult::tooLarge ||
                    isConversionError(outcome->startTimeError->message()))
            << int(outcome->result);
        EXPECT_EQ(savedGameText(), before);
        EXPECT_EQ(gameStartTime, startBefore);
        return false;
    }
    for (int g = 1; g <= GroupCount; ++g) {
        EXPECT_TRUE(groups[g].column >= 0 && groups[g].column < CaveSize);
        EXPECT_TRUE(groups[g].row >= 0 && groups[g].row < CaveSize);
    }
    // What was taken saves and loads again unchanged.
    const AnsiString taken = savedGameText();
    EXPECT_EQ(taken.count("\r\n"), 442);
    rewrite(folder, QStringLiteral("data.txt"), taken);
    EXPECT_EQ(loadGame().result, LoadResult::loaded);
    EXPECT_EQ(savedGameText(), taken);
    return true;
}

std::vector<AnsiString> savedGameSamples()
{
    const AnsiString sample = fixture("data.txt");
    return {sample, AnsiString(sample).replace("\r\n", "\n")};
}

} // namespace

// Any bytes in the four configuration files end in the defaults, a counted message or the conversion error.
TEST(BadInputTest, ConfigurationSurvivesGeneratedFiles)
{
    InputMaker limit({"0:45:00\r\n", "1:00\n", "23:59:59\r\n"});
    InputMaker codes({fixture("kody.txt")});
    InputMaker passwords({fixture("hesla.txt")});
    InputMaker cave({fixture("pole.txt")});
    InputMaker *makers[] = {&limit, &codes, &passwords, &cave};
    const WorkingFolder folder;
    int startedUp = 0;
    const int rounds = 2000;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        std::optional<AnsiString> files[4];
        for (int i = 0; i < 4; ++i)
            if (!makers[i]->chance(10))
                files[i] = makers[i]->next();
        startedUp += checkConfiguration(folder, files);
        if (HasFailure())
            return;
    }
    // Both outcomes occur: the conversion error, and a limit that lets the start-up go on.
    EXPECT_GT(startedUp, rounds / 4);
    EXPECT_GT(rounds - startedUp, rounds / 20);
}

// A data.txt of any bytes is refused with one message and no change, or taken whole and consistent.
TEST(BadInputTest, SavedGameSurvivesGeneratedFiles)
{
    InputMaker files(savedGameSamples());
    const WorkingFolder folder;
    int taken = 0;
    const int rounds = 4000;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        taken += checkSavedGame(folder, files.next());
        if (HasFailure())
            return;
    }
    // Both outcomes occur, so neither branch of the checks goes untested.
    EXPECT_GT(taken, rounds / 50);
    EXPECT_GT(rounds - taken, rounds / 2);
}

// Files of a megabyte, one line or none, NULs or digits, are read in bounded time with a defined outcome.
TEST(BadInputTest, HugeFilesAreReadInBoundedTime)
{
    const std::vector<AnsiString> huge = hugeInputs(fixture("data.txt"));
    const WorkingFolder folder;
    for (std::size_t input = 0; input < huge.size(); ++input) {
        SCOPED_TRACE(input);
        for (int i = 0; i < 4; ++i) {
            std::optional<AnsiString> files[4];
            files[i] = huge[input];
            checkConfiguration(folder, files);
        }
        checkSavedGame(folder, huge[input]);
    }
}

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// A saved game edited to the ends of the int range: group 1 with the least light and the most
// treasure, group 2 the other way round, counters at both ends, rooms at both ends and below zero.
AnsiString gameAtTheLimits()
{
    for (int row = 0; row < CaveSize; ++row)
        for (int column = 0; column < CaveSize; ++column)
            caveField[row][column] = (row + column) % 2 ? IntMin : IntMax;
    caveField[7][8] = -1000;
    for (int g = 1; g <= GroupCount; ++g)
        groups[g] = {"", backgroundColor, 0, 0, 14, 14, {}};
    groups[1] = {"Prví", clRed, IntMin, IntMax, 7, 7, {}};
    groups[1].codeUsed[1] = IntMax;
    groups[1].codeUsed[2] = IntMin;
    groups[2] = {"Druhí", clLime, IntMax, IntMin, 3, 3, {}};
    groups[2].codeUsed[3] = IntMax - 1;
    gameStartTime = EncodeTime(10, 0, 0);
    return savedGameText();
}

class PlayAtTheLimits : public FormDriver
{
protected:
    void SetUp() override
    {
        FormDriver::SetUp();
        folder.write(QStringLiteral("data.txt"), gameAtTheLimits());
        returnToSavedCave();
        messages.texts.clear();
    }

    void charge(int code, const QString &typed)
    {
        type(QStringLiteral("Edit%1").arg(code).toLatin1().constData(), typed);
        click("Button2");
    }
};

} // namespace

// Play through the window on such a game stops light, treasure and tries at the ends of the range,
// and the chart and the overview still draw every group.
TEST_F(PlayAtTheLimits, NumbersStopAtTheEndsOfTheRange)
{
    ASSERT_TRUE(gameReady);
    loginGroup(1);
    ASSERT_TRUE(shown("Panel2"));
    click("BitBtnRight");
    EXPECT_EQ(groups[1].light, IntMin);
    EXPECT_EQ(groups[1].treasure, IntMax - 1000);
    click("BitBtnDown");
    EXPECT_EQ(groups[1].treasure, IntMax);
    EXPECT_EQ(text("LabelPeniaze"), QStringLiteral("2147483647 \u20AC"));
    EXPECT_EQ(text("LabelBenzin"), QStringLiteral("-2147483648"));
    charge(1, QStringLiteral("zle"));
    EXPECT_EQ(groups[1].codeUsed[1], IntMax);
    charge(1, win1250::toUnicode(codes[1]));
    EXPECT_EQ(groups[1].codeUsed[1], IntMin);
    EXPECT_EQ(groups[1].light, IntMin + 1);
    click("Button4");

    loginGroup(2);
    charge(3, QStringLiteral("zle"));
    EXPECT_EQ(groups[2].codeUsed[3], IntMax);
    charge(4, win1250::toUnicode(codes[4]));
    EXPECT_EQ(groups[2].light, IntMax);
    click("BitBtnLeft");
    EXPECT_EQ(groups[2].treasure, IntMin);
    EXPECT_EQ(groups[2].light, IntMax - 1);
    EXPECT_EQ(text("Label43"), QStringLiteral("-2147483648 \u20AC"));
    // A value label stands 15 pixels above its bar: the negative treasure's on the chart's foot, as
    // a bar of no height, the highest treasure's at the highest bar's top, 20 pixels into the chart.
    const QRect chart = control<QWidget>("Image2")->geometry();
    EXPECT_EQ(control<QLabel>("Label43")->y(), chart.y() + chart.height() - 15);
    EXPECT_EQ(control<QLabel>("Label42")->y(), chart.y() + 20 - 15);
    click("Button4");

    loginAdmin();
    EXPECT_TRUE(shown("Panel8"));
    EXPECT_EQ(text("Label50"), QStringLiteral("-2147483647"));
    EXPECT_EQ(text("Label51"), QStringLiteral("2147483646"));
    EXPECT_EQ(messages.texts, QStringList({QStringLiteral("1. kód nie je taký!"), QStringLiteral("3. kód nie je taký!")}));
}
