#include "shell/Unit1.h"

void TForm1::Button3Click() {}
void TForm1::RadioGroup1Click() {}
void TForm1::Panel4Click() {}
void TForm1::Panel5Click() {}
void TForm1::Panel6Click() {}
void TForm1::Panel7Click() {}
void TForm1::Panel10Click() {}
void TForm1::Panel11Click() {}
void TForm1::chooseColor(int) {}
void TForm1::startNewCave() {}
void TForm1::startGame() {}
