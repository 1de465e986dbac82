#include "core/configuration.h"

#include "core/gamestate.h"
#include "core/sentences.h"
#include "core/textfile.h"
#include "platform/messages.h"
#include "platform/win1250.h"

void loadTimeLimit()
{
    timeLimit = OneHour;
    auto file = TextReader::open(QStringLiteral("limit.txt"));
    if (!file)
        return;
    const std::optional<AnsiString> line = file->readLine();
    if (!line) {
        ShowMessage(sentence::LimitFileBroken);
        return;
    }
    timeLimit = StrToTime(win1250::toUnicode(*line));
}

void setDefaultPasswords()
{
    passwords[0] = adminPassword;
    for (int group = 1; group <= GroupCount; ++group)
        passwords[group] = builtinGroupPassword(group);
}

void loadCodes()
{
    auto file = TextReader::open(QStringLiteral("kody.txt"));
    if (!file) {
        ShowMessage(sentence::CodesFileMissing);
        return;
    }
    for (int code = 1; code <= CodeCount; ++code) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            ShowMessage(sentence::CodesFileShort.arg(code - 1));
            return;
        }
        codes[code] = *word;
    }
}

void loadPasswords()
{
    auto file = TextReader::open(QStringLiteral("hesla.txt"));
    if (!file) {
        ShowMessage(sentence::PasswordsFileMissing);
        return;
    }
    const std::optional<AnsiString> admin = file->readWord(MaxWordLength);
    if (!admin) {
        ShowMessage(sentence::PasswordsFileEmpty);
        return;
    }
    adminPassword = *admin;
    passwords[0] = adminPassword;
    for (int group = 1; group <= GroupCount; ++group) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            ShowMessage(sentence::PasswordsFileShort.arg(group));
            return;
        }
        passwords[group] = *word;
    }
}

void loadCaveField()
{
    auto file = TextReader::open(QStringLiteral("pole.txt"));
    if (!file) {
        ShowMessage(sentence::CaveFileMissing);
        return;
    }
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const std::optional<int> value = file->readInt();
            if (!value) {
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
    setDefaultPasswords();
    loadCodes();
    loadPasswords();
    loadCaveField();
}
