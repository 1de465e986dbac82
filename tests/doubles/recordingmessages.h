// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/messages.h"

#include <QStringList>

#include <functional>

// Records every message instead of showing a box; installed for the lifetime of the object.
class RecordingMessages : public MessageSink
{
public:
    RecordingMessages();
    ~RecordingMessages() override;

    void showMessage(const QString &text) override;

    QStringList texts;
    // Runs "while the box is open", once per message, with the message's text.
    std::function<void(const QString &)> whileOpen;
};
