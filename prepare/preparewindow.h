// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "prepare/configurationfiles.h"
#include "prepare/preparedgame.h"

#include <QWidget>

class CaveEditor;
class GroupFields;
class QLabel;
class QLayout;
class QSpinBox;
class WordFields;

// "Kavernik: Príprava hry": the time limit, the code words, the passwords and the cave of the
// current folder, saved as the four files the next start-up reads, and the code cards and the
// password slips printed before any game. It never touches a running game or its data.txt.
class PrepareWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Beside { NoGame, RunningGame };

    explicit PrepareWindow(Beside game = Beside::NoGame, QWidget *parent = nullptr);

    PreparedGame game() const;
    bool hasUnsavedChanges() const { return game() != saved; }
    // Writes the four files when every word is right; false, with a message, otherwise. When the
    // folder's files changed since the window read them, it asks first, and may read them again instead.
    bool save();

signals:
    // The four files are written; a start-up reading them now finds the window's game.
    void filesSaved();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makeHeading(Beside game);
    QWidget *makeTimeLimit();
    QWidget *makeCave();
    QLayout *makeRoomValue(QWidget *box);
    QLayout *makeRandomCave(QWidget *box);
    QWidget *makeButtons();
    void readFolder();
    void showGame(const PreparedGame &game);
    void showStartupMessages(const QStringList &messages);
    void markCodesInPasswords();
    void showTotal();
    void fillRandomCave();
    void fitRandomTotal();
    void saveCodeCards();
    void savePasswordSlips();

    QSpinBox *hours;
    QSpinBox *minutes;
    QSpinBox *seconds;
    WordFields *codes;
    WordFields *passwords;
    GroupFields *groups;
    bool groupsKept = false;
    CaveEditor *caveEditor;
    QSpinBox *roomValue;
    QLabel *total;
    QSpinBox *randomTotal;
    QSpinBox *randomLowest;
    QSpinBox *randomHighest;
    QLabel *startupMessages;
    PreparedGame saved;
    FilesOnDisk filesRead;
};
