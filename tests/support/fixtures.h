#pragma once

#include "platform/ansistring.h"

#include <QString>

// The bytes of a sample game file from tests/fixtures/, or nothing when there is no such file.
AnsiString fixture(const QString &name);
