// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tcolor.h"

#include <QFrame>

// A raised panel with a colour of its own that reports a click (the set-up's colour panels). It
// takes the focus by Tab, shows it, and Space or Enter click it as a button's would.
class TPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TPanel(QWidget *parent = nullptr);

    TColor color() const { return panelColor; }
    void setColor(TColor color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TColor panelColor = clWhite;
};
