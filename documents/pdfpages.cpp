// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/pdfpages.h"

#include <QFontMetricsF>

namespace {

constexpr int Resolution = 300;     // dots per inch of the page's coordinates
constexpr qreal FitMargin = 0.95;   // for the rounding of glyph widths at other sizes

QPageLayout a4(QPageLayout::Orientation orientation, qreal margin)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(margin, margin, margin, margin),
                       QPageLayout::Millimeter);
}

} // namespace

PdfPages::PdfPages(const QString &title, QPageLayout::Orientation orientation, qreal marginMillimetres)
    : buffer(&bytes)
    , pages(&buffer)
{
    buffer.open(QIODevice::WriteOnly);
    pages.setTitle(title);
    pages.setCreator(QStringLiteral("Kavernik"));
    pages.setResolution(Resolution);
    pages.setPageLayout(a4(orientation, marginMillimetres));
}

void PdfPages::newPage(QPageLayout::Orientation orientation, qreal marginMillimetres)
{
    pages.setPageLayout(a4(orientation, marginMillimetres));
    pages.newPage();
}

qreal millimetres(qreal length)
{
    return length * Resolution / 25.4;
}

QFont printFont(qreal points, QFont::Weight weight, const QString &family)
{
    QFont font(family, -1, weight);
    font.setPixelSize(qRound(points * Resolution / 72));
    return font;
}

QFont fittingFont(const QFont &largest, const QString &text, qreal width)
{
    const qreal advance = QFontMetricsF(largest).horizontalAdvance(text);
    if (advance <= width)
        return largest;
    QFont smaller = largest;
    smaller.setPixelSize(qMax(1, int(largest.pixelSize() * width / advance * FitMargin)));
    return smaller;
}
