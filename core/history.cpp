// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history.h"

#include "core/filewriting.h"
#include "core/gamestate.h"
#include "core/sentences.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray LineEnd = "\r\n";

QString oneLine(QString field)
{
    field.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return field;
}

QByteArray heading()
{
    return sentence::HistoryHeading.toUtf8() + LineEnd;
}

// An empty file is begun with the heading; any other must begin with it, or it is someone else's.
bool isOwnHistory(int fd, off_t size)
{
    if (size == 0)
        return true;
    const QByteArray expected = heading();
    QByteArray start(expected.size(), '\0');
    return ::pread(fd, start.data(), std::size_t(start.size()), 0) == expected.size() && start == expected;
}

// A kill can tear the last line. What follows it begins on a line of its own, and the torn line
// gets a tab more than any event has, so it is never read as an event nor glued to the next one.
QByteArray mendingOfTornEnd(int fd, off_t size)
{
    char end[2] = {};
    const bool whole = ::pread(fd, end, sizeof end, size - off_t(sizeof end)) == off_t(sizeof end) && end[0] == '\r' &&
                       end[1] == '\n';
    return whole ? QByteArray() : "\t" + LineEnd;
}

} // namespace

QStringList historyFields(const HistoryEvent &event)
{
    return {
        event.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        TimeToStr(event.gameTime),
        event.group != 0 ? QString::number(event.group) : QString(),
        event.groupName,
        event.kind,
        event.details,
    };
}

QByteArray historyLine(const HistoryEvent &event)
{
    QStringList fields = historyFields(event);
    for (QString &field : fields)
        field = oneLine(field);
    return fields.join(u'\t').toUtf8() + LineEnd;
}

Descriptor openOwnHistory(int flags)
{
    const QByteArray name = QFile::encodeName(HistoryFile);
    Descriptor file(::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !isOwnHistory(file.get(), status.st_size))
        return Descriptor();
    return file;
}

bool appendToHistory(const HistoryEvent &event)
{
    Descriptor file = openOwnHistory(O_RDWR | O_APPEND | O_CREAT);
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0)
        return false;
    const bool begun = status.st_size == 0;
    const QByteArray bytes = (begun ? heading() : mendingOfTornEnd(file.get(), status.st_size)) + historyLine(event);
    // Kept past the close, which comes first to hear what a delayed write says.
    const Descriptor held(::dup(file.get()));
    // One write per line: a kill tears at most the line being written. A write that fails part way,
    // as on a full disk, is taken back, so what the history held stays as it was.
    if (!writeSyncAndClose(file, bytes)) {
        if (held.valid() && ::ftruncate(held.get(), status.st_size) == 0)
            ::fsync(held.get());
        return false;
    }
    // A history begun now must not vanish with its folder's entry at a power cut.
    return !begun || syncFolder(".");
}

bool beginsAsHistory(const QByteArray &bytes)
{
    return bytes.startsWith(heading());
}

namespace {

// Reads the moments of a history's lines, "yyyy-MM-dd HH:mm:ss" in local time. The zone's offset
// is looked up once an hour of the day, since zones change it only at a whole hour: the system's
// lookup reads the zone's file every time, which a day's twenty thousand events would pay, and
// QDateTime::fromString takes longer still.
class MomentReader
{
public:
    QDateTime read(QStringView text);

private:
    QDate date;
    int hour = -1;
    int offset = 0;
};

// The digits of text[from, from + count), or -1 if one is no digit.
int digitsAt(QStringView text, int from, int count)
{
    int value = 0;
    for (const QChar digit : text.mid(from, count)) {
        if (digit < u'0' || digit > u'9')
            return -1;
        value = 10 * value + (digit.unicode() - u'0');
    }
    return value;
}

QDateTime MomentReader::read(QStringView text)
{
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':'
        || text[16] != u':')
        return {};
    const QDate day(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    const QTime time(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    if (!day.isValid() || !time.isValid())
        return {};
    if (day != date || time.hour() != hour) {
        date = day;
        hour = time.hour();
        offset = QDateTime(day, QTime(hour, 0)).offsetFromUtc();
    }
    return QDateTime(day, time, Qt::OffsetFromUTC, offset);
}

std::optional<HistoryEvent> eventOfLine(QByteArray line, MomentReader &moments)
{
    if (!line.endsWith(LineEnd))
        return std::nullopt;
    line.chop(LineEnd.size());
    const QStringList fields = QString::fromUtf8(line).split(u'\t');
    if (fields.size() != 6)
        return std::nullopt;
    HistoryEvent event;
    event.moment = moments.read(fields[0]);
    bool numbered = true;
    event.group = fields[2].isEmpty() ? 0 : fields[2].toInt(&numbered);
    if (!event.moment.isValid() || !numbered || (event.group != 0 && !isGroupNumber(event.group)))
        return std::nullopt;
    try {
        event.gameTime = StrToTime(fields[1]);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
    event.groupName = fields[3];
    event.kind = fields[4];
    event.details = fields[5];
    return event;
}

} // namespace

namespace {

std::optional<QList<HistoryEvent>> eventsOf(QFile &file)
{
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError || !beginsAsHistory(text))
        return std::nullopt;
    QList<HistoryEvent> events;
    MomentReader moments;
    for (qsizetype start = heading().size(); start < text.size();) {
        const qsizetype end = text.indexOf(LineEnd, start);
        const qsizetype next = end < 0 ? text.size() : end + LineEnd.size();
        if (const std::optional<HistoryEvent> event = eventOfLine(text.mid(start, next - start), moments))
            events << *event;
        start = next;
    }
    return events;
}

} // namespace

std::optional<QList<HistoryEvent>> readHistory(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return eventsOf(file);
}

QList<HistoryEvent> historySoFar()
{
    const Descriptor own = openOwnHistory(O_RDONLY);
    QFile file;
    if (!own.valid() || !file.open(own.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    return eventsOf(file).value_or(QList<HistoryEvent>());
}
