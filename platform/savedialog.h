// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What a save or open dialog asks: its title, the file or folder it proposes and the kinds of
// file it lists.
struct SaveQuestion
{
    QString caption;
    QString proposedPath;
    QString filter;
};

// Where the save dialog gets its answer; tests install a chooser that answers at once.
class FileNameChooser
{
public:
    virtual ~FileNameChooser() = default;
    // The chosen path, or an empty text when the dialog was cancelled.
    virtual QString chooseSaveFileName(const SaveQuestion &question, QWidget *parent) = 0;
    // The chosen file to read, or an empty text when the dialog was cancelled.
    virtual QString chooseOpenFileName(const SaveQuestion &question, QWidget *parent) = 0;
};

// Installs a chooser; nullptr goes back to the modal file dialogs.
void setFileNameChooser(FileNameChooser *chooser);

// A file in the working folder, named so that a dialog opens there. A folder whose name is not
// valid UTF-8 has no Qt path of its own, so it is reached through the process's link to it.
QString inWorkingFolder(const QString &fileName);

// Asks where to save a file; empty when cancelled.
QString saveFileName(const SaveQuestion &question, QWidget *parent);

// Asks which file to read; empty when cancelled.
QString openFileName(const SaveQuestion &question, QWidget *parent);
