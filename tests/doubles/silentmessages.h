// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messages.h"

// Swallows every message; installed for the lifetime of the object.
class SilentMessages final : public MessageSink
{
public:
    SilentMessages() { setMessageSink(this); }
    ~SilentMessages() override { setMessageSink(nullptr); }

    void showMessage(const QString &) override {}
};
