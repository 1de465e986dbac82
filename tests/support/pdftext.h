// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The text pdftotext (poppler-utils) reads from a PDF, pages split by form feeds.
QString pdfText(const QByteArray &pdf);
