// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"
#include "drawing/chartdrawing.h"
#include "entrance/overview.h"
#include "platform/timage.h"
#include "support/formdriver.h"
#include "support/pixels.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {


// The columns that hold a pixel of the colour within the area.
QRect inkIn(const QImage &image, const QRect &area, TColor ink)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (fromRgb(image.pixel(x, y)) == ink)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

const TColor GroupColors[GroupCount + 1] = {0, clRed, clLime, clBlue, clFuchsia, clAqua, clSilver};

// The chart on a window of its own: the image's place, a name and a value label per group.
class TreasureChart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGameState();
        chart.fill(Qt::red); // what a redraw must wipe out
        for (int group = 1; group <= GroupCount; ++group) {
            groups[group].color = GroupColors[group];
            nameLabels[group] = new QLabel(&window);
            nameLabels[group]->setGeometry(3 + 68 * (group - 1), 460, 69, 13);
            valueLabels[group] = new QLabel(&window);
            valueLabels[group]->setGeometry(3 + 68 * (group - 1), 439, 69, 13);
        }
    }

    void draw() { drawTreasureChart(canvas, Origin, nameLabels, valueLabels, groups); }
    TColor at(int x, int y) const { return fromRgb(chart.pixel(x, y)); }
    static int barLeft(int group) { return 11 + 68 * (group - 1); }

    const QPoint Origin {0, 209};
    QImage chart {417, 252, QImage::Format_RGB32};
    TCanvas canvas {chart};
    QWidget window;
    GroupLabels nameLabels {};
    GroupLabels valueLabels {};
};

// With no treasure anywhere the chart is empty and every label reads 0 € at the foot.
TEST_F(TreasureChart, NoTreasureLeavesTheChartEmpty)
{
    draw();
    EXPECT_EQ(colorsIn(chart, chart.rect()), QSet<TColor>({backgroundColor}));
    for (int group = 1; group <= GroupCount; ++group) {
        EXPECT_EQ(valueLabels[group]->text(), QStringLiteral("0 \u20AC"));
        EXPECT_EQ(valueLabels[group]->y(), 446);
        EXPECT_EQ(valueLabels[group]->x(), 3 + 68 * (group - 1));
        EXPECT_EQ(fromQColor(valueLabels[group]->palette().color(QPalette::WindowText)), GroupColors[group]);
    }
}

// The highest treasure reaches from the foot of the chart up to y = 20, its label just above.
TEST_F(TreasureChart, HighestBarReachesTheTop)
{
    groups[2].treasure = 1;
    draw();
    const int left = barLeft(2);
    EXPECT_EQ(at(left + 20, 19), backgroundColor);
    EXPECT_EQ(at(left + 20, 20), clBlack);
    EXPECT_EQ(at(left + 20, 21), clLime);
    EXPECT_EQ(at(left + 20, 250), clLime);
    EXPECT_EQ(at(left + 20, 251), clBlack);
    EXPECT_EQ(valueLabels[2]->y(), 214);
    EXPECT_EQ(valueLabels[2]->text(), QStringLiteral("1 \u20AC"));
    EXPECT_EQ(valueLabels[1]->y(), 446);
    EXPECT_EQ(at(barLeft(1) + 20, 251), backgroundColor);
}

// Each bar lies 8 pixels in from both sides of its name label, 53 pixels wide.
TEST_F(TreasureChart, BarsStandUnderTheirNameLabels)
{
    for (int group = 1; group <= GroupCount; ++group)
        groups[group].treasure = 5;
    draw();
    for (int group = 1; group <= GroupCount; ++group) {
        SCOPED_TRACE(group);
        const int left = barLeft(group);
        EXPECT_EQ(at(left - 1, 100), backgroundColor);
        EXPECT_EQ(at(left, 100), clBlack);
        EXPECT_EQ(at(left + 1, 100), GroupColors[group]);
        EXPECT_EQ(at(left + 51, 100), GroupColors[group]);
        EXPECT_EQ(at(left + 52, 100), clBlack);
        EXPECT_EQ(at(left + 53, 100), backgroundColor);
    }
}

// Heights and label tops drop their fractions: with 3 and 1 units the second bar's top is
// 252 - 232 / 3.0001 = 174.67, its label's 209 + 174.67 - 15 = 368.67.
TEST_F(TreasureChart, FractionsAreDropped)
{
    groups[1].treasure = 3;
    groups[2].treasure = 1;
    draw();
    EXPECT_EQ(at(barLeft(1) + 20, 20), clBlack);
    EXPECT_EQ(at(barLeft(2) + 20, 173), backgroundColor);
    EXPECT_EQ(at(barLeft(2) + 20, 174), clBlack);
    EXPECT_EQ(valueLabels[1]->y(), 214);
    EXPECT_EQ(valueLabels[2]->y(), 368);
}

// A bar follows its name label when the label moves, and the chart's own place on the window.
TEST_F(TreasureChart, BarsFollowTheNameLabels)
{
    groups[4].treasure = 1;
    nameLabels[4]->setGeometry(250, 460, 40, 13);
    drawTreasureChart(canvas, QPoint(20, 209), nameLabels, valueLabels, groups);
    EXPECT_EQ(at(237, 100), backgroundColor);
    EXPECT_EQ(at(238, 100), clBlack);
    EXPECT_EQ(at(261, 100), clBlack);
    EXPECT_EQ(at(262, 100), backgroundColor);
}

// A treasure below zero, which only edited files bring, gets no bar and its label at the foot, as
// none does; it neither shrinks nor inverts the others' scale, even when every treasure is negative.
TEST_F(TreasureChart, NegativeTreasureStandsAtTheFoot)
{
    constexpr int IntMin = std::numeric_limits<int>::min();
    constexpr int IntMax = std::numeric_limits<int>::max();
    const struct {
        int treasures[GroupCount + 1];
        int highest; // the group whose bar reaches y = 20, or 0
    } cases[] = {
        {{0, -1000, 0, 0, 0, 0, 0}, 0},
        {{0, -1000, -1000, -1000, -1000, -1000, -1000}, 0},
        {{0, -1000, 7, 0, 0, 0, 0}, 2},
        {{0, IntMin, IntMax, 0, -1, 1, 0}, 2},
        {{0, IntMin, IntMin, IntMin, IntMin, IntMin, IntMin}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.treasures[1]);
        for (int group = 1; group <= GroupCount; ++group)
            groups[group].treasure = c.treasures[group];
        draw();
        for (int group = 1; group <= GroupCount; ++group) {
            SCOPED_TRACE(group);
            EXPECT_EQ(valueLabels[group]->text(), treasureText(c.treasures[group]));
            if (group == c.highest) {
                EXPECT_EQ(at(barLeft(group) + 20, 20), clBlack);
                EXPECT_EQ(valueLabels[group]->y(), 214);
            } else if (c.treasures[group] <= 0) {
                EXPECT_EQ(at(barLeft(group) + 20, 251), backgroundColor);
                EXPECT_EQ(valueLabels[group]->y(), 446);
            }
        }
    }
}

// The administrator's table of codes, on an image of the overview's size.
class CodeTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGameState();
        table.fill(Qt::red); // what the table must wipe out
        for (int group = 1; group <= GroupCount; ++group)
            groups[group].color = GroupColors[group];
    }

    void draw() { drawCodeTable(canvas, groups); }
    static QRect cell(int code, int group) { return QRect(16 * code, 16 * group + 10, 14, 14); }
    QSet<TColor> insideColors(int code, int group) const
    {
        return colorsIn(table, cell(code, group).adjusted(1, 1, -1, -1));
    }
    QSet<TColor> borderColors(int code, int group) const
    {
        const QRect whole = cell(code, group);
        return colorsIn(table, QRect(whole.topLeft(), QSize(whole.width(), 1)))
               + colorsIn(table, QRect(whole.bottomLeft(), QSize(whole.width(), 1)))
               + colorsIn(table, QRect(whole.topLeft(), QSize(1, whole.height())))
               + colorsIn(table, QRect(whole.topRight(), QSize(1, whole.height())));
    }

    QImage table {505, 133, QImage::Format_RGB32};
    TCanvas canvas {table};
};

// A cell is open or filled by the sign of its counter, and numbered once a try went wrong.
TEST_F(CodeTable, CellsShowRedeemedCodesAndTries)
{
    const struct {
        int used;
        bool filled;
        bool numbered;
    } cases[] = {
        {0, false, false}, {1, false, true}, {12, false, true}, {-1, true, false}, {-3, true, true}, {-13, true, true},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.used);
        groups[3].codeUsed[7] = item.used;
        draw();
        const TColor inside = item.filled ? clBlue : backgroundColor;
        EXPECT_EQ(borderColors(7, 3), QSet<TColor>({item.filled ? clBlack : clBlue}));
        QSet<TColor> expected {inside};
        if (item.numbered)
            expected.insert(clBlack);
        EXPECT_EQ(insideColors(7, 3), expected);
    }
}

// The ends of the int range, which only an edited saved game brings, still fill or outline the cell
// by the counter's sign, and the count of all tries, ten digits, runs on past the cell's right edge.
TEST_F(CodeTable, CountersAtTheEndsOfTheIntRange)
{
    const struct {
        int used;
        bool filled;
    } cases[] = {{std::numeric_limits<int>::max(), false}, {std::numeric_limits<int>::min(), true}};
    for (const auto &item : cases) {
        SCOPED_TRACE(item.used);
        groups[3].codeUsed[30] = item.used;
        draw();
        const QRect whole = cell(30, 3);
        EXPECT_EQ(colorsIn(table, QRect(whole.topLeft(), QSize(whole.width(), 1))),
                  QSet<TColor>({item.filled ? clBlack : clBlue}));
        EXPECT_EQ(insideColors(30, 3), QSet<TColor>({item.filled ? clBlue : backgroundColor, clBlack}));
        const QRect pastTheCell(whole.right() + 1, whole.top() + 1, table.width() - whole.right() - 1, 12);
        EXPECT_FALSE(inkIn(table, pastTheCell, clBlack).isEmpty());
    }
}

// One digit stands 4 pixels into its cell; two digits start at the cell's left edge.
TEST_F(CodeTable, NumbersOfTwoDigitsStartAtTheLeftEdge)
{
    groups[2].codeUsed[5] = 3;
    groups[2].codeUsed[6] = 12;
    draw();
    const QRect three = inkIn(table, cell(5, 2), clBlack);
    const QRect twelve = inkIn(table, cell(6, 2).adjusted(0, 1, 0, -1), clBlack);
    EXPECT_GE(three.left(), 16 * 5 + 4);
    EXPECT_LT(twelve.left(), 16 * 6 + 4);
    EXPECT_GE(three.top(), 16 * 2 + 11);
    EXPECT_GE(twelve.top(), 16 * 2 + 11);
}

// Every code has its number above its column, on the background colour, and the rest is cleared.
TEST_F(CodeTable, HeadingsNameEveryColumn)
{
    draw();
    for (int code = 1; code <= CodeCount; ++code) {
        SCOPED_TRACE(code);
        const QRect heading = inkIn(table, QRect(16 * code - 2, 0, 18, 26), clBlack);
        ASSERT_FALSE(heading.isEmpty());
        EXPECT_GE(heading.top(), 14);
        EXPECT_GE(heading.left(), 16 * code + (code < 10 ? 4 : 0));
        EXPECT_LT(heading.left(), 16 * code + (code < 10 ? 8 : 4));
    }
    EXPECT_EQ(colorsIn(table, QRect(0, 0, 16, 133)), QSet<TColor>({backgroundColor}));
    EXPECT_EQ(colorsIn(table, QRect(16 * 31, 0, 505 - 16 * 31, 133)), QSet<TColor>({backgroundColor}));
    EXPECT_EQ(colorsIn(table, QRect(0, 120, 505, 13)), QSet<TColor>({backgroundColor}));
}

// Six rows of thirty cells, 16 pixels apart: the last cell ends at (493, 119).
TEST_F(CodeTable, CellsFormAGridOfSixRows)
{
    groups[6].codeUsed[30] = -1;
    draw();
    EXPECT_EQ(borderColors(30, 6), QSet<TColor>({clBlack}));
    EXPECT_EQ(insideColors(30, 6), QSet<TColor>({clSilver}));
    EXPECT_EQ(table.pixel(494, 119), toRgb(backgroundColor));
    EXPECT_EQ(table.pixel(493, 120), toRgb(backgroundColor));
    EXPECT_EQ(borderColors(1, 1), QSet<TColor>({clRed}));
    EXPECT_EQ(fromRgb(table.pixel(16, 26)), clRed);
}

// The window after a new cave, with its chart and overview.
class OverviewOnTheWindow : public FormDriver
{
protected:
    void SetUp() override
    {
        FormDriver::SetUp();
        startNewCave();
    }
};

// The chart on the window stands over the name labels, each value label above its bar.
TEST_F(OverviewOnTheWindow, ChartStandsOverTheNameLabels)
{
    groups[3].treasure = 1;
    drawTreasureChart();

    EXPECT_EQ(control<QLabel>("Label44")->y(), 214);
    EXPECT_EQ(text("Label44"), QStringLiteral("1 \u20AC"));
    EXPECT_EQ(control<QLabel>("Label42")->y(), 446);
    const QImage &chart = control<TImage>("Image2")->picture();
    EXPECT_EQ(fromRgb(chart.pixel(11 + 68 * 2, 100)), clBlack);
    EXPECT_EQ(fromRgb(chart.pixel(12 + 68 * 2, 100)), groups[3].color);
    EXPECT_EQ(fromRgb(chart.pixel(64 + 68 * 2, 100)), backgroundColor);
}

// The administrator's login shows every group's light and codes; "Späť" returns to the login
// with the name kept and the password emptied.
TEST_F(OverviewOnTheWindow, AdministratorSeesLightAndCodesThenGoesBack)
{
    groups[2].light = 5;
    groups[6].light = 12;
    groups[2].codeUsed[4] = -3;
    loginAdmin();
    ASSERT_TRUE(shown("Panel8"));
    EXPECT_EQ(text("Label50"), QStringLiteral("0"));
    EXPECT_EQ(text("Label51"), QStringLiteral("5"));
    EXPECT_EQ(text("Label60"), QStringLiteral("12"));
    const QImage &table = control<TImage>("Image4")->picture();
    ASSERT_EQ(table.size(), QSize(505, 133));
    EXPECT_EQ(fromRgb(table.pixel(16 * 4, 16 * 2 + 10)), clBlack);
    EXPECT_EQ(fromRgb(table.pixel(16 * 4 + 1, 16 * 2 + 11)), groups[2].color);

    click("Button5");
    EXPECT_TRUE(shown("Panel1"));
    EXPECT_FALSE(control<QWidget>("Panel8")->isVisible());
    EXPECT_FALSE(control<QWidget>("Panel8")->isEnabled());
    EXPECT_TRUE(control<QLineEdit>("MaskE1")->text().isEmpty());
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), QStringLiteral("admin"));
    EXPECT_EQ(captionBase, AnsiString("Kavernik: Vchod do jaskyne"));
}

// The window after a new cave whose groups bear a name in markup and a long name.
class NamesOnTheWindow : public FormDriver
{
protected:
    void SetUp() override
    {
        FormDriver::SetUp();
        type("Edit32", Markup);
        type("Edit33", Long);
        startNewCave();
    }

    // The label is wide enough for its text as plain characters.
    void expectWhole(const char *name) const
    {
        const QLabel *label = control<QLabel>(name);
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()))
            << name << ": " << label->text().toStdString();
    }

    const QString Markup = QStringLiteral("<b>Prví</b>");
    const QString Long = QStringLiteral("Strieborné líšky");
};

// No label reads a name as markup: the chart and the overview show its angle brackets.
TEST_F(NamesOnTheWindow, NamesShowAsPlainText)
{
    // Every screen once, so that every label of the window is made.
    loginGroup(1);
    click("Button4");
    loginAdmin();
    for (const QLabel *label : form->findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    const QLabel *chartName = control<QLabel>("Label33");
    EXPECT_EQ(chartName->text(), Markup);
    EXPECT_GE(chartName->sizeHint().width(), QFontMetrics(chartName->font()).horizontalAdvance(Markup));
    EXPECT_EQ(text("Label46"), Markup + u':');
    expectWhole("Label46");
}

// The overview's names share one right edge, whatever their length, and grow to the left; its
// lights and the play screen's light and treasure grow to the right; each shows its whole text
// beside its neighbours in the form's 11 pixels.
TEST_F(NamesOnTheWindow, LabelsGrowToTheirText)
{
    // Where the play screen shows a group's short light and treasure.
    loginGroup(1);
    const int shortTextsLeft[] = {control<QLabel>("LabelPeniaze")->x(), control<QLabel>("LabelBenzin")->x()};
    click("Button4");
    groups[2].light = 1234;
    groups[2].treasure = 1234;
    loginAdmin();
    // Group 6 has no name: its label holds ":" alone.
    const int rightEdge = control<QLabel>("Label64")->geometry().right();
    for (const char *name : {"Label46", "Label47", "Label48", "Label49", "Label63", "Label64"}) {
        expectWhole(name);
        const QRect place = control<QLabel>(name)->geometry();
        EXPECT_EQ(place.right(), rightEdge) << name;
        EXPECT_LT(place.right(), control<QWidget>("Label50")->x()) << name;
        EXPECT_FALSE(place.intersects(control<QWidget>("Image4")->geometry())) << name;
    }
    EXPECT_EQ(text("Label47"), QStringLiteral("Strieborné líšky:"));
    expectWhole("Label51");

    click("Button5");
    loginGroup(2);
    EXPECT_EQ(text("LabelPeniaze"), QStringLiteral("1234 €"));
    for (const char *name : {"LabelPeniaze", "LabelBenzin"}) {
        expectWhole(name);
        EXPECT_EQ(control<QLabel>(name)->x(), shortTextsLeft[name == QByteArray("LabelBenzin")]) << name;
        EXPECT_FALSE(control<QLabel>(name)->geometry().intersects(control<QWidget>("BitBtnUp")->geometry())) << name;
        EXPECT_EQ(QFontInfo(control<QLabel>(name)->font()).pixelSize(), 11) << name;
    }
}

} // namespace
