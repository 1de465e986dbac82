#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>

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

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const QRect whole(x1, y1, x2 - x1, y2 - y1);
    if (whole.isEmpty())
        return;
    QPainter painter(&target);
    const QColor pen = toQColor(Pen.Color);
    painter.fillRect(QRect(whole.left(), whole.top(), whole.width(), 1), pen);
    painter.fillRect(QRect(whole.left(), whole.bottom(), whole.width(), 1), pen);
    painter.fillRect(QRect(whole.left(), whole.top(), 1, whole.height()), pen);
    painter.fillRect(QRect(whole.right(), whole.top(), 1, whole.height()), pen);
    const QRect inside = whole.adjusted(1, 1, -1, -1);
    if (Brush.Style == TBrushStyle::bsSolid && !inside.isEmpty())
        painter.fillRect(inside, toQColor(Brush.Color));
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
    const QRgb transparent = source.pixel(0, source.height() - 1);
    const QRect clip = QRect(x, y, source.width(), source.height()).intersected(target.rect());
    for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(ty - y));
        for (int tx = clip.left(); tx <= clip.right(); ++tx) {
            const QRgb pixel = from[tx - x];
            if (pixel != transparent)
                target.setPixel(tx, ty, pixel);
        }
    }
    changed();
}

void TCanvas::DrawStamp(int x, int y, const QImage &stamp)
{
    QPainter painter(&target);
    painter.drawImage(x, y, stamp);
    changed();
}

QFont aliasedFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
