// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/livefeed.h"

#include "core/historyevents.h"
#include "core/sentences.h"

#include <QStringList>

namespace {

std::optional<QString> codesSentence(const QString &name, const QString &details)
{
    const QList<int> redeemed = history::readChargeDetails(details).redeemed;
    if (redeemed.isEmpty())
        return std::nullopt;
    const QString &sentence = redeemed.size() == 1 ? sentence::FeedCode : sentence::FeedCodes;
    // One arg() for both, so a "%1" typed into a name stays text.
    return sentence.arg(name, history::codeList(redeemed));
}

std::optional<QString> treasureSentence(const QString &name, const QString &details)
{
    const std::optional<history::StepDetails> step = history::readStepDetails(details);
    if (!step || step->treasure <= 0)
        return std::nullopt;
    return sentence::FeedTreasure.arg(name, QString::number(step->treasure));
}

} // namespace

std::optional<QString> feedSentence(const HistoryEvent &event)
{
    if (event.group == 0)
        return std::nullopt;
    const QString &name = event.groupName;
    if (event.kind == history::Login)
        return sentence::FeedEntered.arg(name);
    if (event.kind == history::LeftCave)
        return sentence::FeedLeft.arg(name);
    if (event.kind == history::VisitEnded)
        return sentence::FeedSentOut.arg(name);
    if (event.kind == history::Charge)
        return codesSentence(name, event.details);
    if (event.kind == history::Step)
        return treasureSentence(name, event.details);
    return std::nullopt;
}
