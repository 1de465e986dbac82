// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fixtures.h"

#include <QFile>

QString fixturePath(const QString &name)
{
    return QStringLiteral(KAVERNIK_FIXTURES "/") + name;
}

AnsiString fixture(const QString &name)
{
    QFile file(fixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : AnsiString();
}
