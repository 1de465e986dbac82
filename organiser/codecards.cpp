// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/codecards.h"

#include "core/gamestate.h"
#include "core/sentences.h"
#include "platform/win1250.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr int Columns = 2;
constexpr int Rows = 5;
constexpr int CardsPerPage = Columns * Rows;
constexpr int Resolution = 300; // dots per inch of the page's coordinates
constexpr qreal PageMargin = 10; // millimetres
constexpr qreal Padding = 4;     // millimetres inside a card
constexpr qreal MotifHeight = 12; // millimetres
constexpr int MotifEnlargement = 8; // whole pixels, so the small picture stays crisp when printed
constexpr qreal NumberSize = 14;    // points
constexpr qreal LargestWordSize = 40; // points
constexpr qreal FitMargin = 0.95;      // for the rounding of glyph widths at other sizes

// Every Slovak letter is in DejaVu Sans, and the PDF carries the font with it.
QFont cardFont(qreal pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"), -1, QFont::Bold);
    font.setPointSizeF(pointSize);
    return font;
}

qreal millimetres(qreal length)
{
    return length * Resolution / 25.4;
}

QRectF cardPlace(const QPdfWriter &writer, int place)
{
    const qreal width = qreal(writer.width()) / Columns;
    const qreal height = qreal(writer.height()) / Rows;
    return {place % Columns * width, place / Columns * height, width, height};
}

void drawCutLines(QPainter &painter, const QRectF &card)
{
    painter.setPen(QPen(Qt::gray, millimetres(0.2), Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(card);
}

// As large as the card allows, a long word smaller so that it still fits on one line.
QFont fittingWordFont(const QString &word, qreal width, const QPaintDevice *page)
{
    const qreal advance = QFontMetricsF(cardFont(LargestWordSize), page).horizontalAdvance(word);
    return cardFont(advance > width ? LargestWordSize * width / advance * FitMargin : LargestWordSize);
}

void drawCard(QPainter &painter, const QRectF &card, const Card &content, const QImage &motif)
{
    drawCutLines(painter, card);
    const QRectF inside = card.adjusted(millimetres(Padding), millimetres(Padding), -millimetres(Padding),
                                        -millimetres(Padding));
    painter.setPen(Qt::black);
    painter.setFont(cardFont(NumberSize));
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignTop, content.heading);

    const qreal motifHeight = millimetres(MotifHeight);
    const qreal motifWidth = motifHeight * motif.width() / motif.height();
    painter.drawImage(QRectF(inside.right() - motifWidth, inside.top(), motifWidth, motifHeight), motif);

    const QRectF wordPlace = inside.adjusted(0, motifHeight, 0, 0);
    painter.setFont(fittingWordFont(content.text, wordPlace.width(), painter.device()));
    painter.drawText(wordPlace, Qt::AlignCenter, content.text);
}

QImage cardMotif()
{
    const QImage entrance(QStringLiteral(":/assets/entrance-lower.png"));
    return entrance.scaled(entrance.size() * MotifEnlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QByteArray cardsPdf(const QString &title, const QList<Card> &cards)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kavernik"));
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(PageMargin, PageMargin, PageMargin, PageMargin),
                                     QPageLayout::Millimeter));
    const QImage motif = cardMotif();
    QPainter painter(&writer);
    for (int index = 0; index < cards.size(); ++index) {
        if (index > 0 && index % CardsPerPage == 0)
            writer.newPage();
        drawCard(painter, cardPlace(writer, index % CardsPerPage), cards[index], motif);
    }
    painter.end();
    return pdf;
}

QByteArray codeCardsPdf(const QStringList &words)
{
    QList<Card> cards;
    for (int index = 0; index < words.size(); ++index)
        cards.append(Card {sentence::CodeCardNumber.arg(index + 1), words[index]});
    return cardsPdf(sentence::CodeCardsTitle, cards);
}

QStringList codeWordsInPlay()
{
    QStringList words;
    // Entry 0 is passed over, so code 1 lands at index 0 and the card's index + 1 gives its number
    // back.
    for (int code = 1; code <= CodeCount; ++code)
        words << win1250::toUnicode(codes[code]);
    return words;
}
