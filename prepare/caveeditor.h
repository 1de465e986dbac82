// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/timage.h"

#include <QPoint>

#include <optional>

// The cave as the game draws it, for setting the treasure of its rooms: a click or a drag gives
// every room it passes the chosen value. At the keyboard the arrows move a marked room, Space or
// Enter gives it the chosen value and a digit gives it that digit.
class CaveEditor : public TImage
{
    Q_OBJECT

public:
    explicit CaveEditor(QWidget *parent = nullptr);

    const CaveField &cave() const { return field; }
    void setCave(const CaveField &cave);
    void setChosenValue(int value) { chosenValue = value; }

    // The room under a point of the view, or nothing off the rooms.
    static std::optional<QPoint> roomAt(QPoint point);

signals:
    void caveEdited();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setRoom(QPoint room, int value);
    void moveMark(int columns, int rows);
    void redraw();

    CaveField field {};
    int chosenValue = 5;
    QPoint mark {CaveSize / 2, CaveSize / 2}; // column, row
};
