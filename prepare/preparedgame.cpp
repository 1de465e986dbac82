// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/preparedgame.h"

#include "core/configuration.h"
#include "platform/messages.h"
#include "platform/win1250.h"

namespace {

// Keeps the messages of a reading instead of showing them, and puts back the sink it replaced.
class CollectedMessages final : public MessageSink
{
public:
    CollectedMessages()
        : previous(messageSink())
    {
        setMessageSink(this);
    }
    ~CollectedMessages() override { setMessageSink(previous); }

    void showMessage(const QString &text) override { texts << text; }

    QStringList texts;

private:
    MessageSink *previous;
};

// The variables the reader writes, kept aside while it reads and then put back: the window may be
// opened beside a running game, which must go on with its own words and cave.
class KeptConfiguration
{
public:
    KeptConfiguration()
        : limit(timeLimit)
        , admin(adminPassword)
        , keptPasswords(passwords)
        , keptCodes(codes)
        , cave(caveField)
    {
    }
    ~KeptConfiguration()
    {
        timeLimit = limit;
        adminPassword = admin;
        passwords = keptPasswords;
        codes = keptCodes;
        caveField = cave;
    }

private:
    TDateTime limit;
    AnsiString admin;
    Passwords keptPasswords;
    std::array<AnsiString, CodeCount + 1> keptCodes;
    CaveField cave;
};

void startFromBuiltinValues()
{
    timeLimit = OneHour;
    adminPassword = builtinAdminPassword();
    for (int code = 1; code <= CodeCount; ++code)
        codes[code] = builtinCode(code);
    caveField = defaultCave;
}

PreparedGame gameFromState()
{
    PreparedGame game;
    const DecodedTime limit = DecodeTime(timeLimit);
    game.hours = limit.hour;
    game.minutes = limit.min;
    game.seconds = limit.sec;
    for (int code = 1; code <= CodeCount; ++code)
        game.codes << win1250::toUnicode(codes[code]);
    for (const AnsiString &password : passwords)
        game.passwords << win1250::toUnicode(password);
    game.cave = caveField;
    return game;
}

} // namespace

FolderReading readPreparedGame()
{
    const KeptConfiguration kept;
    CollectedMessages messages;
    startFromBuiltinValues();
    try {
        loadTimeLimit();
    } catch (const EConvertError &error) {
        // The start-up would end here; the window shows why and offers the hour instead.
        ShowMessage(error.message());
        timeLimit = OneHour;
    }
    setDefaultPasswords();
    loadCodes();
    loadPasswords();
    loadCaveField();
    PreparedGame game = gameFromState();
    if (const std::optional<PreparedGroups> prepared = readPreparedGroups()) {
        game.groups = *prepared;
        game.groupsKept = true;
    }
    return {game, messages.texts};
}
