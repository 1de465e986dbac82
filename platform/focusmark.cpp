// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/focusmark.h"

#include <QPainter>
#include <QAbstractButton>
#include <QStyleOption>

// Marks a focused button with black dots over a solid white frame, so that one of the two shows on
// any ground. showFocusMarks() gives one shared style to the buttons that exist when it is called;
// drawControl() lets the base style paint first, then puts the mark on top.
void drawFocusMark(QPainter &painter, const QRect &area)
{
    painter.save();
    // With a 1-pixel pen drawRect() covers one pixel more than the rectangle's width and height,
    // so this keeps the frame inside the area.
    const QRect frame = area.adjusted(0, 0, -1, -1);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                 const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus))
        return;
    if (element == CE_PushButton)
        drawFocusMark(*painter, subElementRect(SE_PushButtonFocusRect, option, widget));
    else if (element == CE_RadioButton)
        drawFocusMark(*painter, subElementRect(SE_RadioButtonFocusRect, option, widget));
}

void showFocusMarks(QWidget *container)
{
    auto *style = new FocusMarkStyle;
    // setStyle() takes no ownership, so the container deletes the style.
    style->setParent(container);
    for (QAbstractButton *button : container->findChildren<QAbstractButton *>())
        button->setStyle(style);
}
