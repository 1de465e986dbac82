// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QPainter;
class QRect;
class QWidget;

// A dotted frame in light and dark, seen on any colour: the mark of the control that has the focus.
void drawFocusMark(QPainter &painter, const QRect &area);

// Buttons with the dotted mark inside when they have the focus, however it came: the style's own
// marks show only after the Tab key, and a default button's outline looks the same either way.
class FocusMarkStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// Gives every button inside the container the dotted mark; edits and combo boxes show their own.
void showFocusMarks(QWidget *container);
