// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The results to print and hand out, in Slovak: an A4 page for the notice board with the game's
// date and length and every group taking part, most treasure first (equal treasure shares a
// place), then an A4 landscape certificate for each of them in that order: its name, place,
// treasure and the date. A group's colour is a swatch or band in a dark frame, and its name is
// drawn in that colour with a dark edge around each letter, so yellow and white stay readable
// on white paper.
QByteArray printedResultsPdf(const Groups &groups, const QDate &date, const QString &gameLength);

// "14. júna 2025".
QString slovakDate(const QDate &date);
