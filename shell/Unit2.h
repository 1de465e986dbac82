// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/focusreturn.h"
#include "ui_Unit2.h"

#include <QPointer>
#include <QWidget>

// The about box: made once, hidden, and only shown and hidden again afterwards.
class TForm2 : public QWidget, private Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    // The main window, which the box holds disabled while it is open: enabled again once the box
    // closes, and its control that had the keyboard given it back.
    void holdUntilClosed(QWidget *window);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormClose();

    QPointer<QWidget> heldWindow;
    FocusReturn focusAfterClose;
};

extern TForm2 *Form2;
