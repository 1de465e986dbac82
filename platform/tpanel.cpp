// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tpanel.h"

#include "platform/focusmark.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Draws a focusable frame filled with one colour and turns a left-button release inside it, or an
// unmodified Space or Enter, into the same clicked() signal.
TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The background is filled from the palette's Window colour, which setColor() sets.
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setColor(panelColor);
}

void TPanel::setColor(TColor color)
{
    panelColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    setPalette(palette);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the number pad carries KeypadModifier, so that one is let through; Ctrl+Enter,
        // say, goes on to QFrame.
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        emit clicked();
        return;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, contentsRect().adjusted(1, 1, -1, -1));
    }
}
