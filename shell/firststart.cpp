// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/firststart.h"

#include "core/configuration.h"
#include "core/sentences.h"
#include "platform/messages.h"

#include <QDir>

// Shortens a folder for display and decides whether a start should first offer the preparation.
// The slash added to the home path keeps a mere common prefix from matching: with home /home/a,
// /home/a/hry becomes ~/hry, but /home/ab stays whole.
QString folderAsShown(const QString &folder, const QString &home)
{
    const QString clean = QDir::cleanPath(folder);
    const QString cleanHome = QDir::cleanPath(home);
    if (clean == cleanHome)
        return QStringLiteral("~");
    if (cleanHome != QStringLiteral("/") && clean.startsWith(cleanHome + u'/'))
        return u'~' + clean.mid(cleanHome.size());
    return QDir::toNativeSeparators(clean);
}

bool wantsPreparationFirst(bool startedFromMenu)
{
    if (!startedFromMenu || holdsConfiguration(QDir::current()))
        return false;
    // Through links alike: a home folder reached by a link still shows as "~".
    const QString home = QDir(QDir::homePath()).canonicalPath();
    // canonicalPath is empty for a home folder that does not exist, so the unresolved path stands
    // in.
    const QString folder = folderAsShown(QDir::current().canonicalPath(), home.isEmpty() ? QDir::homePath() : home);
    return askQuestion(sentence::NoGamePrepared.arg(folder), sentence::PrepareGameFirst, sentence::PlayWithBuiltInWords);
}
