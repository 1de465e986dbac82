// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text pdftotext (poppler-utils) reads from a PDF, pages split by form feeds; `options` may crop
// it to a page or an area.
QString pdfText(const QByteArray &pdf, const QStringList &options = {});
