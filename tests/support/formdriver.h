#pragma once

#include "doubles/pickedcolors.h"
#include "doubles/recordingmessages.h"
#include "doubles/settableclock.h"
#include "support/workingfolder.h"

#include "shell/Unit1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

// Drives the real main window through its controls, in an empty working folder, with recorded
// message boxes, a settable clock and a scripted colour dialog.
class FormDriver : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    template<typename T>
    T *control(const char *name) const
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(const char *label) const;
    bool shown(const char *widget) const;

    void type(const char *edit, const QString &text);
    void click(const char *button);
    void pressEnter(const char *widget);
    void tick();

    // The administrator's set-up with the names and colours on screen: a new cave, or the return.
    void startNewCave();
    void returnToSavedCave();
    void login(const QString &name, const QString &password);
    void loginGroup(int group);
    QString groupPassword(int group) const;

    WorkingFolder folder;
    RecordingMessages messages;
    SettableClock clock;
    PickedColors colors;
    std::unique_ptr<TForm1> form;
};

// A new cave with the names on screen, started at 10:00, on the entrance screen.
class GameStarted : public FormDriver
{
protected:
    void SetUp() override;
};

// The same with group 1 in the cave.
class GroupInside : public GameStarted
{
protected:
    void SetUp() override;
};
