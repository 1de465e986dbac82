// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QList>
#include <QString>

#include <filesystem>

// One file of a set: its name in the folder and its bytes.
struct WholeFile
{
    QString name;
    AnsiString bytes;
};

// Replaces files of one folder together. Each is written aside under a hidden name of the
// program's own (.kavernik-set-NAME) and synced; then a synced journal (.kavernik-set) lists the
// set, and only then does each file get its name. After a kill or a power cut at any moment, the
// next finishFileSet leaves the old files or the new ones, and nothing of the program's own.
// A symbolic link under one of the names is replaced by the file, so nothing outside the folder is
// written; each file keeps the permissions of the one it replaces. When a file cannot be written,
// as on a full disk, every file stays as it was and its name is returned; an empty text when all
// are replaced.
QString replaceFileSet(const std::filesystem::path &folder, const QList<WholeFile> &files);

// Completes what a killed replaceFileSet left in the folder: a set whose journal is whole gets its
// names, an unfinished one is removed. Every start that reads the files calls it first. It waits
// while another process replaces a set there, whose files are then new.
void finishFileSet(const std::filesystem::path &folder);
