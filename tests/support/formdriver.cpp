// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/formdriver.h"

#include "platform/timeofday.h"

void FormDriver::SetUp()
{
    open();
    // Start-up's own messages are dropped, so a test sees those it causes.
    messages.texts.clear();
}

void FormDriver::TearDown()
{
    close();
}

void FormDriver::missingControl(const char *name) const
{
    ADD_FAILURE() << "The window has no control " << name;
}

void GameStarted::SetUp()
{
    FormDriver::SetUp();
    // The clock is set before the cave starts, as the start time is taken from it.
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
