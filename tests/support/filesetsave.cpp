// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the four configuration files of one folder into another as the preparation window saves
// them: a process of its own, which the tests kill at a chosen system call.
#include "core/fileset.h"

#include <QFile>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    QList<WholeFile> files;
    for (const char *name : {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"}) {
        QFile source(QFile::decodeName(argv[1]) + u'/' + QLatin1String(name));
        if (!source.open(QIODevice::ReadOnly))
            return 2;
        files.append({QLatin1String(name), source.readAll()});
    }
    return replaceFileSet(argv[2], files).isEmpty() ? 0 : 1;
}
