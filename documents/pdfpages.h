// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPageLayout>
#include <QPdfWriter>

// A PDF of A4 pages made in memory, measured in dots of 300 to the inch.
class PdfPages
{
public:
    PdfPages(const QString &title, QPageLayout::Orientation orientation, qreal marginMillimetres);

    QPdfWriter &writer() { return pages; }
    // Starts the next page, turned and with the margin as asked.
    void newPage(QPageLayout::Orientation orientation, qreal marginMillimetres);
    // The whole document, once the painter on it has ended.
    QByteArray pdf() const { return bytes; }

private:
    QByteArray bytes;
    QBuffer buffer;
    QPdfWriter pages;
};

// A length on the page in its dots.
qreal millimetres(qreal length);

// Every Slovak letter is in DejaVu Sans, and the PDF carries the font with it. The size is set in
// the page's dots, so a text drawn as a path has the size of the same text drawn as text.
QFont printFont(qreal points, QFont::Weight weight = QFont::Bold, const QString &family = QStringLiteral("DejaVu Sans"));

// The font at `points`, or smaller, so that the text fits `width` on one line.
QFont fittingFont(const QFont &largest, const QString &text, qreal width);
