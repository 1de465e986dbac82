#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <utility>

TCanvas::TCanvas(QImage &image)
    : target(image)
{
    Font.font = aliasedFont(Font.font);
}

void TCanvas::changed()
{
    if (onChange)
        onChange();
}

// Straight into the pixels where the picture allows it: the cave view is redrawn at every step.
void TCanvas::fill(const QRect &area, TColor color)
{
    const QRect clipped = area.intersected(target.rect());
    if (clipped.isEmpty())
        return;
    if (target.depth() != 32) {
        QPainter(&target).fillRect(clipped, toQColor(color));
        return;
    }
    const QRgb pixel = toRgb(color);
    uchar *const bits = target.bits();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(bits + qsizetype(y) * target.bytesPerLine());
        std::fill(line + clipped.left(), line + clipped.right() + 1, pixel);
    }
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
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
    painter.drawText(x, y + metrics.ascent(), text);
    changed();
}

void TCanvas::Polygon(const QPoint *points, int count)
{
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(Pen.Color), 0));
    if (Brush.Style == TBrushStyle::bsSolid)
        painter.setBrush(toQColor(Brush.Color));
    painter.drawPolygon(points, count);
    changed();
}

void TCanvas::Draw(int x, int y, const QImage &picture)
{
    if (picture.isNull())
        return;
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Colours only: the unused byte of a 32-bit RGB picture may hold anything.
    const QRgb transparent = source.pixel(0, source.height() - 1) & RGB_MASK;
    const QRect clip = QRect(x, y, source.width(), source.height()).intersected(target.rect());
    for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(ty - y));
        for (int tx = clip.left(); tx <= clip.right(); ++tx) {
            const QRgb pixel = from[tx - x] & RGB_MASK;
            if (pixel != transparent)
                setPixel(tx, ty, pixel | ~RGB_MASK);
        }
    }
    changed();
}

void TCanvas::DrawStamp(int x, int y, const QImage &stamp)
{
    const QRect clip = QRect(x, y, stamp.width(), stamp.height()).intersected(target.rect());
    for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
        const auto *from = reinterpret_cast<const QRgb *>(stamp.constScanLine(ty - y));
        for (int tx = clip.left(); tx <= clip.right(); ++tx) {
            if (qAlpha(from[tx - x]) == 255)
                setPixel(tx, ty, from[tx - x]);
        }
    }
    changed();
}

void TCanvas::setPixel(int x, int y, QRgb pixel)
{
    if (target.depth() == 32)
        reinterpret_cast<QRgb *>(target.scanLine(y))[x] = pixel;
    else
        target.setPixel(x, y, pixel);
}

void TCanvas::DrawOpaque(int x, int y, const QImage &picture)
{
    if (target.format() != picture.format()) {
        QPainter(&target).drawImage(x, y, picture);
    } else {
        const QRect clip = QRect(x, y, picture.width(), picture.height()).intersected(target.rect());
        const int pixelBytes = picture.depth() / 8;
        const qsizetype bytes = qsizetype(clip.width()) * pixelBytes;
        uchar *const to = target.bits();
        const uchar *const from = picture.constBits();
        for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
            std::memcpy(to + ty * target.bytesPerLine() + qsizetype(clip.left()) * pixelBytes,
                        from + (ty - y) * picture.bytesPerLine() + qsizetype(clip.left() - x) * pixelBytes, bytes);
        }
    }
    changed();
}

QFont aliasedFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
