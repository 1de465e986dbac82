// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/recordingmessages.h"
#include "doubles/settableclock.h"
#include "platform/ansistring.h"
#include "platform/canvas.h"
#include "platform/cursorblink.h"
#include "platform/messages.h"
#include "platform/tcolor.h"
#include "platform/timeofday.h"
#include "platform/win1250.h"
#include "platform/win1250validator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTime>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

constexpr TColor Paper = 0x123456;

QImage paper(int width = 40, int height = 30)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQColor(Paper));
    return image;
}

TColor colorAt(const QImage &image, int x, int y)
{
    return fromRgb(image.pixel(x, y));
}

std::set<TColor> colorsIn(const QImage &image)
{
    std::set<TColor> colors;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colors.insert(colorAt(image, x, y));
    return colors;
}

// Every pixel of the image against the colour that a rule expects there.
void expectPixels(const QImage &image, const std::function<TColor(int, int)> &expected)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(colorAt(image, x, y), expected(x, y)) << "at " << x << "," << y;
}

// Key presses carrying the text, one per character (a surrogate pair in one press).
void type(QWidget &widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, length));
        QApplication::sendEvent(&widget, &press);
        i += length - 1;
    }
}

QRect boundsOf(const QImage &image, TColor color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (colorAt(image, x, y) == color)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// TColor is 0x00BBGGRR with the VCL values of the named colours, both ways through QColor.
TEST(TColorTest, NamedColoursMatchTheirQtColours)
{
    const struct {
        TColor color;
        QColor qt;
    } cases[] = {
        {clBlack, QColor(0, 0, 0)},        {clRed, QColor(255, 0, 0)},       {clLime, QColor(0, 255, 0)},
        {clBlue, QColor(0, 0, 255)},       {clYellow, QColor(255, 255, 0)},  {clAqua, QColor(0, 255, 255)},
        {clMaroon, QColor(128, 0, 0)},     {clNavy, QColor(0, 0, 128)},      {clWhite, QColor(255, 255, 255)},
        {10092542, QColor(254, 255, 153)}, {0x00030201, QColor(1, 2, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(c.color, TColor(c.qt.red() | c.qt.green() << 8 | c.qt.blue() << 16));
        EXPECT_EQ(toQColor(c.color), c.qt);
        EXPECT_EQ(fromQColor(c.qt), c.color);
    }
    EXPECT_EQ(fromQColor(QColor(1, 2, 3, 0)), 0x00030201) << "alpha never reaches the top byte";
}

// Rectangle covers x1 ... x2-1 and y1 ... y2-1: a pen border and a brush inside, untouched with a clear brush.
TEST(CanvasTest, RectangleKeepsTheRasterRules)
{
    const struct {
        int x1, y1, x2, y2;
        TBrushStyle style;
    } cases[] = {
        {3, 4, 13, 10, TBrushStyle::bsSolid},
        {3, 4, 13, 10, TBrushStyle::bsClear},
        {5, 5, 7, 7, TBrushStyle::bsSolid}, // border only: no inside
        {-2, -2, 4, 3, TBrushStyle::bsSolid}, // partly off the picture
        {0, 0, 40, 30, TBrushStyle::bsSolid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        QImage image = paper();
        TCanvas canvas(image);
        canvas.Pen.Color = clRed;
        canvas.Brush.Color = clYellow;
        canvas.Brush.Style = c.style;
        canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
        expectPixels(image, [&](int x, int y) {
            if (x < c.x1 || x >= c.x2 || y < c.y1 || y >= c.y2)
                return Paper;
            if (x == c.x1 || x == c.x2 - 1 || y == c.y1 || y == c.y2 - 1)
                return clRed;
            return c.style == TBrushStyle::bsSolid ? clYellow : Paper;
        });
    }
}

// TextOut puts the text's top-left corner at the point, in the font colour only, on a brush box or on what was there.
TEST(CanvasTest, TextOutDrawsAtItsTopLeftCornerWithoutAntialiasing)
{
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        SCOPED_TRACE(style == TBrushStyle::bsSolid ? "solid brush" : "clear brush");
        QImage image = paper(120, 60);
        TCanvas canvas(image);
        canvas.Brush.Color = clWhite;
        canvas.Brush.Style = style;
        canvas.Font.Color = clNavy;
        canvas.TextOut(10, 20, QStringLiteral("Ag8"));

        const QRect box(QPoint(10, 20), canvas.textExtent(QStringLiteral("Ag8")));
        const QRect ink = boundsOf(image, clNavy);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(box.contains(ink)) << "ink outside the text's box";
        EXPECT_LT(ink.top() - box.top(), box.height() / 3) << "the capital should reach near the top";
        const TColor boxColor = style == TBrushStyle::bsSolid ? clWhite : Paper;
        EXPECT_EQ(colorsIn(image), (std::set<TColor> {Paper, boxColor, clNavy}));
        expectPixels(image, [&](int x, int y) {
            if (!box.contains(x, y))
                return Paper;
            return colorAt(image, x, y) == clNavy ? clNavy : boxColor;
        });
    }
}

// Polygon fills with the brush and outlines with the pen, with no blended pixels; a clear brush leaves the inside.
TEST(CanvasTest, PolygonIsFilledAndOutlined)
{
    const QPoint triangle[] = {{5, 5}, {35, 5}, {20, 25}};
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        SCOPED_TRACE(style == TBrushStyle::bsSolid ? "solid brush" : "clear brush");
        QImage image = paper();
        TCanvas canvas(image);
        canvas.Pen.Color = clBlack;
        canvas.Brush.Color = clLime;
        canvas.Brush.Style = style;
        canvas.Polygon(triangle, 3);

        for (const QPoint &corner : triangle)
            EXPECT_EQ(colorAt(image, corner.x(), corner.y()), clBlack);
        EXPECT_EQ(colorAt(image, 20, 5), clBlack) << "top edge";
        const TColor inside = style == TBrushStyle::bsSolid ? clLime : Paper;
        EXPECT_EQ(colorAt(image, 20, 12), inside);
        EXPECT_EQ(colorAt(image, 5, 20), Paper);
        EXPECT_EQ(colorAt(image, 20, 27), Paper);
        EXPECT_EQ(colorsIn(image), (std::set<TColor> {Paper, clBlack, inside}));
        EXPECT_EQ(boundsOf(image, clBlack), QRect(QPoint(5, 5), QPoint(35, 25)));
    }
}

// Draw copies every pixel of a picture except those of the colour of its bottom-left pixel, clipped to the canvas.
TEST(CanvasTest, DrawLeavesTheBottomLeftColourTransparent)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    const TColor pixels[2][3] = {{clRed, clMaroon, clRed}, {clMaroon, clBlue, clMaroon}};
    // The unused byte of each pixel differs, as in a picture never filled: only the colour counts.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            reinterpret_cast<QRgb *>(picture.scanLine(y))[x] = (toRgb(pixels[y][x]) & RGB_MASK) | ((x + 3 * y) << 24);

    for (const QPoint at : {QPoint(4, 6), QPoint(-1, -1), QPoint(38, 29)}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x() << "," << at.y());
        QImage image = paper();
        TCanvas canvas(image);
        canvas.Draw(at.x(), at.y(), picture);
        expectPixels(image, [&](int x, int y) {
            const int px = x - at.x();
            const int py = y - at.y();
            if (px < 0 || px >= 3 || py < 0 || py >= 2 || pixels[py][px] == clMaroon)
                return Paper;
            return pixels[py][px];
        });
    }
}

// ShowMessage goes to an installed sink, and without one to a modal box with the text and an OK button.
TEST(MessagesTest, ShowMessageUsesTheSinkOrAModalBox)
{
    {
        RecordingMessages messages;
        ShowMessage(QStringLiteral("Vstupný súbor chybný!"));
        ShowException(EConvertError(QStringLiteral("'x' is not a valid time")));
        EXPECT_EQ(messages.texts, (QStringList {"Vstupný súbor chybný!", "'x' is not a valid time"}));
    }

    QString shownText;
    bool modal = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            shownText = box->text();
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(10);
    ShowMessage(QStringLiteral("Súbor s heslami je prázdny. Heslá ostanú default."));
    EXPECT_EQ(shownText, QStringLiteral("Súbor s heslami je prázdny. Heslá ostanú default."));
    EXPECT_TRUE(modal);
}

// Time() reads an installed clock, and the system's local time of day without one.
TEST(TimeOfDayTest, TimeComesFromTheInstalledClock)
{
    {
        SettableClock clock(EncodeTime(23, 59, 30));
        EXPECT_EQ(Time(), EncodeTime(23, 59, 30));
        clock.advance(45 * OneSecond);
        EXPECT_EQ(TimeToStr(Time()), QStringLiteral("0:00:15"));
    }
    const double systemSeconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    const double difference = std::fmod(std::abs(Time() * 86400 - systemSeconds), 86400.0);
    EXPECT_LT(std::min(difference, 86400 - difference), 2.0);
}

// DecodeTime splits the time of day, rounded to the millisecond, and ignores whole days.
TEST(TimeOfDayTest, DecodeTimeSplitsTheTimeOfDay)
{
    const struct {
        TDateTime value;
        int hour, min, sec, msec;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {0.5, 12, 0, 0, 0},
        {EncodeTime(13, 5, 9, 250), 13, 5, 9, 250},
        {EncodeTime(23, 59, 59, 999), 23, 59, 59, 999},
        {EncodeTime(10, 0, 0) - 1e-12, 10, 0, 0, 0}, // just below: rounds, does not truncate
        {EncodeTime(10, 0, 0) - OneSecond / 3000, 10, 0, 0, 0},
        {2.25, 6, 0, 0, 0},
        {1.0 / 3, 8, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        int hour = -1, min = -1, sec = -1, msec = -1;
        DecodeTime(c.value, hour, min, sec, msec);
        EXPECT_EQ(hour, c.hour);
        EXPECT_EQ(min, c.min);
        EXPECT_EQ(sec, c.sec);
        EXPECT_EQ(msec, c.msec);
    }
}

// TimeToStr writes hours without a leading zero and two-digit minutes and seconds, dropping milliseconds.
TEST(TimeOfDayTest, TimeToStrHasOneFixedForm)
{
    const struct {
        TDateTime value;
        const char *text;
    } cases[] = {
        {OneHour, "1:00:00"},
        {EncodeTime(0, 45, 0), "0:45:00"},
        {EncodeTime(13, 5, 9), "13:05:09"},
        {0, "0:00:00"},
        {EncodeTime(23, 59, 59, 999), "23:59:59"},
        {EncodeTime(7, 8, 9) - 1e-12, "7:08:09"},
        {1 + EncodeTime(9, 5, 7), "9:05:07"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TimeToStr(c.value), QLatin1String(c.text));
}

// StrToTime reads H:MM:SS, HH:MM:SS and H:MM with hours 0 ... 23, and refuses anything else with the conversion error.
TEST(TimeOfDayTest, StrToTimeAcceptsTheFixedFormOnly)
{
    const struct {
        const char *text;
        TDateTime value;
    } valid[] = {
        {"1:00:00", OneHour},
        {"01:00:00", OneHour},
        {"1:00", OneHour},
        {"0:45:00", EncodeTime(0, 45, 0)},
        {"13:05:09", EncodeTime(13, 5, 9)},
        {"0:00:00", 0},
        {"23:59:59", EncodeTime(23, 59, 59)},
    };
    for (const auto &c : valid) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToTime(QLatin1String(c.text)), c.value);
        EXPECT_EQ(StrToTime(TimeToStr(c.value)), c.value) << "TimeToStr's text reads back";
    }

    const QString invalid[] = {
        "",           "24:00:00", "1:60:00",    "1:00:60",   "-1:00:00",        "1",
        "1:00:00:00", "100:00",   "1.00.00",    "1:00:00 x", "1:00:00\n",       "\n1:00:00",
        "jedna",      "1:0a:00",  "１:00:00", "1::00",     QString::fromLatin1("1:00\0:00", 8),
        "1:00:",      "1:000",    "123:00",     ":00",       "1:00:000",
    };
    for (const QString &text : invalid) {
        SCOPED_TRACE(text.toStdString());
        try {
            StrToTime(text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.message(), quotedText(text) + " is not a valid time");
        }
    }
}

// A quoted text shows at most 40 characters, the cut marked, and a "?" for every control character.
TEST(MessagesTest, QuotedTextIsShortAndPrintable)
{
    const QString forty(40, u'a');
    const struct {
        QString text;
        QString quoted;
    } cases[] = {
        {"", "''"},
        {"1:00:00", "'1:00:00'"},
        {forty, "'" + forty + "'"},
        {forty + "b", "'" + QString(39, u'a') + "…'"},
        {QString(1 << 20, u'7'), "'" + QString(39, u'7') + "…'"},
        {QString::fromLatin1("1:00\0:00\n\r\t\x1A\x7F", 13), "'1:00?:00?????" "'"},
        {QString(QChar(0x0085)) + QChar(0x0081), "'?" "?'"},
        {QString(38, u'x') + QStringLiteral("😀"), "'" + QString(38, u'x') + "😀'"},
        {QString(38, u'x') + QStringLiteral("😀😀"), "'" + QString(38, u'x') + "…'"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.left(50).toStdString());
        EXPECT_EQ(quotedText(c.text), c.quoted);
    }
}

// A time text of a megabyte is refused with a message of one short line.
TEST(TimeOfDayTest, ConversionErrorQuotesALongTextShort)
{
    const QString line = QStringLiteral("1:00:00") + QString(1 << 20, u' ') + QStringLiteral("\n");
    try {
        StrToTime(line);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), "'1:00:00" + QString(32, u' ') + "…' is not a valid time");
    }
}

// Our Windows-1250 table agrees with Qt's ICU converter on all 256 bytes, and every byte survives a round trip.
TEST(Win1250Test, TableMatchesIcuAndEveryByteRoundTrips)
{
    QStringDecoder icuDecoder("windows-1250");
    QStringEncoder icuEncoder("windows-1250");
    ASSERT_TRUE(icuDecoder.isValid() && icuEncoder.isValid()) << "Qt without ICU";
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const AnsiString original(1, char(byte));
        const QString ours = win1250::toUnicode(original);
        EXPECT_EQ(ours, icuDecoder.decode(original));
        EXPECT_EQ(win1250::fromUnicode(ours), original);
        EXPECT_EQ(win1250::toUnicode(static_cast<unsigned char>(byte)), ours.at(0));
    }
}

// A character that Windows-1250 cannot hold becomes one '?', a surrogate pair included.
TEST(Win1250Test, UnrepresentableCharactersBecomeQuestionMarks)
{
    const struct {
        QString text;
        AnsiString bytes;
    } cases[] = {
        {QStringLiteral("Štvrtí"), "\x8Atvrt\xED"},
        {QStringLiteral("Ľadová žiara €"), "\xBC" "adov\xE1 \x9Eiara \x80"},
        {QStringLiteral("ø✓ж"), "???"},
        {QStringLiteral("a😀b"), "a?b"},
        {QString(QChar(0xD800)) + 'x', "?x"}, // a lone surrogate
        {QString(QChar(0x0080)), "?"},
        {QString::fromLatin1("a\0b", 3), AnsiString("a\0b", 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(win1250::fromUnicode(c.text), c.bytes);
        EXPECT_EQ(win1250::representable(c.text), win1250::toUnicode(c.bytes));
    }
}

namespace {

// What the validator makes of a field's text with the cursor at pos.
struct ValidatorCase
{
    QString input;
    int pos;
    QString output;
    int newPos;
};

template<std::size_t N>
void expectValidated(const ValidatorCase (&cases)[N])
{
    const Win1250Validator validator;
    for (const ValidatorCase &c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        QString input = c.input;
        int pos = c.pos;
        EXPECT_EQ(validator.validate(input, pos), QValidator::Acceptable);
        EXPECT_EQ(input, c.output);
        EXPECT_EQ(pos, c.newPos);
    }
}

} // namespace

// A line edit with the validator turns what is typed or pasted into what Windows-1250 can hold, keeping the cursor.
TEST(Win1250Test, ValidatorReplacesUnrepresentableInput)
{
    QLineEdit edit;
    edit.setValidator(new Win1250Validator(&edit));
    type(edit, QStringLiteral("Štvrtí ✓"));
    EXPECT_EQ(edit.text(), QStringLiteral("Štvrtí ?"));
    edit.insert(QStringLiteral("😀ž"));
    EXPECT_EQ(edit.text(), QStringLiteral("Štvrtí ??ž"));
    EXPECT_EQ(edit.cursorPosition(), 10);

    const ValidatorCase cases[] = {
        {QStringLiteral("a😀b"), 4, "a?b", 3},
        {QStringLiteral("a😀b"), 1, "a?b", 1}, // the pair after the cursor does not move it
        {QStringLiteral("😀😀x"), 4, "??x", 2},
        {QStringLiteral("ďaleko"), 2, QStringLiteral("ďaleko"), 2},
    };
    expectValidated(cases);
}

// A pasted text keeps its first line and loses every control character; the cursor stays behind what was kept.
TEST(Win1250Test, ValidatorKeepsOneLineWithoutControlCharacters)
{
    QLineEdit edit;
    edit.setValidator(new Win1250Validator(&edit));
    edit.setText(QStringLiteral("Vlci"));
    edit.setCursorPosition(2);
    edit.insert(QStringLiteral("X\tY\r\ndruhý riadok\nTretí"));
    EXPECT_EQ(edit.text(), QStringLiteral("VlXYci"));
    EXPECT_EQ(edit.cursorPosition(), 4);

    const ValidatorCase cases[] = {
        {"Prvi\r\nDruhi", 11, "Prvi", 4},
        {"Prvi\nDruhi", 11, "Prvi", 4},
        {"\nPrvi", 5, "", 0},
        {QStringLiteral("Prví\u2028Druhí"), 10, QStringLiteral("Prví"), 4},
        {"ab\ncd|ef", 5, "ab|ef", 2}, // what followed the cursor was there before the paste
        {"a\x1A" "b\tc", 5, "abc", 3},
        {"a\x1A" "b", 1, "ab", 1},
        {QString::fromLatin1("a\0b", 3), 3, "ab", 2},
        {QString(QChar(0x0081)) + "x" + QChar(0x0085), 3, "x", 1},
        {"tab\tend", 4, "tabend", 3},
        {"A\x7F" "B", 3, "AB", 2},
        {QStringLiteral("ž😀\x1Bx"), 4, QStringLiteral("ž?x"), 2},
    };
    expectValidated(cases);
}

// A text and what an operation should make of it.
struct TextCase
{
    AnsiString text;
    AnsiString expected;
};

// Lower case follows the code page: ASCII and the accented capitals go down, everything else stays.
TEST(Win1250Test, LowerCaseMapsTheCodePagesCapitals)
{
    const TextCase cases[] = {
        {"KaMeN 42!", "kamen 42!"},
        {win1250::fromUnicode(u"ŠŤŽŹĽŁĄŞŻ"), win1250::fromUnicode(u"šťžźľłąşż")},
        {win1250::fromUnicode(u"ÁÄČĎÉĚÍĹĽŇÓÔŔŘŮÚÝŢ"), win1250::fromUnicode(u"áäčďéěíĺľňóôŕřůúýţ")},
        {win1250::fromUnicode(u"šžáß×÷µ@[`{"), win1250::fromUnicode(u"šžáß×÷µ@[`{")},
        {AnsiString("\x81\x83\x88\x90\x98\x00\x1A", 7), AnsiString("\x81\x83\x88\x90\x98\x00\x1A", 7)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toHex().toStdString());
        EXPECT_EQ(win1250::lowerCase(c.text), c.expected);
    }
}

// TrimRight drops trailing blanks and control characters and nothing else.
TEST(AnsiStringTest, TrimRightDropsTrailingBlanksAndControls)
{
    const TextCase cases[] = {
        {"kamen", "kamen"},
        {"kamen \t\r\n", "kamen"},
        {"  kamen  voda ", "  kamen  voda"},
        {AnsiString("a\0\x1F ", 4), "a"},
        {"   ", ""},
        {"", ""},
        {"\x8A\xA0", "\x8A\xA0"}, // a no-break space is not a blank of the code page's low half
        {"kamen!\x7F", "kamen!\x7F"}, // the delete character lies above the blank
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrimRight(c.text), c.expected);
}

// IntToStr writes plain decimal with "-" for negatives, down to the lowest int.
TEST(AnsiStringTest, IntToStrWritesPlainDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(856), "856");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
}

// The text cursor stops blinking once no key or click has come for the timeout, and blinks again
// at the next key, at the rate it had.
TEST(CursorBlinkTest, BlinksOnlyForAWhileAfterInput)
{
    const int flashTime = QApplication::cursorFlashTime();
    ASSERT_GT(flashTime, 0);
    QLineEdit edit;
    {
        const CursorBlinkTimeout blink(std::chrono::milliseconds(50));
        EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::cursorFlashTime() == 0; }, 2000));
        QTest::keyClick(&edit, Qt::Key_A);
        EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::cursorFlashTime() == 0; }, 2000));
        QTest::mouseClick(&edit, Qt::LeftButton);
        EXPECT_EQ(QApplication::cursorFlashTime(), flashTime);
    }
    QApplication::setCursorFlashTime(flashTime);
}
