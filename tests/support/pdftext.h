// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

// PDFs read back with poppler-utils.

// The text pdftotext reads from a PDF, pages split by form feeds; `options` may crop it to a page
// or an area.
QString pdfText(const QByteArray &pdf, const QStringList &options = {});

// One page (from 1) as pdftoppm renders it.
QImage pdfPage(const QByteArray &pdf, int page, int dotsPerInch);

// How many pictures the PDF draws, as pdfimages lists them.
int pdfPictureCount(const QByteArray &pdf);

// The place of piece `index` (from 0) of a cut sheet in points, as pdftotext crops: an A4 page
// inside its 10 mm margin holds two columns of five rows, filled row by row; a point is kept clear
// of every cut line.
QRect cutPieceArea(int index);
