#include "platform/win1250validator.h"

#include "platform/win1250.h"

QValidator::State Win1250Validator::validate(QString &input, int &pos) const
{
    const QString stored = win1250::representable(input);
    if (stored != input) {
        // A surrogate pair becomes one '?': only those before the cursor move it back.
        pos = int(win1250::representable(QStringView(input).left(pos)).size());
        input = stored;
    }
    return Acceptable;
}
