// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/defaultbutton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

// Clicks a screen's default button when an Enter key press reaches the screen itself. The filter
// sits on the screen alone, so a control that accepts Enter keeps it.
class DefaultButton final : public QObject
{
public:
    DefaultButton(QWidget *screen, QPushButton *button)
        : QObject(screen)
        , button(button)
    {
        screen->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(event)))
            return false;
        // With the button disabled, the key goes on to the screen's own handling.
        if (!button->isEnabled())
            return false;
        button->click();
        return true;
    }

private:
    static bool isEnter(const QKeyEvent *event)
    {
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }

    QPushButton *button;
};

} // namespace

void setDefaultButton(QWidget *screen, QPushButton *button)
{
    button->setDefault(true);
    new DefaultButton(screen, button);
}
