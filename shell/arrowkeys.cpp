// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/arrowkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Catches arrow key presses on a screen's controls and turns them into clicks of the four
// direction buttons. bindArrowKeys makes the filter a child of the screen, which owns and deletes
// it, and the constructor hangs it on the controls the screen has at that moment, so it must run
// once they are built. For each key press, buttonFor picks the button and mayStep decides by the
// modifiers and the control watched; unless both agree, the key goes on to the control.
class ArrowKeys final : public QObject
{
public:
    ArrowKeys(QWidget *screen, QAbstractButton *left, QAbstractButton *right, QAbstractButton *up,
              QAbstractButton *down)
        : QObject(screen)
        , left(left)
        , right(right)
        , up(up)
        , down(down)
    {
        // On every control, before it moves its own focus or cursor with the key.
        for (QWidget *control : screen->findChildren<QWidget *>())
            control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        QAbstractButton *button = buttonFor(key->key());
        if (!button || !mayStep(watched, key->modifiers()))
            return false;
        // click() does nothing on a disabled button, but the key is still swallowed, so the focus
        // does not wander instead.
        button->click();
        return true;
    }

private:
    QAbstractButton *buttonFor(int key) const
    {
        switch (key) {
        case Qt::Key_Left:
            return left;
        case Qt::Key_Right:
            return right;
        case Qt::Key_Up:
            return up;
        case Qt::Key_Down:
            return down;
        default:
            return nullptr;
        }
    }

    // The keypad's arrows carry a modifier of their own; Shift and Alt with an arrow mean
    // something else.
    static bool mayStep(const QObject *focused, Qt::KeyboardModifiers modifiers)
    {
        // Cleared before the exact comparisons below: Ctrl with a keypad arrow would otherwise
        // equal neither ControlModifier nor NoModifier.
        modifiers &= ~Qt::KeypadModifier;
        if (modifiers == Qt::ControlModifier)
            return true;
        return modifiers == Qt::NoModifier && !qobject_cast<const QLineEdit *>(focused);
    }

    QAbstractButton *left;
    QAbstractButton *right;
    QAbstractButton *up;
    QAbstractButton *down;
};

} // namespace

void bindArrowKeys(QWidget *screen, QAbstractButton *left, QAbstractButton *right, QAbstractButton *up,
                   QAbstractButton *down)
{
    new ArrowKeys(screen, left, right, up, down);
}
