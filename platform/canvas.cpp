// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

// Draws into a QImage it only refers to, so the image must outlive the canvas. Rectangles and
// pixel copies multiply the caller's drawing coordinates by ratio() and clip to the image in
// device pixels, while the QPainter paths leave that scaling to the image's own device pixel
// ratio. Draw() and DrawStamp() bring a picture to the target's grid with atRatio() before
// copyPixels() filters it; DrawOpaque() copies whole rows when format and ratio match. A public
// operation that gets as far as drawing ends in changed(), which runs onChange if it is set.
TCanvas::TCanvas(QImage &image)
    : target(image)
{
    Font.font = aliasedFont(Font.font);
}

int TCanvas::ratio() const
{
    // Rounded to a whole number and at least 1, so width() and height() never divide by zero; a
    // ratio of 1.25 counts as 1.
    return std::max(1, qRound(target.devicePixelRatio()));
}

QRect TCanvas::deviceRect(const QRect &area) const
{
    // Sizes are scaled along with the corner, so neighbouring areas still touch: at ratio 2,
    // column 3 with width 1 becomes device columns 6 and 7.
    const int k = ratio();
    return {area.left() * k, area.top() * k, area.width() * k, area.height() * k};
}

// A picture drawn on a finer grid is enlarged pixel by pixel: its colours, the transparent one
// included, stay exactly as they are.
QImage TCanvas::atRatio(const QImage &picture) const
{
    const int k = ratio();
    const int own = std::max(1, qRound(picture.devicePixelRatio()));
    if (own == k)
        return picture;
    // Dividing by the picture's own ratio first gives its drawing size: 64 pixels held at ratio 2
    // are 32 drawing pixels, so 96 at ratio 3.
    QImage scaled = picture.scaled(picture.width() / own * k, picture.height() / own * k, Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation);
    scaled.setDevicePixelRatio(k);
    return scaled;
}

void TCanvas::changed()
{
    if (onChange)
        onChange();
}

namespace {

// Whether every pixel is a QRgb in memory, so an opaque colour can be written straight in.
bool holdsQRgb(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

} // namespace

// Straight into the pixels where the picture allows it: the cave view is redrawn at every step.
void TCanvas::fill(const QRect &area, TColor color)
{
    // The raw writes below have no bounds check of their own; this clipping keeps them inside the
    // image.
    const QRect clipped = deviceRect(area).intersected(target.rect());
    if (clipped.isEmpty())
        return;
    if (!holdsQRgb(target)) {
        // The painter gets the unscaled area, since it applies the image's ratio itself; passing
        // the clipped one would scale twice.
        QPainter(&target).fillRect(area, toQColor(color));
        return;
    }
    const QRgb pixel = toRgb(color);
    const qsizetype bytesPerLine = target.bytesPerLine();
    // bits() detaches an image that shares its data, so the writes do not show in copies taken
    // earlier.
    uchar *line = target.bits() + clipped.top() * bytesPerLine;
    for (int rows = clipped.height(); rows > 0; --rows, line += bytesPerLine) {
        auto *pixels = reinterpret_cast<QRgb *>(line);
        // right() is the last column inside the area, so the end of the range is one past it.
        std::fill(pixels + clipped.left(), pixels + clipped.right() + 1, pixel);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // The far edges are exclusive: corners (2, 3) and (6, 8) give width 4 and height 5, with the
    // border on columns 2 and 5 and rows 3 and 7. Equal coordinates leave nothing to draw.
    const QRect whole(x1, y1, x2 - x1, y2 - y1);
    if (whole.isEmpty())
        return;
    fill(QRect(whole.left(), whole.top(), whole.width(), 1), Pen.Color);
    fill(QRect(whole.left(), whole.bottom(), whole.width(), 1), Pen.Color);
    fill(QRect(whole.left(), whole.top(), 1, whole.height()), Pen.Color);
    fill(QRect(whole.right(), whole.top(), 1, whole.height()), Pen.Color);
    if (Brush.Style == TBrushStyle::bsSolid)
        fill(whole.adjusted(1, 1, -1, -1), Brush.Color);
    changed();
}

QSize TCanvas::textExtent(const QString &text) const
{
    const QFontMetrics metrics(Font.font);
    // The height is the font's, not the text's own, so an empty text still measures one line high.
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    QPainter painter(&target);
    painter.setFont(Font.font);
    const QFontMetrics metrics(Font.font);
    if (Brush.Style == TBrushStyle::bsSolid)
        painter.fillRect(QRect(QPoint(x, y), textExtent(text)), toQColor(Brush.Color));
    painter.setPen(toQColor(Font.Color));
    // drawText() takes the baseline, so the ascent is added to make y the top of the text.
    painter.drawText(x, y + metrics.ascent(), text);
    changed();
}

void TCanvas::Polygon(const QPoint *points, int count)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (ratio() == 1) {
        // A pen of width 0 is cosmetic: one device pixel wide whatever the transformation.
        painter.setPen(QPen(toQColor(Pen.Color), 0));
    } else {
        // An outline one drawing pixel wide, on the pixels a ratio of 1 would give it.
        painter.translate(0.5, 0.5);
        painter.setPen(QPen(toQColor(Pen.Color), 1));
    }
    // A new painter has no brush, so with the clear style the inside is left untouched.
    if (Brush.Style == TBrushStyle::bsSolid)
        painter.setBrush(toQColor(Brush.Color));
    painter.drawPolygon(points, count);
    changed();
}

void TCanvas::Draw(int x, int y, const QImage &picture)
{
    if (picture.isNull())
        return;
    // Converted first because copyPixels() reads every pixel as a 32-bit QRgb.
    const QImage source = atRatio(picture.convertToFormat(QImage::Format_RGB32));
    // Colours only: the unused byte of a 32-bit RGB picture may hold anything.
    const QRgb transparent = source.pixel(0, source.height() - 1) & RGB_MASK;
    copyPixels(x, y, source, [transparent](QRgb pixel) { return (pixel & RGB_MASK) != transparent; });
}

void TCanvas::DrawStamp(int x, int y, const QImage &stamp)
{
    // The stamp is not converted, so it must already be 32-bit. A pixel with alpha 254 is skipped,
    // not blended.
    copyPixels(x, y, atRatio(stamp), [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

// The pixels of a 32-bit picture at the canvas's ratio that `keep` accepts, made opaque.
template<typename Keep>
void TCanvas::copyPixels(int x, int y, const QImage &picture, Keep keep)
{
    // From here on x and y are device pixels, matching the picture's pixels one to one.
    x *= ratio();
    y *= ratio();
    const QRect clip = QRect(x, y, picture.width(), picture.height()).intersected(target.rect());
    if (clip.isEmpty())
        return;
    const bool direct = holdsQRgb(target);
    uchar *const bits = direct ? target.bits() : nullptr;
    const qsizetype bytesPerLine = target.bytesPerLine();
    for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
        // Moving the row pointer back by x lets one index serve both rows: with x = 5, from[5] is
        // the picture's column 0.
        const auto *from = reinterpret_cast<const QRgb *>(picture.constScanLine(ty - y)) - x;
        auto *line = direct ? reinterpret_cast<QRgb *>(bits + ty * bytesPerLine) : nullptr;
        for (int tx = clip.left(); tx <= clip.right(); ++tx) {
            if (!keep(from[tx]))
                continue;
            if (direct)
                line[tx] = from[tx] | ~RGB_MASK;
            else
                target.setPixel(tx, ty, from[tx] | ~RGB_MASK);
        }
    }
    changed();
}

void TCanvas::DrawOpaque(int x, int y, const QImage &picture)
{
    // Rows can be copied as bytes only when both pictures have the same format and ratio;
    // otherwise the painter converts and scales.
    if (target.format() != picture.format() || target.devicePixelRatio() != picture.devicePixelRatio()) {
        QPainter(&target).drawImage(x, y, picture);
        changed();
        return;
    }
    x *= ratio();
    y *= ratio();
    const QRect clip = QRect(x, y, picture.width(), picture.height()).intersected(target.rect());
    if (clip.isEmpty())
        return;
    const int pixelBytes = picture.depth() / 8;
    const std::size_t rowBytes = std::size_t(clip.width()) * pixelBytes;
    // Each picture may have its own line length, so each pointer advances by its own stride.
    const qsizetype toLine = target.bytesPerLine();
    const qsizetype fromLine = picture.bytesPerLine();
    uchar *to = target.bits() + clip.top() * toLine + qsizetype(clip.left()) * pixelBytes;
    // What was clipped off is skipped in the source: with x = -4, clip.left() is 0 and copying
    // starts at picture column 4.
    const uchar *from = picture.constBits() + (clip.top() - y) * fromLine + qsizetype(clip.left() - x) * pixelBytes;
    for (int rows = clip.height(); rows > 0; --rows, to += toLine, from += fromLine)
        std::memcpy(to, from, rowBytes);
    changed();
}

QFont aliasedFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage pictureAtRatio(QSize size, int ratio, QImage::Format format)
{
    // At ratio 2 a size of 64 x 48 gets 128 x 96 device pixels. QImage leaves them uninitialized,
    // so they must be filled or drawn over before they are read.
    QImage picture(size * ratio, format);
    picture.setDevicePixelRatio(ratio);
    return picture;
}
