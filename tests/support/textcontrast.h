// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// WCAG 2's relative luminance of an sRGB colour.
inline double relativeLuminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

// WCAG 2's contrast ratio of two colours, from 1 to 21.
inline double contrastRatio(QRgb one, QRgb other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of a text against what it is drawn on: the ground is the colour most of the area
// has, and the text's strongest pixel stands for the text, as a reader's eye takes it, the core of
// its strokes rather than their smoothed edges. An area without text has none, 1.
inline double textContrast(const QImage &picture, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const QRgb ground = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                         [](auto one, auto other) { return one.second < other.second; })->first;
    double strongest = 1;
    for (auto colour = counts.keyBegin(); colour != counts.keyEnd(); ++colour)
        strongest = std::max(strongest, contrastRatio(*colour, ground));
    return strongest;
}
