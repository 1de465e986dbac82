// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the game's start-up with its kinds of controls: a window of the game's size, in
// the game's face, with a menu and one control of each kind its screens use, built as uic would.
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The game's images: a widget that shows a picture drawn off-screen.
class PictureWidget final : public QWidget
{
public:
    explicit PictureWidget(QWidget *parent)
        : QWidget(parent)
        , picture(361, 361, QImage::Format_RGB32)
    {
        picture.fill(Qt::white);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, picture); }

private:
    QImage picture;
};

template<typename Control>
Control *place(Control *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Controls window"));
    QFont face(QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                    : QStringLiteral("DejaVu Sans"));
    face.setPixelSize(11);
    window.setFont(face);
    window.menuBar()->addAction(QStringLiteral("O &programe"));

    auto *area = new QWidget(&window);
    window.setCentralWidget(area);
    auto *panel = place(new QFrame(area), 0, 0, 400, 300);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    place(new QLabel(QStringLiteral("Skupina:"), panel), 5, 10, 51, 13);
    auto *names = place(new QComboBox(panel), 56, 4, 145, 21);
    names->setEditable(true);
    names->addItems({QStringLiteral("admin"), QStringLiteral("Prví")});
    auto *password = place(new QLineEdit(panel), 56, 32, 145, 21);
    password->setEchoMode(QLineEdit::Password);
    place(new QPushButton(QStringLiteral("Vstúpiť"), panel), 56, 63, 75, 25);
    auto *choice = place(new QGroupBox(panel), 64, 100, 297, 97);
    auto *choiceLayout = new QVBoxLayout(choice);
    auto *newCave = new QRadioButton(QStringLiteral("Vstup do novej jaskyne "), choice);
    newCave->setChecked(true);
    choiceLayout->addWidget(newCave);
    auto *progress = place(new QProgressBar(panel), 64, 220, 150, 16);
    progress->setTextVisible(false);
    place(new PictureWidget(area), 427, 112, 361, 361);

    area->setFixedSize(792, 477);
    window.show();
    return application.exec();
}
