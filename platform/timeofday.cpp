#include "platform/timeofday.h"

#include "platform/messages.h"

#include <QRegularExpression>
#include <QTime>

#include <cmath>

namespace {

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
    installedClock = clock;
}

TDateTime Time()
{
    return currentClock().timeOfDay();
}

DecodedTime DecodeTime(TDateTime value)
{
    const double rounded = std::round(std::fmod(std::fabs(value), 1.0) * MsecsPerDay);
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
    // Anchored as a whole: a '$' would also match before a final line feed.
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2}))?")));
    const QRegularExpressionMatch match = form.match(text);
    if (match.hasMatch()) {
        const int hour = match.captured(1).toInt();
        const int min = match.captured(2).toInt();
        const int sec = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
        if (hour < 24 && min < 60 && sec < 60)
            return EncodeTime(hour, min, sec);
    }
    throw EConvertError(QStringLiteral("%1 is not a valid time").arg(quotedText(text)));
}
