// SPDX-License-Identifier: GPL-3.0-or-later
#include "entrance/namefield.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

class NameField final : public QObject
{
public:
    NameField(QComboBox *field, QPushButton *login)
        : QObject(field)
        , field(field)
        , login(login)
    {
        QCompleter *completer = field->completer();
        completer->setCaseSensitivity(Qt::CaseSensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        // Enter reaches the box, its line or the open list, whichever holds the keyboard; the
        // filters are installed last, so they see it before the completer and the box do.
        const std::initializer_list<QObject *> parts {field, field->lineEdit(), field->view(),
                                                      field->view()->parentWidget(), completer->popup()};
        for (QObject *part : parts)
            part->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(event)))
            return false;
        closeLists();
        if (login->isEnabled())
            login->click();
        return true;
    }

private:
    static bool isEnter(const QKeyEvent *event)
    {
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }

    // The combo box's own list changes the field only when an item is taken from it; the
    // completer's list has already put the item walked to into the field.
    void closeLists()
    {
        if (field->view()->isVisible()) {
            const QModelIndex highlighted = field->view()->currentIndex();
            if (highlighted.isValid())
                field->setCurrentIndex(highlighted.row());
            field->hidePopup();
        }
        field->completer()->popup()->hide();
    }

    QComboBox *field;
    QPushButton *login;
};

} // namespace

void makeNameField(QComboBox *field, QPushButton *login)
{
    new NameField(field, login);
}
