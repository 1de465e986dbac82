// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history.h"

#include "core/sentences.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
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

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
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

// A history begun now must not vanish with its folder's entry at a power cut.
void syncWorkingFolder()
{
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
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
    const int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool empty = false;
    // One write per line: a kill tears at most the line being written, which the reader skips.
    const bool appended = isOwnHistory(fd, empty) && writeAll(fd, (empty ? heading() : QByteArray()) + historyLine(event)) &&
                          ::fdatasync(fd) == 0;
    if (appended && empty)
        syncWorkingFolder();
    return ::close(fd) == 0 && appended;
}
