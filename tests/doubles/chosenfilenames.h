// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/savedialog.h"

#include <QList>
#include <QStringList>

// Answers the save dialog from a list, an empty text meaning Cancel; records what it was asked.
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

    QStringList answers;
    QList<SaveQuestion> asked;
};
