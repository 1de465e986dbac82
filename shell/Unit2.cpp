// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit2.h"

#include "platform/formfont.h"
#include "platform/owncolors.h"

#include <QCloseEvent>
#include <QKeyEvent>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setupUi(this);
    setFixedSize(size());
    // The form's place on the screen, which a generated form leaves to the window manager.
    move(321, 240);
    // An open box must not keep the program alive once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    keepOwnColors(this, clWhite);
    setFont(formFont(11));
    Label1->setFont(formFont(27));
    Label2->setFont(formFont(16, true));
    Label3->setFont(formFont(13));
    Label4->setFont(formFont(12));
}

// Closing only hides the box, which may be opened again.
void TForm2::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// Escape closes the box as its close button does, as a dialog's Escape would.
void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Taken before the window is disabled, which takes the keyboard from its control.
void TForm2::holdUntilClosed(QWidget *window)
{
    focusAfterClose = FocusReturn(window);
    heldWindow = window;
    window->setEnabled(false);
}

// The main window, enabled again, would hand the keyboard to its first control: a letter typed
// next would land in code field 1 and count as a wrong try there.
void TForm2::FormClose()
{
    if (heldWindow)
        heldWindow->setEnabled(true);
    focusAfterClose.giveBack();
}
