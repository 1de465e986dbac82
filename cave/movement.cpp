#include "shell/Unit1.h"

#include "core/displaytexts.h"
#include "core/savedgame.h"
#include "platform/messages.h"

#include <QLabel>

void TForm1::BitBtnLeftClick()
{
    step(-1, 0, QStringLiteral("Nemôžeš ísť mimo jaskyňu!"));
}

void TForm1::BitBtnRightClick()
{
    step(+1, 0, QStringLiteral("Nemôžeš ísť mimo jaskuňu!"));
}

void TForm1::BitBtnUpClick()
{
    step(0, -1, QStringLiteral("Nemôžeš ísť mimo jaskuňu!"));
}

void TForm1::BitBtnDownClick()
{
    step(0, +1, QStringLiteral("Nemôžeš ísť mimo jaskuňu!"));
}

// The edge blocks before the light, and the light before another group in the room.
void TForm1::step(int dColumn, int dRow, const QString &edgeMessage)
{
    if (currentGroup == 0)
        return;
    Group &group = groups[currentGroup];
    const int column = group.column + dColumn;
    const int row = group.row + dRow;
    if (!inCave(column) || !inCave(row)) {
        ShowMessage(edgeMessage);
        return;
    }
    if (group.light == 0) {
        ShowMessage(QStringLiteral("Nemáš svetlo, musíš získať kódy!"));
        return;
    }
    if (roomHeldByOther(column, row)) {
        ShowMessage(QStringLiteral("Miestnosť je obsadená!"));
        return;
    }
    group.column = column;
    group.row = row;
    --group.light;
    group.treasure += caveField[row][column];
    caveField[row][column] = 0;
    drawCave();
    drawTreasureChart();
    showLightAndTreasure(group);
    saveGame();
}

// Every other group counts, named or not: one that never played still stands in its start room.
bool TForm1::roomHeldByOther(int column, int row) const
{
    for (int g = 1; g <= GroupCount; ++g) {
        if (g != currentGroup && groups[g].column == column && groups[g].row == row)
            return true;
    }
    return false;
}

void TForm1::showLightAndTreasure(const Group &group)
{
    LabelPeniaze->setText(treasureText(group.treasure));
    LabelBenzin->setText(QString::number(group.light));
}
