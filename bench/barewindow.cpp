// SPDX-License-Identifier: GPL-3.0-or-later
// The floors of the start-up figures: a bare Qt window of the game's size, and with --title-clock
// the least a caption clock can cost, a 1 s timer that sets the window's title.
#include <QApplication>
#include <QMainWindow>
#include <QTime>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(792, 477);
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, &window, [&window] {
        window.setWindowTitle(QStringLiteral("Bare window [%1]").arg(QTime::currentTime().toString()));
    });
    if (QApplication::arguments().contains(QStringLiteral("--title-clock")))
        clock.start(1000);
    window.show();
    return application.exec();
}
