// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timeofday.h"

#include <QDialog>

class QDialogButtonBox;
class QSpinBox;

// "Zmeniť dĺžku hry": the game's length in hours and minutes, never less than the whole minutes
// already played, so a shorter game can end now but never before the time the groups have had.
class GameLengthDialog : public QDialog
{
    Q_OBJECT

public:
    GameLengthDialog(TDateTime limit, TDateTime played, QWidget *parent = nullptr);

    TDateTime limit() const;

private:
    void allowOnlyFromPlayed();

    QSpinBox *hours;
    QSpinBox *minutes;
    QDialogButtonBox *buttons;
    int shortest; // in whole minutes
};
