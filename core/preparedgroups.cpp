// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preparedgroups.h"

#include "core/sentences.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

const QByteArray LineEnd = "\r\n";
constexpr qint64 MostBytes = 64 * 1024;

QString oneLine(QString text)
{
    return text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

PreparedGroups offeredGroups()
{
    constexpr std::array<TColor, GroupCount + 1> offeredColors = {
        clBlack, clLime, clFuchsia, 16751157, clRed, backgroundColor, backgroundColor,
    };
    PreparedGroups groups;
    for (int group = 1; group <= GroupCount; ++group)
        groups[group].color = offeredColors[group];
    return groups;
}

AnsiString preparedGroupsText(const PreparedGroups &groups)
{
    QByteArray text = sentence::PreparedGroupsHeading.toUtf8() + LineEnd;
    for (int group = 1; group <= GroupCount; ++group)
        text += QByteArray::number(groups[group].color) + '\t' + oneLine(groups[group].name).toUtf8() + LineEnd;
    return text;
}

std::optional<PreparedGroups> readPreparedGroups()
{
    QFile file(PreparedGroupsFile);
    // Only a file of its own, never a pipe or a device that could block the start.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The cap bounds the memory a huge file can take. split() gives one empty element even for no
    // bytes, so first() below has something to return.
    QList<QByteArray> lines = file.read(MostBytes).split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.first() != sentence::PreparedGroupsHeading.toUtf8())
        return std::nullopt;
    PreparedGroups groups = offeredGroups();
    for (int group = 1; group <= GroupCount && group < lines.size(); ++group) {
        const QByteArray &line = lines[group];
        const qsizetype tab = line.indexOf('\t');
        bool isNumber = false;
        const int color = tab < 0 ? 0 : line.left(tab).toInt(&isNumber);
        // Without a tab isNumber stays false, so such a line is skipped like a bad number or a
        // colour outside 0 to 0xFFFFFF.
        if (!isNumber || color < 0 || color > 0xFFFFFF)
            continue;
        // Only the first tab separates; "255", a tab and "Abc" give colour 255 and name "Abc".
        groups[group] = {QString::fromUtf8(line.mid(tab + 1)), color};
    }
    return groups;
}

bool preparedGroupsWritable()
{
    return !QFileInfo::exists(PreparedGroupsFile) || readPreparedGroups().has_value();
}
