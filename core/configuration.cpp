// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/configuration.h"

#include "core/gamestate.h"
#include "core/sentences.h"
#include "core/textfile.h"
#include "platform/messages.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A file that mixes the two encodings is read as today, but named, with the first line to mend.
std::optional<TextReader> openConfigurationFile(const QString &name)
{
    std::optional<TextReader> file = TextReader::openConfiguration(name);
    if (file && file->firstMixedLine())
        ShowMessage(sentence::MixedEncoding.arg(name).arg(*file->firstMixedLine()));
    return file;
}

} // namespace

void loadTimeLimit()
{
    // Set before the file is opened, so the hour stands when limit.txt is missing or has no first
    // line.
    timeLimit = OneHour;
    // Unlike the other three loaders, this one stays silent about a missing file.
    auto file = openConfigurationFile(LimitFile);
    if (!file)
        return;
    const std::optional<AnsiString> line = file->readLine();
    if (!line) {
        ShowMessage(sentence::LimitFileBroken);
        return;
    }
    // When timeOnLine() throws, the assignment is never reached and the hour set above stays.
    timeLimit = timeOnLine(*line);
}

AnsiString limitFileText(TDateTime limit)
{
    return TimeToStr(limit).toLatin1() + "\r\n";
}

void setDefaultPasswords()
{
    // Needs adminPassword filled already, as resetGameState() does. Run after loadPasswords(),
    // this function would put the built-in words back over the groups' passwords from hesla.txt.
    passwords[0] = adminPassword;
    for (int group = 1; group <= GroupCount; ++group)
        passwords[group] = builtinGroupPassword(group);
}

void loadCodes()
{
    auto file = openConfigurationFile(QStringLiteral("kody.txt"));
    if (!file) {
        ShowMessage(sentence::CodesFileMissing);
        return;
    }
    // Starts at 1, so codes[0] keeps the "0" that resetGameState() gave it.
    for (int code = 1; code <= CodeCount; ++code) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            // The word numbered `code` is the one that failed, so one fewer was taken: a file of
            // 12 words stops at code 13 and shows 12. Those 12 stay in force, and codes 13 to 30
            // keep their former words.
            ShowMessage(sentence::CodesFileShort.arg(code - 1));
            return;
        }
        codes[code] = *word;
    }
}

void loadPasswords()
{
    auto file = openConfigurationFile(QStringLiteral("hesla.txt"));
    if (!file) {
        ShowMessage(sentence::PasswordsFileMissing);
        return;
    }
    // A word too long for a password is a fault of the file, not an empty file.
    if (!file->hasWord()) {
        ShowMessage(sentence::PasswordsFileEmpty);
        return;
    }
    // passwords[0] is the administrator's; the count shown is of the passwords taken.
    for (int taken = 0; taken <= GroupCount; ++taken) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            // Counting from 0 makes the index equal to the words taken. With three words the loop
            // stops at 3: the administrator and groups 1 and 2 have new passwords, groups 3 to 6
            // keep those they had.
            ShowMessage(sentence::PasswordsFileShort.arg(taken));
            return;
        }
        passwords[taken] = *word;
        // The administrator's password lives in two variables, which must stay equal.
        if (taken == 0)
            adminPassword = *word;
    }
}

void loadCaveField()
{
    auto file = openConfigurationFile(QStringLiteral("pole.txt"));
    if (!file) {
        ShowMessage(sentence::CaveFileMissing);
        return;
    }
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const std::optional<int> value = file->readInt();
            if (!value) {
                // The numbers read before this cell: a failure at row 2, column 4 gives 15 * 2 + 4
                // = 34. Cells from here on keep their former treasure.
                ShowMessage(sentence::CaveFileShort.arg(CaveSize * row + column));
                return;
            }
            caveField[row][column] = *value;
        }
    }
}

void loadConfiguration()
{
    loadTimeLimit();
    // Must come before loadPasswords(), which replaces these words only as far as hesla.txt
    // reaches.
    setDefaultPasswords();
    loadCodes();
    loadPasswords();
    loadCaveField();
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
