// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"

#include <QFile>

AnsiString fixture(const QString &name)
{
    // An empty file and one that cannot be opened give the same result.
    QFile file(QStringLiteral(KAVERNIK_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : AnsiString();
}
