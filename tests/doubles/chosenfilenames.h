// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/savedialog.h"

#include <QList>
#include <QStringList>

// Answers the save and open dialogs from a list, an empty text meaning Cancel; records what they were asked.
class ChosenFileNames : public FileNameChooser
{
public:
    ChosenFileNames() { setFileNameChooser(this); }
    ~ChosenFileNames() override { setFileNameChooser(nullptr); }

    QString chooseSaveFileName(const SaveQuestion &question, QWidget *) override
    {
        asked << question;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QString chooseOpenFileName(const SaveQuestion &question, QWidget *parent) override
    {
        return chooseSaveFileName(question, parent);
    }

    QStringList answers;
    QList<SaveQuestion> asked;
};
