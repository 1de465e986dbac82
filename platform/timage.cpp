#include "platform/timage.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
    , pictureCanvas(pixels)
{
    // One repaint however many drawing operations come before it.
    pictureCanvas.onChange = [this] {
        if (!repaintPending) {
            repaintPending = true;
            update();
        }
    };
}

TCanvas &TImage::canvas()
{
    fitPicture();
    return pictureCanvas;
}

void TImage::setPicture(const QImage &picture)
{
    pixels = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!pixels.isNull())
        fitPicture();
}

// A new picture keeps what was drawn so far, in its top-left corner.
void TImage::fitPicture()
{
    if (pixels.size() == size())
        return;
    QImage resized(size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!pixels.isNull())
        QPainter(&resized).drawImage(0, 0, pixels);
    pixels = resized;
}

void TImage::paintEvent(QPaintEvent *)
{
    repaintPending = false;
    QPainter painter(this);
    if (pixels.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, pixels);
}
