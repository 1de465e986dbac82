// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folderlock.h"

#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/messages.h"

FolderLock::FolderLock()
    : lock(SavedGameFile + QStringLiteral(".lock"))
{
    // Only a lock whose copy has died is stale, however long a game has been going.
    lock.setStaleLockTime(0);
}

bool FolderLock::acquire()
{
    if (lock.tryLock(0))
        return true;
    if (lock.error() == QLockFile::LockFailedError) {
        ShowMessage(sentence::AnotherCopyRuns);
        return false;
    }
    // Where no lock can be made, as in a read-only folder, no save can be made either: nothing to guard.
    return true;
}
