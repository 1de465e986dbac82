#include "shell/Unit2.h"

#include "platform/tcolor.h"
#include "shell/Unit1.h"
#include "shell/formfont.h"

#include <QCloseEvent>

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setupUi(this);
    setFixedSize(size());
    // An open box must not keep the program alive once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    QPalette white = palette();
    white.setColor(QPalette::Window, toQColor(clWhite));
    setPalette(white);
    setFont(formFont(11));
    Label1->setFont(formFont(27));
    Label2->setFont(formFont(16, true));
    Label3->setFont(formFont(13));
    Label4->setFont(formFont(12));
}

// Closing only hides the box, which may be opened again.
void TForm2::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TForm2::FormClose()
{
    Form1->setEnabled(true);
}
