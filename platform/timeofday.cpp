// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timeofday.h"

#include "platform/messages.h"

#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// Supplies the time of day, from the system or from an installed clock, and converts it between a
// fraction of a day, its parts and text. Time() asks the clock that setClock() last installed, and
// currentMoment() builds on Time(), so both follow it. Decoding works in whole milliseconds,
// MsecsPerDay to the day. StrToTime() reads its text from left to right with two helpers that
// share one position.
class SystemClock final : public Clock
{
public:
    TDateTime timeOfDay() const override
    {
        return QTime::currentTime().msecsSinceStartOfDay() / double(MsecsPerDay);
    }
};

const Clock *installedClock = nullptr;

const Clock &currentClock()
{
    static const SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

} // namespace

EConvertError::EConvertError(const QString &message)
    : std::runtime_error(message.toStdString())
    , text(message)
{
}

QString EConvertError::message() const
{
    return text;
}

void setClock(const Clock *clock)
{
    // Only the pointer is kept, so the clock must outlive its installation.
    installedClock = clock;
}

TDateTime Time()
{
    return currentClock().timeOfDay();
}

QDateTime currentMoment()
{
    // addMSecs wraps at midnight, so a time that rounds up to 86400000 becomes 0:00 of the same
    // date.
    return {QDate::currentDate(), QTime(0, 0).addMSecs(qint64(std::llround(Time() * MsecsPerDay)))};
}

DecodedTime DecodeTime(TDateTime value)
{
    const double rounded = std::round(std::fmod(std::fabs(value), 1.0) * MsecsPerDay);
    // Rounding can reach a full day, which the remainder turns into 0:00; 0.5 gives 43200000,
    // noon.
    const qint64 msecs = qint64(rounded) % MsecsPerDay;
    return {int(msecs / 3600000), int(msecs / 60000 % 60), int(msecs / 1000 % 60), int(msecs % 1000)};
}

void DecodeTime(TDateTime value, int &hour, int &min, int &sec, int &msec)
{
    const DecodedTime parts = DecodeTime(value);
    hour = parts.hour;
    min = parts.min;
    sec = parts.sec;
    msec = parts.msec;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    return (((hour * 60 + min) * 60 + sec) * 1000.0 + msec) / MsecsPerDay;
}

namespace {

// The number written by the one or two ASCII digits at position, which moves past them; -1 if none.
// Read by hand rather than by a regular expression, whose engine would be loaded for it alone.
int readTwoDigits(QStringView text, qsizetype &position)
{
    int value = -1;
    for (int digits = 0; digits < 2 && position < text.size(); ++digits, ++position) {
        const char16_t character = text[position].unicode();
        if (character < u'0' || character > u'9')
            break;
        // The -1 for no digits counts as 0 once a digit arrives: "45" goes -1, 4, 45.
        value = std::max(value, 0) * 10 + (character - u'0');
    }
    return value;
}

bool skipColon(QStringView text, qsizetype &position)
{
    if (position == text.size() || text[position] != u':')
        return false;
    ++position;
    return true;
}

} // namespace

QString TimeToStr(TDateTime value)
{
    const DecodedTime t = DecodeTime(value);
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour)
        .arg(t.min, 2, 10, QLatin1Char('0'))
        .arg(t.sec, 2, 10, QLatin1Char('0'));
}

TDateTime StrToTime(const QString &text)
{
    // "h:m" or "h:m:s", each one or two digits, and nothing around them.
    qsizetype position = 0;
    const int hour = readTwoDigits(text, position);
    const int min = hour >= 0 && skipColon(text, position) ? readTwoDigits(text, position) : -1;
    // Seconds may be left out, but a second colon demands them: "1:00" gives 0 here, "1:00:" gives
    // -1 and is refused.
    const int sec = min >= 0 && skipColon(text, position) ? readTwoDigits(text, position) : 0;
    if (min >= 0 && sec >= 0 && position == text.size() && hour < 24 && min < 60 && sec < 60)
        return EncodeTime(hour, min, sec);
    throw EConvertError(QStringLiteral("%1 is not a valid time").arg(quotedText(text)));
}
