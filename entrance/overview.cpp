#include "shell/Unit1.h"

void TForm1::fillOverview() {}
void TForm1::Button5Click() {}
