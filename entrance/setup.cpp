// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/historyevents.h"
#include "core/loginrule.h"
#include "core/pause.h"
#include "core/ranking.h"
#include "core/savedgame.h"
#include "core/savedgamebackup.h"
#include "core/sentences.h"
#include "platform/messages.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

#include <QFile>
#include <QStringList>

namespace {

// The question names the game that would be set aside, so nobody replaces a game by a slip.
QString replaceSavedGameQuestion()
{
    const std::optional<SavedGameSummary> saved = savedGameSummary();
    if (!saved)
        return sentence::ReplaceUnreadableSavedGame;
    QStringList names;
    for (const AnsiString &name : saved->names)
        names << win1250::toUnicode(name);
    return sentence::ReplaceSavedGame.arg(win1250::toUnicode(saved->startTime), names.join(QStringLiteral(", ")));
}

// Whether a new game may begin: there is no saved game, or the administrator chose to replace it
// and a whole copy of it now lies in the backup folder. data.txt itself stays until the new game's
// first save, so a kill before then loses nothing. "Späť", Enter and Escape change nothing.
bool savedGameSetAside()
{
    if (!QFile::exists(SavedGameFile))
        return true;
    if (!askQuestion(replaceSavedGameQuestion(), sentence::StartNewGame, sentence::GoBack))
        return false;
    const QDateTime moment = currentMoment();
    if (!backUpSavedGame(moment)) {
        ShowMessage(sentence::BackupFailed);
        return false;
    }
    // The history goes beside the game it tells. One that cannot go is kept, and the new game's
    // follows it there: its story begins at its own cave.
    if (backUpHistory(moment) == HistoryBackup::kept)
        ShowMessage(sentence::HistoryNotMoved.arg(HistoryFile));
    return true;
}

// The game as it begins: the cave with its length and every room, then each group taking part,
// so the history alone can tell the game from here on.
void recordCave(const QString &kind)
{
    gameHistory().record(0, kind, history::caveDetails(timeLimit, caveField));
    for (const int group : takingPart(groups))
        gameHistory().record(group, history::GroupInGame, history::groupDetails(groups[group]));
}

// Whether the saved cave was taken up; if not, the administrator is told why.
bool savedGameLoaded()
{
    const LoadOutcome outcome = loadGame();
    switch (outcome.result) {
    case LoadResult::loaded:
        return true;
    case LoadResult::missing:
        ShowMessage(sentence::SavedGameMissing);
        break;
    // A file too large for a saved game is there, but faulty.
    case LoadResult::broken:
    case LoadResult::tooLarge:
        ShowMessage(sentence::SavedGameBroken);
        break;
    case LoadResult::startTimeBad:
        ShowException(*outcome.startTimeError);
        break;
    }
    return false;
}

} // namespace

void TForm1::Button3Click()
{
    if (win1250::fromUnicode(Edit31->text()) != adminPassword) {
        ShowMessage(sentence::WrongAdminPassword);
        return;
    }
    const bool newCave = RadioGroup1->itemIndex() != 0;
    if (newCave) {
        if (!savedGameSetAside())
            return;
        startNewCave();
    } else if (savedGameLoaded()) {
        takeUpKeptPause();
    } else {
        return;
    }
    startGame();
    // Once the game runs, so the return is told at its own game time.
    recordCave(newCave ? history::NewCave : history::ReturnToCave);
}

void TForm1::startNewCave()
{
    gameStartTime = Time();
    dropPause();
    for (int g = 1; g <= GroupCount; ++g) {
        Group &group = groups[g];
        group.name = win1250::fromUnicode(nameEdits[g]->text());
        group.color = colorPanels[g]->color();
        group.light = 0;
        group.treasure = 0;
        group.column = startColumn[g];
        group.row = startRow[g];
        group.codeUsed.fill(0);
    }
}

void TForm1::startGame()
{
    Timer1.start();
    hideScreen(Panel3);
    showScreen(Panel1);
    setCaptionBase(sentence::EntranceCaption);
    AnsiString loginNames = AdminName;
    for (int g = 1; g <= GroupCount; ++g) {
        chartNameLabels[g]->setText(win1250::toUnicode(groups[g].name));
        loginNames += '\n' + groups[g].name;
    }
    // The list replaces the items only; what is typed in the name field stays.
    const QString typed = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(win1250::toUnicode(TrimRight(loginNames)).split(u'\n'));
    ComboBox1->setEditText(typed);
    focusFirstField(Panel1);
    drawTreasureChart();
    gameReady = true;
    drawCave();
}

void TForm1::RadioGroup1Click()
{
    const bool newCave = RadioGroup1->itemIndex() != 0;
    Panel9->setVisible(newCave);
    Panel9->setEnabled(newCave);
}

void TForm1::chooseColor(int group)
{
    // The dialog opens on the colour it remembers, the last one confirmed in it for any group. A
    // cancelled dialog leaves the panel as it was: black would hide the group in the black cave.
    if (ColorDialog1.Execute(this))
        colorPanels[group]->setColor(ColorDialog1.Color);
}

void TForm1::Panel4Click()
{
    chooseColor(1);
}

void TForm1::Panel5Click()
{
    chooseColor(2);
}

void TForm1::Panel6Click()
{
    chooseColor(3);
}

void TForm1::Panel7Click()
{
    chooseColor(4);
}

void TForm1::Panel10Click()
{
    chooseColor(5);
}

void TForm1::Panel11Click()
{
    chooseColor(6);
}
