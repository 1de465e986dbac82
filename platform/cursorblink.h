// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// The text cursor blinks only for a while after the last key or click, as desktops make it do: a
// game that waits all day at its login would otherwise wake the machine ten times a second.
class CursorBlinkTimeout : public QObject
{
public:
    explicit CursorBlinkTimeout(std::chrono::milliseconds timeout, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void blink(bool on);

    QTimer idle;
    int flashTime;
};
