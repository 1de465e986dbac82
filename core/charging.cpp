// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/charging.h"

#include "core/saturating.h"
#include "platform/win1250.h"

// The redeemed check comes first, so text typed for a redeemed code is never judged.
ChargeResult judgeCode(const Group &group, int code, const AnsiString &typed, const AnsiString &word)
{
    if (group.codeUsed[code] < 0 || typed.isEmpty())
        return ChargeResult::skipped;
    return win1250::lowerCase(typed) == win1250::lowerCase(word) ? ChargeResult::redeemed : ChargeResult::wrong;
}

void recordCharge(Group &group, int code, ChargeResult result)
{
    int &counter = group.codeUsed[code];
    switch (result) {
    case ChargeResult::skipped:
        return;
    case ChargeResult::redeemed:
        // The complement keeps the count of wrong tries while turning it negative: 0 becomes -1, 3
        // becomes -4. It must run once per code, since a second complement would undo it.
        counter = ~counter;
        group.light = saturatingSum(group.light, 1);
        return;
    case ChargeResult::wrong:
        counter = saturatingSum(counter, 1);
        return;
    }
}
