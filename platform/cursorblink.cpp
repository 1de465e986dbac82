// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cursorblink.h"

#include <QApplication>
#include <QEvent>

// Stops the text cursor's blinking after a quiet interval by setting the application-wide flash
// time to 0. The constructor needs an existing QApplication: it saves the flash time, filters the
// whole application's events and starts a single-shot timer. A key press, mouse press or wheel
// turn restores the saved time and restarts the timer.
CursorBlinkTimeout::CursorBlinkTimeout(std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent), flashTime(QApplication::cursorFlashTime())
{
    idle.setSingleShot(true);
    idle.setInterval(timeout);
    connect(&idle, &QTimer::timeout, this, [this] { blink(false); });
    qApp->installEventFilter(this);
    idle.start();
}

bool CursorBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        blink(true);
        idle.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CursorBlinkTimeout::blink(bool on)
{
    const int wanted = on ? flashTime : 0;
    if (QApplication::cursorFlashTime() != wanted)
        QApplication::setCursorFlashTime(wanted);
}
