// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pdftext.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

QString pdfText(const QByteArray &pdf, const QStringList &options)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("cards.pdf")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf);
    file.close();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral(KAVERNIK_PDFTOTEXT), QStringList {QStringLiteral("-enc"), QStringLiteral("UTF-8")}
                                                            + options + QStringList {file.fileName(), QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished()) << "pdftotext (poppler-utils) is needed";
    EXPECT_EQ(pdftotext.exitCode(), 0);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}
