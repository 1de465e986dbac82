// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/silentmessages.h"
#include "support/gamewindow.h"

#include "core/gamestate.h"
#include "platform/win1250.h"
#include "prepare/preparewindow.h"
#include "shell/Unit2.h"
#include "shell/screenfit.h"

#include <QScreen>

#include <gtest/gtest.h>

#include <vector>

// Run as the program starts, on a display described by the test's QT_QPA_PLATFORM (offscreen with a
// screen of a laptop or a Full HD projector) at the desktop's scale; EXPECTED_SCALE is the scale
// the window must show at.

namespace {

// The largest scale in hundredths at which 800 × 670 fits, lower than the one in use, or none.
TEST(FittingScale, IsTheLargestThatFitsAndNeverRaisesTheScale)
{
    const struct
    {
        QSize available;
        double inUse;
        std::optional<double> fitting;
    } cases[] = {
        {{1366, 768}, 1.25, 1.14},   // a laptop at 125 %: 768 / 670 = 1.146
        {{1366, 768}, 1.0, std::nullopt},
        {{1366, 768}, 0.912 * 1.25, std::nullopt}, // the scale of the start again: 1.14 give or take
        {{1920, 1080}, 2.0, 1.61},   // 1080 / 670 = 1.612
        {{1920, 1080}, 1.5, std::nullopt},
        {{1920, 1080}, 1.0, std::nullopt},
        {{1024, 600}, 1.0, 0.89},    // a netbook: the window shrinks below its design size
        {{3840, 2160}, 3.0, std::nullopt},
        {{3840, 2160}, 3.5, 3.22},
        {{1000, 2000}, 1.5, 1.25},   // a screen on its side: the width decides
    };
    for (const auto &[available, inUse, fitting] : cases) {
        const std::optional<double> found = fittingScale(available, inUse);
        ASSERT_EQ(found.has_value(), fitting.has_value()) << available.width() << " " << inUse;
        if (fitting) {
            EXPECT_DOUBLE_EQ(*found, *fitting) << available.width() << " " << inUse;
        }
    }
}

// Where a control shows on the screen, in the screen's logical pixels: the part its parents do not
// clip (the preparation window scrolls what does not fit) and its own children do not cover.
QRect shownPart(const QWidget *control)
{
    const QRect visible = control->visibleRegion().boundingRect();
    return {control->mapToGlobal(visible.topLeft()), visible.size()};
}

bool shownOutside(const QWidget *control, const QRect &available)
{
    const QRect part = shownPart(control);
    return control->isVisible() && !control->isWindow() && !part.isEmpty() && !available.contains(part);
}

QStringList outside(QWidget *window, const QString &screen)
{
    QApplication::processEvents();
    const QRect available = window->screen()->availableGeometry();
    QStringList faults;
    if (!available.contains(window->frameGeometry()))
        faults << QStringLiteral("%1: the window").arg(screen);
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (shownOutside(control, available))
            faults << QStringLiteral("%1/%2").arg(screen, control->objectName());
    }
    return faults;
}

class FittedWindow : public ::testing::Test, public GameWindow
{
protected:
    void SetUp() override { open(); }
    void TearDown() override { close(); }

    SilentMessages messages;
};

// Every control of every screen, of the about box and of the preparation window lies in the
// screen's free area, at the scale the screen allows.
TEST_F(FittedWindow, EveryControlOfEveryScreenIsOnTheScreen)
{
    // Qt keeps a widget's ratio in single precision.
    EXPECT_NEAR(form->devicePixelRatioF(), qEnvironmentVariable("EXPECTED_SCALE").toDouble(), 0.0001);
    QStringList faults = outside(form.get(), QStringLiteral("set-up"));
    startNewCave();
    faults += outside(form.get(), QStringLiteral("entrance"));
    loginGroup(1);
    faults += outside(form.get(), QStringLiteral("play"));
    click("Button4");
    login(QStringLiteral("admin"), win1250::toUnicode(adminPassword));
    faults += outside(form.get(), QStringLiteral("overview"));
    TForm2 about;
    about.show();
    faults += outside(&about, QStringLiteral("about"));
    PrepareWindow preparation;
    // Where a window manager puts a window that fits: the program sizes it, the manager places it.
    preparation.move(form->screen()->availableGeometry().topLeft());
    preparation.show();
    faults += outside(&preparation, QStringLiteral("preparation"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u' ').toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt takes its own options out of argv; the new start gets them all again.
    const std::vector<char *> restart(argv, argv + argc + 1);
    const auto application = openFittingTheScreen(argc, argv, restart.data());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
