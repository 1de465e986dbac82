#include "shell/Unit1.h"

void TForm1::Timer1Timer() {}
void TForm1::Button4Click() {}
void TForm1::leaveCave(const QString &) {}
