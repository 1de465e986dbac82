// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/historyfilter.h"

#include "core/historyevents.h"

#include <QStringList>

namespace {

const QStringList &kindsOf(EventSort sort)
{
    static const QStringList codes {history::Charge, history::LightGained};
    static const QStringList steps {history::Step, history::StepRefused};
    static const QStringList visits {history::Login, history::LoginRefused, history::LeftCave, history::VisitEnded};
    static const QStringList none;
    switch (sort) {
    case EventSort::codes:
        return codes;
    case EventSort::steps:
        return steps;
    case EventSort::visits:
        return visits;
    case EventSort::all:
        break;
    }
    return none;
}

// A letter without its accents: "ľ" is "l" with a caron, decomposed.
void appendBase(QString &key, QChar letter)
{
    if (letter.decompositionTag() != QChar::Canonical) {
        key += letter.toCaseFolded();
        return;
    }
    for (const QChar part : letter.decomposition()) {
        if (part.category() != QChar::Mark_NonSpacing)
            key += part.toCaseFolded();
    }
}

bool isOfSort(const QString &kind, EventSort sort)
{
    return sort == EventSort::all || kindsOf(sort).contains(kind);
}

} // namespace

QString searchKey(const QString &text)
{
    QString key;
    key.reserve(text.size());
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80)
            key += letter.toLower();
        else if (letter.category() != QChar::Mark_NonSpacing)
            appendBase(key, letter);
    }
    return key;
}

QString searchKeyOf(const HistoryEvent &event)
{
    return searchKey(QStringList {TimeToStr(event.gameTime), event.groupName, event.kind, event.details}.join(u'\t'));
}

bool shows(const HistoryFilter &filter, const HistoryEvent &event, const QString &key)
{
    return (filter.group == 0 || event.group == filter.group) && isOfSort(event.kind, filter.sort)
        && key.contains(filter.wanted);
}
