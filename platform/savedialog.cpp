// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savedialog.h"

#include <QFileDialog>

namespace {

class ModalFileDialog final : public FileNameChooser
{
public:
    QString chooseSaveFileName(const SaveQuestion &question, QWidget *parent) override
    {
        return QFileDialog::getSaveFileName(parent, question.caption, question.proposedPath, question.filter);
    }
};

FileNameChooser *installedChooser = nullptr;

} // namespace

void setFileNameChooser(FileNameChooser *chooser)
{
    installedChooser = chooser;
}

QString saveFileName(const SaveQuestion &question, QWidget *parent)
{
    static ModalFileDialog dialog;
    return (installedChooser ? *installedChooser : dialog).chooseSaveFileName(question, parent);
}
