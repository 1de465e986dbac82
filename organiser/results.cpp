// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/results.h"

#include "core/ranking.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QStringList>

#include <algorithm>

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");
const QString LineEnd = QStringLiteral("\r\n");

// A name that a spreadsheet would take for a formula is kept as text by a leading "'", as OWASP
// advises: names are typed by anyone at the set-up screen.
QString asText(const QString &name)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !name.isEmpty() && formulaStarts.contains(name.front()) ? u'\'' + name : name;
}

// A field holding the separator, a quote or a line break is quoted, its quotes doubled.
QString field(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString resultLine(const Groups &groups, int group, const QString &gameTime)
{
    const Group &taking = groups[group];
    return QStringList {QString::number(placeOf(groups, group)), field(asText(win1250::toUnicode(taking.name))),
                        QString::number(taking.treasure),
                        QString::number(taking.light), QString::number(redeemedCodes(taking)), gameTime}
        .join(u';');
}

} // namespace

int redeemedCodes(const Group &group)
{
    return int(std::count_if(group.codeUsed.begin() + 1, group.codeUsed.end(), [](int used) { return used < 0; }));
}

QByteArray resultsCsv(const Groups &groups, const QString &gameTime)
{
    QString text = sentence::ResultsHeading + LineEnd;
    for (int group : rankedByTreasure(groups))
        text += resultLine(groups, group, gameTime) + LineEnd;
    return ByteOrderMark + text.toUtf8();
}
