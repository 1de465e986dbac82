// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/printedresults.h"

#include "core/ranking.h"
#include "core/sentences.h"
#include "documents/pdfpages.h"
#include "drawing/chartdrawing.h"
#include "platform/tcolor.h"
#include "platform/win1250.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws the ranking and the certificates with one QPainter on a QPdfWriter and returns the
// finished PDF as bytes. Groups are passed around as indexes into one Groups value:
// rankedByTreasure gives their order for both the table and the certificates, and placeOf the
// place printed on each. Layout is in millimetres, turned into device units by millimetres() just
// before drawing. The drawing helpers share the painter's font and pen, so a helper that needs a
// certain font or pen sets it first or relies on its caller having just done so.
const QColor Ink(0x20, 0x20, 0x20);
constexpr qreal EdgeWidth = 0.6; // millimetres of the pen around a coloured name, half of it outside
constexpr qreal FrameLine = 0.6; // millimetres of the dark line around a colour

// The ranking page, in millimetres and points.
constexpr qreal RankingMargin = 20;
constexpr qreal HeadingSize = 26;
constexpr qreal InfoSize = 14;
constexpr qreal ColumnSize = 12;
constexpr qreal RowSize = 20;
constexpr qreal RowHeight = 15;
constexpr qreal PlaceWidth = 22;
// Counted from the row's left edge: the place ends at 22 mm, the swatch runs from 28 to 37 and the
// name starts at 42. Changing one of these means checking its neighbours.
constexpr qreal SwatchLeft = 28;
constexpr qreal SwatchSize = 9;
constexpr qreal NameLeft = 42;
constexpr qreal TreasureWidth = 35;

// The certificate, in millimetres and points.
constexpr qreal CertificateMargin = 12;
constexpr qreal BandWidth = 8;
constexpr qreal CertificatePadding = 12;

QString nameOf(const Group &group)
{
    return win1250::toUnicode(group.name);
}

// The text's baseline for a line whose middle is at `middle`, starting at `left`.
QPointF baselineAt(const QFont &font, qreal left, qreal middle)
{
    // Ascent and descent differ, so the baseline lies below the middle by half their difference.
    // With ascent 20 and descent 6 it is 7 lower, and the text reaches 13 above and 13 below the
    // middle.
    const QFontMetricsF metrics(font);
    return {left, middle + (metrics.ascent() - metrics.descent()) / 2};
}

// The name in its colour with a dark edge around each letter, so that a light colour stays readable
// on white paper; the letters stay text that a reader of the PDF finds and copies.
void drawEdgedText(QPainter &painter, const QPointF &baseline, const QString &text, const QColor &color)
{
    // The path takes the painter's current font, as drawText does below, so the edge and the
    // letters coincide; the caller sets that font before measuring the baseline. The edge goes
    // first because the letters then cover the inner half of its pen; the other way round it would
    // eat into thin strokes.
    QPainterPath letters;
    letters.addText(baseline, painter.font(), text);
    painter.strokePath(letters, QPen(Ink, millimetres(EdgeWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(color);
    painter.drawText(baseline, text);
}

// The frame is taken from inside the rectangle, so the outer size stays as given.
void drawSwatch(QPainter &painter, const QRectF &swatch, const QColor &color)
{
    painter.fillRect(swatch, Ink);
    const qreal edge = millimetres(FrameLine);
    painter.fillRect(swatch.adjusted(edge, edge, -edge, -edge), color);
}

void drawRankingRow(QPainter &painter, const QRectF &row, const Groups &groups, int group)
{
    const Group &one = groups[group];
    painter.setFont(printFont(RowSize));
    painter.setPen(Ink);
    painter.drawText(QRectF(row.left(), row.top(), millimetres(PlaceWidth), row.height()),
                     Qt::AlignRight | Qt::AlignVCenter, sentence::Ordinal.arg(placeOf(groups, group)));
    painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, treasureText(one.treasure));
    const qreal swatch = millimetres(SwatchSize);
    drawSwatch(painter, QRectF(row.left() + millimetres(SwatchLeft), row.center().y() - swatch / 2, swatch, swatch),
               toQColor(one.color));
    // What is left between the name's start and the treasure at the right edge: in a row 170 mm
    // wide, 170 - 42 - 35 = 93 mm.
    const qreal nameWidth = row.width() - millimetres(NameLeft + TreasureWidth);
    painter.setFont(fittingFont(printFont(RowSize), nameOf(one), nameWidth));
    // Measured from the painter's font, not from RowSize, so a name set in another size still sits
    // on the row's middle.
    drawEdgedText(painter, baselineAt(painter.font(), row.left() + millimetres(NameLeft), row.center().y()), nameOf(one),
                  toQColor(one.color));
    painter.setPen(QPen(Qt::lightGray, millimetres(0.2)));
    painter.drawLine(row.bottomLeft(), row.bottomRight());
}

// Returns the line's rectangle, from `top` down.
QRectF drawTextLine(QPainter &painter, const QRectF &area, qreal top, const QFont &font, const QString &text,
                    Qt::Alignment alignment = Qt::AlignLeft)
{
    const QRectF line(area.left(), top, area.width(), QFontMetricsF(font).height() * 1.3);
    painter.setFont(font);
    painter.drawText(line, alignment | Qt::AlignVCenter, text);
    return line;
}

void drawRankingPage(QPainter &painter, const QRectF &page, const Groups &groups, const QDate &date,
                     const QString &gameLength)
{
    painter.setPen(Ink);
    // Each line starts at the bottom of the one before, so a change of font size moves everything
    // below it.
    qreal top = drawTextLine(painter, page, page.top(), printFont(HeadingSize), sentence::RankingHeading, Qt::AlignHCenter)
                    .bottom() + millimetres(4);
    top = drawTextLine(painter, page, top, printFont(InfoSize, QFont::Normal), sentence::GameDate.arg(slovakDate(date)))
              .bottom();
    top = drawTextLine(painter, page, top, printFont(InfoSize, QFont::Normal), sentence::GameLength.arg(gameLength))
              .bottom() + millimetres(8);

    const QFont columnFont = printFont(ColumnSize);
    // Moving the right edge by the place's width less the page's leaves exactly the place column:
    // on 170 mm, by -148 to 22, where the places in the rows end too.
    const QRectF columns = drawTextLine(painter, page.adjusted(0, 0, -page.width() + millimetres(PlaceWidth), 0), top,
                                        columnFont, sentence::PlaceColumn, Qt::AlignRight);
    drawTextLine(painter, page.adjusted(millimetres(SwatchLeft), 0, 0, 0), top, columnFont, sentence::GroupColumn);
    drawTextLine(painter, page, top, columnFont, sentence::TreasureColumn, Qt::AlignRight);
    painter.setPen(QPen(Ink, millimetres(0.4)));
    painter.drawLine(QPointF(page.left(), columns.bottom()), QPointF(page.right(), columns.bottom()));

    qreal rowTop = columns.bottom();
    for (int group : rankedByTreasure(groups)) {
        drawRankingRow(painter, QRectF(page.left(), rowTop, page.width(), millimetres(RowHeight)), groups, group);
        rowTop += millimetres(RowHeight);
    }
}

// A band of the group's colour between two dark lines runs around the page; returns what it holds.
QRectF drawBand(QPainter &painter, const QRectF &page, const QColor &color)
{
    const qreal edge = millimetres(FrameLine);
    const qreal band = millimetres(BandWidth);
    drawSwatch(painter, page, color);
    const QRectF inner = page.adjusted(band, band, -band, -band);
    painter.fillRect(inner, Ink);
    const QRectF inside = inner.adjusted(edge, edge, -edge, -edge);
    painter.fillRect(inside, Qt::white);
    return inside;
}

// One line of a certificate, centred; the group's name is drawn in its colour.
struct CertificateLine
{
    QString text;
    qreal points;
    QFont::Weight weight;
    // With 170 mm inside the band, 0.46 puts the middle 78.2 mm down, whatever the font size.
    qreal middle; // the line's middle as a share of the height inside the band
    bool name = false;
};

QList<CertificateLine> certificateLines(const Groups &groups, int group, const QDate &date)
{
    return {
        {sentence::CertificateHeading, 54, QFont::Bold, 0.12},
        {sentence::CertificateAwarded, 22, QFont::Normal, 0.30},
        {nameOf(groups[group]), 60, QFont::Bold, 0.46, true},
        {sentence::CertificatePlace.arg(placeOf(groups, group)), 30, QFont::Bold, 0.65},
        {sentence::CertificateTreasure.arg(treasureText(groups[group].treasure)), 22, QFont::Normal, 0.78},
        {slovakDate(date), 16, QFont::Normal, 0.94},
    };
}

void drawCertificate(QPainter &painter, const QRectF &page, const Groups &groups, int group, const QDate &date)
{
    const QColor color = toQColor(groups[group].color);
    const QRectF inside = drawBand(painter, page, color);
    // Only the sides are padded; heights are shares of the whole inside.
    const QRectF area = inside.adjusted(millimetres(CertificatePadding), 0, -millimetres(CertificatePadding), 0);
    for (const CertificateLine &line : certificateLines(groups, group, date)) {
        painter.setFont(fittingFont(printFont(line.points, line.weight), line.text, area.width()));
        const qreal width = QFontMetricsF(painter.font()).horizontalAdvance(line.text);
        const QPointF baseline = baselineAt(painter.font(), area.center().x() - width / 2,
                                            inside.top() + inside.height() * line.middle);
        if (line.name) {
            drawEdgedText(painter, baseline, line.text, color);
        } else {
            painter.setPen(Ink);
            painter.drawText(baseline, line.text);
        }
    }
}

// Asked again for each page, since turning the paper and changing the margin change the size.
QRectF pageArea(QPdfWriter &writer)
{
    return {0, 0, qreal(writer.width()), qreal(writer.height())};
}

} // namespace

QString slovakDate(const QDate &date)
{
    // The locale is named here so that the month is in Slovak whatever the computer's language.
    return QLocale(QLocale::Slovak, QLocale::Slovakia).toString(date, QStringLiteral("d. MMMM yyyy"));
}

QByteArray printedResultsPdf(const Groups &groups, const QDate &date, const QString &gameLength)
{
    PdfPages pages(sentence::PrintedResultsTitle, QPageLayout::Portrait, RankingMargin);
    QPainter painter(&pages.writer());
    drawRankingPage(painter, pageArea(pages.writer()), groups, date, gameLength);
    for (int group : rankedByTreasure(groups)) {
        // The ranking is on the page the painter opened with, so a new page comes before each
        // certificate and no blank one follows the last. With no groups the ranking page stands
        // alone.
        pages.newPage(QPageLayout::Landscape, CertificateMargin);
        drawCertificate(painter, pageArea(pages.writer()), groups, group, date);
    }
    // Ending the painter completes the document, so it must come before the bytes are taken.
    painter.end();
    return pages.pdf();
}
