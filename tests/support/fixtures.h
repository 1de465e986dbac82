// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QString>

// The bytes of a sample game file from tests/fixtures/, or nothing when there is no such file.
AnsiString fixture(const QString &name);

// Where a sample file of tests/fixtures/ lies.
QString fixturePath(const QString &name);
