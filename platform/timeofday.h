// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <stdexcept>

// Days as a double; the game uses only the fraction, the time of day (0.5 is noon).
using TDateTime = double;

constexpr qint64 MsecsPerDay = 86400000;
constexpr TDateTime OneHour = 1.0 / 24;
constexpr TDateTime OneSecond = 1.0 / 86400;

// The platform's conversion error, e.g. for a time text that is not a time.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);
    // The whole text, also when it holds a NUL that would end what().
    QString message() const;

private:
    QString text;
};

// Where the time of day comes from; tests install a settable one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual TDateTime timeOfDay() const = 0;
};

// Installs a clock for Time(); nullptr goes back to the system's local clock.
void setClock(const Clock *clock);

// The time of day now.
TDateTime Time();

// Today's date at Time()'s time of day, so the clock that tests set also dates what happens.
QDateTime currentMoment();

struct DecodedTime
{
    int hour = 0;
    int min = 0;
    int sec = 0;
    int msec = 0;
};

// Splits the time-of-day part of a value, rounded to the millisecond.
DecodedTime DecodeTime(TDateTime value);
void DecodeTime(TDateTime value, int &hour, int &min, int &sec, int &msec);

TDateTime EncodeTime(int hour, int min, int sec, int msec = 0);

// "1:00:00", "0:45:00", "13:05:09": hours without a leading zero, two-digit minutes and seconds.
QString TimeToStr(TDateTime value);

// Reads "H:MM:SS", "HH:MM:SS" or "H:MM" (hours 0 ... 23); anything else raises EConvertError.
TDateTime StrToTime(const QString &text);
