// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/formfont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>

// Asked once per face: each question goes through fontconfig's substitution rules, the dearest
// step of building the window after the loading of the font list itself.
QString fontFamily(const QString &designed)
{
    static QHash<QString, QString> chosen;
    auto known = chosen.constFind(designed);
    if (known == chosen.constEnd())
        known = chosen.insert(designed, QFontDatabase::hasFamily(designed) ? designed : QStringLiteral("DejaVu Sans"));
    return *known;
}

QFont formFont(int pixelSize, bool bold, const QString &designed)
{
    QFont font(fontFamily(designed));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

void fitTextToWidth(QLabel *label)
{
    constexpr int smallestReadable = 8;
    QFont font = label->font();
    while (font.pixelSize() > smallestReadable
           && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

void fitWidthToText(QLabel *label)
{
    const QRect place = label->geometry();
    // The text's advance: its last glyph's ink ends within it, where the size hint rounds up.
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    const int left = (label->alignment() & Qt::AlignRight) ? place.right() + 1 - width : place.left();
    label->setGeometry(left, place.top(), width, place.height());
}
