// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/timage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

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

int TImage::pictureRatio() const
{
    return std::max(1, int(std::ceil(devicePixelRatioF() - 0.01)));
}

// A new picture keeps what was drawn so far, in its top-left corner.
void TImage::fitPicture()
{
    const int ratio = pictureRatio();
    if (pixels.size() == size() * ratio && pixels.devicePixelRatio() == ratio)
        return;
    QImage resized = pictureAtRatio(size(), ratio, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!pixels.isNull())
        QPainter(&resized).drawImage(0, 0, pixels);
    pixels = resized;
}

void TImage::paintEvent(QPaintEvent *)
{
    repaintPending = false;
    QPainter painter(this);
    // A picture held at 2 for a screen at 1.5 is made smaller smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixels.devicePixelRatio() != devicePixelRatioF());
    if (pixels.isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(0, 0, pixels);
}
