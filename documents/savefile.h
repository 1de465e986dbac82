// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/savedialog.h"

#include <QByteArray>

#include <functional>

class QWidget;

// Asks where to save, then writes the file whole or not at all. A cancelled dialog or a file that
// cannot be written is said in a message, and so is where a written file went; nothing else
// changes. The contents are made once a place is chosen, so they are those of the moment of
// saving. Returns whether the file is written.
bool saveThroughDialog(const SaveQuestion &question, const std::function<QByteArray()> &contents,
                       QWidget *parent);
