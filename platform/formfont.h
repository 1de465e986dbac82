// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QLabel;

// The forms are designed in Verdana; a machine without it gets DejaVu Sans, drawn from the same
// family of wide, open screen faces, so the texts still fit their fixed boxes.
QString fontFamily(const QString &designed = QStringLiteral("Verdana"));

// A font of the forms, sized in pixels as designed, not in points.
QFont formFont(int pixelSize, bool bold = false, const QString &designed = QStringLiteral("Verdana"));

// For a label whose designed face is narrower than its substitute: the font shrinks, a pixel at
// a time, until the text fits the label's fixed width.
void fitTextToWidth(QLabel *label);

// For a label whose text changes with the game: the label takes its text's width, keeping the
// edge its alignment holds to (the right one for right-aligned labels, else the left one).
void fitWidthToText(QLabel *label);
