// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

// The administrator's login name; no group can log in under it.
inline const AnsiString AdminName = "admin";

enum class LoginResult { admin, unknownName, wrongPassword, gameOver, group };

struct LoginDecision
{
    LoginResult result;
    int group = 0; // the group the name belongs to; 0 for the administrator and a name of none
};

// Who may enter with this name and password, checked in this order: "admin" and the administrator's
// password (at any time); then the first group that bears exactly the name; its password; and
// last whether the game time is still below the limit. Texts are compared byte for byte.
LoginDecision decideLogin(const AnsiString &name, const AnsiString &password, const Groups &groups,
                          const Passwords &passwords, TDateTime gameTime, TDateTime limit);
