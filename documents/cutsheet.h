// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// Draws piece `index` inside its cut lines, `piece` in the page's dots.
using PieceDrawing = std::function<void(QPainter &painter, const QRectF &piece, int index)>;

// Pieces to cut out of A4 pages: two columns of five inside a 10 mm margin, filled row by row, each
// inside a dashed grey cut line.
QByteArray cutSheetPdf(const QString &title, int count, const PieceDrawing &drawPiece);
