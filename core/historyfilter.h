// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history.h"

#include <QString>

// What the administrator's history window shows: the events of one group or of all, of one sort
// or of every sort, holding a word or not.
enum class EventSort
{
    all,
    codes,  // charge passes and the light they gave
    steps,  // steps and refused steps
    visits, // logins, refused logins, leaving the cave and visits ended by the clock
};

struct HistoryFilter
{
    int group = 0; // 0 for every group
    EventSort sort = EventSort::all;
    QString wanted; // searchKey() of the words searched for; empty finds everything
};

// A text as a search compares it: small letters without accents, so "ladovec", "Ľadovec" and
// "ľadovec" all find "ľadovec".
QString searchKey(const QString &text);

// Everything a search looks through in an event: its game time, group, kind and details.
QString searchKeyOf(const HistoryEvent &event);

// Whether the filter shows the event; `key` is searchKeyOf(event), made once per event.
bool shows(const HistoryFilter &filter, const HistoryEvent &event, const QString &key);
