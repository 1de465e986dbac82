// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/charging.h"
#include "core/historyevents.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/formfont.h"
#include "platform/messages.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// The pass as the history keeps it, ahead of its save: a kill between the two leaves the history
// one pass ahead of data.txt, never behind it.
void recordChargePass(int group, const history::ChargeDetails &charge, int lightBefore)
{
    gameHistory().record(group, history::Charge, history::chargeDetails(charge));
    const int light = groups[group].light;
    if (light != lightBefore)
        gameHistory().record(group, history::LightGained, history::lightDetails(light - lightBefore, light));
}

} // namespace

void TForm1::Button2Click()
{
    const int group = currentGroup;
    const int lightBefore = groups[group].light;
    history::ChargeDetails charge;
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    QLineEdit *firstWrong = nullptr;
    for (int code = 1; code <= CodeCount; ++code) {
        // The word as typed: a wrong one is emptied once its message is closed.
        const QString typed = codeEdits[code]->text();
        const std::optional<ChargeResult> result = chargeField(code);
        if (!result)
            break;
        if (*result == ChargeResult::redeemed)
            charge.redeemed << code;
        if (*result == ChargeResult::wrong) {
            charge.wrong.append({code, typed});
            if (!firstWrong)
                firstWrong = codeEdits[code];
        }
        ProgressBar1->setValue(code);
    }
    if (group != 0)
        recordChargePass(group, charge, lightBefore);
    saveGame();
    ProgressBar1->setVisible(false);
    if (Panel2->isVisible())
        focusAfterCharge(firstWrong);
}

// A word to type again is typed into its field at once; with none, the plain arrow keys step at
// once and Enter still charges.
void TForm1::focusAfterCharge(QLineEdit *firstWrong)
{
    if (firstWrong) {
        firstWrong->setFocus(Qt::OtherFocusReason);
        firstWrong->selectAll();
    } else {
        Button2->setFocus(Qt::OtherFocusReason);
    }
}

// Redeems or counts one field; nothing when the visit ended while its message was open, so the
// pass stops there and writes nothing for a group that has left.
std::optional<ChargeResult> TForm1::chargeField(int code)
{
    const int group = currentGroup;
    if (group == 0)
        return std::nullopt;
    const AnsiString typed = win1250::fromUnicode(codeEdits[code]->text());
    const ChargeResult result = judgeCode(groups[group], code, typed, codes[code]);
    switch (result) {
    case ChargeResult::skipped:
        break;
    case ChargeResult::redeemed:
        markRedeemed(code);
        recordCharge(groups[group], code, result);
        showLight(groups[group]);
        break;
    case ChargeResult::wrong:
        ShowMessage(sentence::WrongCode.arg(code));
        if (currentGroup != group)
            return std::nullopt;
        codeEdits[code]->clear();
        recordCharge(groups[group], code, result);
        break;
    }
    return result;
}

namespace {

// The label grows to the right over its hidden field, so "OK" shows in full.
void setNumberText(QLabel *label, const QString &text)
{
    label->setText(text);
    fitWidthToText(label);
}

} // namespace

void TForm1::markRedeemed(int code)
{
    codeEdits[code]->setVisible(false);
    codeEdits[code]->setEnabled(false);
    setNumberText(codeLabels[code], sentence::CodeRedeemed.arg(code));
}

void TForm1::markOpen(int code)
{
    codeEdits[code]->setVisible(true);
    codeEdits[code]->setEnabled(true);
    codeEdits[code]->clear();
    setNumberText(codeLabels[code], sentence::Ordinal.arg(code));
}
