// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

// A colour as the game files store it: 0x00BBGGRR.
using TColor = std::int32_t;

// Red sits in the low byte and blue in the third, the reverse of QRgb, so 0x000080 is a dark red
// and 0x800000 a dark blue.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr QRgb toRgb(TColor color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline QColor toQColor(TColor color)
{
    return QColor::fromRgb(toRgb(color));
}

// The alpha is dropped, so the top byte stays zero and a translucent colour comes back opaque:
// 0x80FF0000 gives 0x0000FF, which toRgb turns into 0xFFFF0000.
constexpr TColor fromRgb(QRgb rgb)
{
    return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

inline TColor fromQColor(const QColor &color)
{
    return fromRgb(color.rgb());
}
