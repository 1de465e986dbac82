// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>

// data.txt.lock beside data.txt, held for the whole run: a second copy of the game started in the
// same folder would overwrite this one's saves.
class FolderLock
{
public:
    FolderLock();

    // Whether this copy may play here. A lock left by a copy that no longer runs is taken over;
    // when a running copy holds it, the user has been told and this copy must end.
    bool acquire();

private:
    QLockFile lock;
};
