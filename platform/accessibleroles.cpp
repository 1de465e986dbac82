// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibleroles.h"

#include "platform/timage.h"
#include "platform/tpanel.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

class PanelButton final : public QAccessibleWidget
{
public:
    explicit PanelButton(TPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<TPanel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A picture, or a picture worked on with the keys (the preparation window's cave).
class Picture final : public QAccessibleWidget
{
public:
    explicit Picture(QWidget *image)
        : QAccessibleWidget(image, QAccessible::Graphic)
    {
    }

    // Asked each time: the interface is made while the control is still being built.
    QAccessible::Role role() const override
    {
        return widget()->focusPolicy() & Qt::TabFocus ? QAccessible::Canvas : QAccessible::Graphic;
    }
};

// Qt names a combo box on Linux by its text, so a screen reader would call the login's name field
// "admin"; here the name is the field's own (or its label's) and the text is its value. Its list
// and its edit are its parts, as in Qt's own.
class NamedComboBox final : public QAccessibleWidget
{
public:
    explicit NamedComboBox(QComboBox *box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return comboBox()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = comboBox()->isEditable();
        state.hasPopup = true;
        return state;
    }

    int childCount() const override { return comboBox()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(comboBox()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child->object() == comboBox()->view())
            return 0;
        if (comboBox()->lineEdit() && child->object() == comboBox()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction())
            comboBox()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *comboBox() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *gameInterface(const QString &kind, QObject *object)
{
    if (kind == QLatin1String("TPanel"))
        return new PanelButton(static_cast<TPanel *>(object));
    if (kind == QLatin1String("TImage"))
        return new Picture(static_cast<TImage *>(object));
    // Made while the box is being built, before it is editable or named.
    if (kind == QLatin1String("QComboBox"))
        return new NamedComboBox(static_cast<QComboBox *>(object));
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
