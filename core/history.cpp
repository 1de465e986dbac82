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

QByteArray historyLine(const HistoryEvent &event)
{
    const QStringList fields = {
        event.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        TimeToStr(event.gameTime),
        event.group != 0 ? QString::number(event.group) : QString(),
        oneLine(event.groupName),
        oneLine(event.kind),
        oneLine(event.details),
    };
    return fields.join(u'\t').toUtf8() + LineEnd;
}

bool appendToHistory(const HistoryEvent &event)
{
    const QByteArray name = QFile::encodeName(HistoryFile);
    Descriptor file(::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    struct stat status {};
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !isOwnHistory(file.get(), status.st_size))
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

std::optional<HistoryEvent> historyEvent(QByteArray line)
{
    if (!line.endsWith(LineEnd))
        return std::nullopt;
    line.chop(LineEnd.size());
    const QStringList fields = QString::fromUtf8(line).split(u'\t');
    if (fields.size() != 6)
        return std::nullopt;
    HistoryEvent event;
    event.moment = QDateTime::fromString(fields[0], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    bool numbered = true;
    event.group = fields[2].isEmpty() ? 0 : fields[2].toInt(&numbered);
    if (!event.moment.isValid() || !numbered || event.group < 0 || event.group > GroupCount)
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

std::optional<QList<HistoryEvent>> readHistory(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    if (!beginsAsHistory(text))
        return std::nullopt;
    QList<HistoryEvent> events;
    for (qsizetype start = heading().size(); start < text.size();) {
        const qsizetype end = text.indexOf(LineEnd, start);
        const qsizetype next = end < 0 ? text.size() : end + LineEnd.size();
        if (const std::optional<HistoryEvent> event = historyEvent(text.mid(start, next - start)))
            events << *event;
        start = next;
    }
    return events;
}
