#include "shell/Unit1.h"

#include "cave/caveview.h"
#include "core/displaytexts.h"
#include "core/elapsed.h"
#include "platform/messages.h"
#include "platform/win1250.h"

namespace {

// The first group that bears exactly this name, or 0; a group without a name never matches.
int groupNamed(const AnsiString &name)
{
    for (int g = 1; g <= GroupCount; ++g) {
        if (!name.isEmpty() && groups[g].name == name)
            return g;
    }
    return 0;
}

} // namespace

void TForm1::Button1Click()
{
    const AnsiString name = win1250::fromUnicode(ComboBox1->currentText());
    const AnsiString password = win1250::fromUnicode(MaskE1->text());
    if (name == "admin") {
        if (password != passwords[0]) {
            ShowMessage(QStringLiteral("Nesprávne heslo!"));
            return;
        }
        hideScreen(Panel1);
        showScreen(Panel8);
        captionBase = "Kavernik: admin";
        fillOverview();
        return;
    }
    const int group = groupNamed(name);
    if (group == 0)
        ShowMessage(QStringLiteral("Nesprávny názov skupiny!"));
    else if (password != passwords[group])
        ShowMessage(QStringLiteral("Nesprávne heslo!"));
    else if (!(timeSince(gameStartTime) < timeLimit))
        ShowMessage(QStringLiteral("Už je po všetkom!"));
    else
        enterCave(group);
}

void TForm1::enterCave(int group)
{
    caveEntryTime = Time();
    hideScreen(Panel1);
    showScreen(Panel2);
    captionBase = "Kavernik: skupina " + groups[group].name;
    currentGroup = group;
    drawCave();

    TCanvas &figure = Image3->canvas();
    figure.Brush.Color = backgroundColor;
    figure.Pen.Color = backgroundColor;
    figure.Rectangle(0, 0, Image3->width(), Image3->height());
    figure.Brush.Color = groups[group].color;
    figure.Pen.Color = clBlack;
    drawFigure(0, 0, figure);

    showLightAndTreasure(groups[group]);
    for (int code = 1; code <= CodeCount; ++code) {
        if (groups[group].codeUsed[code] < 0)
            markRedeemed(code);
        else
            markOpen(code);
    }
    focusFirstField(Panel2);
}
