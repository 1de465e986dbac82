// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pdftext.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a tool of poppler-utils prints for the PDF, whose file name comes after `options`; the
// tool's own files go to `dir`.
QByteArray popplerOutput(const char *tool, const QByteArray &pdf, const QStringList &options,
                         const QStringList &after = {})
{
    // The folder and all the tool wrote there vanish on return; only its standard output is kept.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pages.pdf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    // Closing flushes the bytes to disk before the tool reads them.
    file.close();
    QProcess process;
    process.start(QStringLiteral(KAVERNIK_POPPLER "/") + QLatin1String(tool), options + QStringList {file.fileName()} + after);
    EXPECT_TRUE(process.waitForFinished()) << tool << " (poppler-utils) is needed";
    EXPECT_EQ(process.exitCode(), 0) << tool;
    return process.readAllStandardOutput();
}

} // namespace

QString pdfText(const QByteArray &pdf, const QStringList &options)
{
    // The final "-" sends the text to standard output instead of a file.
    return QString::fromUtf8(popplerOutput("pdftotext", pdf, QStringList {QStringLiteral("-enc"), QStringLiteral("UTF-8")} + options,
                                           {QStringLiteral("-")}));
}

QImage pdfPage(const QByteArray &pdf, int page, int dotsPerInch)
{
    const QString number = QString::number(page);
    // Equal first and last page numbers limit the output to one page, and with no output name the
    // picture goes to standard output.
    return QImage::fromData(popplerOutput("pdftoppm", pdf,
                                          {QStringLiteral("-png"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                           QStringLiteral("-r"), QString::number(dotsPerInch)}),
                            "PNG");
}

int pdfPictureCount(const QByteArray &pdf)
{
    // Two heading lines, then one line a picture.
    const QList<QByteArray> lines = popplerOutput("pdfimages", pdf, {QStringLiteral("-list")}).trimmed().split('\n');
    // Trimming removes the last newline, which would otherwise count as a line: five lines mean
    // three pictures, two mean none.
    return int(lines.size()) - 2;
}

QRect cutPieceArea(int index)
{
    const auto points = [](double millimetres) { return millimetres * 72 / 25.4; };
    const double margin = points(10);
    const double width = (points(210) - 2 * margin) / 2;
    const double height = (points(297) - 2 * margin) / 5;
    // Places repeat on every page of ten: index 13 is place 3, so column 1, row 1, with its corner
    // at about (297.6, 185.4).
    const int place = index % 10;
    const QRectF piece(margin + place % 2 * width, margin + place / 2 * height, width, height);
    // Rounding outwards moves an edge by less than a point, so an inset of two leaves at least one
    // clear; that corner becomes (299, 187).
    return piece.toAlignedRect().adjusted(2, 2, -2, -2);
}
