// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/filewriting.h"
#include "platform/timeofday.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The game's story beside data.txt, for the disputes of the day: one event a line, appended and
// synced, so a crash loses at most the line being written. UTF-8 with CR LF; its first line says
// the program wrote it, and a file of that name that does not begin so is never touched.
inline const QString HistoryFile = QStringLiteral("kavernik-priebeh.txt");

struct HistoryEvent
{
    QDateTime moment;   // by the system clock
    TDateTime gameTime;
    int group = 0;      // 0 for the game as a whole
    QString groupName;
    QString kind;
    QString details;
};

// The event's six fields as the history and its table hold them: the date and time of day, the
// game time, the group's number (none for the game as a whole) and name, the event, its details.
QStringList historyFields(const HistoryEvent &event);

// The event's line: the date and time of day, the game time, the group's number and name, the
// event and its details, tab-separated, CR LF ended. Tabs and line breaks inside a field become
// blanks, so a name can never add a field or a line.
QByteArray historyLine(const HistoryEvent &event);

// Appends the event to the history of the working folder, begun when missing. Returns whether the
// line is on disk; a history that is not the program's own, or a link, is left alone and fails. A
// line torn by a kill is closed first, so the next line stands on its own; a line that could not
// be written whole is taken back.
bool appendToHistory(const HistoryEvent &event);

// Whether the bytes begin as the program's own history does.
bool beginsAsHistory(const QByteArray &bytes);

// The working folder's history opened with `flags`, when it is a plain file, no link, that is empty
// or the program's own; invalid otherwise. A FIFO of that name is refused without waiting on it.
Descriptor openOwnHistory(int flags);

// Every event of a history file, oldest first; a last line without its line end was torn by a
// kill and is skipped. Nothing when the file cannot be read or is not the program's own.
std::optional<QList<HistoryEvent>> readHistory(const QString &path);

// The events of the working folder's history so far; none when it cannot be read.
QList<HistoryEvent> historySoFar();
