// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history.h"

#include "core/filewriting.h"
#include "core/gamestate.h"
#include "core/sentences.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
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
bool isOwnHistory(int fd, bool &empty)
{
    const QByteArray expected = heading();
    QByteArray start(expected.size(), '\0');
    const ssize_t got = ::pread(fd, start.data(), std::size_t(start.size()), 0);
    empty = got == 0;
    return empty || (got == expected.size() && start == expected);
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
    bool empty = false;
    if (!file.valid() || !isOwnHistory(file.get(), empty))
        return false;
    // One write per line: a kill tears at most the line being written, which the reader skips.
    if (!writeSyncAndClose(file, (empty ? heading() : QByteArray()) + historyLine(event)))
        return false;
    // A history begun now must not vanish with its folder's entry at a power cut.
    return !empty || syncFolder(".");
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
    if (!text.startsWith(heading()))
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
