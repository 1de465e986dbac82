// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrance/overview.h"

#include "core/sentences.h"
#include "drawing/cavedrawing.h"
#include "platform/formfont.h"
#include "platform/win1250.h"
#include "shell/Unit1.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Pitch = 16; // between columns and between rows
constexpr int CellSide = 14;
constexpr int HeadingTop = 14;
constexpr int CellTop = 10;   // of group g's cells below 16 g
constexpr int NumberDrop = 1; // of a number below its cell's top

// One digit stands 4 pixels in from its column's left, two start at it.
int numberLeft(int code, qint64 number)
{
    return Pitch * code + (number < 10 ? 4 : 0);
}

void drawHeading(TCanvas &table, int code)
{
    table.Brush.Color = backgroundColor;
    table.Brush.Style = TBrushStyle::bsSolid;
    table.TextOut(numberLeft(code, code), HeadingTop, QString::number(code));
}

// The counter is below 0 once redeemed; its size counts the tries either way.
void drawCell(TCanvas &table, int code, const Group &group, int row)
{
    const int used = group.codeUsed[code];
    const bool redeemed = used < 0;
    table.Pen.Color = redeemed ? clBlack : group.color;
    table.Brush.Color = redeemed ? group.color : backgroundColor;
    const int left = Pitch * code;
    const int top = Pitch * row + CellTop;
    table.Rectangle(left, top, left + CellSide, top + CellSide);
    if (used == 0 || used == -1) // untried, or right at the first try
        return;
    // In 64 bits: the complement of the largest count has no int of its size.
    const qint64 tries = qAbs(qint64(used));
    table.Brush.Style = TBrushStyle::bsClear;
    table.TextOut(numberLeft(code, tries), top + NumberDrop, QString::number(tries));
    table.Brush.Style = TBrushStyle::bsSolid;
}

} // namespace

QFont codeTableFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(9);
    return aliasedFont(font);
}

void drawCodeTable(TCanvas &table, const Groups &groups)
{
    table.Font = TFont {codeTableFont(), clBlack};
    clearToBackground(table);
    for (int code = 1; code <= CodeCount; ++code) {
        drawHeading(table, code);
        for (int group = 1; group <= GroupCount; ++group)
            drawCell(table, code, groups[group], group);
    }
}

void TForm1::fillOverview()
{
    for (int group = 1; group <= GroupCount; ++group) {
        overviewLightLabels[group]->setText(QString::number(groups[group].light));
        fitWidthToText(overviewLightLabels[group]);
    }
    drawCodeTable(Image4->canvas(), groups);
}

// The groups' names as the set-up gave them, made with the overview, which comes only after it.
void TForm1::nameOverviewGroups()
{
    for (int group = 1; group <= GroupCount; ++group) {
        overviewNameLabels[group]->setText(win1250::toUnicode(groups[group].name) + u':');
        fitWidthToText(overviewNameLabels[group]);
    }
}

void TForm1::Button5Click()
{
    showEntrance(Panel8);
    setCaptionBase(sentence::EntranceCaption);
}
