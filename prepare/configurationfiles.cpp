// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/configurationfiles.h"

#include "core/configuration.h"
#include "core/textfile.h"
#include "platform/timeofday.h"
#include "platform/win1250.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char LineEnd[] = "\r\n";

AnsiString lines(const QStringList &texts)
{
    AnsiString bytes;
    for (const QString &text : texts)
        bytes += win1250::fromUnicode(text) + LineEnd;
    return bytes;
}

AnsiString limitFile(const PreparedGame &game)
{
    return limitFileText(EncodeTime(game.hours, game.minutes, game.seconds));
}

// Fifteen lines of fifteen numbers: the rows of the cave as an editor shows them.
AnsiString caveFile(const CaveField &cave)
{
    QStringList rows;
    for (const auto &row : cave) {
        QStringList values;
        for (const int value : row)
            values << QString::number(value);
        rows << values.join(u' ');
    }
    return lines(rows);
}

} // namespace

QList<ConfigurationFile> configurationFiles(const PreparedGame &game)
{
    return {
        {LimitFile, limitFile(game)},
        {QStringLiteral("kody.txt"), lines(game.codes)},
        {QStringLiteral("hesla.txt"), lines(game.passwords)},
        {QStringLiteral("pole.txt"), caveFile(game.cave)},
    };
}

bool keepsGroups(const PreparedGame &game)
{
    return game.groupsKept || std::any_of(game.groups.begin() + 1, game.groups.end(),
                                          [](const PreparedGroup &group) { return !group.name.isEmpty(); });
}

// The groups go with the four files in one set.
QString saveConfigurationFiles(const QDir &folder, const PreparedGame &game)
{
    QList<WholeFile> files = configurationFiles(game);
    // A file of that name that the program did not begin is somebody else's, and stays so.
    if (keepsGroups(game) && preparedGroupsWritable())
        files << WholeFile {PreparedGroupsFile, preparedGroupsText(game.groups)};
    return replaceFileSet(QFile::encodeName(folder.path()).toStdString(), files);
}

FilesOnDisk configurationFilesOnDisk(const QDir &folder)
{
    FilesOnDisk files;
    // Any game's files carry the four names.
    for (const ConfigurationFile &file : configurationFiles(PreparedGame())) {
        QFile onDisk(folder.filePath(file.name));
        // A pipe or a device could block the read; the start-up takes neither.
        if (QFileInfo(onDisk).isFile() && onDisk.open(QIODevice::ReadOnly))
            files << onDisk.read(MaxConfigurationBytes + 1);
        else
            files << std::nullopt;
    }
    return files;
}

FilesOnDisk filesOnDiskOf(const PreparedGame &game)
{
    FilesOnDisk files;
    for (const ConfigurationFile &file : configurationFiles(game))
        files << file.bytes;
    return files;
}
