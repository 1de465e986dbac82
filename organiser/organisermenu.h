// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "organiser/historywindow.h"
#include "organiser/replayview.h"
#include "organiser/scoreboard.h"

#include <QObject>
#include <QPointer>

class QAction;
class TForm1;

// The entries of the menu "Hra".
struct OrganiserEntries
{
    QAction *codeCards;
    QAction *scoreboard;
    QAction *replay;
    QAction *replayFile;
    QAction *results;
    QAction *printedResults;
    QAction *prepareGame;
    QAction *pause;
    QAction *gameLength;
    QAction *correction;
    QAction *history;
    QAction *historyCsv;
};

// The administrator's menu "Hra": code cards, the scoreboard and the game played back on it, the
// results as a table and to print, the preparation of the next game, the pause, the game's length,
// a referee's correction, and the game's history as a window and as a table. The code words are
// secret from the groups, so its entries work only while the administrator's overview is shown; on
// every other screen they are disabled, shortcuts included. Before a game, on the set-up screen,
// the administrator may also prepare the game about to start.
class OrganiserMenu : public QObject
{
    Q_OBJECT

public:
    OrganiserMenu(TForm1 *game, QWidget *setUp, QWidget *overview, const OrganiserEntries &entries);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followScreens();
    void saveCodeCards();
    void openScoreboard();
    void replayGame();
    void replayFromFile();
    void replayOnScoreboard(const QString &history);
    void saveResults();
    void savePrintedResults();
    void openPreparation();
    void togglePause();
    void changeGameLength();
    void correctGroup();
    void openHistory();
    void saveHistory();

    TForm1 *game;
    QWidget *setUp;
    QWidget *overview;
    OrganiserEntries entries;
    QPointer<Scoreboard> scoreboard;
    QPointer<ReplayView> replay;
    QPointer<HistoryWindow> historyWindow;
};
