// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/loginrule.h"

namespace {

// The first group that bears exactly this name, or 0; a group without a name never matches.
int groupNamed(const Groups &groups, const AnsiString &name)
{
    for (int g = 1; g <= GroupCount; ++g) {
        if (!name.isEmpty() && groups[g].name == name)
            return g;
    }
    return 0;
}

} // namespace

LoginDecision decideLogin(const AnsiString &name, const AnsiString &password, const Groups &groups,
                          const Passwords &passwords, TDateTime gameTime, TDateTime limit)
{
    if (name == AdminName)
        return {password == passwords[0] ? LoginResult::admin : LoginResult::wrongPassword};
    const int group = groupNamed(groups, name);
    if (group == 0)
        return {LoginResult::unknownName};
    if (password != passwords[group])
        return {LoginResult::wrongPassword, group};
    // Strictly below: at the limit itself the game is over.
    if (!(gameTime < limit))
        return {LoginResult::gameOver, group};
    return {LoginResult::group, group};
}
