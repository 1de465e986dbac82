// SPDX-License-Identifier: GPL-3.0-or-later
// A day's history of twenty thousand events: the window "Priebeh hry" opened on it, its reading
// alone, and a search through it.
#include "core/gamestate.h"
#include "core/history.h"
#include "core/historyevents.h"
#include "organiser/historymodel.h"
#include "organiser/historywindow.h"
#include "platform/win1250.h"
#include "support/workingfolder.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

constexpr int DaysEvents = 20000;

// Six groups taking turns, each visit a login, a charge pass with codes and a wrong word, ten
// steps (every third one finding treasure), a refused step and the leaving, from 9:00 on.
HistoryEvent eventAt(int number)
{
    const int group = number / 14 % GroupCount + 1;
    const int inVisit = number % 14;
    const QTime time = QTime(9, 0).addSecs(number);
    HistoryEvent event {QDateTime(QDate(2026, 12, 16), time), EncodeTime(0, 0, 0) + number * OneSecond / 2, group,
                        QStringLiteral("Skupina %1").arg(group), history::Step, QString()};
    if (inVisit == 0) {
        event.kind = history::Login;
    } else if (inVisit == 1) {
        event.kind = history::Charge;
        const int wrongCode = (number + 7) % 30 + 1;
        event.details = history::chargeDetails({{number % 30 + 1}, {{wrongCode, QStringLiteral("ľadovec")}}});
    } else if (inVisit == 12) {
        event.kind = history::StepRefused;
        event.details = history::refusedStepDetails({0, 3}, {-1, 0}, StepResult::edge);
    } else if (inVisit == 13) {
        event.kind = history::LeftCave;
    } else {
        event.details = history::stepDetails({{inVisit, 3}, {inVisit + 1, 3}, inVisit % 3 == 0 ? 5 : 0});
    }
    return event;
}

// The history file of a day, written at once rather than an event at a time.
void writeDaysHistory()
{
    const HistoryEvent first = eventAt(0);
    appendToHistory(first);
    QByteArray lines;
    for (int number = 1; number < DaysEvents; ++number)
        lines += historyLine(eventAt(number));
    QFile file(HistoryFile);
    file.open(QIODevice::Append);
    file.write(lines);
}

class DaysHistory
{
public:
    DaysHistory()
    {
        resetGameState();
        for (int group = 1; group <= GroupCount; ++group)
            groups[group].name = win1250::fromUnicode(QStringLiteral("Skupina %1").arg(group));
        writeDaysHistory();
    }
    ~DaysHistory() { resetGameState(); }

private:
    WorkingFolder folder;
};

// From the menu's click to the window on the screen with its rows painted.
void openHistoryWindow(benchmark::State &state)
{
    DaysHistory day;
    for (auto _ : state) {
        HistoryWindow window(nullptr);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(openHistoryWindow)->Unit(benchmark::kMillisecond);

void readDaysHistory(benchmark::State &state)
{
    DaysHistory day;
    for (auto _ : state)
        benchmark::DoNotOptimize(historySoFar());
}
BENCHMARK(readDaysHistory)->Unit(benchmark::kMillisecond);

// "Did anyone type ľadovec?" typed without its accent into the open window: the first search
// makes every event's search text, as the window's first search does.
void searchDaysHistory(benchmark::State &state)
{
    DaysHistory day;
    for (auto _ : state) {
        state.PauseTiming();
        HistoryWindow window(nullptr);
        window.show();
        QCoreApplication::processEvents();
        auto *search = window.findChild<QLineEdit *>();
        state.ResumeTiming();
        search->setText(QStringLiteral("ladovec"));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(searchDaysHistory)->Unit(benchmark::kMillisecond);

} // namespace
