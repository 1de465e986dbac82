// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/csvtable.h"

namespace {

const QByteArray ByteOrderMark("\xEF\xBB\xBF");
const QString LineEnd = QStringLiteral("\r\n");

QString keptAsText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
}

QString quoted(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString csvText(const QString &text)
{
    return quoted(keptAsText(text));
}

QByteArray csvTable(const QList<QStringList> &lines)
{
    QString text;
    for (const QStringList &cells : lines)
        text += cells.join(u';') + LineEnd;
    return ByteOrderMark + text.toUtf8();
}
