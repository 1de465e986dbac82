// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/codecards.h"

#include "core/gamestate.h"
#include "core/sentences.h"
#include "documents/cutsheet.h"
#include "documents/pdfpages.h"
#include "platform/win1250.h"

#include <QPainter>

namespace {

constexpr qreal Padding = 4;     // millimetres inside a card
constexpr qreal MotifHeight = 12; // millimetres
constexpr int MotifEnlargement = 8; // whole pixels, so the small picture stays crisp when printed
constexpr qreal NumberSize = 14;    // points
constexpr qreal LargestWordSize = 40; // points

void drawCard(QPainter &painter, const QRectF &card, const QString &number, const QString &word, const QImage &motif)
{
    const QRectF inside = card.adjusted(millimetres(Padding), millimetres(Padding), -millimetres(Padding),
                                        -millimetres(Padding));
    painter.setPen(Qt::black);
    painter.setFont(printFont(NumberSize));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, number);

    const qreal motifHeight = millimetres(MotifHeight);
    const qreal motifWidth = motifHeight * motif.width() / motif.height();
    painter.drawImage(QRectF(inside.right() - motifWidth, inside.top(), motifWidth, motifHeight), motif);

    const QRectF wordPlace = inside.adjusted(0, motifHeight, 0, 0);
    painter.setFont(fittingFont(printFont(LargestWordSize), word, wordPlace.width()));
    painter.drawText(wordPlace, Qt::AlignCenter, word);
}

QImage cardMotif()
{
    const QImage entrance(QStringLiteral(":/assets/entrance-lower.png"));
    return entrance.scaled(entrance.size() * MotifEnlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QByteArray codeCardsPdf(const QStringList &words)
{
    const QImage motif = cardMotif();
    return cutSheetPdf(sentence::CodeCardsTitle, int(words.size()),
                       [&](QPainter &painter, const QRectF &card, int index) {
                           drawCard(painter, card, sentence::CodeCardNumber.arg(index + 1), words[index], motif);
                       });
}

QStringList codeWordsInPlay()
{
    QStringList words;
    for (int code = 1; code <= CodeCount; ++code)
        words << win1250::toUnicode(codes[code]);
    return words;
}
