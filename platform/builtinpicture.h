// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// One of the program's own pictures, in a format that Qt reads itself (BMP, PNG), read by Qt's
// reader for its suffix alone. Given only a name, Qt first loads every image plugin (the JPEG
// one with its decoder) to ask whether it reads that format.
QImage builtInPicture(const QString &resource);
