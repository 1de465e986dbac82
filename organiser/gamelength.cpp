// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/gamelength.h"

#include "core/sentences.h"
#include "organiser/dialogrows.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace {

// Asks for a new length of the game and enables OK only from the whole minutes already played. The
// present limit is split into hours and minutes for two boxes, a change of either compares their
// sum with the time played, and limit() joins them into a time again. The boxes are filled before
// they are connected, so the constructor ends with a check of its own.
QSpinBox *timePart(int maximum, int value, const QString &suffix, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

constexpr int MinutesPerHour = 60;
// Wide enough for the caption in a window manager's title bar.
constexpr int DialogWidth = 340;

// The time is a fraction of a day. Rounding to milliseconds first keeps a value a hair below a
// full minute from falling to the minute before; the seconds are then cut off, so 1:30:59 gives
// 90.
int wholeMinutes(TDateTime time)
{
    return int(std::llround(time * MsecsPerDay) / 60000);
}

} // namespace

GameLengthDialog::GameLengthDialog(TDateTime limit, TDateTime played, QWidget *parent)
    : QDialog(parent)
    , shortest(wholeMinutes(played))
{
    setWindowTitle(sentence::GameLengthTitle);
    setMinimumWidth(DialogWidth);
    const DecodedTime now = DecodeTime(limit);
    hours = timePart(23, now.hour, sentence::HoursSuffix, this);
    hours->setAccessibleName(sentence::GameLengthHours);
    minutes = timePart(59, now.min, sentence::MinutesSuffix, this);
    minutes->setAccessibleName(sentence::GameLengthMinutes);
    auto *fields = new QHBoxLayout;
    fields->addWidget(hours);
    fields->addWidget(minutes);
    auto *form = new QFormLayout(this);
    auto *playedLine = new QLabel(sentence::GamePlayedSoFar.arg(TimeToStr(played)), this);
    form->addRow(playedLine);
    addLabelledRow(form, sentence::GameLengthLabel, hours, fields);
    buttons = addOkAndCancel(form, this);
    connect(hours, &QSpinBox::valueChanged, this, &GameLengthDialog::allowOnlyFromPlayed);
    connect(minutes, &QSpinBox::valueChanged, this, &GameLengthDialog::allowOnlyFromPlayed);
    allowOnlyFromPlayed();
}

TDateTime GameLengthDialog::limit() const
{
    return EncodeTime(hours->value(), minutes->value(), 0);
}

void GameLengthDialog::allowOnlyFromPlayed()
{
    // With 90 minutes played, 1 hour 30 is accepted and 1 hour 29 is not.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(hours->value() * MinutesPerHour + minutes->value() >= shortest);
}
