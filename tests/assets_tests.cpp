// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

// Picture pixels over the centre room of the cave view, and the mouth within them.
const QRect centreRoom(7, 7, 25, 25);
const QRect mouth(13, 12, 9, 14);

QImage builtIn(const QString &name)
{
    return QImage(QStringLiteral(":/assets/") + name).convertToFormat(QImage::Format_ARGB32);
}

QRgb bottomLeft(const QImage &picture)
{
    return picture.pixel(0, picture.height() - 1);
}

} // namespace

// Every picture the windows use is built into the program, at the size its control has.
TEST(Assets, EveryPictureIsBuiltInAtItsSize)
{
    const struct { const char *name; QSize size; } pictures[] = {
        {"banner.bmp", {792, 108}}, {"banner@2x.jpg", {1584, 216}}, {"banner@3x.jpg", {2376, 324}},
        {"arrow-up.png", {30, 30}}, {"arrow-left.png", {30, 30}},
        {"arrow-right.png", {30, 30}}, {"arrow-down.png", {30, 30}},
        {"entrance-lower.png", {53, 36}}, {"entrance-upper.png", {53, 36}},
        {"kavernik.png", {64, 64}},
    };
    for (const auto &picture : pictures) {
        const QImage image = builtIn(QString::fromLatin1(picture.name));
        EXPECT_FALSE(image.isNull()) << picture.name;
        EXPECT_EQ(image.size(), picture.size) << picture.name;
    }
}

// The cave view keys the lower layer on white and the upper on black, read from the bottom-left pixel.
TEST(EntranceLayers, BottomLeftPixelsAreTheKeyColours)
{
    EXPECT_EQ(bottomLeft(builtIn("entrance-lower.png")), white);
    EXPECT_EQ(bottomLeft(builtIn("entrance-upper.png")), black);
}

// A figure in the centre room is hidden by rock everywhere but the mouth: the lower layer lays
// a dark mouth under it, and the upper layer is see-through only there.
TEST(EntranceLayers, CentreRoomShowsOnlyThroughTheMouth)
{
    const QImage lower = builtIn("entrance-lower.png");
    const QImage upper = builtIn("entrance-upper.png");
    for (int y = centreRoom.top(); y <= centreRoom.bottom(); ++y) {
        for (int x = centreRoom.left(); x <= centreRoom.right(); ++x) {
            const QRgb below = lower.pixel(x, y);
            if (mouth.contains(x, y)) {
                EXPECT_EQ(upper.pixel(x, y), black) << x << "," << y;
                EXPECT_LT(qGray(below), 64) << x << "," << y;
                EXPECT_NE(below, black) << x << "," << y;
            } else {
                EXPECT_NE(below, white) << x << "," << y;
                EXPECT_NE(upper.pixel(x, y), black) << x << "," << y;
            }
        }
    }
}

// Outside the mouth both layers draw one mound: the same rock pixels, and ground where the other has ground.
TEST(EntranceLayers, BothLayersHoldTheSameMound)
{
    const QImage lower = builtIn("entrance-lower.png");
    const QImage upper = builtIn("entrance-upper.png");
    for (int y = 0; y < lower.height(); ++y) {
        for (int x = 0; x < lower.width(); ++x) {
            if (mouth.contains(x, y))
                continue;
            const bool ground = lower.pixel(x, y) == white;
            EXPECT_EQ(upper.pixel(x, y) == black, ground) << x << "," << y;
            if (!ground) {
                EXPECT_EQ(upper.pixel(x, y), lower.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// Each direction button's arrow has its wide head on the side it points to.
TEST(ArrowButtons, EachArrowHeadPointsItsWay)
{
    const struct { const char *name; QPoint way; } arrows[] = {
        {"arrow-up.png", {0, -1}}, {"arrow-left.png", {-1, 0}},
        {"arrow-right.png", {1, 0}}, {"arrow-down.png", {0, 1}},
    };
    for (const auto &arrow : arrows) {
        const QImage image = builtIn(QString::fromLatin1(arrow.name));
        int ahead = 0;
        int behind = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint fromCentre(2 * x + 1 - image.width(), 2 * y + 1 - image.height());
                const bool arrowInk = qAlpha(image.pixel(x, y)) == 255 && qGray(image.pixel(x, y)) < 80;
                if (!arrowInk || QPoint::dotProduct(fromCentre, fromCentre) > 22 * 22)
                    continue;
                const int along = QPoint::dotProduct(fromCentre, arrow.way);
                ahead += along > 0;
                behind += along < 0;
            }
        }
        EXPECT_GT(ahead, behind * 5 / 4) << arrow.name;
    }
}
