#pragma once

#include "platform/canvas.h"

#include <QHash>
#include <QImage>
#include <QPoint>

// A text drawn once with its halo, to be copied wherever the text belongs.
struct HaloStamp
{
    QImage image;  // text and halo fully opaque on a fully clear ground
    QPoint offset; // of the image's top-left corner from the text's
};

// The text as TextOut with a clear brush draws it: in haloColor one pixel to the left, right, above
// and below, then in textColor on top.
HaloStamp renderHaloStamp(const QString &text, const QFont &font, TColor textColor, TColor haloColor);

// The cave's treasure values, rendered once per value for the font in use, since the view is
// redrawn at every step. Values are drawn without antialiasing, so every pixel is text or clear.
class ValueStamps
{
public:
    // The value with its halo in the canvas's font, its text's top-left corner at (x, y).
    void draw(TCanvas &canvas, int x, int y, int value);

private:
    const HaloStamp &stamp(int value, const QFont &wanted);

    QFont font;
    QHash<int, HaloStamp> stamps;
};
