// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/historywindow.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "core/ranking.h"
#include "core/sentences.h"
#include "organiser/historymodel.h"
#include "platform/buddylabel.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The widest text of a column's cells that are known before they come, in the table's font.
int widthOf(const QWidget *table, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, table->fontMetrics().horizontalAdvance(text));
    return widest;
}

// A label for the field, and the field named after it outright as well.
QLabel *namingLabel(QWidget *field, const QString &text)
{
    field->setAccessibleName(QString(text).remove(u'&').remove(u':'));
    return labelFor(text, field);
}

} // namespace

HistoryWindow::HistoryWindow(QWidget *game)
    : QWidget(game, Qt::Window)
    , events(new HistoryModel(groups, this))
    , shown(new HistoryFilterModel(events, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(sentence::HistoryTitle);
    events->setEvents(historySoFar());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filterRow());
    table = new QTreeView(this);
    layout->addWidget(namingLabel(table, sentence::HistoryEventsLabel));
    layout->addWidget(table, 1);
    setUpTable();
    layout->addLayout(bottomRow());
    // The whole counts every event, also one that the filters hide; the filter has taken it first.
    connect(events, &QAbstractItemModel::rowsInserted, this, &HistoryWindow::showCount);
    // Whatever the filters show, the newest of it is in view.
    connect(shown, &HistoryFilterModel::filterChanged, this, [this] {
        showCount();
        table->scrollToBottom();
    });
    connect(&gameHistory(), &GameHistory::recorded, this, &HistoryWindow::follow);
    showCount();
    resize(900, 520);
    search->setFocus();
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

// The count of the events shown, and "Zavrieť", last in the Tab order after the table.
QLayout *HistoryWindow::bottomRow()
{
    auto *row = new QHBoxLayout;
    count = new QLabel(this);
    row->addWidget(count, 1);
    auto *close = new QPushButton(sentence::CloseWindow, this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(close);
    QWidget::setTabOrder(search, group);
    QWidget::setTabOrder(group, sort);
    QWidget::setTabOrder(sort, table);
    QWidget::setTabOrder(table, close);
    return row;
}

QLayout *HistoryWindow::filterRow()
{
    auto *row = new QHBoxLayout;
    group = groupChoice();
    sort = sortChoice();
    search = new QLineEdit(this);
    search->setPlaceholderText(sentence::HistorySearchHint);
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::textChanged, shown, &HistoryFilterModel::setSearch);
    row->addWidget(namingLabel(search, sentence::HistorySearchLabel));
    row->addWidget(search, 1);
    row->addSpacing(12);
    row->addWidget(namingLabel(group, sentence::GroupLabel));
    row->addWidget(group);
    row->addSpacing(12);
    row->addWidget(namingLabel(sort, sentence::HistorySortLabel));
    row->addWidget(sort);
    return row;
}

// Every group or one of those taking part, by its name.
QComboBox *HistoryWindow::groupChoice()
{
    auto *choice = new QComboBox(this);
    choice->addItem(sentence::HistoryAllGroups, 0);
    for (const int number : takingPart(groups))
        choice->addItem(win1250::toUnicode(groups[number].name), number);
    connect(choice, &QComboBox::currentIndexChanged, this,
            [this, choice] { shown->setGroup(choice->currentData().toInt()); });
    return choice;
}

QComboBox *HistoryWindow::sortChoice()
{
    auto *choice = new QComboBox(this);
    const std::pair<const Sentence *, EventSort> sorts[] = {{&sentence::HistoryAllSorts, EventSort::all},
                                                          {&sentence::HistoryCodes, EventSort::codes},
                                                          {&sentence::HistorySteps, EventSort::steps},
                                                          {&sentence::HistoryVisits, EventSort::visits}};
    for (const auto &[text, sort] : sorts)
        choice->addItem(*text, int(sort));
    connect(choice, &QComboBox::currentIndexChanged, this,
            [this, choice] { shown->setSort(EventSort(choice->currentData().toInt())); });
    return choice;
}

// Rows of one height and columns sized from what they can hold, so a day's twenty thousand
// events open without measuring each one. A flat tree rather than a table view, which would tell
// screen readers of its corner as an empty pane.
void HistoryWindow::setUpTable()
{
    table->setModel(shown);
    table->setRootIsDecorated(false);
    table->setItemsExpandable(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    QHeaderView *header = table->header();
    header->setStretchLastSection(true);
    const int padding = 24;
    QStringList names {sentence::GroupColumn};
    for (const int number : takingPart(groups))
        names << win1250::toUnicode(groups[number].name);
    const QStringList longKinds {history::LoginRefused, history::StepRefused, history::ReturnToCave,
                                 history::ProgramStarted, history::ProgramClosed};
    header->resizeSection(HistoryModel::TimeColumn,
                          widthOf(table, {QStringLiteral("00:00:00"), sentence::GameTimeColumn}) + padding);
    // The swatch beside the name; a long name is cut rather than squeeze the details.
    header->resizeSection(HistoryModel::GroupColumn, std::min(240, widthOf(table, names) + padding + 16));
    header->resizeSection(HistoryModel::KindColumn, widthOf(table, longKinds) + padding);
    table->scrollToBottom();
}

// A new event joins the table; when the newest row was in view, the new one comes into view.
void HistoryWindow::follow(const HistoryEvent &event)
{
    const QScrollBar *bar = table->verticalScrollBar();
    const bool atBottom = bar->value() == bar->maximum();
    events->append(event);
    if (atBottom)
        table->scrollToBottom();
}

void HistoryWindow::showCount()
{
    count->setText(sentence::HistoryShown.arg(shown->rowCount()).arg(events->rowCount()));
}

