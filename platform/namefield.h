// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QWidget;

// The login's name field. Names count byte for byte, so the field holds exactly what was typed or
// exactly the item taken from its list: nothing completes, re-cases or opens a list while a name
// is typed. The list opens only as in every combo box (its button, Alt+Down, F4); an item taken
// from it moves on to the password, so the group types that next and logs in with Enter.
void makeNameField(QComboBox *field, QWidget *password);
