// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/savefile.h"

#include "core/sentences.h"
#include "platform/messages.h"

#include <QDir>
#include <QSaveFile>

namespace {

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool saveThroughDialog(const SaveQuestion &question, const std::function<QByteArray()> &contents,
                       QWidget *parent)
{
    const QString path = saveFileName(question, parent);
    if (path.isEmpty()) {
        ShowMessage(sentence::SaveCancelled);
        return false;
    }
    if (!writeWhole(path, contents())) {
        ShowMessage(sentence::FileNotSaved.arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}
