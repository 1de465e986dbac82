// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/groupstats.h"
#include "core/history.h"

#include <QByteArray>
#include <QList>
#include <QString>

// How many code words a group has redeemed.
int redeemedCodes(const Group &group);

// The results as a spreadsheet on a Slovak desktop opens them directly (see core/csvtable.h). A
// heading, then one line per group taking part, most treasure first (equal treasure in the
// groups' order): the place, shared by equal treasure as on the scoreboard, the name, treasure,
// light, codes redeemed and the game time they were saved at. After an empty line, the groups'
// story in the same order under a heading of its own: the time in the cave, the visits, the steps,
// the treasure they found, the codes redeemed and the wrong words typed, each at its game time.
QByteArray resultsCsv(const Groups &groups, const QString &gameTime, const GroupsStats &stats);

// The whole history as a table, one line an event under a heading: the date and time of day, the
// game time, the group's number and name, the event and its details.
QByteArray historyCsv(const QList<HistoryEvent> &events);
