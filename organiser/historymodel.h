// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/history.h"
#include "core/historyfilter.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSortFilterProxyModel>

#include <array>

// The game's history as a table, oldest first: the game time, the group beside a swatch of its
// colour, the event and its details. A group's colour is the one its history last gave it (a new
// cave, a return), at first the one it has in the game now.
class HistoryModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TimeColumn, GroupColumn, KindColumn, DetailsColumn, ColumnCount };

    explicit HistoryModel(const Groups &groups, QObject *parent = nullptr);

    void setEvents(const QList<HistoryEvent> &events);
    void append(const HistoryEvent &event);

    const HistoryEvent &event(int row) const { return rows[row].event; }
    // What a search looks through, made at the first search that needs it.
    const QString &searchKeyAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        HistoryEvent event;
        TColor color = 0;
        mutable QString searchKey;
    };

    Row rowOf(const HistoryEvent &event);
    QIcon swatch(TColor color) const;

    QList<Row> rows;
    std::array<TColor, GroupCount + 1> colors {};
    mutable QHash<TColor, QIcon> swatches;
};

// The rows of a HistoryModel that a filter shows, in the history's order.
class HistoryFilterModel final : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit HistoryFilterModel(HistoryModel *events, QObject *parent = nullptr);

    void setGroup(int group);
    void setSort(EventSort sort);
    // Words as typed; their accents and capitals do not count.
    void setSearch(const QString &words);

signals:
    // The rows shown are those of a new filter.
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void refilter();

    HistoryModel *events;
    HistoryFilter filter;
};
