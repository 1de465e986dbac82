// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/groupfields.h"

#include "core/sentences.h"
#include "platform/framedcolor.h"
#include "platform/win1250validator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Lays out a caption, a name field and a colour button for each group, and keeps the names and
// colours themselves in shown, which groups() hands out. Typing writes into shown directly; a
// click goes through chooseColor, and showColor redraws the icon from shown. An accepted user
// change ends in edited(), while setGroups replaces everything without that signal.
constexpr int NameWidth = 110;
constexpr int SwatchSide = 14;
constexpr QSize ButtonSize(30, 22);
constexpr int Rows = 3; // two columns of three, to fit under the cave
constexpr int CellsPerGroup = 3;

} // namespace

GroupFields::GroupFields(QWidget *parent)
    : QGroupBox(sentence::GroupsTitle, parent)
{
    auto *grid = new QGridLayout(this);
    // A null entry fills index 0 in both lists, so the group number itself is the index from 1 on.
    names << nullptr;
    swatches << nullptr;
    for (int group = 1; group <= GroupCount; ++group) {
        auto *name = new QLineEdit(this);
        name->setFixedWidth(NameWidth);
        // What the set-up screen's name field takes, a line of data.txt, and no more.
        name->setValidator(new Win1250Validator(name));
        name->setObjectName(sentence::GroupNameFieldName.arg(group));
        name->setAccessibleName(sentence::GroupNameFieldName.arg(group));
        auto *caption = new QLabel(sentence::Ordinal.arg(group), this);
        caption->setBuddy(name);
        auto *swatch = new QPushButton(this);
        swatch->setFixedSize(ButtonSize);
        swatch->setObjectName(sentence::GroupColorName.arg(group));
        swatch->setAccessibleName(sentence::GroupColorName.arg(group));
        swatch->setToolTip(sentence::GroupColorName.arg(group));
        // Groups run down the first column and then the second: group 5 gets row 4 % 3 = 1 and
        // first cell 4 / 3 * 3 = 3.
        const int row = (group - 1) % Rows;
        const int first = (group - 1) / Rows * CellsPerGroup;
        grid->addWidget(caption, row, first, Qt::AlignRight);
        grid->addWidget(name, row, first + 1);
        grid->addWidget(swatch, row, first + 2);
        // textEdited fires for the user's typing but not for setText, so filling the fields in
        // setGroups does not count as an edit.
        connect(name, &QLineEdit::textEdited, this, [this, group](const QString &text) {
            shown[group].name = text;
            emit edited();
        });
        connect(swatch, &QPushButton::clicked, this, [this, group] { chooseColor(group); });
        names << name;
        swatches << swatch;
    }
    // The empty column after both groups of cells takes the spare width, so the fields stay
    // together.
    grid->setColumnStretch(2 * CellsPerGroup, 1);
    // Must follow the loop, since setGroups indexes both lists up to GroupCount.
    setGroups(offeredGroups());
}

PreparedGroups GroupFields::groups() const
{
    return shown;
}

void GroupFields::setGroups(const PreparedGroups &groups)
{
    shown = groups;
    for (int group = 1; group <= GroupCount; ++group) {
        names[group]->setText(groups[group].name);
        showColor(group);
    }
}

// The dialog opens on the group's own colour; a cancelled dialog changes nothing.
void GroupFields::chooseColor(int group)
{
    colorDialog.Color = shown[group].color;
    if (!colorDialog.Execute(this))
        return;
    shown[group].color = colorDialog.Color;
    showColor(group);
    emit edited();
}

// The colour in a black frame, which shows also the window's own yellow against the button.
void GroupFields::showColor(int group)
{
    swatches[group]->setIcon(framedSwatch(SwatchSide, toQColor(shown[group].color)));
}
