// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"
#include "prepare/preparedgame.h"

#include <QDir>
#include <QList>

// One configuration file as the start-up reads it: its name and its Windows-1250 bytes, CR LF.
struct ConfigurationFile
{
    QString name;
    AnsiString bytes;
};

// limit.txt, kody.txt, hesla.txt and pole.txt for the game, in the start-up's order.
QList<ConfigurationFile> configurationFiles(const PreparedGame &game);

// Writes the four files into the folder, each replaced whole. When one of them cannot be written,
// none is replaced and its name is returned; an empty text when all four are written.
QString saveConfigurationFiles(const QDir &folder, const PreparedGame &game);
