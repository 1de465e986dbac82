// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/historymodel.h"

#include "core/historyevents.h"
#include "core/sentences.h"
#include "platform/framedcolor.h"


namespace {

constexpr int SwatchSize = 12;

} // namespace

HistoryModel::HistoryModel(const Groups &groups, QObject *parent)
    : QAbstractTableModel(parent)
{
    for (int group = 1; group <= GroupCount; ++group)
        colors[group] = groups[group].color;
}

void HistoryModel::setEvents(const QList<HistoryEvent> &events)
{
    beginResetModel();
    rows.clear();
    rows.reserve(events.size());
    for (const HistoryEvent &event : events)
        rows << rowOf(event);
    endResetModel();
}

void HistoryModel::append(const HistoryEvent &event)
{
    const int row = int(rows.size());
    beginInsertRows({}, row, row);
    rows << rowOf(event);
    endInsertRows();
}

// A group's colour as its history gives it at the moment of the event.
HistoryModel::Row HistoryModel::rowOf(const HistoryEvent &event)
{
    const bool byGroup = isGroupNumber(event.group);
    if (byGroup && event.kind == history::GroupInGame) {
        if (const std::optional<history::GroupDetails> group = history::readGroupDetails(event.details))
            colors[event.group] = group->color;
    }
    return {event, byGroup ? colors[event.group] : TColor(0), QString()};
}

const QString &HistoryModel::searchKeyAt(int row) const
{
    const Row &at = rows[row];
    if (at.searchKey.isEmpty())
        at.searchKey = searchKeyOf(at.event);
    return at.searchKey;
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Row &row = rows[index.row()];
    const HistoryEvent &event = row.event;
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case TimeColumn:
            return TimeToStr(event.gameTime);
        case GroupColumn:
            return event.groupName;
        case KindColumn:
            return event.kind;
        case DetailsColumn:
            return event.details;
        }
    }
    // A screen reader says what an empty cell means rather than nothing.
    if (role == Qt::AccessibleTextRole && data(index, Qt::DisplayRole).toString().isEmpty())
        return QString(column == GroupColumn ? sentence::HistoryWholeGame : sentence::HistoryNoDetails);
    if (role == Qt::DecorationRole && column == GroupColumn && event.group != 0)
        return swatch(row.color);
    if (role == Qt::ToolTipRole) {
        if (column == TimeColumn)
            return sentence::WrittenAt.arg(event.moment.toString(QStringLiteral("d. M. yyyy H:mm:ss")));
        if (column == DetailsColumn)
            return event.details;
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const Sentence *titles[ColumnCount] = {&sentence::GameTimeColumn, &sentence::GroupColumn, &sentence::EventColumn,
                                          &sentence::DetailsColumn};
    return section >= 0 && section < ColumnCount ? QString(*titles[section]) : QVariant();
}

// The group's colour in a dark frame, so white and yellow show on a light table too.
QIcon HistoryModel::swatch(TColor color) const
{
    auto found = swatches.constFind(color);
    if (found != swatches.constEnd())
        return *found;
    return *swatches.insert(color, QIcon(framedSwatch(SwatchSize, toQColor(color))));
}

HistoryFilterModel::HistoryFilterModel(HistoryModel *events, QObject *parent)
    : QSortFilterProxyModel(parent)
    , events(events)
{
    setSourceModel(events);
}

void HistoryFilterModel::setGroup(int group)
{
    filter.group = group;
    refilter();
}

void HistoryFilterModel::setSort(EventSort sort)
{
    filter.sort = sort;
    refilter();
}

void HistoryFilterModel::setSearch(const QString &words)
{
    const QString wanted = searchKey(words.trimmed());
    if (wanted == filter.wanted)
        return;
    filter.wanted = wanted;
    refilter();
}

void HistoryFilterModel::refilter()
{
    invalidateFilter();
    emit filterChanged();
}

bool HistoryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    static const QString none;
    const QString &key = filter.wanted.isEmpty() ? none : events->searchKeyAt(sourceRow);
    return shows(filter, events->event(sourceRow), key);
}
