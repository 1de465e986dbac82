// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/namefield.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {

class NameField final : public QObject
{
public:
    NameField(QComboBox *field, QWidget *password)
        : QObject(field)
        , password(password)
        , list(field->view()->window())
    {
        // A completer would open a list over the password field as one types, or write and
        // re-case a name in the field.
        field->setCompleter(nullptr);
        // The edit inside is the field itself to a screen reader, not a nameless part of it.
        field->lineEdit()->setAccessibleName(field->accessibleName());
        for (QWidget *part : std::initializer_list<QWidget *> {field, field->lineEdit(), list})
            part->installEventFilter(this);
        connect(field, &QComboBox::activated, this, &NameField::itemTaken);
    }

protected:
    // The box also takes an item when the arrow keys or the wheel step through its names with the
    // list closed; only a choice in the open list moves on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list && event->type() == QEvent::Show)
            choosingInList = true;
        else if (watched != list && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel))
            choosingInList = false;
        return false;
    }

private:
    void itemTaken()
    {
        if (!choosingInList)
            return;
        choosingInList = false;
        password->setFocus(Qt::OtherFocusReason);
    }

    QWidget *password;
    QWidget *list; // the window of the box's own list
    bool choosingInList = false;
};

} // namespace

void makeNameField(QComboBox *field, QWidget *password)
{
    new NameField(field, password);
}
