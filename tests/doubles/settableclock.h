// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timeofday.h"

#include <QElapsedTimer>

// A time of day that only moves when a test says so, or with real time once it runs; installed for
// the lifetime of the object.
class SettableClock : public Clock
{
public:
    explicit SettableClock(TDateTime start = EncodeTime(10, 0, 0)) : now(start) { setClock(this); }
    ~SettableClock() override { setClock(nullptr); }

    TDateTime timeOfDay() const override
    {
        return running.isValid() ? now + running.elapsed() / double(MsecsPerDay) : now;
    }
    // Stands still at `time`, also after running.
    void set(TDateTime time)
    {
        now = time;
        running.invalidate();
    }
    void advance(TDateTime by) { now += by; }
    // From `time` on, the clock moves on with real time, as the system's clock does.
    void runFrom(TDateTime time)
    {
        now = time;
        running.start();
    }

    TDateTime now;

private:
    QElapsedTimer running;
};
