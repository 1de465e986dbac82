// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/recordingmessages.h"

// Registers itself as the message sink, then logs each text before running the optional hook.
RecordingMessages::RecordingMessages()
{
    setMessageSink(this);
}

RecordingMessages::~RecordingMessages()
{
    setMessageSink(nullptr);
}

void RecordingMessages::showMessage(const QString &text)
{
    texts << text;
    // Calling an empty std::function would throw.
    if (whileOpen)
        whileOpen(text);
}
