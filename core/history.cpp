// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history.h"

#include "core/filewriting.h"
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
