// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <filesystem>
#include <system_error>

namespace {

class ModalFileDialog final : public FileNameChooser
{
public:
    QString chooseSaveFileName(const SaveQuestion &question, QWidget *parent) override
    {
        return QFileDialog::getSaveFileName(parent, question.caption, question.proposedPath, question.filter);
    }

    QString chooseOpenFileName(const SaveQuestion &question, QWidget *parent) override
    {
        return QFileDialog::getOpenFileName(parent, question.caption, question.proposedPath, question.filter);
    }
};

// Not owned: it must live until it is replaced.
FileNameChooser *installedChooser = nullptr;

FileNameChooser &chooser()
{
    static ModalFileDialog dialog;
    return installedChooser ? *installedChooser : dialog;
}

} // namespace

void setFileNameChooser(FileNameChooser *chooser)
{
    installedChooser = chooser;
}

QString inWorkingFolder(const QString &fileName)
{
    const QString folder = QDir::currentPath();
    std::error_code error;
    // A name that Qt could not decode no longer encodes to the bytes the system reports. The
    // error_code overload does not throw; if it fails, its empty path differs too, and the link is
    // used.
    if (QFile::encodeName(folder).toStdString() == std::filesystem::current_path(error).native())
        return QDir(folder).filePath(fileName);
    // The file name is inserted last, so a "%1" inside it stays as it is.
    return QStringLiteral("/proc/%1/cwd/%2").arg(QCoreApplication::applicationPid()).arg(fileName);
}

QString saveFileName(const SaveQuestion &question, QWidget *parent)
{
    return chooser().chooseSaveFileName(question, parent);
}

QString openFileName(const SaveQuestion &question, QWidget *parent)
{
    return chooser().chooseOpenFileName(question, parent);
}
