// One step and one charge pass through the real window, beside the atomic save alone.
#include "core/gamestate.h"
#include "core/savedgame.h"
#include "platform/messages.h"
#include "platform/win1250.h"
#include "shell/Unit1.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class SilentMessages final : public MessageSink
{
public:
    void showMessage(const QString &) override {}
};

// A window after the set-up with group 1 in the cave, in a folder of its own.
class GameInProgress
{
public:
    GameInProgress() : previous(QDir::currentPath())
    {
        QDir::setCurrent(folder.path());
        setMessageSink(&silent);
        resetGameState();
        form = std::make_unique<TForm1>();
        form->findChild<QLineEdit *>("Edit31")->setText(win1250::toUnicode(adminPassword));
        button("Button3")->click();
        enter();
    }

    ~GameInProgress()
    {
        form.reset();
        setMessageSink(nullptr);
        QDir::setCurrent(previous);
    }

    void enter()
    {
        form->findChild<QComboBox *>("ComboBox1")->setEditText(win1250::toUnicode(groups[1].name));
        form->findChild<QLineEdit *>("MaskE1")->setText(win1250::toUnicode(passwords[1]));
        button("Button1")->click();
    }

    QPushButton *button(const char *name) const { return form->findChild<QPushButton *>(name); }
    QLineEdit *codeField(int code) const { return form->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(code)); }

    std::unique_ptr<TForm1> form;

private:
    QTemporaryDir folder;
    QString previous;
    SilentMessages silent;
};

void oneStep(benchmark::State &state)
{
    GameInProgress game;
    QPushButton *right = game.button("BitBtnRight");
    QPushButton *left = game.button("BitBtnLeft");
    bool toTheRight = true;
    for (auto _ : state) {
        groups[1].light = 1000;
        (toTheRight ? right : left)->click();
        toTheRight = !toTheRight;
    }
}
BENCHMARK(oneStep);

void chargePassOfThirtyWords(benchmark::State &state)
{
    GameInProgress game;
    for (auto _ : state) {
        state.PauseTiming();
        groups[1].codeUsed.fill(0);
        game.enter();
        for (int code = 1; code <= CodeCount; ++code)
            game.codeField(code)->setText(win1250::toUnicode(codes[code]));
        state.ResumeTiming();
        game.button("Button2")->click();
    }
}
BENCHMARK(chargePassOfThirtyWords);

} // namespace
