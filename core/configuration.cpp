#include "core/configuration.h"

#include "core/gamestate.h"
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
        ShowMessage(QStringLiteral("Vstupný súbor limit.txt chybný!"));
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
        ShowMessage(QStringLiteral("Súbor s kódmi sa nenašiel, použije sa default."));
        return;
    }
    for (int code = 1; code <= CodeCount; ++code) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            ShowMessage(QStringLiteral("Súbor s kódmi obsahuje len %1 kódov. Zvyšné ostanú default.").arg(code - 1));
            return;
        }
        codes[code] = *word;
    }
}

void loadPasswords()
{
    auto file = TextReader::open(QStringLiteral("hesla.txt"));
    if (!file) {
        ShowMessage(QStringLiteral("Súbor s heslami sa nenašiel, použije sa default."));
        return;
    }
    const std::optional<AnsiString> admin = file->readWord(MaxWordLength);
    if (!admin) {
        ShowMessage(QStringLiteral("Súbor s heslami je prázdny. Heslá ostanú default."));
        return;
    }
    adminPassword = *admin;
    passwords[0] = adminPassword;
    for (int group = 1; group <= GroupCount; ++group) {
        const std::optional<AnsiString> word = file->readWord(MaxWordLength);
        if (!word) {
            ShowMessage(QStringLiteral("Súbor s heslami obsahuje len %1 hesiel. Zvyšné ostanú default.").arg(group));
            return;
        }
        passwords[group] = *word;
    }
}

void loadCaveField()
{
    auto file = TextReader::open(QStringLiteral("pole.txt"));
    if (!file) {
        ShowMessage(QStringLiteral("Súbor s poľom sa nenašiel, použije sa default."));
        return;
    }
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const std::optional<int> value = file->readInt();
            if (!value) {
                ShowMessage(QStringLiteral("Súbor s poľom obsahuje len %1 údajov. Zvyšné ostanú default.")
                                .arg(CaveSize * row + column));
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
