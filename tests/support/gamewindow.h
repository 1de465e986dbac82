// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doubles/pickedcolors.h"
#include "doubles/settableclock.h"
#include "support/workingfolder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <memory>

class QWindow;

// The main window as the program makes it, on the game state as it stands.
std::unique_ptr<QMainWindow> newMainWindow();
// The window reads the folder's four files again, as a preparation saved from the set-up screen asks.
void readConfigurationAgain(QMainWindow *window);

// Types `text` through `window`, as a keyboard does, into whatever holds the keyboard there.
void typeKeys(QWindow *window, const QString &text);

// Takes a window just made, on its set-up screen, once through every screen as a game goes: a new
// cave, group 1's visit, the administrator's overview, and back at the entrance. A screen's
// controls are made when it is first shown, so afterwards every control of the window exists.
void goThroughEveryScreen(QMainWindow &form);

// Drives the real main window through its controls, in an empty working folder, with a settable
// clock and a scripted colour dialog; the tests and the benchmarks both play through it. Whoever
// uses it installs the message sink before open(), since start-up already reports missing files.
class GameWindow
{
public:
    virtual ~GameWindow() = default;

    // A new window on fresh game state; close() drops it and resets the state again.
    void open();
    void close();

    template<typename T>
    T *control(const char *name) const
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            missingControl(name);
        return found;
    }

    QString text(const char *label) const;
    bool shown(const char *widget) const;

    void type(const char *edit, const QString &text);
    void click(const char *button);
    void pressEnter(const char *widget);
    void tick();

    // The window's drawings from the game state as it stands, as a handler runs them.
    void drawCave();
    void drawTreasureChart();
    void fillOverview();

    // The administrator's set-up with the names and colours on screen: a new cave, or the return.
    void startNewCave();
    void returnToSavedCave();
    void login(const QString &name, const QString &password);
    void loginAdmin();
    // The administrator's overview, and there the menu entry `action`.
    void triggerAsAdmin(const char *action);
    void loginGroup(int group);
    QString groupPassword(int group) const;

    WorkingFolder folder;
    SettableClock clock;
    PickedColors colors;
    std::unique_ptr<QMainWindow> form;

protected:
    virtual void missingControl(const char *name) const;
};
