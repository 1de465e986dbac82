// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QString>
#include <QTemporaryDir>

// Runs a test in an empty working folder of its own, where the game's files are looked for.
class WorkingFolder
{
public:
    WorkingFolder();
    ~WorkingFolder();

    void write(const QString &name, const AnsiString &bytes) const;
    AnsiString read(const QString &name) const;
    bool exists(const QString &name) const;
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
    QString previous;
};
