// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history.h"

#include <QWidget>

class HistoryFilterModel;
class HistoryModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeView;

// "Priebeh hry": the game's history as a table for the administrator's questions, newest at the
// bottom, filtered by group and by sort of event, searched for a word. It reads the history file
// once when it opens and then follows the game's new events as they are recorded; while the
// newest row is in view, it stays in view. It shows the words the groups typed, so it belongs on
// the administrator's own screen. Escape closes it.
class HistoryWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryWindow(QWidget *game);

private:
    QLayout *filterRow();
    QLayout *bottomRow();
    QComboBox *groupChoice();
    QComboBox *sortChoice();
    void setUpTable();
    void follow(const HistoryEvent &event);
    void showCount();

    HistoryModel *events;
    HistoryFilterModel *shown;
    QComboBox *group;
    QComboBox *sort;
    QLineEdit *search;
    QTreeView *table;
    QLabel *count;
};
