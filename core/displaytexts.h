#pragma once

#include <QString>

// A treasure as the chart and the play screen show it: the number, a blank and the euro sign.
inline QString treasureText(int treasure)
{
    return QString::number(treasure) + QStringLiteral(" €");
}
