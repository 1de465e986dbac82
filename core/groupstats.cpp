// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/groupstats.h"

#include "core/historyevents.h"

#include <algorithm>

namespace {

// Goes through the events one by one, keeping the visit in progress.
class StatsCounter
{
public:
    void take(const HistoryEvent &event);
    GroupsStats finished();

private:
    void endVisit(TDateTime at);
    void takeCharge(GroupStats &group, const HistoryEvent &event);
    void takeStep(GroupStats &group, const HistoryEvent &event);

    GroupsStats stats {};
    int inside = 0;
    TDateTime since = 0;
    TDateTime lastSeen = 0;
};

bool endsAVisit(const QString &kind)
{
    return kind == history::LeftCave || kind == history::VisitEnded || kind == history::GameEnded
        || kind == history::ProgramClosed;
}

// After these, a visit still open was cut short without a record of its end.
bool followsACutVisit(const QString &kind)
{
    return kind == history::ProgramStarted || kind == history::NewCave || kind == history::ReturnToCave;
}

void StatsCounter::take(const HistoryEvent &event)
{
    const QString &kind = event.kind;
    if (endsAVisit(kind))
        endVisit(event.gameTime);
    else if (followsACutVisit(kind) || kind == history::Login)
        endVisit(lastSeen);
    if (kind == history::NewCave)
        stats = {};
    lastSeen = event.gameTime;
    if (!isGroupNumber(event.group))
        return;
    GroupStats &group = stats[event.group];
    if (kind == history::Login) {
        inside = event.group;
        since = event.gameTime;
        ++group.visits;
    } else if (kind == history::Charge) {
        takeCharge(group, event);
    } else if (kind == history::Step) {
        takeStep(group, event);
    }
}

void StatsCounter::endVisit(TDateTime at)
{
    if (inside != 0)
        stats[inside].timeInCave += std::max(0.0, at - since);
    inside = 0;
}

void StatsCounter::takeCharge(GroupStats &group, const HistoryEvent &event)
{
    const history::ChargeDetails charge = history::readChargeDetails(event.details);
    for (const int code : charge.redeemed)
        group.codes.append({code, event.gameTime});
    for (const auto &[code, word] : charge.wrong)
        group.wrongWords.append({code, word, event.gameTime});
}

void StatsCounter::takeStep(GroupStats &group, const HistoryEvent &event)
{
    const std::optional<history::StepDetails> step = history::readStepDetails(event.details);
    if (!step)
        return;
    ++group.steps;
    group.treasureFound += step->treasure;
}

GroupsStats StatsCounter::finished()
{
    endVisit(lastSeen);
    return stats;
}

} // namespace

GroupsStats groupStats(const QList<HistoryEvent> &events)
{
    StatsCounter counter;
    for (const HistoryEvent &event : events)
        counter.take(event);
    return counter.finished();
}
