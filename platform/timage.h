// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QWidget>

// A widget that shows an off-screen picture and keeps it; whatever is drawn on its canvas stays. On
// a scaled screen the picture is held at the screen's pixel ratio, rounded up to a whole one, so
// what is drawn is as sharp as the text around it.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    // The picture is made at the first drawing: most images wait hidden until the game starts.
    TCanvas &canvas();
    // The canvas's font, set without making the picture.
    TFont &canvasFont() { return pictureCanvas.Font; }
    const QImage &picture() const { return pixels; }

    // Holds a prepared picture instead, sized as it is (the entrance layers).
    void setPicture(const QImage &picture);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitPicture();
    int pictureRatio() const;

    QImage pixels;
    TCanvas pictureCanvas;
    bool repaintPending = false;
};
