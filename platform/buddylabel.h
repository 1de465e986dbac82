// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

// A label that names the field beside it: its underlined letter takes the keyboard to the field,
// and screen readers read the label as the field's name.
QLabel *labelFor(const QString &text, QWidget *field);
