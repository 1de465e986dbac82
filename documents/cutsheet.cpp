// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/cutsheet.h"

#include "documents/pdfpages.h"

#include <QPainter>

namespace {

constexpr int Columns = 2;
constexpr int Rows = 5;
constexpr int PiecesPerPage = Columns * Rows;
constexpr qreal PageMargin = 10; // millimetres

QRectF piecePlace(const QPdfWriter &writer, int place)
{
    const qreal width = qreal(writer.width()) / Columns;
    const qreal height = qreal(writer.height()) / Rows;
    return {place % Columns * width, place / Columns * height, width, height};
}

void drawCutLines(QPainter &painter, const QRectF &piece)
{
    painter.setPen(QPen(Qt::gray, millimetres(0.2), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(piece);
}

} // namespace

QByteArray cutSheetPdf(const QString &title, int count, const PieceDrawing &drawPiece)
{
    PdfPages pages(title, QPageLayout::Portrait, PageMargin);
    QPainter painter(&pages.writer());
    for (int index = 0; index < count; ++index) {
        if (index > 0 && index % PiecesPerPage == 0)
            pages.newPage(QPageLayout::Portrait, PageMargin);
        const QRectF piece = piecePlace(pages.writer(), index % PiecesPerPage);
        painter.save();
        drawCutLines(painter, piece);
        drawPiece(painter, piece, index);
        painter.restore();
    }
    painter.end();
    return pages.pdf();
}
