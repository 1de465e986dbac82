// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doubles/recordingmessages.h"
#include "support/gamewindow.h"

#include <gtest/gtest.h>

// The window under test, with recorded message boxes.
class FormDriver : public ::testing::Test, public GameWindow
{
protected:
    void SetUp() override;
    void TearDown() override;
    void missingControl(const char *name) const override;

    RecordingMessages messages;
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
