// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/focusreturn.h"
#include "ui_Unit2.h"

#include <QWidget>

// The about box: made once, hidden, and only shown and hidden again afterwards.
class TForm2 : public QWidget, private Ui::TForm2
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    // The control of the main window that is to have the keyboard again once the box closes.
    void returnFocusOnClose(const FocusReturn &focus);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormClose();

    FocusReturn focusAfterClose;
};

extern TForm2 *Form2;
