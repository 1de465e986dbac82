// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tcolor.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush
{
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TPen
{
    TColor Color = clBlack;
};

struct TFont
{
    QFont font;
    TColor Color = clBlack;
};

// Drawing on an off-screen picture with exact raster rules and no antialiasing. Coordinates are the
// picture's own pixels at a pixel ratio of 1; a picture held at a whole ratio of 2 or more (a scaled
// screen) gets the same drawing, each pixel a square of device pixels, with texts and outlines drawn
// at the finer grid.
class TCanvas
{
public:
    explicit TCanvas(QImage &image);

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Covers x1 ... x2 - 1 and y1 ... y2 - 1: a 1-pixel border in the pen colour, the inside in the
    // brush colour (left alone with a clear brush).
    void Rectangle(int x1, int y1, int x2, int y2);

    // The text's top-left corner at (x, y); a solid brush first fills the text's box.
    void TextOut(int x, int y, const QString &text);

    // Filled with the brush and outlined with the pen.
    void Polygon(const QPoint *points, int count);

    // Every pixel of the picture but those of the colour of its bottom-left pixel.
    void Draw(int x, int y, const QImage &picture);

    // Every pixel of the picture, as it is.
    void DrawOpaque(int x, int y, const QImage &picture);

    // The fully opaque pixels of a 32-bit picture with alpha; the rest is left as it was.
    void DrawStamp(int x, int y, const QImage &stamp);

    QSize textExtent(const QString &text) const;

    // The picture's size in drawing coordinates, and device pixels per drawing pixel.
    int width() const { return target.width() / ratio(); }
    int height() const { return target.height() / ratio(); }
    int ratio() const;

    // Called after every drawing operation, so a view can repaint.
    std::function<void()> onChange;

private:
    void changed();
    void fill(const QRect &area, TColor color);
    QRect deviceRect(const QRect &area) const;
    QImage atRatio(const QImage &picture) const;
    template<typename Keep>
    void copyPixels(int x, int y, const QImage &picture, Keep keep);

    QImage &target;
};

// The canvas's font with antialiasing switched off, so every text pixel has the font colour.
QFont aliasedFont(QFont font);

// A blank picture of the given size in drawing pixels, held at a whole pixel ratio.
QImage pictureAtRatio(QSize size, int ratio, QImage::Format format);
