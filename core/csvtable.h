// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Tables as a spreadsheet on a Slovak desktop opens them directly: UTF-8 with a byte-order mark,
// ";" between cells, CR LF line ends.

// A cell of text that anyone may have typed. One that a spreadsheet would run as a formula (=, +,
// -, @, a tab or a CR first) is kept as text by a leading "'", as OWASP advises; one that holds
// the separator, a quote or a line break is quoted, its quotes doubled.
QString csvText(const QString &text);

// The lines, each of its cells joined by ";", as the file's bytes.
QByteArray csvTable(const QList<QStringList> &lines);
