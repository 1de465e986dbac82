// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history.h"

#include <QString>

#include <optional>

// The sentence the scoreboard's feed shows for a notable event: a group entered the cave,
// redeemed codes, found treasure, left or was sent out by the clock. Routine steps, refused
// steps and logins, wrong words and the game's own events give nothing: the feed is read by
// every group, and says nothing that the chart and the cave do not show anyway but who did it.
std::optional<QString> feedSentence(const HistoryEvent &event);
