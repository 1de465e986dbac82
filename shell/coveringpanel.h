// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The controls that lie wholly under a shown panel (the set-up screen over the cave and the chart)
// are hidden while it shows, so that a screen reader reports only what is seen; hiding what no one
// sees changes no pixel. They show again once the panel hides.
void hideWhatLiesUnder(QWidget *panel);
