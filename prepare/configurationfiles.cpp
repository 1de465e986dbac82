// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/configurationfiles.h"

#include "platform/timeofday.h"
#include "platform/win1250.h"

#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <vector>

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
    return lines({TimeToStr(EncodeTime(game.hours, game.minutes, 0))});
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
        {QStringLiteral("limit.txt"), limitFile(game)},
        {QStringLiteral("kody.txt"), lines(game.codes)},
        {QStringLiteral("hesla.txt"), lines(game.passwords)},
        {QStringLiteral("pole.txt"), caveFile(game.cave)},
    };
}

// Every file is written aside first and only then are all four put in place, so a file that
// cannot be written leaves the folder as it was.
QString saveConfigurationFiles(const QDir &folder, const PreparedGame &game)
{
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const ConfigurationFile &file : configurationFiles(game)) {
        auto &saved = written.emplace_back(std::make_unique<QSaveFile>(folder.filePath(file.name)));
        if (!saved->open(QIODevice::WriteOnly) || saved->write(file.bytes) != file.bytes.size())
            return file.name;
    }
    for (const auto &saved : written) {
        if (!saved->commit())
            return QFileInfo(saved->fileName()).fileName();
    }
    return {};
}
