// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fileset.h"
#include "prepare/preparedgame.h"

#include <QDir>
#include <QList>

#include <optional>

// One configuration file as the start-up reads it: its name and its Windows-1250 bytes, CR LF.
using ConfigurationFile = WholeFile;

// limit.txt, kody.txt, hesla.txt and pole.txt for the game, in the start-up's order.
QList<ConfigurationFile> configurationFiles(const PreparedGame &game);

// Whether a save writes the prepared groups too: once a group has a name, or when the folder
// already keeps prepared groups, which are then kept even as none.
bool keepsGroups(const PreparedGame &game);

// Writes the four files into the folder as one set, with the prepared groups when they are kept: after a kill at any moment the next start finds
// the four old files or the four new ones. When one of them cannot be written, none is replaced and
// its name is returned; an empty text when all four are written.
QString saveConfigurationFiles(const QDir &folder, const PreparedGame &game);

// The four files as they lie in the folder, byte for byte, in the start-up's order; nullopt for one
// that is missing or no regular file. Two of them differ when another window saved in between.
using FilesOnDisk = QList<std::optional<AnsiString>>;
FilesOnDisk configurationFilesOnDisk(const QDir &folder);

// What the folder holds once the game is saved.
FilesOnDisk filesOnDiskOf(const PreparedGame &game);
