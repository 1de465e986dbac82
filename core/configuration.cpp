// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/configuration.h"

#include "core/sentences.h"
#include "core/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// A file that mixes the two encodings is read as today, but named, with the first line to mend.
std::optional<TextReader> openConfigurationFile(const QString &name, QStringList &said)
{
    std::optional<TextReader> file = TextReader::openConfiguration(name);
    if (file && file->firstMixedLine())
        said << sentence::MixedEncoding.arg(name).arg(*file->firstMixedLine());
    return file;
}

// Step 1, limit.txt: the length of the game, or the conversion error of a first line that is not a time.
std::optional<EConvertError> readTimeLimit(TDateTime &limit, QStringList &said)
{
    limit = OneHour;
    auto file = openConfigurationFile(LimitFile, said);
    if (!file)
        return std::nullopt;
    const std::optional<AnsiString> line = file->readLine();
    if (!line) {
        said << sentence::LimitFileBroken;
        return std::nullopt;
    }
    try {
        limit = timeOnLine(*line);
    } catch (const EConvertError &error) {
        return error;
    }
    return std::nullopt;
}

// Step 2: the administrator's password stays the one started from, the groups' are the built-in ones.
void setDefaultPasswords(Passwords &passwords)
{
    for (int group = 1; group <= GroupCount; ++group)
        passwords[group] = builtinGroupPassword(group);
}

// Step 3, kody.txt: the thirty code words.
void readCodes(std::array<AnsiString, CodeCount + 1> &codes, QStringList &said)
{
    auto file = openConfigurationFile(QStringLiteral("kody.txt"), said);
    if (!file) {
        said << sentence::CodesFileMissing;
        return;
    }
    for (int code = 1; code <= CodeCount; ++code) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            said << sentence::CodesFileShort.arg(code - 1);
            return;
        }
        codes[code] = *word;
    }
}

// Step 4, hesla.txt: the administrator's and the groups' passwords.
void readPasswords(Passwords &passwords, QStringList &said)
{
    auto file = openConfigurationFile(QStringLiteral("hesla.txt"), said);
    if (!file) {
        said << sentence::PasswordsFileMissing;
        return;
    }
    // A word too long for a password is a fault of the file, not an empty file.
    if (!file->hasWord()) {
        said << sentence::PasswordsFileEmpty;
        return;
    }
    // passwords[0] is the administrator's; the count shown is of the passwords taken.
    for (int taken = 0; taken <= GroupCount; ++taken) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            said << sentence::PasswordsFileShort.arg(taken);
            return;
        }
        passwords[taken] = *word;
    }
}

// Step 5, pole.txt: the treasure of the 225 rooms, row by row.
void readCave(CaveField &cave, QStringList &said)
{
    auto file = openConfigurationFile(QStringLiteral("pole.txt"), said);
    if (!file) {
        said << sentence::CaveFileMissing;
        return;
    }
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const std::optional<int> value = file->readInt();
            if (!value) {
                said << sentence::CaveFileShort.arg(CaveSize * row + column);
                return;
            }
            cave[row][column] = *value;
        }
    }
}

} // namespace

QStringList ConfigurationReading::allMessages() const
{
    QStringList all = limitMessages;
    if (limitError)
        all << limitError->message();
    return all << messages;
}

ConfigurationReading readConfigurationFiles(const Configuration &start)
{
    ConfigurationReading reading {start, {}, {}, {}};
    Configuration &read = reading.configuration;
    reading.limitError = readTimeLimit(read.timeLimit, reading.limitMessages);
    setDefaultPasswords(read.passwords);
    readCodes(read.codes, reading.messages);
    readPasswords(read.passwords, reading.messages);
    readCave(read.cave, reading.messages);
    return reading;
}

Configuration currentConfiguration()
{
    Configuration current {timeLimit, codes, passwords, caveField};
    current.passwords[0] = adminPassword;
    return current;
}

Configuration builtinConfiguration()
{
    Configuration builtin {OneHour, {}, {}, defaultCave};
    for (int code = 1; code <= CodeCount; ++code)
        builtin.codes[code] = builtinCode(code);
    builtin.passwords[0] = builtinAdminPassword();
    for (int group = 1; group <= GroupCount; ++group)
        builtin.passwords[group] = builtinGroupPassword(group);
    return builtin;
}

// codes[0] belongs to no code word, so it stays as the game has it.
void useConfiguration(const Configuration &configuration)
{
    timeLimit = configuration.timeLimit;
    std::copy(configuration.codes.begin() + 1, configuration.codes.end(), codes.begin() + 1);
    adminPassword = configuration.passwords[0];
    passwords = configuration.passwords;
    caveField = configuration.cave;
}

AnsiString limitFileText(TDateTime limit)
{
    return TimeToStr(limit).toLatin1() + "\r\n";
}

bool holdsConfiguration(const QDir &folder)
{
    // One name is enough. exists() follows links, so a link whose target is gone does not count.
    for (const char *name : {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"}) {
        if (QFileInfo::exists(folder.filePath(QLatin1String(name))))
            return true;
    }
    return false;
}
