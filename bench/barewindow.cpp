// A bare Qt window of the game's size whose 10 ms timer sets its title, as the game's clock does.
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
    clock.start(10);
    window.show();
    return application.exec();
}
