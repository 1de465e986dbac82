// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/correctiondialog.h"

#include "core/ranking.h"
#include "core/sentences.h"
#include "organiser/dialogrows.h"
#include "platform/win1250.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace {

// Wide enough for the caption in a window manager's title bar.
constexpr int DialogWidth = 380;

} // namespace

CorrectionDialog::CorrectionDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(sentence::CorrectionTitle);
    setMinimumWidth(DialogWidth);
    auto *form = new QFormLayout(this);
    group = new QComboBox(this);
    for (int number : takingPart(groups)) {
        taking << number;
        group->addItem(win1250::toUnicode(groups[number].name));
    }
    addLabelledRow(form, sentence::GroupLabel, group);
    constexpr int Most = std::numeric_limits<int>::max();
    light = addNumber(sentence::CorrectionLight, sentence::CorrectionLightName, 0, Most);
    treasure = addNumber(sentence::CorrectionTreasure, sentence::CorrectionTreasureName, 0, Most);
    // Rooms are counted from 1 at the top left, as a person counts them on the screen.
    column = addNumber(sentence::CorrectionColumn, sentence::CorrectionColumnName, 1, CaveSize);
    row = addNumber(sentence::CorrectionRow, sentence::CorrectionRowName, 1, CaveSize);
    roomNote = new QLabel(this);
    form->addRow(roomNote);
    reasonEdit = new QLineEdit(this);
    reasonEdit->setAccessibleName(sentence::CorrectionReasonName);
    addLabelledRow(form, sentence::CorrectionReason, reasonEdit);
    buttons = addOkAndCancel(form, this);
    connect(group, &QComboBox::currentIndexChanged, this, &CorrectionDialog::showGroup);
    for (QSpinBox *room : {column, row})
        connect(room, &QSpinBox::valueChanged, this, &CorrectionDialog::allowOnlyAFreeRoomWithAReason);
    connect(reasonEdit, &QLineEdit::textChanged, this, &CorrectionDialog::allowOnlyAFreeRoomWithAReason);
    showGroup();
}

QSpinBox *CorrectionDialog::addNumber(const QString &label, const QString &name, int lowest, int highest)
{
    auto *number = new QSpinBox(this);
    number->setRange(lowest, highest);
    number->setAccessibleName(name);
    // The form is reached through the dialog's layout, so it must be installed before the first
    // number is added.
    addLabelledRow(static_cast<QFormLayout *>(layout()), label, number);
    return number;
}

// The room goes back to the game's count from 0, so column 1 on the screen is column 0. With an
// empty box the index is -1, and value() then gives 0, which stands for no group.
Correction CorrectionDialog::correction() const
{
    return {taking.value(group->currentIndex()), light->value(), treasure->value(), column->value() - 1,
            row->value() - 1};
}

// A reason of blanks alone counts as empty and leaves OK disabled.
QString CorrectionDialog::reason() const
{
    return reasonEdit->text().trimmed();
}

void CorrectionDialog::showGroup()
{
    if (correction().group == 0) {
        allowOnlyAFreeRoomWithAReason();
        return;
    }
    const Group &chosen = groups[correction().group];
    light->setValue(chosen.light);
    treasure->setValue(chosen.treasure);
    column->setValue(chosen.column + 1);
    row->setValue(chosen.row + 1);
    // Setting a changed room number already runs the check, at first with the new column beside
    // the old row, and an unchanged number runs none. This call judges the finished pair.
    allowOnlyAFreeRoomWithAReason();
}

void CorrectionDialog::allowOnlyAFreeRoomWithAReason()
{
    const Correction wanted = correction();
    // Group 0 is tested first, so judgeCorrection is not asked about it.
    const bool held = wanted.group != 0 && judgeCorrection(groups, wanted) == CorrectionResult::roomHeld;
    roomNote->setText(held ? sentence::CorrectionRoomHeld : QString());
    buttons->button(QDialogButtonBox::Ok)->setEnabled(wanted.group != 0 && !held && !reason().isEmpty());
}
