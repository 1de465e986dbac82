/*
 * Draws numbers with a one-pixel halo by copying ready images. A draw looks its value up in a
 * cache, which renders the image on a miss and is emptied when the font changes. Each image is
 * cropped to its visible pixels, and the offset kept with it puts the text back where it was asked
 * for.
 */
#include "cave/valuestamps.h"

#include "cave/caveview.h"
#include "core/gamestate.h"

#include <QFontMetrics>

#include <array>

namespace {

// Grows a rectangle by every pixel that is not fully transparent; an image with none gives a null
// rectangle.
QRect opaqueBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

HaloStamp renderHaloStamp(const QString &text, const QFont &font, TColor textColor, TColor haloColor)
{
    // Glyphs may reach beyond their advance and line height; the margin catches them, the crop drops it.
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage image(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    TCanvas canvas(image);
    canvas.Font.font = font;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = haloColor;
    for (const QPoint step : std::array {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        canvas.TextOut(margin + step.x(), margin + step.y(), text);
    canvas.Font.Color = textColor;
    canvas.TextOut(margin, margin, text);

    const QRect used = opaqueBounds(image);
    // The text was drawn at (margin, margin), so the offset is measured from there: with a margin
    // of 15, a crop starting at (16, 17) gives (1, 2).
    return {image.copy(used), used.topLeft() - QPoint(margin, margin)};
}

void ValueStamps::draw(TCanvas &canvas, int x, int y, int value)
{
    const HaloStamp &found = stamp(value, canvas.Font.font);
    canvas.DrawStamp(x + found.offset.x(), y + found.offset.y(), found.image);
}

const HaloStamp &ValueStamps::stamp(int value, const QFont &wanted)
{
    // Compares and keeps the font as the caller gave it; aliasing is applied only when rendering,
    // so an unchanged canvas font keeps its stamps.
    if (wanted != font) {
        stamps.clear();
        font = wanted;
    }
    auto found = stamps.constFind(value);
    if (found == stamps.constEnd()) {
        found = stamps.insert(value, renderHaloStamp(QString::number(value), aliasedFont(font),
                                                     treasureColor(value), backgroundColor));
    }
    return *found;
}
