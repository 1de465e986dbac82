// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/passwordslips.h"

#include "core/sentences.h"
#include "organiser/codecards.h"

QByteArray passwordSlipsPdf(const QStringList &passwords)
{
    QList<Card> slips;
    for (qsizetype group = 1; group < passwords.size(); ++group)
        slips.append(Card {sentence::GroupSlip.arg(group), passwords[group]});
    if (!passwords.isEmpty())
        slips.append(Card {sentence::AdminSlip, passwords.first()});
    return cardsPdf(sentence::PasswordSlipsTitle, slips);
}
