#include "shell/Unit1.h"

void TForm1::BitBtnLeftClick() {}
void TForm1::BitBtnRightClick() {}
void TForm1::BitBtnUpClick() {}
void TForm1::BitBtnDownClick() {}
void TForm1::step(int, int, bool, const QString &) {}
