// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/passwordslips.h"

#include "core/sentences.h"
#include "documents/cutsheet.h"
#include "documents/pdfpages.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Draws each password on its own slip and leaves the paging to cutSheetPdf. slipsOf turns the
// password list into slips in printing order, and cutSheetPdf calls back with a piece of the page
// and a slip's index. drawSlip then draws one slip from the outside in: drawFrameAndBand returns
// the room left inside, the group's name and colour take the top of it, and the password is
// centred in the rest.
constexpr qreal FrameInset = 3;   // millimetres from the cut line
constexpr qreal FrameWidth = 1.2; // millimetres
constexpr qreal BandHeight = 11;  // millimetres
constexpr qreal Padding = 4;      // millimetres inside the frame
constexpr qreal HeadingSize = 18; // points
constexpr qreal HolderSize = 13;  // points
constexpr qreal NameSize = 14;    // points
constexpr qreal LargestPasswordSize = 36; // points

struct Slip
{
    QString holder; // "1. skupina" or the administrator
    PreparedGroup group; // its name and colour, when the group was prepared with a name
    QString password;
};

QList<Slip> slipsOf(const QStringList &passwords, const PreparedGroups &groups)
{
    // The administrator's password is first in the list but last on paper: seven passwords give
    // groups 1 to 6 as slips 0 to 5 and the administrator as slip 6. An empty list gives no slips.
    // A password past GroupCount still gets a slip, with a default group, so groups is not indexed
    // beyond its end.
    QList<Slip> slips;
    for (qsizetype group = 1; group < passwords.size(); ++group)
        slips.append({sentence::GroupPasswordLabel.arg(group), group <= GroupCount ? groups[group] : PreparedGroup(),
                      passwords[group]});
    if (!passwords.isEmpty())
        slips.append({sentence::AdminSlip, PreparedGroup(), passwords.first()});
    return slips;
}

// The frame and the band are what a code card never has.
QRectF drawFrameAndBand(QPainter &painter, const QRectF &piece, const Slip &slip)
{
    const qreal line = millimetres(FrameWidth);
    const QRectF frame = piece.adjusted(millimetres(FrameInset), millimetres(FrameInset), -millimetres(FrameInset),
                                        -millimetres(FrameInset));
    const QRectF band(frame.left(), frame.top(), frame.width(), millimetres(BandHeight));
    painter.fillRect(band, Qt::black);
    painter.setPen(QPen(Qt::black, line));
    // Without this, a brush left in the painter would fill the rectangle over the band.
    painter.setBrush(Qt::NoBrush);
    // A pen draws half its width on either side of the path, so moving the path in by half the
    // line keeps the stroke's outer edge on the frame.
    painter.drawRect(frame.adjusted(line / 2, line / 2, -line / 2, -line / 2));

    const QRectF bandText = band.adjusted(millimetres(Padding), 0, -millimetres(Padding), 0);
    painter.setPen(Qt::white);
    painter.setFont(printFont(HeadingSize));
    painter.drawText(bandText, Qt::AlignLeft | Qt::AlignVCenter, sentence::PasswordSlipHeading);
    painter.setFont(printFont(HolderSize));
    painter.drawText(bandText, Qt::AlignRight | Qt::AlignVCenter, slip.holder);
    // The room left for the contents starts 11 + 2 = 13 mm below the frame's top and keeps 4 mm
    // from its other sides.
    return frame.adjusted(millimetres(Padding), band.height() + millimetres(Padding / 2), -millimetres(Padding),
                          -millimetres(Padding));
}

void drawSlip(QPainter &painter, const QRectF &piece, const Slip &slip)
{
    QRectF inside = drawFrameAndBand(painter, piece, slip);
    painter.setPen(Qt::black);
    // Without a name the colour is left out too, and the password has the whole inside to itself.
    if (!slip.group.name.isEmpty()) {
        // The group's colour in a black frame before its name, as the set-up screen will show it.
        const qreal side = QFontMetricsF(printFont(NameSize)).height();
        const QRectF swatch(inside.left(), inside.top(), side, side);
        painter.fillRect(swatch, Qt::black);
        painter.fillRect(swatch.adjusted(side / 10, side / 10, -side / 10, -side / 10), toQColor(slip.group.color));
        // The name starts 1.4 swatch widths in, which leaves a gap of 0.4 after the swatch.
        const QRectF nameArea = inside.adjusted(side * 1.4, 0, 0, 0);
        const QFont nameFont = fittingFont(printFont(NameSize), slip.group.name, nameArea.width());
        painter.setFont(nameFont);
        painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignTop, slip.group.name);
        // The password is centred in what remains below the name, so the two do not share a line.
        inside.setTop(inside.top() + side);
    }
    // A typewriter's letters keep l, I and 1 apart.
    painter.setFont(fittingFont(printFont(LargestPasswordSize, QFont::Bold, QStringLiteral("DejaVu Sans Mono")),
                                slip.password, inside.width()));
    painter.drawText(inside, Qt::AlignCenter, slip.password);
}

} // namespace

QByteArray passwordSlipsPdf(const QStringList &passwords, const PreparedGroups &groups)
{
    const QList<Slip> slips = slipsOf(passwords, groups);
    // The callback borrows slips by reference, so it may run only during this call, and with
    // indexes from 0 to the size less one.
    return cutSheetPdf(sentence::PasswordSlipsTitle, int(slips.size()),
                       [&](QPainter &painter, const QRectF &piece, int index) { drawSlip(painter, piece, slips[index]); });
}
