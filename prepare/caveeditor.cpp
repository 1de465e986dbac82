// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/caveeditor.h"

#include "core/sentences.h"
#include "drawing/cavedrawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CaveEditor::CaveEditor(QWidget *parent)
    : TImage(parent)
{
    setFixedSize(CaveViewSide, CaveViewSide);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(sentence::CaveViewName);
    canvasFont().font = caveViewFont();
    redraw();
}

void CaveEditor::setCave(const CaveField &cave)
{
    field = cave;
    redraw();
}

std::optional<QPoint> CaveEditor::roomAt(QPoint point)
{
    if (point.x() < 0 || point.y() < 0 || point.x() >= CaveViewSide || point.y() >= CaveViewSide)
        return std::nullopt;
    // The grid line shared by two rooms goes to the later one, which is drawn over the earlier.
    return QPoint(std::min(point.x() / RoomPitch, CaveSize - 1), std::min(point.y() / RoomPitch, CaveSize - 1));
}

void CaveEditor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return TImage::mousePressEvent(event);
    if (const auto room = roomAt(event->position().toPoint()))
        setRoom(*room, chosenValue);
}

void CaveEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return TImage::mouseMoveEvent(event);
    if (const auto room = roomAt(event->position().toPoint()))
        setRoom(*room, chosenValue);
}

void CaveEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        return moveMark(-1, 0);
    case Qt::Key_Right:
        return moveMark(1, 0);
    case Qt::Key_Up:
        return moveMark(0, -1);
    case Qt::Key_Down:
        return moveMark(0, 1);
    case Qt::Key_Space:
        return setRoom(mark, chosenValue);
    default:
        break;
    }
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        return setRoom(mark, event->key() - Qt::Key_0);
    TImage::keyPressEvent(event);
}

// The marked room is framed only while the view has the keyboard: the frame is where keys act.
void CaveEditor::paintEvent(QPaintEvent *event)
{
    TImage::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::yellow, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(mark * RoomPitch, QSize(RoomTiles::Side, RoomTiles::Side)).adjusted(1, 1, -1, -1));
}

void CaveEditor::focusInEvent(QFocusEvent *event)
{
    TImage::focusInEvent(event);
    update();
}

void CaveEditor::focusOutEvent(QFocusEvent *event)
{
    TImage::focusOutEvent(event);
    update();
}

void CaveEditor::setRoom(QPoint room, int value)
{
    mark = room;
    if (field[room.y()][room.x()] != value) {
        field[room.y()][room.x()] = value;
        redraw();
        emit caveEdited();
    }
    update();
}

void CaveEditor::moveMark(int columns, int rows)
{
    mark = QPoint(std::clamp(mark.x() + columns, 0, CaveSize - 1), std::clamp(mark.y() + rows, 0, CaveSize - 1));
    update();
}

// No group takes part yet, so the cave shows its rooms and the entrance alone.
void CaveEditor::redraw()
{
    drawCave(canvas(), entranceLowerLayer(), entranceUpperLayer(), field, Groups {}, 0);
}
