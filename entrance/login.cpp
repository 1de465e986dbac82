#include "shell/Unit1.h"

void TForm1::Button1Click() {}
void TForm1::enterCave(int) {}
