// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gamewindow.h"

#include "core/gamestate.h"
#include "core/loginrule.h"
#include "platform/tradiogroup.h"
#include "platform/win1250.h"
#include "shell/Unit1.h"

#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

void typeKeys(QWindow *window, const QString &text)
{
    // Each character travels as the event's text with no key code, so letters that have no key of
    // their own arrive too. Sent to the window, it reaches whichever widget has the focus at that
    // moment.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

std::unique_ptr<QMainWindow> newMainWindow()
{
    return std::make_unique<TForm1>();
}

void readConfigurationAgain(QMainWindow *window)
{
    static_cast<TForm1 *>(window)->readConfiguration();
}

void goThroughEveryScreen(QMainWindow &form)
{
    const auto press = [&form](const char *name) {
        auto *button = form.findChild<QAbstractButton *>(QString::fromLatin1(name));
        if (!button)
            qFatal("The game did not reach the screen of %s", name);
        button->click();
    };
    const auto login = [&](const AnsiString &name, const AnsiString &password) {
        form.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setEditText(win1250::toUnicode(name));
        form.findChild<QLineEdit *>(QStringLiteral("MaskE1"))->setText(win1250::toUnicode(password));
        press("Button1");
    };
    form.findChild<TRadioGroup *>(QStringLiteral("RadioGroup1"))->button(1)->click();
    form.findChild<QLineEdit *>(QStringLiteral("Edit31"))->setText(win1250::toUnicode(adminPassword));
    press("Button3");
    login(groups[1].name, passwords[1]);
    press("Button4");
    login(AdminName, adminPassword);
    press("Button5");
}

void GameWindow::open()
{
    resetGameState();
    form = newMainWindow();
    form->show();
}

void GameWindow::close()
{
    // The form goes first, so no window is left on the state being reset.
    form.reset();
    resetGameState();
}

void GameWindow::missingControl(const char *name) const
{
    qFatal("The window has no control %s", name);
}

QString GameWindow::text(const char *label) const
{
    return control<QLabel>(label)->text();
}

bool GameWindow::shown(const char *widget) const
{
    const QWidget *found = control<QWidget>(widget);
    // isVisible() is also false when a parent is hidden, so a control on a hidden screen does not
    // count as shown.
    return found->isVisible() && found->isEnabled();
}

void GameWindow::type(const char *edit, const QString &text)
{
    QLineEdit *field = control<QLineEdit>(edit);
    field->clear();
    // Key by key as a keyboard types, accented letters included.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void GameWindow::click(const char *button)
{
    QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
}

void GameWindow::pressEnter(const char *widget)
{
    QTest::keyClick(control<QWidget>(widget), Qt::Key_Return);
}

// A tick, and the message it leaves for the event loop when it sends a group out.
void GameWindow::tick()
{
    // Emitting the timer's signal by name runs its handler at once, without waiting for the
    // interval.
    QMetaObject::invokeMethod(control<QTimer>("Timer1"), "timeout");
    // Only queued calls to the form are delivered here; other events stay pending.
    QCoreApplication::sendPostedEvents(form.get(), QEvent::MetaCall);
}

void GameWindow::startNewCave()
{
    control<TRadioGroup>("RadioGroup1")->button(1)->click();
    type("Edit31", win1250::toUnicode(adminPassword));
    click("Button3");
}

void GameWindow::returnToSavedCave()
{
    control<TRadioGroup>("RadioGroup1")->button(0)->click();
    type("Edit31", win1250::toUnicode(adminPassword));
    click("Button3");
}

void GameWindow::login(const QString &name, const QString &password)
{
    // The name is set as edit text, so it need not be among the list's entries.
    control<QComboBox>("ComboBox1")->setEditText(name);
    type("MaskE1", password);
    click("Button1");
}

void GameWindow::loginAdmin()
{
    login(QStringLiteral("admin"), win1250::toUnicode(adminPassword));
}

void GameWindow::triggerAsAdmin(const char *action)
{
    loginAdmin();
    control<QAction>(action)->trigger();
}

QString GameWindow::groupPassword(int group) const
{
    return win1250::toUnicode(passwords[group]);
}

void GameWindow::loginGroup(int group)
{
    // Name and password are read from the game state at the time of the call, so the group's data
    // must already be loaded.
    login(win1250::toUnicode(groups[group].name), groupPassword(group));
}

// The window is the program's own: only the driver knows it as more than a main window.
void GameWindow::drawCave()
{
    static_cast<TForm1 *>(form.get())->drawCave();
}

void GameWindow::drawTreasureChart()
{
    static_cast<TForm1 *>(form.get())->drawTreasureChart();
}

void GameWindow::fillOverview()
{
    static_cast<TForm1 *>(form.get())->fillOverview();
}
