// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win1250validator.h"

#include "platform/win1250.h"

#include <algorithm>

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The field never holds a line break, so every one came with the text just inserted before the
// cursor: what follows the first of them up to the cursor is the pasted text's further lines.
void keepFirstLine(QString &input, int &pos)
{
    const auto firstBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak) - input.cbegin();
    if (firstBreak == input.size())
        return;
    if (firstBreak < pos) {
        input.remove(firstBreak, pos - firstBreak);
        pos = int(firstBreak);
    }
    const auto laterBreak = std::find_if(input.cbegin(), input.cend(), isLineBreak) - input.cbegin();
    input.truncate(laterBreak);
    pos = std::min(pos, int(input.size()));
}

void dropControlCharacters(QString &input, int &pos)
{
    const auto isControl = [](QChar c) { return c.category() == QChar::Other_Control; };
    pos -= int(std::count_if(input.cbegin(), input.cbegin() + pos, isControl));
    input.removeIf(isControl);
}

} // namespace

QValidator::State Win1250Validator::validate(QString &input, int &pos) const
{
    keepFirstLine(input, pos);
    dropControlCharacters(input, pos);
    const QString stored = win1250::representable(input);
    if (stored != input) {
        // A surrogate pair becomes one '?': only those before the cursor move it back.
        pos = int(win1250::representable(QStringView(input).left(pos)).size());
        input = stored;
    }
    return Acceptable;
}
