// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"
#include "organiser/scoreboard.h"
#include "shell/Unit2.h"
#include "support/formdriver.h"
#include "support/textcontrast.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// A dark desktop theme as GNOME's dark style or a dark Qt style hands it to every program.
QPalette darkDesktopPalette()
{
    const QColor ground(0x35, 0x35, 0x35);
    const QColor field(0x2a, 0x2a, 0x2a);
    const QColor text(0xee, 0xee, 0xee);
    QPalette dark(ground);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
        dark.setColor(role, ground);
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::AlternateBase, QPalette::ToolTipBase})
        dark.setColor(role, field);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::ToolTipText, QPalette::BrightText})
        dark.setColor(role, text);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Where a text control draws its text, in its window: a radio button's text beside its mark.
QRect textArea(const QWidget *control)
{
    QRect area = control->contentsRect();
    if (const auto *radio = qobject_cast<const QRadioButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        area = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
    }
    return QRect(control->mapTo(control->window(), area.topLeft()), area.size())
        .intersected(control->window()->rect());
}

// The labels and radio buttons with a text that a user can see: not empty, not under a panel.
QList<QWidget *> visibleTexts(QWidget *window)
{
    QList<QWidget *> texts;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const auto *label = qobject_cast<QLabel *>(control);
        const auto *radio = qobject_cast<QRadioButton *>(control);
        const bool hasText = (label && !label->text().isEmpty()) || (radio && !radio->text().isEmpty());
        const QPoint centre = control->mapTo(window, control->rect().center());
        if (hasText && control->isVisible() && window->childAt(centre) == control)
            texts << control;
    }
    return texts;
}

// A text by its screen and its control's name, or its own words where the control has no name.
QString placeOf(const char *screen, const QWidget *text)
{
    const auto *radio = qobject_cast<const QRadioButton *>(text);
    const QString control = radio && radio->objectName().isEmpty() ? radio->text() : text->objectName();
    return QStringLiteral("%1/%2").arg(QLatin1String(screen), control);
}

} // namespace

// Every screen of the game in turn, each on a window of its own, at 10:00 of a new cave.
class ScreenWalk : public FormDriver
{
public:
    QWidget *setUpScreen() { return form.get(); }

    QWidget *entrance()
    {
        startNewCave();
        return form.get();
    }

    QWidget *play()
    {
        startNewCave();
        loginGroup(1);
        return form.get();
    }

    QWidget *overview()
    {
        startNewCave();
        loginAdmin();
        return form.get();
    }

    QWidget *aboutBox()
    {
        extraWindow = std::make_unique<TForm2>();
        extraWindow->show();
        return extraWindow.get();
    }

    QWidget *scoreboard()
    {
        startNewCave();
        extraWindow = std::make_unique<Scoreboard>(form.get());
        extraWindow->show();
        return extraWindow.get();
    }

    // Each screen on a new window, under whatever palette the application has now.
    void forEachScreen(const std::function<void(const char *name, QWidget *window)> &look)
    {
        // One screen of the game, brought up on a fresh window: the window to look at.
        struct Screen
        {
            const char *name;
            QWidget *(ScreenWalk::*show)();
        };
        const Screen screens[] = {
            {"setup", &ScreenWalk::setUpScreen},       {"entrance", &ScreenWalk::entrance},
            {"play", &ScreenWalk::play},         {"overview", &ScreenWalk::overview},
            {"about", &ScreenWalk::aboutBox},    {"scoreboard", &ScreenWalk::scoreboard},
        };
        for (const Screen &screen : screens) {
            extraWindow.reset();
            close();
            open();
            clock.set(EncodeTime(10, 0, 0));
            QWidget *window = (this->*screen.show)();
            QCoreApplication::processEvents();
            look(screen.name, window);
        }
        extraWindow.reset();
    }

    // Another window takes the keyboard, as when a user works elsewhere: `window` then draws with
    // its palette's inactive colours, which a window that has the keyboard never shows.
    void deactivate(QWidget *window)
    {
        elsewhere = std::make_unique<QWidget>();
        elsewhere->show();
        elsewhere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(elsewhere.get()));
        ASSERT_FALSE(window->isActiveWindow());
    }

protected:
    void TearDown() override
    {
        elsewhere.reset();
        extraWindow.reset();
        FormDriver::TearDown();
        QApplication::setPalette(QPalette());
    }

    std::unique_ptr<QWidget> extraWindow;
    std::unique_ptr<QWidget> elsewhere;
};

// Under a dark desktop palette every label and radio button of every screen stays readable: at
// least 4.5 : 1 against its ground, or, where the game gives a text a lighter colour of its own,
// no less than that colour has under the default palette.
TEST_F(ScreenWalk, everyTextStaysReadableUnderADarkDesktopPalette)
{
    QHash<QString, double> byDefault;
    forEachScreen([&](const char *name, QWidget *window) {
        const QImage picture = window->grab().toImage();
        for (const QWidget *text : visibleTexts(window))
            byDefault[placeOf(name, text)] = textContrast(picture, textArea(text));
    });
    ASSERT_GT(byDefault.size(), 60) << "the walk found too few texts to be a walk";

    QApplication::setPalette(darkDesktopPalette());
    for (const bool active : {true, false}) {
        const char *state = active ? "active" : "inactive";
        int looked = 0;
        forEachScreen([&](const char *name, QWidget *window) {
            if (!active)
                deactivate(window);
            ASSERT_EQ(window->isActiveWindow(), active) << name;
            const QImage picture = window->grab().toImage();
            for (const QWidget *text : visibleTexts(window)) {
                const QString where = placeOf(name, text);
                const double wanted = std::min(4.5, byDefault.value(where, 4.5) - 0.01);
                EXPECT_GE(textContrast(picture, textArea(text)), wanted) << where.toStdString() << ", " << state;
                ++looked;
            }
        });
        EXPECT_EQ(looked, byDefault.size()) << "the dark palette showed other texts than the default one, " << state;
    }
}

// The scoreboard paints its own ground and clock, so a dark palette leaves every pixel of it.
TEST_F(ScreenWalk, scoreboardIsTheSameUnderADarkDesktopPalette)
{
    startNewCave();
    Scoreboard board(form.get());
    board.show();
    const QImage byDefault = board.grab().toImage();
    QApplication::setPalette(darkDesktopPalette());
    QCoreApplication::processEvents();
    EXPECT_EQ(board.grab().toImage(), byDefault);
}

// Under the default palette at scale 1, every screen looks exactly as it did before the game set
// its own text colours: the pictures in fixtures/screens were taken from that game. The main
// window's menu bar is left out, since it has gained the help's entry since.
TEST_F(ScreenWalk, everyScreenIsUnchangedUnderTheDefaultPalette)
{
    const QDir references(QStringLiteral(KAVERNIK_SCREENS));
    const QDir differing(QStringLiteral(KAVERNIK_SCREENS_DIFFERING));
    forEachScreen([&](const char *name, QWidget *window) {
        const QString file = QStringLiteral("%1.png").arg(QLatin1String(name));
        const auto *mainWindow = qobject_cast<QMainWindow *>(window);
        QWidget *screen = mainWindow ? mainWindow->centralWidget() : window;
        const QImage shown = screen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage reference = QImage(references.filePath(file)).convertToFormat(QImage::Format_RGB32);
        const bool same = shown == reference;
        EXPECT_TRUE(same) << name << " differs; it is saved as " << differing.filePath(file).toStdString();
        if (!same)
            shown.save(differing.filePath(file));
    });
}
