#pragma once

#include "platform/ansistring.h"

#include <QString>

// The title of the entrance screen, from which the clock makes the window caption.
inline const AnsiString EntranceCaption = "Kavernik: Vchod do jaskyne";

// A treasure as the chart and the play screen show it: the number, a blank and the euro sign.
inline QString treasureText(int treasure)
{
    return QString::number(treasure) + QStringLiteral(" €");
}
