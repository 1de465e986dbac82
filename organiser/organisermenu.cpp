// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/organisermenu.h"

#include "core/sentences.h"
#include "organiser/codecards.h"
#include "organiser/gametime.h"
#include "organiser/results.h"
#include "organiser/savefile.h"
#include "shell/Unit1.h"

#include <QAction>
#include <QEvent>

OrganiserMenu::OrganiserMenu(TForm1 *game, QWidget *overview, const OrganiserEntries &entries)
    : QObject(game)
    , game(game)
    , overview(overview)
    , entries(entries)
{
    overview->installEventFilter(this);
    followOverview();
    connect(entries.codeCards, &QAction::triggered, this, &OrganiserMenu::saveCodeCards);
    connect(entries.scoreboard, &QAction::triggered, this, &OrganiserMenu::openScoreboard);
    connect(entries.results, &QAction::triggered, this, &OrganiserMenu::saveResults);
}

bool OrganiserMenu::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
        followOverview();
        break;
    default:
        break;
    }
    return false;
}

// A screen is shown visible and enabled; the about box disables the whole window meanwhile.
void OrganiserMenu::followOverview()
{
    const bool shown = !overview->isHidden() && overview->isEnabled();
    for (QAction *entry : {entries.codeCards, entries.scoreboard, entries.results})
        entry->setEnabled(shown);
}

void OrganiserMenu::saveCodeCards()
{
    saveThroughDialog({sentence::SaveCodeCards, inWorkingFolder(QStringLiteral("karticky-s-kodmi.pdf")),
                       sentence::CodeCardsFilter},
                      [] { return codeCardsPdf(codeWordsInPlay()); }, game);
}

// One scoreboard at a time; asking again brings it to the front.
void OrganiserMenu::openScoreboard()
{
    if (!scoreboard) {
        scoreboard = new Scoreboard(game);
        connect(game, &TForm1::gameChanged, scoreboard, &Scoreboard::refresh);
    }
    scoreboard->show();
    scoreboard->raise();
    scoreboard->activateWindow();
}

void OrganiserMenu::saveResults()
{
    saveThroughDialog({sentence::SaveResults, inWorkingFolder(QStringLiteral("vysledky.csv")),
                       sentence::ResultsFilter},
                      [] { return resultsCsv(groups, gameTimeText()); }, game);
}
