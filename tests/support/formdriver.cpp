#include "support/formdriver.h"

#include "core/gamestate.h"
#include "platform/tradiogroup.h"
#include "platform/win1250.h"

#include <QTimer>
#include <QtTest/QTest>

void FormDriver::SetUp()
{
    resetGameState();
    form = std::make_unique<TForm1>();
    form->show();
    messages.texts.clear();
}

void GameStarted::SetUp()
{
    FormDriver::SetUp();
    clock.set(EncodeTime(10, 0, 0));
    startNewCave();
    messages.texts.clear();
}

void GroupInside::SetUp()
{
    GameStarted::SetUp();
    loginGroup(1);
    messages.texts.clear();
}

void FormDriver::TearDown()
{
    form.reset();
    resetGameState();
}

QString FormDriver::text(const char *label) const
{
    return control<QLabel>(label)->text();
}

bool FormDriver::shown(const char *widget) const
{
    const QWidget *found = control<QWidget>(widget);
    return found->isVisible() && found->isEnabled();
}

void FormDriver::type(const char *edit, const QString &text)
{
    QLineEdit *field = control<QLineEdit>(edit);
    field->clear();
    // Key by key as a keyboard types, accented letters included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void FormDriver::click(const char *button)
{
    QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
}

void FormDriver::pressEnter(const char *widget)
{
    QTest::keyClick(control<QWidget>(widget), Qt::Key_Return);
}

void FormDriver::tick()
{
    QMetaObject::invokeMethod(control<QTimer>("Timer1"), "timeout");
}

void FormDriver::startNewCave()
{
    control<TRadioGroup>("RadioGroup1")->button(1)->click();
    type("Edit31", win1250::toUnicode(adminPassword));
    click("Button3");
}

void FormDriver::returnToSavedCave()
{
    control<TRadioGroup>("RadioGroup1")->button(0)->click();
    type("Edit31", win1250::toUnicode(adminPassword));
    click("Button3");
}

void FormDriver::login(const QString &name, const QString &password)
{
    control<QComboBox>("ComboBox1")->setEditText(name);
    type("MaskE1", password);
    click("Button1");
}

QString FormDriver::groupPassword(int group) const
{
    return win1250::toUnicode(passwords[group]);
}

void FormDriver::loginGroup(int group)
{
    login(win1250::toUnicode(groups[group].name), groupPassword(group));
}
