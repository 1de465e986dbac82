#pragma once

#include "platform/timeofday.h"

// A time of day that only moves when a test says so; installed for the lifetime of the object.
class SettableClock : public Clock
{
public:
    explicit SettableClock(TDateTime start = EncodeTime(10, 0, 0)) : now(start) { setClock(this); }
    ~SettableClock() override { setClock(nullptr); }

    TDateTime timeOfDay() const override { return now; }
    void set(TDateTime time) { now = time; }
    void advance(TDateTime by) { now += by; }

    TDateTime now;
};
