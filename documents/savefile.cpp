// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/savefile.h"

#include "core/filereplacement.h"
#include "core/sentences.h"
#include "platform/messages.h"

#include <QDir>
#include <QFile>

bool saveThroughDialog(const SaveQuestion &question, const std::function<QByteArray()> &contents,
                       QWidget *parent)
{
    const QString path = saveFileName(question, parent);
    if (path.isEmpty()) {
        ShowMessage(sentence::SaveCancelled);
        return false;
    }
    // A link chosen in the dialog is written through, as the name chosen asks, and stays a link.
    if (!replaceFile(QFile::encodeName(path).toStdString(), contents())) {
        ShowMessage(sentence::FileNotSaved.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // The dialog may have gone anywhere; whoever prints the file next must find it.
    ShowMessage(sentence::SavedTo.arg(QDir::toNativeSeparators(path)));
    return true;
}
