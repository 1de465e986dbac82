// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/workingfolder.h"

#include <QDir>
#include <QFile>

WorkingFolder::WorkingFolder()
    : previous(QDir::currentPath())
{
    // The old path is already saved by the initialiser; afterwards relative file names resolve
    // inside the temporary folder.
    QDir::setCurrent(folder.path());
}

WorkingFolder::~WorkingFolder()
{
    // This runs before the members are destroyed, so the process has left the temporary folder
    // when it is deleted.
    QDir::setCurrent(previous);
}

void WorkingFolder::write(const QString &name, const AnsiString &bytes) const
{
    QFile file(folder.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

AnsiString WorkingFolder::read(const QString &name) const
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : AnsiString();
}

bool WorkingFolder::exists(const QString &name) const
{
    return QFile::exists(folder.filePath(name));
}
