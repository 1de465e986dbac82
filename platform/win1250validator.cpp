#include "platform/win1250validator.h"

#include "platform/win1250.h"

QValidator::State Win1250Validator::validate(QString &input, int &pos) const
{
    const QString stored = win1250::representable(input);
    if (stored != input) {
        // A surrogate pair becomes one '?', so the cursor moves back by what was dropped.
        pos = std::max(0, int(pos - (input.size() - stored.size())));
        input = stored;
    }
    return Acceptable;
}
