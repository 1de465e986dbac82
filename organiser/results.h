// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <QByteArray>
#include <QString>

// How many code words a group has redeemed.
int redeemedCodes(const Group &group);

// The results as a spreadsheet on a Slovak desktop opens them directly: UTF-8 with a byte-order
// mark, ";" between fields, CR LF line ends. A heading, then one line per group taking part, most
// treasure first (equal treasure in the groups' order): the place, shared by equal treasure as on
// the scoreboard, the name, treasure, light, codes redeemed and the game time they were saved at.
QByteArray resultsCsv(const Groups &groups, const QString &gameTime);
