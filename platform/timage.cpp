#include "platform/timage.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
    , pixels(1, 1, QImage::Format_RGB32)
    , pictureCanvas(pixels)
{
    pixels.fill(Qt::white);
    pictureCanvas.onChange = [this] { update(); };
}

void TImage::setPicture(const QImage &picture)
{
    pixels = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (pixels.size() == size())
        return;
    // A new picture keeps what was drawn so far, in its top-left corner.
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    QPainter(&resized).drawImage(0, 0, pixels);
    pixels = resized;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, pixels);
}
