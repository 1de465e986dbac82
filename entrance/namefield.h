// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QPushButton;

// The login's name field. Names count byte for byte, so the field holds exactly what was typed or
// exactly the item picked from a list: completion offers matching names in a list as one types,
// case for case, and never writes one into the field. Enter in the field or in one of its open
// lists presses the login button at once; in a list it first takes the item highlighted there.
void makeNameField(QComboBox *field, QPushButton *login);
